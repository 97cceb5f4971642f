#pragma once

#include "core/settings/Currency.h"

#include <QList>
#include <QString>

#include <utility>

// The three settings files and the way their values are read and written; the register
// context's settings files and id counters are built on these.
namespace settings {

inline QString machineFileName() { return QStringLiteral("Kvx.dII"); }
inline QString databaseFileName() { return QStringLiteral("Halmex.set"); }
inline QString localFileName() { return QStringLiteral("Local.set"); }

// The Windows folder of this platform, home of Kvx.dII: <user config>/Halmex.
QString defaultWindowsFolder();

// Folder + "/" + name, taking a file already there whose name differs only in case (a data
// folder copied from Windows may hold HALMEX.SET). Empty when the folder is not set.
QString fileInFolder(const QString &folder, const QString &name);

// Reading never fails: a missing file, section or key gives an empty text, or 0 for a number.
QString readText(const QString &file, const QString &section, const QString &key);
Currency readNumber(const QString &file, const QString &section, const QString &key);

// A value read as a number: empty or not a number gives 0.
Currency numberOf(const QString &text);

// Writing raises platform::Error when the file cannot be written (also when its folder is not set).
void writeText(const QString &file, const QString &section, const QString &key, const QString &value);
void writeNumber(const QString &file, const QString &section, const QString &key, Currency value);
// Removes the key from the section; nothing when it is not there. Raises platform::Error.
void removeKey(const QString &file, const QString &section, const QString &key);
// Several keys of one section in one write of the file (key, value).
void writeNumbers(const QString &file, const QString &section, const QList<std::pair<QString, Currency>> &values);

} // namespace settings
