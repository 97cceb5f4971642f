// Checks of codes, phones and e-mail addresses.
#pragma once

#include <QString>

namespace helpers {

QString SexCode(const QString &cnp); // "1" male, "2" female
bool IsPhone(const QString &text);
bool IsEmail(const QString &text);
bool IsCUI(QString &code); // cleans code in place whatever the result

} // namespace helpers
