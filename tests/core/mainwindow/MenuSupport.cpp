/*
 * Finds menu entries by their captions and replaces the window's operations with ones that only
 * write to a log, so tests can check which operation an entry reaches. Entry walks the menu tree
 * one caption at a time. RecordEveryCall first replaces the callbacks in the window's Calls, then
 * fills a fresh command table and hands it over with SetCommands. The recorders hold the log by
 * reference, so it must live as long as the window can run a command.
 */
#include "tests/core/mainwindow/MenuSupport.h"

#include "core/mainwindow/ChoiceCommands.h"
#include "core/mainwindow/Unit3.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace menutest {

QAction *Entry(QMenu *menu, const QStringList &path)
{
    QAction *found = nullptr;
    for (const QString &caption : path) {
        // Reset before the menu check, so a path that goes on below an entry without a submenu
        // gives null and not that entry. An empty path also ends as null.
        found = nullptr;
        if (!menu)
            break;
        for (QAction *a : menu->actions()) {
            // Captions must match exactly, and the first of several equal ones is taken.
            if (a->text() == caption) {
                found = a;
                break;
            }
        }
        menu = found ? found->menu() : nullptr;
    }
    EXPECT_NE(found, nullptr) << path.join(QStringLiteral(" > ")).toStdString();
    return found;
}

void RecordEveryCall(TForm3 &main, QStringList &log)
{
    TMainWindowCalls &c = main.Calls;
    // Both helpers return a closure that keeps the name by value and refers to the caller's log,
    // so it stays usable after this function returns.
    const auto plain = [&log](const char *name) { return [&log, name] { log << QString::fromLatin1(name); }; };
    const auto withYear = [&log](const char *name) {
        return [&log, name](const QString &year) { log << QString::fromLatin1(name) + QStringLiteral(" ") + year; };
    };
    // Calls with a result report false or an empty choice, so the recorder never pretends that
    // something was done or chosen.
    c.saveOrLoadDatabase = [&log] { log << "saveOrLoadDatabase"; return false; };
    c.mergeBackup = [&log] { log << "mergeBackup"; return false; };
    c.chooseYearCopy = [&log] { log << "chooseYearCopy"; return std::optional<YearCopyChoice>(); };
    c.copyYear = plain("copyYear");
    c.vineToYield = withYear("vineToYield");
    c.orchardToYield = withYear("orchardToYield");
    c.woodsToForest = withYear("woodsToForest");
    c.copySem1ToSem2 = plain("copySem1ToSem2");
    c.moveSem2ToSem1 = plain("moveSem2ToSem1");
    // The one call that writes nothing to the log; it answers with an empty household number.
    c.currentHouseholdRol = [] { return QString(); };

    mainwindow::CommandTable table = mainwindow::MainWindowCommands();
    for (const mainwindow::CommandRow &row : table.Rows()) {
        // Entries that already have an operation keep it, so their real path into the recorded
        // calls is still exercised. Only the empty ones get a recorder.
        if (!row.run) {
            const QString name = row.place.join(QStringLiteral(" > "));
            table.SetRun(row.place, [&log, name](TForm3 &) { log << name; });
        }
    }
    const auto iso = [](const QDate &d) { return d.toString(Qt::ISODate); };
    // The real choice step stays in front and only the operation behind it is replaced, so the log
    // shows what the dialog passed on. Dates are written in ISO form, such as 2021-03-01, to keep
    // the log independent of the locale.
    table.SetRun({"Rapoarte", "Liste Persoane", "Lista persoane dupa varsta"},
        mainwindow::AfterAgeChoice([&log, iso](bool deceased, const QDate &from, const QDate &to) {
            log << QStringLiteral("personsByAge %1 %2 %3").arg(deceased).arg(iso(from), iso(to));
        }));
    table.SetRun({"Rapoarte", "Contracte de Arenda", "Verificare parcele arendate de doua ori"},
        mainwindow::AfterPeriodChoice("Contracte de arenda active in perioada", [&log, iso](const QDate &from, const QDate &to) {
            log << QStringLiteral("doubleLeases ") + iso(from) + QStringLiteral(" ") + iso(to);
        }));
    const QString accounts = QStringLiteral("Raport Contabilitate / Curte Conturi");
    table.SetRun({"Rapoarte", accounts, "Terenuri"},
        mainwindow::AfterLocalityChoice([&log](int type) { log << QStringLiteral("landReport %1").arg(type); }));
    table.SetRun({"Rapoarte", accounts, "Constructii"},
        mainwindow::AfterLocalityChoice([&log](int type) { log << QStringLiteral("buildingsReport %1").arg(type); }));
    // The locality type is dropped here, so the log shows that the report ran but not for which
    // choice.
    table.SetRun({"Rapoarte", accounts, "Cumulat"}, mainwindow::AfterLocalityChoice([&log](int) { log << "cumulatedReport"; }));
    main.SetCommands(std::move(table));
}

} // namespace menutest
