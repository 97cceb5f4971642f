/*
 * Drives the dialog in which a place code is chosen through three linked lists: county, UAT and
 * locality. The dialog blocks its caller, so the tests act on it from a timer that fires while it
 * is shown, and then compare the code returned. On first use the code table is built from the
 * carried list into the data folder; a test that needs other rows, or a broken table, puts its own
 * file there beforehand. The starting selection comes from the code passed in or, failing that,
 * from the administration's county and UAT.
 */
#include "core/startup/Unit1.h"
#include "core/sirutatable/CodeTable.h"
#include "core/siruta/SirutaU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "platform/dbf/Journal.h"
#include "platform/sql/Database.h"
#include "platform/text/Cp1250.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A fresh data folder with the run's database, the message box and the picker.
struct Picker {
    // Members are destroyed from last to first, so the picker and the database are gone before the
    // folder that holds their files.
    QTemporaryDir root;
    sql::Database db;
    TForm1 form;
    TErori box;
    TSirutaF picker;
    QString county, uat; // what the administration window holds

    Picker() : db(root.filePath(QStringLiteral("TmpSQL")))
    {
        form.Context.DataFolder = root.filePath(QStringLiteral("Data"));
        QDir().mkpath(form.Context.DataFolder);
        form.Context.Db = &db;
        // The picker asks through these functions, so a test can change county and uat between two
        // calls on the same picker.
        picker.AdminCounty = [this] { return county; };
        picker.AdminUat = [this] { return uat; };
    }
    QString table() const { return QDir(form.Context.DataFolder).filePath(QStringLiteral("Siruta.dbf")); }

    // What the three lists show once the picker is up.
    struct Shown {
        QString county, uat, locality;
        // Entry counts of the UAT and locality lists, taken together with the texts.
        int uats = 0, localities = 0;
    };

    // Runs ChooseCode; act runs while the dialog is shown (it closes it) and sees the lists first.
    QString choose(const QString &code, Shown *shown, const std::function<void()> &act)
    {
        // ChooseCode returns when the dialog closes, so the timer is set up before the call and
        // fires from the dialog's event loop.
        auto *poll = new QTimer(&picker);
        const QDeadlineTimer deadline(30000);
        QObject::connect(poll, &QTimer::timeout, &picker, [=, this] {
            // Keeps polling until the dialog is visible; after 30 seconds the wait is reported as
            // a failure.
            if (!picker.isVisible() && !deadline.hasExpired())
                return;
            // Gives the timer up on both outcomes, so that act isn't run again on the same dialog.
            poll->deleteLater();
            if (!picker.isVisible()) {
                ADD_FAILURE() << "the picker was not shown";
                return;
            }
            // Copied before act runs, since act may change the selection or close the dialog.
            // Callers that don't need the lists pass a null pointer.
            if (shown)
                *shown = {picker.Judet->currentText(), picker.UAT->currentText(), picker.Loc->currentText(),
                          picker.UAT->count(), picker.Loc->count()};
            act();
        });
        poll->start(5);
        const QString result = picker.ChooseCode(code);
        // Checked after each run, whether the dialog ended with a choice or was closed without
        // one.
        EXPECT_FALSE(picker.Sx.isOpen()) << "the code list stays open";
        return result;
    }
    // Ends the dialog by taking the locality shown; its code becomes the result of ChooseCode.
    void chosen() { picker.MemoBut->click(); }
};

QString sourceList() { return qEnvironmentVariable("HALMEX_SOURCE_DIR") + QStringLiteral("/templates/siruta/Siruta.txt"); }

} // namespace

