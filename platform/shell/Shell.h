#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What the system asks of the desktop: open and print documents, start programs, pick and
// delete folders, and register the backup archive's file type. The windows reach it through
// desktop(); tests put a RecordingShell in its place for the time of a test.
namespace shell {

// The backup archive's file type: files ending in "." + extension open with the program.
struct Association {
    QString extension;   // without the dot: "hbk"
    QString programPath; // full path of the program that opens such a file
    QString iconPath;    // icon file shown for such files (may be empty)
};

class Shell {
public:
    virtual ~Shell();

    // Opens a file or a folder with the desktop's handler for it.
    virtual bool open(const QString &path) = 0;
    // Opens a web address with the desktop's browser.
    virtual bool openAddress(const QUrl &address) = 0;
    // Prints a document (RTF, xls and whatever else the office suite reads) without showing it.
    virtual bool print(const QString &path) = 0;
    // Starts a program with an argument list, never through a command line, and does not wait.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              const QString &workingFolder) = 0;
    // The folder picker; nothing when the user cancels.
    virtual std::optional<QString> pickFolder(const QString &title, const QString &startFolder) = 0;
    // Deletes a folder (or a file) with all it holds; with toTrash into the desktop's trash.
    virtual bool deleteTree(const QString &path, bool toTrash) = 0;
    // Makes the file type open with the program (written again when it names another program).
    virtual bool registerAssociation(const Association &association) = 0;
};

// The desktop of this run: the system's own unless a ScopedDesktop stands in for it.
Shell &desktop();

// Puts another shell in place of desktop() for as long as it lives (tests).
class ScopedDesktop {
public:
    explicit ScopedDesktop(Shell &shell);
    ~ScopedDesktop();
    ScopedDesktop(const ScopedDesktop &) = delete;
    ScopedDesktop &operator=(const ScopedDesktop &) = delete;

private:
    Shell *previous_;
};

} // namespace shell
