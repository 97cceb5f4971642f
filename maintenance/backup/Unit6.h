// TForm21, the save and load window "Salveaza / Incarca baza de date".
#pragma once

#include "maintenance/archive/HbkArchive.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QKeyEvent;
class QPushButton;
class TGradientPanel;
namespace reg {
class RegisterContext;
}

// "Salveaza / Incarca baza de date": saves the database into a .hbk archive, restores it from
// one and opens the remote backup. Its operations serve the start-up (an archive named on the
// command line), the close-time save of the main window and the remote backup as well.
class TForm21 : public QDialog {
    Q_OBJECT

public:
    explicit TForm21(QWidget *parent = nullptr);
    ~TForm21() override;

    // Shows the window modally; true when a backup was restored (the program must then end).
    bool Execute();

    // Unpacks an archive named on the command line into DestFolder (which exists). True when it
    // unpacked whole; otherwise the user is told that the archive is damaged, DestFolder is
    // emptied again and the caller must go on with the local data, never saving back into it.
    bool OpenArchive(const QString &ArchiveFile, const QString &DestFolder);

    // Makes an archive of the data folder at ArchiveFile; true when it was written. An earlier
    // file there is replaced only by a complete archive. Raises platform::Error when writing
    // fails (after tidying up).
    bool SaveArchive(const QString &ArchiveFile);

    // Replaces the data folder's files by the archive's, all or nothing; true on success.
    bool RestoreArchive(const QString &ArchiveFile);
    // At start, before any table of DataFolder opens: finishes or undoes the restore a killed run
    // (of any workstation) left in it and says which; raises platform::Error when it cannot or
    // while another workstation restores it.
    void FinishPendingRestore(const QString &ProgramFolder, const QString &DataFolder);

    // 0 when every entry was unpacked, 1 when the archive is damaged (LastRead says why).
    int ReadArchive(const QString &ArchiveFile, const QString &DestFolder);
    // The archive of every non-empty file of CopyFolder. Raises platform::Error.
    void WriteArchive(const QString &ArchiveFile);
    // A fresh copy of the folder's non-empty files; empty text when there was nothing to copy or
    // no copy folder could be made. CopyFailures names the files that could not be copied.
    QString PrepareDataCopy(const QString &Folder);
    bool ListFolderFiles(const QString &Folder);
    void EmptyFolder(const QString &Folder);

    // The register it saves and restores, handed on by the program; none: nothing is saved or
    // restored.
    const reg::RegisterContext *Context = nullptr;
    // The archive the run works in (empty for the data folder's own); loading is refused while
    // one is open.
    std::function<QString()> OpenedArchive;
    // The remote backup window with an archive to send (empty for none); none: the service is
    // not in this build.
    std::function<void(const QString &archive)> RemoteBackup;

    bool Restored = false;
    QString CopyFolder;
    QStringList FileList;
    QStringList CopyFailures;
    hbk::ReadResult LastRead;

    QPushButton *SaveBut = nullptr;
    QPushButton *LoadBut = nullptr;
    QPushButton *ServBut = nullptr;
    TGradientPanel *GradientPanel17 = nullptr;
    QFileDialog *OpenDialog1 = nullptr;
    QFileDialog *SaveDialog1 = nullptr;

    // Test seam: while set, a file dialog is answered by the hook (empty text = cancelled)
    // in place of being shown.
    using FileChooser = std::function<QString(QFileDialog *)>;
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

public Q_SLOTS:
    void SaveDate();
    void LoadDate();
    void ServButClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormKeyDown(QKeyEvent *event);
    QString chooseFile(QFileDialog *dialog);
    // Where the archive dialogs open: the save folder, else the user's documents or home folder.
    static QString ArchiveFolder();
    // Tells which data file could not be copied: the save was not made.
    void showCopyFailure(const QString &file);
    void openRemoteBackup(const QString &archive);

    FileChooser chooser_;
};

// The one backup window of the run (set by its constructor, cleared by its destructor).
extern TForm21 *Form21;