TEST(SirutaPicker, FirstUseBuildsTheWholeTableBeforeThePickerOpens)
{
    Picker p;
    ASSERT_FALSE(QFile::exists(p.table()));
    bool builtBeforeShown = false;
    Picker::Shown shown;
    EXPECT_EQ(p.choose(QStringLiteral("1035"), &shown,
                       [&] {
                           // Has to be looked at while the dialog is up: after ChooseCode returns,
                           // the table would exist even if it had been built too late.
                           builtBeforeShown = QFile::exists(p.table());
                           p.chosen();
                       }),
              QStringLiteral("1035"));
    EXPECT_TRUE(builtBeforeShown);
    QStringList files = QDir(p.form.Context.DataFolder).entryList(QDir::Files);
    files.removeIf([](const QString &f) { return dbf::journal::isLayerFile(f); }); // its index file
    EXPECT_EQ(files, QStringList{QStringLiteral("Siruta.dbf")});

    // An independent reader sees every line of the carried list, field for field, in order.
    REQUIRE_PYTHON_MODULE("dbfread");
    // The script reads the table with another library and compares the column definitions and each
    // row with the source list. It skips blank lines and cuts at seven commas, as the build does.
    // Strict decoding turns a byte that isn't Cp1250 into an error, and a failed assert ends the
    // script with a nonzero code and its message on stderr.
    const testsupport::ProcessResult check = testsupport::runPython(QStringLiteral(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1250', char_decode_errors='strict')
fields = [(f.name, f.type, f.length, f.decimal_count) for f in t.fields]
assert fields == [('CODJUD','N',6,0), ('JUDET','C',32,0), ('TIPLOC','C',1,0), ('SJUD','C',3,0),
                  ('UAT','C',40,0), ('SUAT','C',6,0), ('LOC','C',40,0), ('SLOC','C',6,0)], fields
lines = [l for l in open(sys.argv[2], encoding='cp1250', newline='').read().split('\r\n') if l.strip()]
records = list(t)
assert len(records) == len(lines), (len(records), len(lines))
for rec, line in zip(records, lines):
    want = line.split(',', 7)
    got = [rec[n] for n in ('CODJUD','JUDET','TIPLOC','SJUD','UAT','SUAT','LOC','SLOC')]
    assert got == [int(want[0])] + want[1:], (got, want)
print(len(records))
)"),
                                                                     {p.table(), sourceList()});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    // The script has already compared table and list with each other; the fixed number also
    // catches a list that was cut short itself.
    EXPECT_EQ(check.out.trimmed(), "13755");
}

TEST(SirutaPicker, CodeGivesTheCountyUatAndLocalityShown)
{
    // Each case gives the code passed in, what the administration window holds, the texts expected
    // in the three lists and the code returned when the choice is confirmed at once.
    struct Case {
        const char *what;
        QString code, adminCounty, adminUat;
        Picker::Shown want;
        QString result;
    };
    // A code found in the table decides alone: 11584, even with blanks around it, is the UAT
    // PECICA and gives its first locality, 11600, although the administration says CLUJ and AITON.
    // A code of two or seven characters, or one that matches nothing, falls back to the
    // administration's county and UAT. The UAT is matched whatever its case, and when it is empty
    // the county's first one is taken, as ALMAŞ for ARAD.
    const QList<Case> cases = {
        {"a village", QStringLiteral("1035"), {}, {}, {QStringLiteral("ALBA"), QStringLiteral("ALBA IULIA"), QStringLiteral("BĂRĂBANŢ")}, QStringLiteral("1035")},
        {"a UAT: its first locality", QStringLiteral(" 11584 "), QStringLiteral("CLUJ"), QStringLiteral("AITON"),
         {QStringLiteral("ARAD"), QStringLiteral("PECICA"), QStringLiteral("BODROGU VECHI")}, QStringLiteral("11600")},
        {"two characters: the administration's", QStringLiteral("29"), QStringLiteral("CLUJ"), QStringLiteral("aiton"),
         {QStringLiteral("CLUJ"), QStringLiteral("AITON"), QStringLiteral("AITON")}, QStringLiteral("55605")},
        {"seven characters", QStringLiteral("1017000"), QStringLiteral("ARAD"), QString(),
         {QStringLiteral("ARAD"), QStringLiteral("ALMAŞ"), QStringLiteral("ALMAŞ")}, QStringLiteral("9752")},
        {"a code of nothing", QStringLiteral("999999"), QStringLiteral("ARAD"), QStringLiteral("PECICA"),
         {QStringLiteral("ARAD"), QStringLiteral("PECICA"), QStringLiteral("BODROGU VECHI")}, QStringLiteral("11600")},
        {"no code, administration empty", QString(), QString(), QString(), {}, QString()},
    };
    // One picker serves all cases, so each call must replace the selection of the one before. The
    // last case shows this best: its lists must be empty after five runs that filled them.
    Picker p;
    for (const Case &c : cases) {
        p.county = c.adminCounty;
        p.uat = c.adminUat;
        Picker::Shown shown;
        const QString result = p.choose(c.code, &shown, [&] { p.chosen(); });
        EXPECT_EQ(shown.county, c.want.county) << c.what;
        EXPECT_EQ(shown.uat, c.want.uat) << c.what;
        EXPECT_EQ(shown.locality, c.want.locality) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        // With neither a code nor a county to start from, confirming returns an empty text.
        if (c.want.county.isEmpty()) {
            EXPECT_EQ(shown.uats, 0) << c.what;
            EXPECT_EQ(shown.localities, 0) << c.what;
        }
    }
}

