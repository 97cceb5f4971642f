/*
 * Connects the finished windows by filling their call members with small lambdas and their context
 * members with pointers, so that a window reaches another without including its header. Control
 * later runs from the main window or the register editor through such a call into the window that
 * does the work, and a result comes back the same way. The main window's commands are collected in
 * one local table, which is handed over when complete. Most lambdas read years, options and
 * folders when called, so they see the values of that moment and not those of the start.
 */
#include "app/HalmexWindows.h"

#include "documents/certwindows/EditorHousehold.h"
#include "documents/dialog/MainWindowDocuments.h"
#include "maintenance/history/HistoryCommands.h"
#include "maintenance/import/ImportWindow.h"
#include "maintenance/yearcopy/MutaAnUnit.h"
#include "maintenance/zones/ZonareU.h"
#include "records/attestationdialogs/RecordChapterPage.h"
#include "records/buildingdialogs/BuildingsPage.h"
#include "records/contractdialogs/ContractsPage.h"
#include "records/contracts/Contracts.h"
#include "records/mentions/MentionsPage.h"
#include "records/parcelpage/ParcelsPage.h"
#include "ranexport/MainWindowRan.h"
#include "core/suggestions/MakerWebServer.h"
#include "reports/ListCommands.h"
#include "reports/MainWindowReports.h"
#include "reports/StatisticCommands.h"

#include <QComboBox>

