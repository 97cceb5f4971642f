#pragma once

#include <QString>

// Local.set, the settings file of the program folder: the remembered remote backup account.
namespace settings::local {

inline const QString Const = QStringLiteral("CONST");
// The account's e-mail, each character as its code in three digits ("A" is "065").
inline const QString Em = QStringLiteral("EM");
// A password an earlier version kept here in the same form: moved once into the secret store,
// then removed.
inline const QString Ps = QStringLiteral("PS");

} // namespace settings::local
