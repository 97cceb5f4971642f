#pragma once

#include <QByteArray>
#include <QString>

// The texts of the remote backup account: the server's address file, the log-in identity and the
// three-digit form that Local.set keeps the e-mail in.
namespace remote {

// The backup server named by the address file: its text trimmed and joined again with CR LF
// after each line must be 7 to 20 characters long, and its first line is the host. Empty when it
// is out of bounds or not text.
QString ServerAddressFromText(const QByteArray &file);

// "086" + the e-mail address as typed.
QString LoginUserName(const QString &email);
// The password padded to 40, then commune "/" county cleaned, all padded to 140 characters.
QString LoginRoom(const QString &password, const QString &commune, const QString &county);

// Each character as its code in three decimal digits ("A" is "065"), and back (three digits at a
// time; a group that is not a number stops the reading).
QString Codifica(const QString &text);
QString Decodifica(const QString &text);

// "/CHECKCOD " argument: the number written with six digits.
QString SixDigitCode(qint64 code);
// The remark sent with a save: cleaned, "***" when empty, at most 120 characters.
QString UploadRemark(const QString &typed);

} // namespace remote
