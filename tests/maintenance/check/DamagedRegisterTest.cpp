// A generated register damaged by another dBase writer (python3-dbf), checked from the main
// window's entry.
#include "maintenance/check/VerificareU.h"

#include "core/mainwindow/Unit3.h"
#include "core/startup/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "tests/core/mainwindow/MenuSupport.h"
#include "core/upkeep/UpkeepDates.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using testsupport::TestRegister;

namespace {

// The first household gets a second head of 2022 and chapter 3 rows of 2019, 2025 and none; a new
// household of the first household's place lands in a second volume of that place, with no head
// and buildings numbered 1, 1, 4.
const char *kDamage = R"(
import sys, dbf
folder = sys.argv[1]
def opened(name):
    t = dbf.Table(folder + '/' + name + '.dbf')
    t.open(dbf.READ_WRITE)
    return t
ident = opened('Identificare')
first = ident[0]
idid, idvol = int(first.idid), int(first.idvol)
new = max(int(r.idid) for r in ident) + 1
volume = opened('Volume')
place = [v for v in volume if int(v.idvol) == idvol][0]
newvol = max(int(v.idvol) for v in volume) + 1
volume.append({'idvol': newvol, 'localit': place.localit, 'tipra': int(place.tipra), 'volum': int(place.volum)})
ident.append({'idid': new, 'idvol': newvol, 'poz': 1, 'nume1': 'NOU'})
opened('Cap1').append({'idid': idid, 'anul': 2022, 'rand': 1, 'cod': '1', 'nume': 'AL DOILEA'})
cap3 = opened('Cap3')
for year in (2019, 2025, None):
    cap3.append({'idid': idid, 'anul': year, 's1': 1})
cap11 = opened('Cap11')
for rand, adresa in ((1, 'x'), (1, 'y'), (4, 'z')):
    cap11.append({'idid': new, 'rand': rand, 'adresa': adresa})
print(idid, new)
)";

// Runs the check on a generated register instead of hand-written rows, so the expectations are
// phrased against ids and counts read at run time.
class DamagedRegister : public ::testing::Test {
protected:
    TestRegister r{generator::Options{QString(), 30, 2, 30, 5}};
    TErori erori;
    TVerificareF window;

    // Fills %1 of the statement with the table's name and returns one string per row, its fields
    // joined by a bar, so that a whole result compares with a list such as "1|x", "4|y". A null
    // field becomes an empty piece.
    QStringList column(const QString &statement, const char *table)
    {
        sql::Dataset d = r.db.select(statement.arg(r.table(QLatin1String(table))));
        QStringList values;
        for (d.first(); !d.eof(); d.next()) {
            QStringList row;
            for (int i = 0; i < d.fieldCount(); ++i)
                row << d.value(i).toString();
            values << row.join(QLatin1Char('|'));
        }
        return values;
    }
};