TEST(SirutaPicker, ChangingTheCountyTakesItsFirstUatAndLocality)
{
    Picker p;
    QStringList seen;
    const QString result = p.choose(QStringLiteral("1035"), nullptr, [&] {
        // The change of index refills the lists below at once, so their texts can be read on the
        // next line without going back to the event loop.
        p.picker.Judet->setCurrentIndex(p.picker.Judet->findText(QStringLiteral("CLUJ")));
        seen << p.picker.UAT->currentText() << p.picker.Loc->currentText();
        // The county's first UAT, AGHIREŞU, was selected by the step above; choosing AITON must
        // refill the localities again, with two entries.
        p.picker.UAT->setCurrentIndex(p.picker.UAT->findText(QStringLiteral("AITON")));
        seen << p.picker.Loc->currentText() << QString::number(p.picker.Loc->count());
        p.chosen();
    });
    EXPECT_EQ(seen, QStringList({QStringLiteral("AGHIREŞU"), QStringLiteral("AGHIREŞU"), QStringLiteral("AITON"), QStringLiteral("2")}));
    // The result follows the last selection, the first locality of AITON, and not the code the
    // dialog was opened with.
    EXPECT_EQ(result, QStringLiteral("55605"));
}

TEST(SirutaPicker, CountiesInTheirOrderAndEnterMovesOn)
{
    Picker p;
    // The counties are there before ChooseCode is called. The check stops the test on a wrong
    // count, because the positions read below depend on it.
    ASSERT_EQ(p.picker.Judet->count(), 42);
    EXPECT_EQ(p.picker.Judet->itemText(0), QStringLiteral("ALBA"));
    EXPECT_EQ(p.picker.Judet->itemText(31), QStringLiteral("SALAJ"));
    EXPECT_EQ(p.picker.Judet->itemText(32), QStringLiteral("SATU MARE"));
    // BUCURESTI comes last, so the list isn't purely alphabetical and must not be sorted again by
    // name.
    EXPECT_EQ(p.picker.Judet->itemText(41), QStringLiteral("BUCURESTI"));
    EXPECT_EQ(p.picker.windowTitle(), QStringLiteral("Coduri Siruta"));

    QStringList focus;
    bool stillShown = false;
    const QString result = p.choose(QStringLiteral("1035"), nullptr, [&] {
        p.picker.activateWindow();
        // Starts from a known list, whichever widget took the focus when the dialog opened.
        p.picker.Judet->setFocus();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // Delivered directly to the widget that has the focus at that moment, so the next line
            // already sees where Enter moved it: from county to UAT, to locality, to the
            // confirming button.
            QApplication::sendEvent(p.picker.focusWidget(), &enter);
            focus << p.picker.focusWidget()->objectName();
        }
        stillShown = p.picker.isVisible(); // Enter in a list never closes the dialog
        // The lists still show the place for 1035, but closing this way must return an empty text.
        p.picker.CloseBut->click();
    });
    EXPECT_EQ(focus, QStringList({QStringLiteral("UAT"), QStringLiteral("Loc"), QStringLiteral("MemoBut")}));
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(result, QString()); // "&Inchide"
}

