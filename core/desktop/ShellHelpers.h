// The shell helpers: they hand documents, folders and programs to the desktop.
#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

// Deletes the folder (or file) path with all it holds, without asking; with undo into the
// desktop's trash. False, and nothing deleted, when a file in it is in use.
bool DeleteTree(const QString &path, bool undo = false);
// Copies source to dest (created or replaced) in blocks, then deletes source. False, with
// nothing deleted, when source cannot be read or dest cannot be created; a failure while
// copying raises platform::Error and keeps source.
bool MoveFile(const QString &source, const QString &dest);
// The folder picker "Indicati baza de date": true and folder := the folder picked; false
// and folder unchanged when the user gives up.
bool SelectFolder(QString &folder);
// Print: the document goes to the printer through the office suite; else the file (or
// folder) opens with the desktop's handler. When the desktop cannot take it, the message
// box says so and the result is false.
bool OpenOrPrint(const QString &fileName, bool print);
// Makes files of the extension open with the program (icon <programFolder>/ico1.ico);
// written again when the entry names another program path.
bool RegisterSaveExtension(const QString &extension, const QString &programPath, const QString &programFolder);
// Starts a program with its own arguments (never through a command line) and does not wait.
bool StartProgram(const QString &program, const QStringList &arguments, const QString &workingFolder);

} // namespace desktop
