// TForm3, the main window "Halmex": its chapter manoeuvres (expired contracts, chapter 3), the
// editable models and the legal documents.
#include "core/mainwindow/Unit3.h"

#include "core/startup/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/mainwindow/ChapterManoeuvres.h"
#include "core/mainwindow/MainWindowRules.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "core/settings/SettingsFiles.h"
#include "core/suggestions/MakerWebServer.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "platform/shell/InUse.h"
#include "platform/shell/Shell.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

#include <algorithm>

namespace {

using ui::Mesaj;

// The progress window's bar for count rows, a step every StepRows of them.
std::function<void()> ProgressSteps(int count)
{
    // The bar's maximum is the number of whole steps, by integer division, but at least 1: a
    // QProgressBar whose range is 0 to 0 shows a busy indicator instead of progress. Contor is
    // tested here, so the caller's progress window has to be open before this call for the maximum
    // to take effect.
    if (Contor)
        Contor->Bar->setMaximum(std::max(1, count / mainwindow::StepRows));
    return [] {
        // Contor is looked up again at each step and not captured, so a step taken while it is
        // null does nothing.
        if (Contor)
            Contor->Step();
    };
}

// One editable model: its file in the data folder, the resource type under which its initial copy
// is looked up, and the name shown when that copy is not available.
struct Model {
    const char *fileName;
    const char *resourceType;
    const char *caption;
};

constexpr Model OpisModel{"Opis.xls", "OPIS", "Modelul Opis initial"};
constexpr Model PvModel{"PVFiscal.rtf", "FISCAL", "Modelul PV Financiar initial"};

// Empty while there is no Form1; OpenModel then opens nothing, because an empty path is not a
// file.
QString ModelFile(const Model &model)
{
    return Form1 ? settings::fileInFolder(Form1->Context.DataFolder, QString::fromLatin1(model.fileName)) : QString();
}

// A missing file is passed over without a message.
void OpenModel(const QString &file)
{
    if (QFileInfo(file).isFile())
        shell::desktop().open(file);
}

} // namespace

