/*
 * Checks that the main window's command table gets a run for reports and annexes that sit at fixed
 * menu places.
 */
#include "reports/MainWindowReports.h"

#include "core/mainwindow/CommandTable.h"
#include "core/register/RegisterContext.h"

#include <gtest/gtest.h>

TEST(MainWindowReports, EveryOwnReportAndAnnexRunsItsEntry)
{
    const reg::RegisterContext context;
    mainwindow::CommandTable table = mainwindow::MainWindowCommands();
    // Works on a copy of the standard table, so the fresh table built at the end still shows the
    // row count from before.
    reports::AddMainWindowCommands(table, context);
    for (const QStringList &place : QList<QStringList>{
             {"Rapoarte", "Liste Persoane", "Tip gospodarie"},
             {"Rapoarte", "Adeverinte eliberate", "Adeverinte A.P.I.A. - Centralizator"},
             {"Rapoarte", "Adeverinte eliberate", "Toate Adeverintele"},
             {"Rapoarte", "Recensamant agricol 2020", "C1"},
             {"Rapoarte", "Recensamant agricol 2020", "S1"},
             {"Utilitare", "Legislatie", "M.O.307/2020 - Norme metodologice", "Anexa 1 - Declaratia"},
             {"Utilitare", "Legislatie", "M.O.307/2020 - Norme metodologice", "Anexa 3 - Chestionar cu Productia vegetala"},
             {"Utilitare", "Legislatie", "M.O.307/2020 - Norme metodologice", "Anexa 4 - Chestionar cu Productia animala"},
         }) {
        const mainwindow::CommandRow *row = table.Find(place);
        // Stops at a missing place, since the row is dereferenced next; the message names the menu
        // path.
        ASSERT_NE(row, nullptr) << place.join(" > ").toStdString();
        EXPECT_TRUE(row->run) << place.join(" > ").toStdString();
    }
    // Adding commands must fill in existing rows. A misspelt path that appended a row would show
    // up here as a larger count.
    EXPECT_EQ(table.Rows().size(), mainwindow::MainWindowCommands().Rows().size());
}
