#pragma once

#include <QString>
#include <QStringList>

// The temp files the program writes beside a file before renaming them over it (tables rebuilt,
// settings written, archives saved, files restored). They carry one recognisable ending and,
// while their writer lives, a lock on the file itself, so that a later start can tell the
// leftover of a killed process from a file another workstation is writing right now.
namespace platform::owntemp {

// "<folder of target>/~<target's name>.<pid>.<random>.hlxtmp"
QString nameBeside(const QString &target);

// True for a file name made by nameBeside.
bool isOwnTemp(const QString &fileName);

// Marks the temp file open on fd as being written; the mark goes with the last descriptor of
// that open. False when another process holds it.
bool hold(int fd);

// Deletes the temp files of ours directly in folder that no process holds; returns their names.
QStringList removeAbandoned(const QString &folder);

} // namespace platform::owntemp
