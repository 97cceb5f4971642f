// TForm21, the save and load window "Salveaza / Incarca baza de date".
#include "maintenance/backup/Unit6.h"

#include "maintenance/backup/DataReplace.h"
#include "maintenance/backup/DataSave.h"
#include "maintenance/backup/RemoteBackupGate.h"

#include "core/admin/AdminFolders.h"
#include "core/admin/Unit4.h"
#include "core/desktop/ShellHelpers.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/GradientPanel.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/shell/FolderIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <optional>

// Drives saving the register's database into an archive and putting an archive back, with the
// questions, progress windows and messages around both. Once the user has chosen, a button's slot
// hides the window, hands the work to the backup and hbk functions and closes with done. Reading
// goes through ReadArchive, which leaves its outcome in LastRead. A restore reaches the caller of
// Execute through Restored, since the dialog's own result code is not passed on. Context has to be
// set beforehand: without it nothing is saved or restored.
TForm21 *Form21 = nullptr;

namespace {

using ui::Mesaj;

// The archive work reports through the progress window and keeps the windows painted.
class ContorProgress : public hbk::ArchiveProgress {
public:
    // The maximum is kept at 1 or more because a QProgressBar whose minimum and maximum are both 0
    // turns into a busy indicator. Contor is looked up at each call and not stored, since the
    // window can be replaced between two stages.
    void setMaximum(int maximum) override
    {
        if (Contor)
            Contor->Bar->setMaximum(std::max(maximum, 1));
    }
    // QProgressBar ignores a value above its maximum, so an overshooting position is cut down to
    // it: position 7 of 5 shows a full bar in place of one stuck at its last value.
    void setPosition(int position) override
    {
        if (Contor)
            Contor->Bar->setValue(std::min(position, Contor->Bar->maximum()));
    }
    void pump() override { ui::PaintWindows(); }
};

// Runs the save with the progress window showing each stage, closed again before it returns.
backup::SaveOutcome saveWithProgress(const reg::RegisterContext &context, const QString &archiveFile)
{
    std::optional<ui::ProgressWindow> shown;
    ContorProgress progress;
    // The callback runs at the start of each stage and swaps the window for one with the new text.
    // Both locals are captured or passed by address, which holds because the save is over when
    // this call returns; the last window then closes with the optional, before the caller shows
    // any message.
    return backup::SaveDataFolder(context, archiveFile, [&shown](const QString &stage) {
        shown.reset();
        shown.emplace(stage);
    }, &progress);
}

// An empty name stops here, so that a folder that was never made cannot turn into a delete of some
// other place.
void deleteTree(const QString &folder)
{
    if (!folder.isEmpty())
        desktop::DeleteTree(folder);
}

} // namespace

