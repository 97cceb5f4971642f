/*
 * Ties report functions to menu commands, each under a path of captions. A command first collects
 * what its report needs, from a dialog, the administration's identity or the main window's date,
 * and a cancelled dialog ends it with nothing run. Most reports then go through RunXlsReport,
 * which supplies the workbook filler; the census runs take a setup instead and go through
 * RunShowingError. The closures hold the context and the dialogs by reference, so these must
 * outlive the command table.
 */
#include "reports/ListCommands.h"

#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/mainwindow/ChoiceCommands.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/mainwindow/Unit3.h"
#include "core/register/RegisterContext.h"
#include "core/ui/WindowHelpers.h"
#include "reports/CensusLists.h"
#include "reports/EviPopU.h"
#include "reports/OwnerReports.h"
#include "reports/PopulationLists.h"
#include "reports/StreetLists.h"
#include "reports/ReportRuns.h"

#include <QComboBox>

namespace reports {

namespace {

// The locality chooser first; a cancelled choice runs nothing.
mainwindow::Command AfterOwnerChoice(const reg::RegisterContext &context,
                                     QString (*report)(const reg::RegisterContext &, TExportXLSModel &, const OwnerChoice &, bool))
{
    // The report pointer is copied into the closure, while the context is only referred to. The
    // chooser is looked up at each run, and a null pointer ends the command just as a cancel does.
    return [&context, report](TForm3 &) {
        if (!SelLocalit || !SelLocalit->Execute())
            return;
        OwnerChoice choice;
        // Index 0, or -1 for no selection, leaves the locality empty; only later entries are
        // passed on by their text.
        if (SelLocalit->LocalitC->currentIndex() > 0)
            choice.locality = SelLocalit->LocalitC->currentText();
        choice.personType = SelLocalit->TipC->currentIndex();
        choice.personText = SelLocalit->TipC->currentText();
        // The inner lambda borrows choice from this call, so the report has to run before the
        // command returns.
        RunXlsReport(context, [&](TExportXLSModel &filler) { return report(context, filler, choice, true); });
    };
}

mainwindow::Command Census(const reg::RegisterContext &context, QString (*run)(const reg::RegisterContext &, const CensusSetup &))
{
    // The identity and the date are read when the command runs, not when it is registered, so a
    // later change of either is picked up. Without an open database the command does nothing.
    return [&context, run](TForm3 &main) {
        if (!context.Db)
            return;
        const admin::CommuneIdentity identity = AdministrationIdentity();
        const CensusSetup setup{identity.county, identity.commune, main.Today(), {}};
        ui::RunShowingError([&] { run(context, setup); });
    };
}

} // namespace

void AddListCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TEviPop &eviPop,
                     TSelBordGospF &selBordGosp)
{
    const QString r = QStringLiteral("Rapoarte");
    const QString persons = QStringLiteral("Liste Persoane");
    table.SetRun({r, persons, "Evidenta populatiei"}, [&context, &eviPop](TForm3 &) {
        if (context.Db)
            eviPop.Execute();
    });
    // AfterAgeChoice supplies the dates and the choice about the deceased, so this command only
    // passes them on to the report.
    table.SetRun({r, persons, "Lista persoane dupa varsta"},
        mainwindow::AfterAgeChoice([&context](bool withDeceased, const QDate &from, const QDate &to) {
            RunXlsReport(context, [&](TExportXLSModel &filler) { return PersonsByAge(context, filler, withDeceased, from, to, true); });
        }));
    table.SetRun({r, persons, "Centralizator Familii - Numar membri"}, [&context](TForm3 &) {
        RunXlsReport(context, [&](TExportXLSModel &filler) { return FamilySizeSummary(context, filler, true); });
    });
    table.SetRun({r, persons, "Borderou Componenta gospodariei"}, [&context, &selBordGosp](TForm3 &) {
        // The database is tested first, so the dialog does not open without one.
        if (!context.Db || !selBordGosp.Execute(QStringLiteral("Componenta gospodariei")))
            return;
        MembersChoice choice;
        if (selBordGosp.LocalitC->currentIndex() > 0)
            choice.locality = selBordGosp.LocalitC->currentText();
        // These indices go to MembersSlip unchanged, so the order of the entries in the combo
        // boxes is part of its input. Reordering a box changes what the report selects.
        choice.dwelling = selBordGosp.CuCasa->currentIndex();
        choice.deceased = selBordGosp.Decedat->currentIndex();
        choice.type = selBordGosp.TipRA->currentIndex();
        // The shown text is kept even for index 0, where choice.locality stays empty: one field
        // selects, the other carries the wording.
        choice.localityText = selBordGosp.LocalitC->currentText();
        choice.typeText = selBordGosp.TipRA->currentText();
        RunXlsReport(context, [&](TExportXLSModel &filler) { return MembersSlip(context, filler, choice, true); });
    });
    table.SetRun({r, persons, "Lista gospodariilor dupa Nr.membri"}, [&context](TForm3 &) {
        RunXlsReport(context, [&](TExportXLSModel &filler) { return HouseholdsByMemberCount(context, filler, true); });
    });

    const QString accounts = QStringLiteral("Raport Contabilitate / Curte Conturi");
    // The three reports share one signature, so one chooser serves them all, and another report of
    // that shape needs just one more line.
    table.SetRun({r, accounts, "Terenuri"}, AfterOwnerChoice(context, LandReport));
    table.SetRun({r, accounts, "Constructii"}, AfterOwnerChoice(context, BuildingsReport));
    table.SetRun({r, accounts, "Cumulat"}, AfterOwnerChoice(context, CumulatedReport));

    using StreetReport = QString (*)(const reg::RegisterContext &, TExportXLSModel &, const QString &, bool);
    const std::pair<const char *, StreetReport> streets[] = {
        {"Dupa gospodarii", StreetsByHousehold},
        {"Dupa strazi", StreetsList},
        {"Dupa strazi si numere pare/impare", StreetsEvenOdd},
        {"Format Galati", StreetsGalatiFormat},
    };
    for (const auto &entry : streets) {
        // The pointer is copied to a local because the command runs long after the streets array
        // is gone; capturing entry by reference would leave it dangling.
        const StreetReport report = entry.second;
        table.SetRun({r, QStringLiteral("Nomenclator stradal"), QString::fromLatin1(entry.first)}, [&context, report](TForm3 &) {
            const QString commune = AdministrationIdentity().commune;
            RunXlsReport(context, [&](TExportXLSModel &filler) { return report(context, filler, commune, true); });
        });
    }

    const QString census = QStringLiteral("Recensamant agricol 2020");
    table.SetRun({r, census, "L1 .. L4"}, Census(context, CensusL1L4));
    table.SetRun({r, census, "LN"}, Census(context, CensusLN));
}

} // namespace reports
