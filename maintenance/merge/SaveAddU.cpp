/*
 * Chooses a backup archive and merges it into the open register in two steps that share
 * UnpackFolder. OpenBackup fills it only when the archive was unpacked and accepted; MergeBackup
 * needs it filled, counts the positions, asks the user and runs the merge. The unpacking, counting
 * and writing are done by the maint functions, while this class holds the dialogs, the progress
 * window and the lifetime of the folder.
 */
#include "maintenance/merge/SaveAddU.h"

#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/merge/BackupMerge.h"
#include "platform/base/Error.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>

namespace {

const QString kTitle = QStringLiteral("Adaugare date din salvare");

void startProgress(const QString &text, int maximum)
{
    // The merge also runs without a progress window: each use of Contor is skipped when it is
    // null.
    if (!Contor)
        return;
    Contor->Descr->setText(text);
    Contor->Bar->setRange(0, maximum);
    Contor->Bar->setValue(0);
    Contor->Start();
}

void finishProgress()
{
    if (Contor)
        Contor->Finish();
}

} // namespace

TSaveAdd::TSaveAdd(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("SaveAdd"));
}

TSaveAdd::~TSaveAdd()
{
    // The dialog is created without a parent, so no Qt object deletes it.
    delete Open1;
}

bool TSaveAdd::OpenBackup()
{
    if (!Context)
        return false;
    // Built at the first call and kept for later ones.
    if (!Open1) {
        Open1 = new QFileDialog(nullptr, QStringLiteral("Indicati salvarea de preluat"));
        Open1->setNameFilter(QStringLiteral("Salvare Halmex (*.hbk)"));
        Open1->setDefaultSuffix(QStringLiteral("hbk"));
        Open1->setFileMode(QFileDialog::ExistingFile);
        Open1->setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (chooser_)
        ArchiveFile = chooser_(Open1);
    else
        ArchiveFile = Open1->exec() == QDialog::Accepted && !Open1->selectedFiles().isEmpty() ? Open1->selectedFiles().first()
                                                                                              : QString();
    // Cleared before the first return that follows, so MergeBackup refuses to run after a
    // cancelled choice or a refused archive.
    UnpackFolder.clear();
    if (ArchiveFile.isEmpty())
        return false;
    // A platform::Error is not caught here; it reaches the caller with UnpackFolder still empty.
    const maint::OpenedBackup opened = maint::OpenBackup(*Context, ArchiveFile);
    if (opened.folder.isEmpty()) {
        ui::Mesaj(kTitle, opened.problem, TErori::Error, TErori::OK);
        return false;
    }
    UnpackFolder = opened.folder;
    return true;
}

bool TSaveAdd::MergeBackup()
{
    if (!Context || UnpackFolder.isEmpty())
        return false;
    // Whatever happens, the unpacked copy goes.
    struct Drop {
        const reg::RegisterContext &context;
        QString &folder;
        ~Drop()
        {
            finishProgress();
            maint::DropUnpackFolder(context, folder);
            folder.clear();
        }
    } drop{*Context, UnpackFolder};

    startProgress(QStringLiteral("Verific datele de importat..."), 5);
    const maint::BackupCounts counts = maint::CountBackup(*Context, UnpackFolder);
    finishProgress();
    if (counts.positions == 0) {
        ui::Mesaj(kTitle, QStringLiteral("Salvarea indicata este goala!"), TErori::Error, TErori::OK);
        return false;
    }
    if (ui::Mesaj(kTitle,
                  QStringLiteral("Salvarea indicata contine %1 pozitii.\rDoriti sa le adaugam la cele existente?").arg(counts.positions),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return false;
    bool replace = false;
    // Asked only when there is a conflict. With 120 positions of which 15 are common, Da replaces
    // those 15 and adds 105; Nu adds the 105 and leaves ours alone.
    if (counts.common > 0)
        replace = ui::Mesaj(kTitle,
                            QStringLiteral("Salvarea indicata contine %1 pozitii care exista deja!\rDoriti sa le inlocuim pe cele existente?")
                                .arg(counts.common),
                            TErori::Confirmation, TErori::Da | TErori::Nu)
                  == TErori::ResultDa;
    startProgress(QStringLiteral("Adaugare pozitii..."), int(maint::MergedTables().size()) + 2);
    try {
        maint::MergeBackup(*Context, UnpackFolder, counts, replace, [](const QString &phase) {
            if (!Contor)
                return;
            // An empty phase moves the bar but keeps the last text.
            if (!phase.isEmpty())
                Contor->Descr->setText(phase);
            Contor->Step();
        });
    } catch (const platform::Error &e) {
        finishProgress();
        ui::Mesaj(kTitle, e.message(), TErori::Error, TErori::OK);
        return false;
    }
    return true;
}
