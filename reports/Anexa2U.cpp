// TAnexa2, the run of the Annex 2 workbook from the main window with its save dialog.
#include "reports/Anexa2U.h"

#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "reports/Annex2.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// The context is held by reference and must outlive this object.
TAnexa2::TAnexa2(const reg::RegisterContext &context, QObject *parent) : QObject(parent), context_(context)
{
    Save2 = new QFileDialog(nullptr, QStringLiteral("Unde punem Anexa 2?"));
    Save2->setObjectName(QStringLiteral("Save2"));
    Save2->setAcceptMode(QFileDialog::AcceptSave);
    Save2->setNameFilter(QStringLiteral("Anexa 2 EXCEL (*.xls)"));
    Save2->setDefaultSuffix(QStringLiteral("xls"));
    // The replacement is asked by the run itself, in the system's own box.
    Save2->setOption(QFileDialog::DontConfirmOverwrite);
}

TAnexa2::~TAnexa2()
{
    // Save2 has no parent widget that would delete it.
    delete Save2;
}

QString TAnexa2::chooseFile(const QString &report)
{
    // Folder and name are set before the hook is asked, so the hook sees the dialog as the user
    // would.
    Save2->setDirectory(QFileInfo(report).absolutePath());
    Save2->selectFile(QFileInfo(report).fileName());
    if (chooser_)
        return chooser_(Save2);
    if (Save2->exec() != QDialog::Accepted || Save2->selectedFiles().isEmpty())
        return {};
    return Save2->selectedFiles().first();
}

void TAnexa2::CreeazaAnexa2()
{
    // Without Form4 the county and commune come from a default CommuneIdentity.
    const admin::CommuneIdentity identity = Form4 ? Form4->Options().identity : admin::CommuneIdentity();
    reports::Annex2Run run;
    run.county = identity.county;
    run.commune = identity.commune;
    run.chooseFile = [this](const QString &report) { return chooseFile(report); };
    // Any answer other than yes counts as a refusal, and the existing file stays.
    run.confirmReplace = [](const QString &file) {
        return ui::Mesaj(QStringLiteral("Atentionare"),
                         QStringLiteral("\rFisierul %1 exista. Il inlocuiti?").arg(QDir::toNativeSeparators(file)),
                         TErori::Warning, TErori::Da | TErori::Nu)
               == TErori::ResultDa;
    };
    ui::RunShowingError([&] {
        TExportXLSModel filler(context_.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        try {
            lastReport_ = reports::CreeazaAnexa2(context_, filler, run);
        } catch (...) {
            // The run can throw after the workbook was written, in which case nothing is returned;
            // the filler still knows the report's path. The rethrow hands the error on to
            // RunShowingError.
            lastReport_ = filler.LastReport;
            throw;
        }
    });
}
