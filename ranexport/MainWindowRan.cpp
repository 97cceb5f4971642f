/*
 * Connects two report entries of the main window to the export run and to the interpretation of
 * its errors. Each entry's handler builds a set of callbacks over the message box, the correction
 * dialog, the administration form and the progress window, then passes it to the run with the
 * register context. The handlers hold references to the context and the dialog, and read settings
 * and clock only when the command is used.
 */
#include "ranexport/MainWindowRan.h"

#include "core/admin/Unit4.h"
#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/Unit3.h"
#include "core/register/RegisterContext.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "ranexport/AddSirutaU.h"
#include "ranexport/ErrorReports.h"
#include "ranexport/ExportRun.h"

#include <QLabel>
#include <QProgressBar>

namespace ranexport {

namespace {

// Ends the progress window however the run ends, so the main window is usable again.
class ProgressEnd {
public:
    // Runs also when an exception leaves the handler. It may come after the run's own finish
    // callback, so Contor->Finish has to bear a second call.
    ~ProgressEnd()
    {
        if (Contor)
            Contor->Finish();
    }
};

// The result keeps a reference to addSiruta and must not outlive it. The window pointers are
// looked up at each call, so without a progress window the run simply goes on without one.
ExportUi WindowUi(TAddSiruta &addSiruta)
{
    ExportUi ui;
    ui.message = [](const QString &title, const QString &text, int kind, int buttons) {
        return ui::Mesaj(title, text, kind, buttons);
    };
    ui.correctLocality = [&addSiruta](const QString &locality, const QList<CodeRow> &choices) {
        return addSiruta.ChooseCode(locality, choices);
    };
    ui.saveIdentity = [](int localityKind, const QString &commune) {
        if (Form4)
            Form4->SaveUatIdentity(localityKind, commune);
    };
    ui.stageStart = [](const QString &caption, int max) {
        if (!Contor)
            return;
        Contor->Descr->setText(caption);
        Contor->Bar->setMaximum(max);
        Contor->Bar->setValue(0);
        Contor->Start();
    };
    ui.caption = [](const QString &caption) {
        if (Contor)
            Contor->Descr->setText(caption);
    };
    ui.step = [] {
        if (Contor)
            Contor->Step();
    };
    ui.finish = [] {
        if (Contor)
            Contor->Finish();
    };
    return ui;
}

} // namespace

void AddMainWindowCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TAddSiruta &addSiruta)
{
    const QString ran = QStringLiteral("R.A.N. - Export date in R.A.N.");
    table.SetRun({QStringLiteral("Rapoarte"), ran, QStringLiteral("Export Date")}, [&context, &addSiruta](TForm3 &main) {
        if (!context.Db || !Form4)
            return;
        const admin::CommuneIdentity identity = Form4->Options().identity;
        // The braces fill ExportSetup by position, so their order must follow its fields. The
        // start time is fixed here, while timeOfDay reads the clock again at each call.
        const ExportSetup setup{identity.countyIndex, identity.county, identity.siruta, main.YearInWork(),
                                QDateTime(main.Today(), QTime::currentTime()), [] { return QTime::currentTime(); }};
        const ExportUi ui = WindowUi(addSiruta);
        // Declared before the run starts, so that its destructor closes the progress window on
        // return and on a thrown error alike.
        ProgressEnd progressEnd;
        ExportDateRAN(context, setup, ui);
    });
    table.SetRun({QStringLiteral("Rapoarte"), ran, QStringLiteral("Interpretare erori")}, [&context, &addSiruta](TForm3 &) {
        if (!context.Db)
            return;
        const ExportUi windows = WindowUi(addSiruta);
        ReportUi ui{windows.message, windows.stageStart, windows.step, windows.finish};
        ProgressEnd progressEnd;
        InterpretareEroriRAN(context, ui);
    });
}

} // namespace ranexport
