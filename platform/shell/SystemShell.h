#pragma once

#include "platform/shell/PrintQueue.h"
#include "platform/shell/Shell.h"

#include <memory>

namespace shell {

// The desktop of a Linux session: files and folders open with the desktop's handler, documents
// print through the office suite without a window (one after another, in the order given, off
// the user-interface thread: print() returns at once), programs start detached, the archive's file
// type is written to the user's data folder.
class SystemShell : public Shell {
public:
    struct Options {
        // The office suite's program; empty: "soffice" (or "libreoffice") found on PATH.
        QString officeProgram;
        // A profile folder of its own for the office suite; empty: the user's profile.
        QString officeProfileFolder;
        // Print into PDF files in this folder instead of the default printer.
        QString printToFolder;
        // The user's data folder (XDG_DATA_HOME); empty: the desktop's own.
        QString dataHome;
        // After a new file type, have the desktop rebuild its caches of those folders.
        bool refreshDesktop = true;
    };

    SystemShell();
    explicit SystemShell(Options options);

    bool open(const QString &path) override;
    bool openAddress(const QUrl &address) override;
    bool print(const QString &path) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    std::optional<QString> pickFolder(const QString &title, const QString &startFolder) override;
    bool deleteTree(const QString &path, bool toTrash) override;
    bool registerAssociation(const Association &association) override;

    // The office suite's program, or empty when none is installed.
    QString officeProgram() const;
    // The program and arguments print() starts for a document.
    QStringList printCommand(const QString &path) const;

    // Waits until every document handed to print() has gone through the office suite (tests).
    bool waitForPrints(int timeoutMs);

private:
    Options options_;
    std::unique_ptr<PrintQueue> prints_; // made at the first print
};

// The run's desktop (desktop() when no stand-in is set) with these options; at start, before
// anything is printed.
void UseSystemDesktop(const SystemShell::Options &options);

} // namespace shell
