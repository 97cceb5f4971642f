#pragma once

#include <QString>

#include <functional>

// Where the program keeps its folders, and the choices of the start that depend only on them.
namespace startup {

// The program folder of this platform: a writable folder of the user's own,
// <user data>/Halmex, unless HALMEX_PROGRAM_FOLDER names another one.
QString defaultProgramFolder();

// The working folder of an archive opened from the command line: the first of
// <tmpReg>/DIR1 to DIR99 that does not exist or that remove() deletes whole; empty when none.
QString chooseWorkingFolder(const QString &tmpReg, const std::function<bool(const QString &)> &remove);

// True when the folder holds the tables Volume, Identificare and Cap1 (names compared without
// regard to case), so that it can be the data folder of a network run.
bool isUsableServerFolder(const QString &folder);

// The work mode shown on the main window's status bar.
QString workModeText(const QString &dataFolder, const QString &localDataFolder, const QString &openSaveFile);

// True when the file named on the command line is an archive to work on (".hbk", any case).
bool isArchiveFile(const QString &file);

} // namespace startup
