/*
 * Checks the printing of register positions, both from the editor's button and from the dialog's
 * range of positions. The fixture connects the button to the dialog and records the open and print
 * requests, whose order and file names the tests then compare. The button opens a single
 * position's page without showing the dialog, preceded by annexes when the chapters hold more rows
 * than the page takes. The contents are confirmed by converting the page to text, reading an annex
 * with xlrd or searching the RTF itself.
 */
#include "core/desktop/SelStopU.h"
#include "core/ui/Unit7.h"
#include "documents/dialog/SelListRAU.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "core/controls/NumarF.h"

namespace {

// The editor and the print dialog as the run makes them, with the calls app/ sets.
struct PrintRun {
    // Constructed first because dialog keeps using its context; desktop likewise stands before
    // scoped, which takes it.
    CommuneEditor commune{6};
    TContor contor;
    TSelStop stop;
    TSelRAL dialog{commune.form.Context};
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped{desktop};

    PrintRun()
    {
        // Built anew at each call, so the year is the one the editor works in when the page is
        // made. The time is fixed, which keeps the pages the same from run to run.
        dialog.Settings = [this] {
            documents::page::PageSettings settings;
            settings.dataFolder = commune.form.Context.DataFolder;
            settings.county = QStringLiteral("CLUJ");
            settings.commune = QStringLiteral("FLORESTI");
            settings.yearInWork = commune.main.YearInWork();
            settings.now = QDateTime(CommuneEditor::Day, QTime(9, 0));
            return settings;
        };
        commune.editor.Calls.printPosition = [this](const QString &locality, const QString &type,
                                                    const QString &volume, const QString &position) {
            dialog.OpenPositionPage(locality, type, volume, position);
        };
        stop.Timer1->setInterval(1); // the count runs out at once
    }

    // Keeps the order in which the requests were made, which the tests on annexes and ranges
    // depend on.
    QList<shell::RecordingShell::Request> requests(const QString &action) const
    {
        QList<shell::RecordingShell::Request> found;
        for (const auto &r : desktop.requests)
            if (r.action == action)
                found << r;
        return found;
    }
};

TEST(SelRAL, TheEditorsButtonOpensThePageOfItsPosition)
{
    PrintRun run;
    QString name, position;
    run.commune.open([&] {
        name = run.commune.editor.HouseholdValue("NUME1").toString().trimmed();
        position = run.commune.editor.HouseholdValue("POZ").toString();
        QPushButton *button = nullptr;
        for (QPushButton *b : run.commune.editor.findChildren<QPushButton *>())
            if (b->text() == "Listeaza Pozitie")
                button = b;
        // Leaves only the lambda when it fails. The test then stops at the count of open requests,
        // which is 0 instead of 1.
        ASSERT_NE(button, nullptr);
        button->click();
    });
    ASSERT_EQ(run.requests("open").size(), 1);
    EXPECT_TRUE(run.requests("print").isEmpty());
    const QString page = run.requests("open").first().path;
    EXPECT_TRUE(QFileInfo(page).fileName().startsWith("POZ")) << page.toStdString();
    // The button goes straight to the page: the dialog does the work but must not appear.
    EXPECT_FALSE(run.dialog.isVisible());
    EXPECT_EQ(run.dialog.LocalitC->count(), 1) << "the dialog's lists hold the position alone";

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    const auto converted = testsupport::convertToText(soffice, run.commune.root.path(), page);
    ASSERT_EQ(converted.run.exitCode, 0) << converted.run.err.toStdString();
    const QString &text = converted.text;
    EXPECT_TRUE(text.contains(name)) << name.toStdString();
    // The page prints the position with at least three digits, so "7" is looked for as "007".
    EXPECT_TRUE(text.contains("Pozitia nr.: " + position.rightJustified(3, '0'))) << position.toStdString();
}

TEST(SelRAL, TheEditorsButtonOpensTheAnnexesThenThePage)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    PrintRun run;
    run.commune.open([&] {
        sql::Database &db = *run.commune.form.Context.Db;
        const qint64 idid = run.commune.editor.HouseholdValue("IDID").toLongLong();
        const int year = run.commune.main.YearInWork();
        auto table = [&](const char *name) {
            return sql::table(QDir(run.commune.form.Context.DataFolder).filePath(QLatin1String(name) + QStringLiteral(".dbf")));
        };
        // Removes the household's rows of all years, so that the rows inserted below are the only
        // ones and the annex can be compared in full.
        for (const char *name : {"Cap2B", "Cap11", "Cap15A", "Cap15B"})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ?").arg(table(name)), {idid});
        // The page has room for 21 parcels, so of these 30 the last 9, from 22 to 30, must go to
        // the annex. The number in the TARLA text equals RAND, which makes a wrong start or order
        // visible.
        for (int r = 1; r <= 30; ++r)
            db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, TARLA, SUPIN, CATEG) VALUES (?, ?, ?, ?, 5000, 1)")
                           .arg(table("Cap2B")),
                       {idid, year, r, QStringLiteral("TARLA %1").arg(r)});
        for (int r = 1; r <= 15; ++r)
            db.execute(QStringLiteral("INSERT INTO %1 (IDID, ID15A, NUME, SUPDATA, CATEG) VALUES (?, ?, 'ARENDAS', 1, 1)")
                           .arg(table("Cap15A")),
                       {idid, 900000 + r});
        // RAND goes up in steps of three, from 1 and 4 to 28 for the tenth building.
        for (int b = 0; b < 10; ++b)
            db.execute(QStringLiteral("INSERT INTO %1 (IDID, RAND, ADRESA, SUPRAF1) VALUES (?, ?, 'STR', 40)").arg(table("Cap11")),
                       {idid, 1 + 3 * b});
        for (QPushButton *b : run.commune.editor.findChildren<QPushButton *>())
            if (b->text() == "Listeaza Pozitie")
                b->click();
    });
    const auto opened = run.requests("open");
    ASSERT_EQ(opened.size(), 4);
    QStringList names;
    // Six characters are enough to tell the kinds of file apart without depending on the rest of
    // the name. The page's own name, POZ0.rtf, is cut to "POZ0.r".
    for (const auto &r : opened)
        names << QFileInfo(r.path).fileName().left(6);
    EXPECT_EQ(names, (QStringList{"XLSTmp", "XLSTmp", "AljC11", "POZ0.r"})) << "2b, 15a, the buildings, then the page";
    // Skips the sheet's first six rows and joins the first two columns of the rest, so the
    // comparison covers the parcels, their order and the end of the list.
    EXPECT_EQ(xlstest::xlrd(opened[0].path, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(' '.join('%s/%s' % (s.cell_value(r, 0), s.cell_value(r, 1)) for r in range(6, s.nrows)))
)")).toStdString(),
              "TARLA 22/22 TARLA 23/23 TARLA 24/24 TARLA 25/25 TARLA 26/26 TARLA 27/27 TARLA 28/28 TARLA 29/29 TARLA 30/30")
        << "the 9 parcels after the page's 21";
}

