#pragma once

#include "platform/ini/IniDocument.h"

#include <QString>

#include <functional>

// INI files on disk. Each call opens the file, does its one read or write and closes it.
namespace ini {

// The file's content; a missing, unreadable or oversized file reads as empty. Never throws.
IniDocument load(const QString &path);

// The value of Key in Section, or defaultValue when the file, section or key is missing.
QString read(const QString &path, const QString &section, const QString &key,
             const QString &defaultValue = {});

// Writes one value (see IniDocument::setValue). Throws platform::Error when the file cannot
// be written: a read-only file, a folder that does not exist or cannot be written.
void write(const QString &path, const QString &section, const QString &key, const QString &value);

// Runs edit on the file's current content while holding the file's lock, and saves the content
// when edit changed it (edit returns true). Two processes updating one file never lose each
// other's changes. The new content is written beside the file and renamed over it, so a crash
// leaves the old or the new file whole. Throws platform::Error as write does; an exception
// thrown by edit leaves the file as it was.
void update(const QString &path, const std::function<bool(IniDocument &)> &edit);

// As update, but a change that keeps the file's length is written over its bytes in place,
// without waiting for the disk (SameLength::InPlace in FileUpdate.h): a crash of the system may
// lose it, never the rest of the file. For values that are made right again after such a crash,
// like the id counters that every start sets from the tables. The file stays open for the next
// such update, which checks first that it still is the file on the path and writable.
void updateInPlace(const QString &path, const std::function<bool(IniDocument &)> &edit);

} // namespace ini