TForm21::TForm21(QWidget *parent)
    : QDialog(parent)
{
    Form21 = this;
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Salveaza / Incarca baza de date"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);

    setFixedSize(360, 176);
    SaveBut = new QPushButton(QStringLiteral("Salveaza o copie a datelor"), this);
    LoadBut = new QPushButton(QStringLiteral("Incarca o salvare anterioara"), this);
    ServBut = new QPushButton(QStringLiteral("Copie / Recupereaza date la Distanta"), this);
    // The buttons are 40 high at a step of 48: tops 12, 60 and 108, the last ending at 148, which
    // leaves 12 above the panel at 160. A fourth button needs a taller window and a lower panel.
    int top = 12;
    for (QPushButton *b : {SaveBut, LoadBut, ServBut}) {
        b->setGeometry(12, top, 336, 40);
        // A push button in a dialog is auto-default unless told otherwise; switched off, none of
        // the three becomes the one that Enter triggers.
        b->setAutoDefault(false);
        top += 48;
    }
    GradientPanel17 = new TGradientPanel(this);
    GradientPanel17->setGeometry(0, 160, 360, 16);

    OpenDialog1 = new QFileDialog(this, QStringLiteral("Indicati salvarea precedenta Halmex."));
    OpenDialog1->setNameFilter(QStringLiteral("Salvare Halmex (*.hbk)"));
    OpenDialog1->setDefaultSuffix(QStringLiteral("hbk"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);

    SaveDialog1 = new QFileDialog(this, QStringLiteral("Unde salvam datele ?"));
    SaveDialog1->setNameFilter(QStringLiteral("Arhiva Halmex (*.hbk)"));
    // The suffix is added to a name typed without one, so "date" comes back as "date.hbk" and the
    // replace question in SaveDate tests the name that will be written.
    SaveDialog1->setDefaultSuffix(QStringLiteral("hbk"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    // The replace question is our own.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);

    connect(SaveBut, &QPushButton::clicked, this, &TForm21::SaveDate);
    connect(LoadBut, &QPushButton::clicked, this, &TForm21::LoadDate);
    connect(ServBut, &QPushButton::clicked, this, &TForm21::ServButClick);
}

TForm21::~TForm21()
{
    // A window built later has taken the pointer over; only the window it still names may clear
    // it.
    if (Form21 == this)
        Form21 = nullptr;
}

bool TForm21::Execute()
{
    // The window can be shown again, so the answer of an earlier run is cleared first. LoadDate
    // runs inside exec, which means Restored is final when exec returns.
    Restored = false;
    // Loading is open when no OpenedArchive function was given or when it answers with an empty
    // name. The test is made at each showing, not once in the constructor.
    LoadBut->setEnabled(!OpenedArchive || OpenedArchive().isEmpty());
    exec();
    return Restored;
}

bool TForm21::ListFolderFiles(const QString &Folder)
{
    return hbk::ListFolderFiles(Folder, FileList);
}

void TForm21::EmptyFolder(const QString &Folder)
{
    hbk::EmptyFolder(Folder);
}

// When hbk::ReadArchive throws, the assignment does not happen and LastRead still tells of the
// previous archive. Callers that catch the error therefore fill LastRead themselves with code 1
// and the message.
int TForm21::ReadArchive(const QString &ArchiveFile, const QString &DestFolder)
{
    ContorProgress progress;
    LastRead = hbk::ReadArchive(ArchiveFile, DestFolder, &progress);
    return LastRead.code;
}

void TForm21::WriteArchive(const QString &ArchiveFile)
{
    ContorProgress progress;
    if (Context)
        backup::WriteArchiveOf(*Context, CopyFolder, ArchiveFile, &progress);
}

QString TForm21::PrepareDataCopy(const QString &Folder)
{
    return Context ? backup::PrepareDataCopy(*Context, Folder, CopyFailures) : QString();
}

bool TForm21::OpenArchive(const QString &ArchiveFile, const QString &DestFolder)
{
    // Starts as false so that an exception counts as a damaged archive. The inner block ends
    // before the message, which takes down the wait cursor and the progress window first.
    bool whole = false;
    {
        ui::WaitCursor cursor;
        ui::ProgressWindow shown(QStringLiteral("Deschid baza de date..."));
        try {
            whole = ReadArchive(ArchiveFile, DestFolder) == 0;
        } catch (const platform::Error &e) {
            LastRead = {1, 0, {}, e.message()};
        }
    }
    if (whole)
        return true;
    // A failed read can leave some files unpacked; they are cleared so that nobody opens half a
    // database from DestFolder.
    EmptyFolder(DestFolder);
    Mesaj(QStringLiteral("Deschidere salvare"),
            QStringLiteral("\rSalvarea indicata este defecta!\r%1\rSe lucreaza cu datele locale.")
                .arg(QDir::toNativeSeparators(ArchiveFile)),
            TErori::Error, TErori::OK);
    return false;
}

bool TForm21::SaveArchive(const QString &ArchiveFile)
{
    if (!Context)
        return false;
    // This way of saving does not hide the window, so it is disabled to take no clicks while the
    // progress window is up.
    setEnabled(false);
    const backup::SaveOutcome outcome = saveWithProgress(*Context, ArchiveFile);
    setEnabled(true);
    switch (outcome.result) {
    case backup::SaveResult::Saved:
        return true;
    case backup::SaveResult::NoCopy:
        Mesaj(QStringLiteral("Salvare"), QStringLiteral("Nu pot scrie pe harddisk!!"), TErori::Error, TErori::OK);
        return false;
    case backup::SaveResult::FileNotCopied:
        showCopyFailure(outcome.detail);
        return false;
    // The one result that leaves the switch without returning: it is raised as an error with the
    // detail text, where SaveDate shows it in a message.
    case backup::SaveResult::NotWritten:
        break;
    }
    throw platform::Error(outcome.detail);
}

void TForm21::showCopyFailure(const QString &file)
{
    Mesaj(QStringLiteral("Salvare"), QStringLiteral("\rNu pot copia fisierul %1 din baza de date!\rSalvarea nu a fost facuta.").arg(file),
          TErori::Error, TErori::OK);
}

void TForm21::SaveDate()
{
    const QString file = chooseFile(SaveDialog1);
    if (file.isEmpty())
        return;
    // Both the data folder and the local one are refused as targets. SameFolder compares folders
    // and not their spelling, and the folder tested is the one that directly holds the chosen
    // file.
    const QString folder = QFileInfo(file).absolutePath();
    if (Context && (shell::SameFolder(folder, Context->DataFolder) || shell::SameFolder(folder, Context->LocalDataFolder))) {
        Mesaj(QStringLiteral("Salvare date"), QStringLiteral("\rNu puteti salva aici!"), TErori::Error, TErori::OK);
        return;
    }
    // The dialog's own overwrite question is switched off, so this is the one place that asks. Any
    // answer other than yes leaves the window open and the old file as it was.
    if (QFileInfo::exists(file)
        && Mesaj(QStringLiteral("Atentionare"),
                 QStringLiteral("\rVreti sa inlocuiti salvarea %1?").arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())),
                 TErori::Warning, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    if (!Context)
        return;

    hide();
    // Written beside the chosen file and renamed over it once whole.
    const backup::SaveOutcome outcome = saveWithProgress(*Context, file);
    switch (outcome.result) {
    case backup::SaveResult::NoCopy:
        Mesaj(QStringLiteral("Salvare"), QStringLiteral("\rNu pot scrie pe harddisk!!"), TErori::Error, TErori::OK);
        done(QDialog::Rejected);
        return;
    case backup::SaveResult::FileNotCopied:
        showCopyFailure(outcome.detail);
        done(QDialog::Rejected);
        return;
    case backup::SaveResult::NotWritten:
        done(QDialog::Accepted);
        Mesaj(QStringLiteral("Salvare"), QStringLiteral("\rSalvarea nu a putut fi scrisa!\r%1").arg(outcome.detail),
              TErori::Error, TErori::OK);
        return;
    case backup::SaveResult::Saved:
        break;
    }
    // The window is closed before the success message and the offer to send the archive. The offer
    // is made after a complete save only, so the remote window receives a finished file.
    done(QDialog::Accepted);
    Mesaj(QStringLiteral("Informatie"), QStringLiteral("\rSalvare incheiata cu succes !"), TErori::Information, TErori::OK);
    if (Mesaj(QStringLiteral("Copie la Distanta"), QStringLiteral("\rDoriti sa transmiteti salvarea si pe Server?"),
              TErori::Confirmation, TErori::Da | TErori::Nu) == TErori::ResultDa)
        openRemoteBackup(file);
}

// The function set by the program goes first; without one the gate's OpenRemoteBackup takes the
// call. An empty name opens the window with no archive to send, as ServButClick does.
void TForm21::openRemoteBackup(const QString &archive)
{
    if (RemoteBackup)
        RemoteBackup(archive);
    else
        OpenRemoteBackup(archive);
}

bool TForm21::RestoreArchive(const QString &ArchiveFile)
{
    // The archive is unpacked into a temporary folder first, so a damaged one is found out before
    // any data file is touched.
    const QString unpacked = Context ? Context->NewTempFolder(QStringLiteral("Kvx")) : QString();
    if (unpacked.isEmpty()) {
        Mesaj(QStringLiteral("Incarcare date"), QStringLiteral("\rNu pot scrie pe harddisk!"), TErori::Error, TErori::OK);
        return false;
    }
    std::optional<ui::ProgressWindow> shown(std::in_place, QStringLiteral("Desfac baza de date..."));
    // Starts at 1, the code for a damaged archive, so a throwing read leaves usable false.
    int read = 1;
    try {
        read = ReadArchive(ArchiveFile, unpacked);
    } catch (const platform::Error &e) {
        LastRead = {1, 0, {}, e.message()};
    }
    QStringList unpackedFiles;
    // Three tests in order, each needed by the next: the archive was read whole, its files could
    // be listed, and they make up a register. An intact archive of something else ends here.
    const bool usable = read == 0 && hbk::ListFolderFiles(unpacked, unpackedFiles) && backup::HoldsRegister(unpackedFiles);

    bool ok = false;
    QString failedFile;
    QString stopped;
    if (usable) {
        try {
            const backup::ReplaceOutcome outcome = backup::ReplaceDataFiles(Context->ProgramFolder, Context->DataFolder, unpacked);
            ok = outcome.ok;
            failedFile = outcome.failedFile;
        } catch (const platform::Error &e) {
            stopped = e.message();
        }
    }
    // The progress window and the unpacked files go before the outcome is examined, so each return
    // below leaves neither behind.
    shown.reset();
    deleteTree(unpacked);

    if (!usable) {
        Mesaj(QStringLiteral("Restaurare date"), QStringLiteral("Restaurare esuata!"), TErori::Error, TErori::OK);
        return false;
    }
    // An exception from the replacement and a file that could not be replaced are told apart: only
    // the second has a file name to show and promises that the data stayed unchanged.
    if (!stopped.isEmpty()) {
        Mesaj(QStringLiteral("Restaurare date"), QStringLiteral("Restaurare esuata!\r%1").arg(stopped), TErori::Error,
                TErori::OK);
        return false;
    }
    if (!ok) {
        Mesaj(QStringLiteral("Restaurare date"),
                QStringLiteral("Restaurare esuata!\rFisierul %1 nu poate fi inlocuit (este folosit de alt program?).\r"
                               "Datele curente au ramas neschimbate.").arg(failedFile),
                TErori::Error, TErori::OK);
        return false;
    }
    Mesaj(QStringLiteral("Informatie"), QStringLiteral("Restaurare incheiata cu succes !\r\nVa rog sa porniti programul din nou !"),
            TErori::Information, TErori::OK);
    Restored = true;
    return true;
}

void TForm21::FinishPendingRestore(const QString &ProgramFolder, const QString &DataFolder)
{
    // Says nothing when no restore was pending. An error raised by the backup function is not
    // caught here and reaches the caller, which must not open tables then.
    switch (backup::FinishPendingRestore(ProgramFolder, DataFolder)) {
    case backup::PendingRestore::None:
        return;
    case backup::PendingRestore::Finished:
        Mesaj(QStringLiteral("Restaurare date"),
                QStringLiteral("\rRestaurarea datelor, intrerupta la o rulare anterioara (pe acest calculator sau pe altul), "
                               "a fost incheiata."),
                TErori::Information, TErori::OK);
        return;
    case backup::PendingRestore::Undone:
        Mesaj(QStringLiteral("Restaurare date"),
                QStringLiteral("\rRestaurarea datelor, intrerupta la o rulare anterioara (pe acest calculator sau pe altul), "
                               "a fost anulata.\r"
                               "Datele au ramas cele de dinainte de restaurare."),
                TErori::Information, TErori::OK);
        return;
    }
}

void TForm21::LoadDate()
{
    if (Mesaj(QStringLiteral("Incarcare date"),
                QStringLiteral("Prin preluarea datelor dintr-o salvare anterioara,\rse sterg datele curente si sunt "
                               "inlocuite cu cele din salvare!\rContinuam operatiunea?"),
                TErori::Warning, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    const QString file = chooseFile(OpenDialog1);
    if (file.isEmpty())
        return;
    hide();
    // The result is not needed here: RestoreArchive has already told the user and set Restored on
    // success. The window closes either way.
    RestoreArchive(file);
    done(QDialog::Accepted);
}

void TForm21::ServButClick()
{
    hide();
    openRemoteBackup(QString());
    done(QDialog::Accepted);
}

void TForm21::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event);
}

void TForm21::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString TForm21::ArchiveFolder()
{
    const QString saveFolder = Form4 ? Form4->Options().saveFolder : QString();
    // The folder in the options may be on a drive that is no longer there, so it counts only while
    // it exists. Next comes the first existing default root, and the home folder last.
    if (!saveFolder.isEmpty() && QFileInfo(saveFolder).isDir())
        return saveFolder;
    for (const QString &root : admin::DefaultFolderRoots())
        if (QFileInfo(root).isDir())
            return root;
    return QDir::homePath();
}

QString TForm21::chooseFile(QFileDialog *dialog)
{
    // Set before the hook is asked, so a hook that answers for the dialog sees the same starting
    // folder as a user would.
    dialog->setDirectory(ArchiveFolder());
    if (chooser_)
        return chooser_(dialog);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}