// Damages the register from a separate process, starts the check through the menu entry of the
// main window, then queries the tables. The order matters: damage first, then the count of
// volumes, then the forms, the poll timer and the trigger.
TEST_F(DamagedRegister, TheMainWindowsEntryRunsTheCheckThatRepairsWhatAnotherWriterLeft)
{
    REQUIRE_PYTHON_MODULE("dbf");
    // Lets go of the tables before the script opens the same files for reading and writing in
    // another process.
    r.db.releaseAll();
    const testsupport::ProcessResult damage = testsupport::runPython(QString::fromLatin1(kDamage), {r.dataFolder()});
    ASSERT_EQ(damage.exitCode, 0) << damage.err.toStdString();
    // The script ends by printing the damaged household's id and the new one's, parted by a space;
    // fewer or more pieces mean that its output cannot be used.
    const QStringList ids = QString::fromLatin1(damage.out).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(ids.size(), 2);
    const QString household = ids[0], added = ids[1];
    // Counted after the damage, so it includes the volume the script appended. The check must keep
    // this number: the clash is solved by renumbering and not by dropping a volume.
    const qint64 volumes = r.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.table(QStringLiteral("Volume")))).toLongLong();

    QList<TErori::Message> messages;
    // Says yes to a confirmation and OK to other messages, so an unexpected box cannot block the
    // run; it is kept and makes the test fail further down.
    erori.SetAnswerHook([&](const TErori::Message &m) {
        messages << m;
        return int(m.Kind == TErori::Confirmation ? TErori::ResultDa : TErori::ResultOK);
    });
    TForm1 form;
    form.Context = r.context;
    // A read-only user would be refused by the check before it touched a table.
    form.Context.ReadOnlyUser = 0;
    TForm3 main;
    mainwindow::CommandTable commands = mainwindow::MainWindowCommands();
    // Binds the menu entry to this fixture's window. It must happen before SetCommands, which
    // takes the table over by move.
    ASSERT_TRUE(commands.SetRun({QStringLiteral("Utilitare"), QStringLiteral("Verificare integritate date")},
                                [this](TForm3 &) { window.Start(); }));
    main.SetCommands(std::move(commands));
    main.ApplyLogin();
    // The window works on the form's copy of the context, not on the register's own, which is why
    // the last assertion reads LASTCHECK through the form.
    window.Context = &form.Context;
    window.Years = [] { return QStringList{"2020", "2021", "2022", "2023", "2024"}; };
    QString report;
    // The trigger below comes back after the window has closed, so the closing click has to be
    // arranged beforehand. The timer fires on each turn of the event loop until the label reads
    // "Terminat.".
    auto *poll = new QTimer(&window);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, &window, [&] {
        if (window.Label1->text() != QStringLiteral("Terminat."))
            return;
        poll->stop();
        // The text is taken before the click, while the window still stands as the check left it.
        report = window.Afis->toPlainText();
        window.CloseBut->click();
    });
    poll->start();
    QAction *entry = menutest::Entry(main.PopupMenu2, {QStringLiteral("Verificare integritate date")});
    ASSERT_NE(entry, nullptr);
    entry->trigger();

    EXPECT_TRUE(messages.isEmpty()) << (messages.isEmpty() ? "" : messages[0].Text.toStdString());
    EXPECT_TRUE(report.contains(QStringLiteral(" * AM SCHIMBAT : Loc."))) << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral(" *** VERIFICARE INCHEIATA ***")));
    // No two volumes at one place, none lost.
    EXPECT_EQ(column(QStringLiteral("SELECT LOCALIT, TIPRA, VOLUM FROM %1 GROUP BY LOCALIT, TIPRA, VOLUM HAVING COUNT(*) > 1"), "Volume"),
              QStringList());
    // Together with the query above: no two volumes share place, type and number, and none was
    // removed to get there.
    EXPECT_EQ(r.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.table(QStringLiteral("Volume")))).toLongLong(), volumes);
    // The two-argument arg fills both places in one pass, so %1 is replaced by a literal %1 and %2
    // by the household; column() then puts the table's name into the %1 that is left.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = %2 AND ANUL = 2022 AND RAND = 1 AND NUME = 'AL DOILEA'")
                         .arg(QStringLiteral("%1"), household),
                     "Cap1"),
              QStringList{"0"});
    // The new household came without a head, so it gets one for each of the five years 2020 to
    // 2024.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = %2 AND RAND = 1").arg(QStringLiteral("%1"), added), "Cap1"),
              QStringList{"5"});
    // A comparison with NULL is never true in SQL, so the row without a year needs its own IS NULL
    // test.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ANUL IS NULL OR ANUL < 2020 OR ANUL > 2024"), "Cap3"), QStringList{"0"});
    // Numbers 1, 1, 4 become 1, 4, 7: the rows keep their order and are spaced three apart.
    EXPECT_EQ(column(QStringLiteral("SELECT RAND, ADRESA FROM %1 WHERE IDID = %2 ORDER BY RAND").arg(QStringLiteral("%1"), added), "Cap11"),
              (QStringList{"1|x", "4|y", "7|z"}));
    EXPECT_EQ(form.Context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTCHECK")).whole(),
              upkeep::DayNumber(QDate::currentDate()));
}

} // namespace