TEST(SirutaPicker, OpenCodesListsEveryRowInOrderForLookUps)
{
    Picker p;
    // Works without the dialog, and on a fresh folder it has to build the table first, as the full
    // row count shows.
    p.picker.OpenCodes();
    EXPECT_EQ(p.picker.Sx.recordCount(), 13755);
    // A filter left on would hide rows from the look-ups below.
    EXPECT_FALSE(p.picker.Sx.isFiltered());
    ASSERT_TRUE(p.picker.Sx.locate(QStringLiteral("SLOC"), QStringLiteral("55605")));
    EXPECT_EQ(p.picker.Sx.value(QStringLiteral("SUAT")).toString(), QStringLiteral("55598"));
    EXPECT_EQ(p.picker.Sx.value(QStringLiteral("TIPLOC")).toString(), QStringLiteral("C"));
    // Needed because the look-up left the cursor on the row for 55605.
    p.picker.Sx.first();
    EXPECT_EQ(p.picker.Sx.value(QStringLiteral("UAT")).toString(), QStringLiteral("ABRUD"));
    // Whoever calls OpenCodes directly closes the list too; ChooseCode does this for its own use.
    p.picker.CloseCodes();
    EXPECT_FALSE(p.picker.Sx.isOpen());
}

TEST(SirutaPicker, NamesWithAnApostropheAreFilteredAsText)
{
    Picker p;
    // The table is put in place before the picker is used, so these three rows are what it reads.
    // Pasted unchanged between quotes, the first UAT name would end the text early and turn the
    // filter into a condition true for each row.
    siruta::buildCodeTable(p.table(), text::toCp1250(QStringLiteral("1,ALBA,C,10,SAT' OR 'A'='A,100,LOC' X,101\r\n"
                                                                    "1,ALBA,C,10,SAT' OR 'A'='A,100,L2,102\r\n"
                                                                    "1,ALBA,C,10,ZETA,200,Z,201\r\n")));
    Picker::Shown shown;
    const QString result = p.choose(QStringLiteral("101"), &shown, [&] { p.chosen(); });
    EXPECT_EQ(shown.uat, QStringLiteral("SAT' OR 'A'='A"));
    EXPECT_EQ(shown.uats, 2);
    // Two of the three rows belong to this UAT. A filter that took the name as a condition would
    // list all three localities, ZETA's included.
    EXPECT_EQ(shown.localities, 2);
    EXPECT_EQ(result, QStringLiteral("101"));
}

TEST(SirutaPicker, AnUnreadableTableIsReportedAndNothingChosen)
{
    Picker p;
    // A file under the table's name exists, so the picker has to open it instead of building a new
    // one.
    QFile damaged(p.table());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a table");
    damaged.close();
    // Must be in place before the call, because the error box is shown from within ChooseCode and
    // needs its answer there.
    TScriptedAnswers answers(p.box, {TErori::ResultOK});
    // Called directly and not through choose, which expects the dialog to appear; here it must
    // stay hidden and the result be empty.
    EXPECT_EQ(p.picker.ChooseCode(QStringLiteral("1035")), QString());
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, QStringLiteral("Coduri Siruta"));
    EXPECT_EQ(answers.shown()[0].Kind, TErori::Error);
    EXPECT_FALSE(p.picker.isVisible());
}