// The lambdas capture w by reference and stay in its windows after this function returns, so w
// must outlive every call. It has to run before the first use of a window that depends on these
// members.
void SetWindowCalls(HalmexWindows &w)
{
    w.form4.ConnectSirutaPicker(w.siruta);

    // A reference, so each assignment below lands in form3 itself; a copy would leave the main
    // window without its calls.
    TMainWindowCalls &main = w.form3.Calls;
    w.form21.Context = &w.form1.Context;
    w.form21.OpenedArchive = [&w] { return w.form1.OpenSaveFile; };
    main.saveOrLoadDatabase = [&w] { return w.form21.Execute(); };
    main.saveArchive = [&w](const QString &archive) { return w.form21.SaveArchive(archive); };
    w.netF.Context = &w.form1.Context;
    // Lends the store without passing ownership; w.secrets must not be reset while netF may use
    // it.
    w.netF.Secrets = w.secrets.get();
    w.netF.EditPass = &w.editPass;
    w.netF.WebServer = suggestions::MakerWebServer();
    // Commune and county are asked for at each call, so a change in form4's options reaches netF
    // without connecting again.
    w.netF.Commune = [&w] { return w.form4.Options().identity.commune; };
    w.netF.County = [&w] { return w.form4.Options().identity.county; };
    w.netF.SaveArchive = [&w](const QString &archive) { return w.form21.SaveArchive(archive); };
    w.netF.RestoreArchive = [&w](const QString &archive) { return w.form21.RestoreArchive(archive); };
    w.form21.RemoteBackup = [&w](const QString &archive) { w.netF.Execute(archive); };
    // Copies the call assigned just above, so it must follow that assignment; both ways then lead
    // to netF.Execute.
    main.openRemoteBackup = w.form21.RemoteBackup;
    w.saveAdd.Context = &w.form1.Context;
    // The merge runs only when OpenBackup returned true; otherwise the result is false and
    // MergeBackup is not called.
    main.mergeBackup = [&w] { return w.saveAdd.OpenBackup() && w.saveAdd.MergeBackup(); };
    main.openRegisterEditor = [&w] { w.evidente.ShowRegisterEditor({}, {}, {}, {}); };
    main.currentHouseholdRol = [&w] { return w.evidente.HouseholdValue(QStringLiteral("ROL")).toString(); };
    // The database pointer is followed when rows are deleted, not here, so Context.Db must be set
    // by then. A true lease picks the lease contracts, false the concessions.
    main.deleteContractRows = [&w](bool lease, qint64 id, qint64 household) {
        return records::DeleteContractRows(*w.form1.Context.Db, w.form1.Context.DataFolder,
            lease ? records::ContractKind::Lease : records::ContractKind::Concession, id, household);
    };
    w.mutaAn.Context = &w.form1.Context;
    // Rebuilds the list from the main window's year box at each call, in the order of the box; an
    // empty box gives an empty list.
    w.mutaAn.Years = [&w] {
        QStringList years;
        for (int i = 0; i < w.form3.Anul->count(); ++i)
            years << w.form3.Anul->itemText(i);
        return years;
    };
    // An empty optional tells the main window that the dialog did not confirm. Otherwise the texts
    // of both year boxes are taken after Execute has returned, DinAnul first and InAnul second.
    main.chooseYearCopy = [&w]() -> std::optional<YearCopyChoice> {
        if (!w.mutaAn.Execute())
            return std::nullopt;
        return YearCopyChoice{w.mutaAn.DinAnul->currentText(), w.mutaAn.InAnul->currentText()};
    };
    main.copyYear = [&w] { w.mutaAn.CopyYear(); };
    main.vineToYield = [&w](const QString &year) { w.mutaAn.VineToYield(year); };
    main.orchardToYield = [&w](const QString &year) { w.mutaAn.OrchardToYield(year); };
    main.woodsToForest = [&w](const QString &year) { w.mutaAn.WoodsToForest(year); };
    w.verificare.Context = &w.form1.Context;
    // Takes a copy of the call, so mutaAn.Years has to be set before this line.
    w.verificare.Years = w.mutaAn.Years;
    w.zonare.Context = &w.form1.Context;
    main.copySem1ToSem2 = [&w] { w.zonare.CopySem1ToSem2(); };
    main.moveSem2ToSem1 = [&w] { w.zonare.MoveSem2ToSem1(); };
    // Each later folder gives the runs of its entries of the main window.
    mainwindow::CommandTable commands = mainwindow::MainWindowCommands();
    // Every Add function below receives the same table and context, and extends what the earlier
    // ones left in it.
    reports::AddMainWindowCommands(commands, w.form1.Context);
    reports::AddListCommands(commands, w.form1.Context, w.eviPop, w.selBordGosp);
    reports::AddStatisticCommands(commands, w.form1.Context, w.selPasuni);
    documents::AddMainWindowCommands(commands, w.selRAL);
    ranexport::AddMainWindowCommands(commands, w.form1.Context, w.addSiruta);
    // The list of texts identifies the entry, from the outer level to the inner one: two texts
    // here, one for Parcele, three for the zones entry. The texts must match the table's own
    // exactly. The TForm3 argument is unused because the target window comes from w.
    commands.SetRun({QStringLiteral("Rapoarte"), QStringLiteral("Liste dupa bunuri in proprietate")},
                    [&w](TForm3 &) { w.liste.Execute(); });
    commands.SetRun({QStringLiteral("Rapoarte"), QStringLiteral("Repertoar Pozitii")},
                    [&w](TForm3 &) { w.liste.PositionsDirectory(); });
    commands.SetRun({QStringLiteral("Parcele")}, [&w](TForm3 &) { w.parcele.Execute(); });
    commands.SetRun({QStringLiteral("Rapoarte"), QStringLiteral("Totaluri pe capitole")},
                    [&w](TForm3 &) { w.totalCap.Execute(); });
    commands.SetRun({QStringLiteral("Rapoarte"), QStringLiteral("Tabele centralizatoare - Anexa 2")},
                    [&w](TForm3 &) { w.anexa2.CreeazaAnexa2(); });
    commands.SetRun({QStringLiteral("Utilitare"), QStringLiteral("Manevre diverse"), QStringLiteral("Cap.11 - Stabileste zonele pe localitati")},
                    [&w](TForm3 &) { w.zonare.Execute(); });
    commands.SetRun({QStringLiteral("Utilitare"), QStringLiteral("Verificare integritate date")}, [&w](TForm3 &) { w.verificare.Start(); });
    history::AddMainWindowCommands(commands, w.form1.Context, w.logView);
    history::ConnectFiscalProtocols(w.logView, w.form1.Context, w.selPer, w.selNrNext);
    // The table is moved away here, so every SetRun and Add call has to stand above this line.
    w.form3.SetCommands(std::move(commands));

    // Builds fresh settings for each request, so the year in work, the options and the time are
    // those of that moment.
    w.selRAL.Settings = [&w] {
        const admin::AdminOptions &options = w.form4.Options();
        documents::page::PageSettings settings;
        settings.dataFolder = w.form1.Context.DataFolder;
        settings.county = options.identity.county;
        settings.commune = options.identity.commune;
        settings.satuMare = options.satuMare;
        settings.yearInWork = w.form3.YearInWork();
        settings.now = QDateTime::currentDateTime();
        return settings;
    };

    // The certificates read the unit and its folder at each use, the household from the editor.
    auto certificateSettings = [&w] {
        const admin::AdminOptions &options = w.form4.Options();
        return CertificateSettings{options.identity, options.certificatesFolder, options.cuOffice};
    };
    // Each window gets its own copy of the lambda. It refers to w and not to the local variable,
    // so it stays valid after this function ends.
    w.adeverinta.Settings = certificateSettings;
    w.adevTab.Settings = certificateSettings;
    w.adevTab.Household = [&w] { return documents::cert::HouseholdFromEditor(w.evidente, w.form3.YearInWork()); };

    TEditorCalls &editor = w.evidente.Calls;
    editor.householdCertificates = [&w](const QString &caption, const QString &idid) { w.adevTab.Execute(caption, idid); };
    editor.printPosition = [&w](const QString &locality, const QString &type, const QString &volume,
                                const QString &position) { w.selRAL.OpenPositionPage(locality, type, volume, position); };
    editor.startIntegrityCheck = [&w] { w.verificare.Start(); };
    editor.importPreviousGeneration = [&w] { return importgen::ImportPreviousGeneration(w.form1.Context, w.preluareMod); };
    // Makes the page for a kind on request. Each call allocates a new page and passes the given
    // widget on to it, while dialogs such as addCap11 are shared by all pages made here.
    editor.recordPage = [&w](editor::PageKind kind, TPageHost &host, QWidget *page) -> TRecordPage * {
        switch (kind) {
        case editor::PageKind::Parcels: return new TParcelsPage(host, page);
        case editor::PageKind::Buildings: return new TBuildingsPage(host, {w.addCap11, w.mutaCon}, page);
        // One class serves both contract kinds: true makes the lease page, false the concession
        // page. The numbers 12 to 14 below tell three record chapters apart in the same way.
        case editor::PageKind::Leases: return new TContractsPage(host, true, w.contractDialogs, page);
        case editor::PageKind::Concessions: return new TContractsPage(host, false, w.contractDialogs, page);
        case editor::PageKind::Attestations: return new TRecordChapterPage(host, 12, w.recordDialogs, page);
        case editor::PageKind::Successions: return new TRecordChapterPage(host, 13, w.recordDialogs, page);
        case editor::PageKind::Preemptions: return new TRecordChapterPage(host, 14, w.recordDialogs, page);
        case editor::PageKind::Mentions: return new TMentionsPage(host, page);
        // A kind without a case gives a null pointer, so a new PageKind needs its own case here to
        // get a page.
        default: return nullptr;
        }
    };
}