TEST(SelRAL, ARangeOfThreePositionsPrintsThreePagesInOrder)
{
    PrintRun run;
    QStringList hints;
    // One showing of the dialog serves three attempts: a range turned round, a range without
    // positions and a valid one. The first two must leave the dialog open, or the later clicks
    // would have nothing to act on.
    testsupport::whenShown(run.dialog, [&] {
        run.dialog.DeLaPoz->setText("2");
        run.dialog.PanaLaPoz->setText("1");
        run.dialog.MemoBut->click();
        EXPECT_TRUE(run.dialog.isVisible()) << "Interval ales incorect! keeps the dialog open";
        run.dialog.DeLaPoz->setText("900");
        run.dialog.PanaLaPoz->setText("990");
        run.dialog.MemoBut->click();
        EXPECT_TRUE(run.dialog.isVisible()) << "no position in the range keeps the dialog open";
        // If the button stayed disabled after the refusal, the third click would do nothing and no
        // page would be printed.
        EXPECT_TRUE(run.dialog.MemoBut->isEnabled());
        run.dialog.DeLaPoz->setText("1");
        run.dialog.PanaLaPoz->setText("3");
        run.dialog.MemoBut->click();
    });
    run.dialog.Execute();
    const auto printed = run.requests("print");
    ASSERT_EQ(printed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // File names count from 0 and positions from 1, so POZ0.rtf must hold "Pozitia nr.: 001"
        // and POZ2.rtf "Pozitia nr.: 003".
        EXPECT_EQ(QFileInfo(printed[i].path).fileName(), QStringLiteral("POZ%1.rtf").arg(i));
        EXPECT_TRUE(testsupport::readFile(printed[i].path).contains("Pozitia nr.: 00" + QByteArray::number(i + 1)))
            << "position " << i + 1 << " in order";
    }
    // After printing 1 to 3 the dialog proposes 4 as the next start.
    EXPECT_EQ(run.dialog.DeLaPoz->text(), "4");
    EXPECT_TRUE(run.commune.form.Context.TempDeleteAllowed);
}

} // namespace