// The flag leases picks the chapter, the table and the id column together (15a with Cap15A and
// ID15A, otherwise 15b with Cap15B and ID15B); the three must stay in step. Nothing is deleted
// until the database, the delete call and the clerk's answer have all been checked.
void TForm3::deleteExpiredContracts(bool leases)
{
    const QString chapter = leases ? QStringLiteral("15a)") : QStringLiteral("15b)");
    const QString title = QStringLiteral("Stergere contracte expirate Cap.") + chapter;
    if (!Form1 || !Form1->Context.Db)
        return;
    if (!Calls.deleteContractRows) {
        ShowNotAvailable(QStringLiteral("Stergerea contractelor expirate"), NameGender::Feminine);
        return;
    }
    // The cut-off comes from the first entry of the year list, not from the selected year. With
    // "2020" as first entry the question names 01.01.2020 and firstDay is 1 January 2020, so the
    // clerk confirms the very date that is used.
    const QString year = Anul->itemText(0);
    if (Mesaj(title, QStringLiteral("\rDoriti sa stergeti din Cap.") + chapter + QStringLiteral(" Contractele expirate la 01.01.") + year
                         + QStringLiteral(" ?"),
            TErori::Warning, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const QString table = schema::tableFile(Form1->Context.DataFolder, leases ? QStringLiteral("Cap15A") : QStringLiteral("Cap15B"));
    const QDate firstDay(year.toInt(), 1, 1);
    const bool done = ui::RunShowingError([&] {
        ui::ProgressWindow progress(QStringLiteral("Sterg contractele expirate..."));
        // The households are counted before the deletion so that the bar has its maximum; the
        // window above must already exist for ProgressSteps to set it.
        const auto step = ProgressSteps(mainwindow::ExpiredContractHouseholds(*Form1->Context.Db, table, firstDay));
        // The rows of a contract are removed through Calls.deleteContractRows, which was tested
        // for being set before the question; leases goes along so that the call knows the chapter.
        mainwindow::DeleteExpiredContracts(*Form1->Context.Db, table, leases ? QStringLiteral("ID15A") : QStringLiteral("ID15B"), firstDay,
            [&](qint64 id, qint64 household) { return Calls.deleteContractRows(leases, id, household); }, step);
    });
    // The closing message appears only when the run ended without an error; a failed run has
    // already shown its own.
    if (done)
        Mesaj(leases ? QStringLiteral("Cap.15 a) - Contracte expirate") : QStringLiteral("Cap.15b) - Contracte expirate"),
            QStringLiteral("\rContractele expirate la 01.01.") + year + QStringLiteral(" au fost sterse!"), TErori::Information,
            TErori::OK);
}

void TForm3::Cap15aDelClick()
{
    deleteExpiredContracts(true);
}

void TForm3::Cap15bDelClick()
{
    deleteExpiredContracts(false);
}

// Recalculates chapter 3 for the year in work without asking first. The year is read once, so the
// count for the progress bar and the recalculation use the same one.
void TForm3::RecalculeazaCap31Click()
{
    if (!Form1 || !Form1->Context.Db)
        return;
    const int year = YearInWork();
    const bool done = ui::RunShowingError([&] {
        ui::ProgressWindow progress(QStringLiteral("Calculez Cap.III..."));
        const auto step = ProgressSteps(mainwindow::Cap2aRows(*Form1->Context.Db, Form1->Context.DataFolder, year));
        mainwindow::RecalculateCap3(*Form1->Context.Db, Form1->Context.DataFolder, year, step);
    });
    // A failed run leaves neither the success message nor a log entry.
    if (!done)
        return;
    Mesaj(QStringLiteral("Recalculare Cap.3"), QStringLiteral("\rCapitolul III a fost recalculat."), TErori::Information, TErori::OK);
    writeHouseholdLog(QStringLiteral("Recalculare Cap.III"));
}

// True opens PVFiscal.rtf, false opens Opis.xls, each from the data folder.
void TForm3::EditModele(bool financial)
{
    OpenModel(ModelFile(financial ? PvModel : OpisModel));
}

// Puts the initial model back in place of the clerk's file. The order matters: the resource is
// checked, the clerk confirms, the old file is removed, and only then are the resources extracted
// and the model opened.
void TForm3::RefaModele(bool financial)
{
    const Model &model = financial ? PvModel : OpisModel;
    // Without the initial model in this build, deleting the clerk's file would leave none.
    if (!resources::exists(QString::fromLatin1(model.resourceType), QStringLiteral("MODEL"))) {
        ShowNotAvailable(QString::fromLatin1(model.caption), NameGender::Masculine);
        return;
    }
    if (Mesaj(QStringLiteral("Initializare Model"), QStringLiteral("\rDoriti sa refaceti modelul initial?"), TErori::Confirmation,
            TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const QString file = ModelFile(model);
    // Both tests are needed: the file has to be really gone before the extraction, so one that
    // still exists after a removal reported as done is treated as in use too.
    if (!shell::removeUnlessInUse(file) || QFileInfo::exists(file)) {
        Mesaj(QStringLiteral("Initializare Model"),
            QStringLiteral("\r Fisierul ") + QDir::toNativeSeparators(file) + QStringLiteral(" este in utilizare!") + QStringLiteral("\r")
                + QStringLiteral("Inchideti-l si reincercati!"),
            TErori::Error, TErori::OK);
        return;
    }
    Form1->ExtractResources();
    ui::PaintWindows();
    // OpenModel tests the file again, so nothing is opened if the extraction did not put it back.
    OpenModel(file);
}

// The caption serves twice: as the title for the refusal when there is no server, and as the key
// from which the document's address is made.
void TForm3::LegeClick(const QString &caption)
{
    if (suggestions::RefuseWithoutServer(WebServer, caption))
        return;
    ui::PaintWindows();
    shell::desktop().openAddress(suggestions::LegalDocumentAddress(WebServer, caption));
}

// Here the two texts differ: the refusal shows "Manual de utilizare", while the address is made
// from "Manual". Changing the shown title must not change the key.
void TForm3::Manualdeutilizare1Click()
{
    if (suggestions::RefuseWithoutServer(WebServer, QStringLiteral("Manual de utilizare")))
        return;
    ui::PaintWindows();
    shell::desktop().openAddress(suggestions::LegalDocumentAddress(WebServer, QStringLiteral("Manual")));
}
