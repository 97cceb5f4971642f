/*
 * Drives the certificate windows from the commune editor's own button and checks what they write:
 * database rows, RTF files, aid workbooks and desktop requests. A shared fixture wires editor,
 * list, issue window and settings together and records what would be opened. Each test registers
 * with whenShown what to do in a window before making the call that shows it, so the code inside a
 * callback runs later than the lines below it. The aid tests set the household's values for the
 * year, press a button of the list and read the workbook back. Checks that need LibreOffice or
 * xlrd stand last, after those that need neither.
 */
#include "core/fillers/xls/WorkbookAccess.h"
#include "documents/aid/AidCells.h"
#include "core/ui/Unit7.h"
#include "core/register/RegisterContext.h"
#include "documents/certwindows/AdevTabU.h"
#include "documents/certwindows/DefAdevU.h"
#include "documents/certwindows/EditorHousehold.h"
#include "editor/grids/NiceGrid.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Dataset.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "core/controls/NumarF.h"

namespace {

using namespace documents::cert;

// The editor and the certificate windows as the run makes them, with the calls app/ sets.
struct CertificateRun {
    // Members are constructed in the order they are declared, and later ones hold on to earlier
    // ones: the windows take the context of commune.form, issue takes defAdev, and list takes
    // issue. Moving a member up past one it uses would hand over an object not yet constructed.
    CommuneEditor commune{6};
    TContor contor;
    TDefAdev defAdev{commune.form.Context};
    TAdeverintaF issue{commune.form.Context, defAdev};
    TAdevTab list{commune.form.Context, issue};
    // Declared before scoped, which is given this recorder. The tests read the requests from here
    // to learn which files were opened.
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped{desktop};
    QString folder;

    CertificateRun()
    {
        folder = commune.root.filePath("Adeverinte_RA");
        QDir().mkpath(folder);
        // Both windows get a copy of this function, so the list looks for certificates in the same
        // folder the issue window writes to. It reads folder at each call and captures this, so
        // the fixture must stay where it was made.
        auto settings = [this] {
            CertificateSettings s;
            s.unit.county = "CLUJ";
            s.unit.commune = "FLORESTI";
            s.unit.localityKindName = "COMUNA";
            s.certificatesFolder = folder;
            return s;
        };
        issue.Settings = settings;
        // A fixed day lets the tests compare the date in the row and in the document exactly.
        issue.Today = [] { return CommuneEditor::Day; };
        list.Settings = settings;
        // Evaluated when the list asks for it, so it gives the household and year the editor holds
        // at that moment and not those at construction.
        list.Household = [this] { return HouseholdFromEditor(commune.editor, commune.main.YearInWork()); };
        commune.editor.Calls.householdCertificates = [this](const QString &caption, const QString &idid) {
            list.Execute(caption, idid);
        };
        // Answers every message with OK. Tests that need a Da or want to count the messages
        // install their own hook, which replaces this one.
        commune.box.SetAnswerHook([](const TErori::Message &) { return int(TErori::ResultOK); });
    }
    // The caption must match exactly, with the ampersand that marks the shortcut, as in
    // "Ade&verinta". The result is nullptr when the editor has no such button.
    QPushButton *editorButton(const QString &caption)
    {
        for (QPushButton *b : commune.editor.findChildren<QPushButton *>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }
};

TEST(CertificateWindows, TheEditorsButtonIssuesAnApiaCertificateAndOpensIt)
{
    CertificateRun run;
    QString name, caption, parcel;
    // Both start at -1 so that callbacks that never ran are noticed: the later check would compare
    // -1 with -1 + 1 = 0 and fail.
    int rows = -1, before = -1;
    // Read this block from the bottom up. The click on the editor's button opens the list, the
    // list's callback presses AddBut, and that shows the issue window, whose callback chooses the
    // kind, fills in the clerk and presses ListButon. Only then does the list's callback go on to
    // count the rows and close.
    run.commune.open([&] {
        before = int(ListIssued(run.commune.form.Context, run.commune.idid()).size());
        name = run.commune.editor.HouseholdValue("NUME1").toString().trimmed();
        // Takes the first parcel of the year by RAND, to be looked for in the printed text. The
        // table name is put in by arg because SQL cannot bind a name; the values are bound.
        sql::Dataset parcels = run.commune.db.select(
            QStringLiteral("SELECT BLOCF FROM %1 WHERE IDID = ? AND ANUL = ? ORDER BY RAND").arg(run.commune.table("Cap2B")),
            {run.commune.idid(), run.commune.main.YearInWork()});
        if (!parcels.isEmpty())
            parcel = parcels.value(0).toString().trimmed();
        testsupport::whenShown(run.list, [&] {
            caption = run.list.windowTitle();
            testsupport::whenShown(run.issue, [&] {
                run.issue.TipAdev->setCurrentIndex(run.issue.TipAdev->findText("A.P.I.A. - 2023"));
                run.issue.Intocmit->setText("Ana");
                run.issue.ListButon->click();
            }, testsupport::LeftOpen::IsAFailure);
            run.list.AddBut->click();
            rows = int(run.list.Rows().size());
            run.list.CloseBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        QPushButton *button = run.editorButton("Ade&verinta");
        // A failed ASSERT leaves only this lambda, and the test carries on after open. The missing
        // certificate is then caught by the row count, as rows is still -1.
        ASSERT_NE(button, nullptr);
        button->click();
    });
    EXPECT_EQ(caption, name);
    ASSERT_EQ(rows, before + 1);
    // COALESCE keeps rows whose AUTOR is NULL: a plain NULL <> 'GENERATOR' is not true in SQL and
    // would drop them. With the generated rows filtered out, just the certificate issued above
    // should remain.
    sql::Dataset issued = run.commune.db.select(
        QStringLiteral("SELECT * FROM %1 WHERE COALESCE(AUTOR, '') <> ?").arg(run.commune.table("AdevElib")), {"GENERATOR"});
    ASSERT_EQ(issued.recordCount(), 1);
    const QString id = issued.value("IDADEVEL").toString();
    const QString number = issued.value("NRA").toString();
    // The document is named after the row's IDADEVEL, not after the number printed on it.
    const QString file = QDir(run.folder).filePath(id + ".rtf");
    ASSERT_TRUE(QFileInfo::exists(file));
    bool opened = false;
    for (const auto &r : run.desktop.requests)
        opened = opened || (r.action == "open" && r.path == file);
    EXPECT_TRUE(opened);

    // The skip comes after the checks on the row, the file and the open request, so these still
    // run on a machine without LibreOffice.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    const auto converted = testsupport::convertToText(soffice, run.commune.root.path(), file);
    ASSERT_EQ(converted.run.exitCode, 0) << converted.run.err.toStdString();
    const QString &text = converted.text;
    EXPECT_TRUE(text.contains("Nr. " + number + " / " + CommuneEditor::Day.toString("dd.MM.yyyy"))) << text.toStdString();
    for (const QString &part : name.split(' ', Qt::SkipEmptyParts)) // the holder is the member, with the initial
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    // The line breaks on both sides ask for the parcel as a whole line of the text. Without them a
    // parcel "12" would also be found inside a number such as 123.
    if (!parcel.isEmpty())
        EXPECT_TRUE(text.contains("\n" + parcel + "\n")) << parcel.toStdString();
    EXPECT_FALSE(text.contains("[")) << text.toStdString();
}

TEST(CertificateWindows, CancellingTheIssueKeepsTheClerkAndTheNumber)
{
    CertificateRun run;
    // Taken before the window opens. The window must show this same number and the counter must
    // still give it after the cancel, so neither reading nor showing it may use it up.
    const qint64 number = run.commune.form.Context.CurrentId("NRADEV").whole();
    testsupport::whenShown(run.issue, [&] {
        EXPECT_EQ(run.issue.NrAdev->text(), QString::number(number));
        EXPECT_EQ(run.issue.TipAdev->count(), 4 + 2); // the agency's four and the generator's two
        // The quotes test how the clerk is stored: Maria "M" has to come back from the machine
        // setting as Maria 'M', even though the window is closed without issuing.
        run.issue.Intocmit->setText("Maria \"M\"");
        run.issue.CloseBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    // An empty household is enough, since the callback closes the window before anything is
    // issued. The empty result is how Execute reports that.
    EXPECT_TRUE(run.issue.Execute(HouseholdView{}).isEmpty());
    EXPECT_EQ(run.commune.form.Context.ReadMachineSetting("RAIntocmit"), "Maria 'M'");
    EXPECT_EQ(run.commune.form.Context.CurrentId("NRADEV").whole(), number);
    EXPECT_TRUE(QDir(run.folder).entryList(QDir::Files).isEmpty());
}

TEST(CertificateWindows, ACopyIsIssuedAnewWithItsOwnNumberAndTodaysDate)
{
    CertificateRun run;
    // Confirmations get Da and all other messages OK. The fixture's hook would answer OK to a
    // confirmation as well.
    run.commune.box.SetAnswerHook([](const TErori::Message &m) {
        return int(m.Kind == TErori::Confirmation ? TErori::ResultDa : TErori::ResultOK);
    });
    reg::RegisterContext &context = run.commune.form.Context;
    // Has to run before FindKind, because the result is dereferenced on the next line and the kind
    // must exist by then.
    EnsureApiaKinds(context);
    const Kind apia = *FindKind(context, "A.P.I.A. - 2023");
    RecordIssued(context, {9001, apia.id, 5, QDate(2020, 3, 1), 3, "POP ION", apia.name, {}, "A.P.I.A."});
    // The second certificate names kind 777, which stands for a kind that has been removed. Both
    // rows belong to household 5, so the list shows them together.
    RecordIssued(context, {9002, 777, 5, QDate(2020, 3, 2), 4, "POP ION", "GONE", {}, "BANCA"});
    // Stands in for the editor, which this test does not open. The idid of 5 matches the rows
    // recorded above and the "5" passed to Execute.
    run.list.Household = [] {
        HouseholdView h;
        h.idid = 5;
        h.type = 1;
        h.year = 2021;
        h.fields = {{"ROL", "5"}, {"NUMEAF", "POP ION"}};
        return h;
    };
    context.WriteMachineSetting("RAIntocmit", "Ana");
    const qint64 number = context.CurrentId("NRADEV").whole();
    QString copied;
    testsupport::whenShown(run.list, [&] {
        // Relies on a row's index in Rows() being its row in the grid. Rows() is asked again at
        // each call because copying changes the list; an unknown id leaves the selection as it
        // was.
        const auto select = [&](qint64 id) {
            for (int r = 0; r < run.list.Rows().size(); ++r)
                if (run.list.Rows()[r].id == id)
                    run.list.Grid->selectRow(r);
        };
        const int before = int(run.list.Rows().size());
        select(9002); // its kind is gone: refused, nothing written
        run.list.CopyButClick();
        EXPECT_EQ(int(run.list.Rows().size()), before);
        select(9001);
        run.list.CopyButClick();
        // An ASSERT, because the row is fetched by the selected index next. If the copy failed,
        // the lines after it would examine the wrong certificate.
        ASSERT_EQ(int(run.list.Rows().size()), before + 1);
        // The copy is expected to be the selected row. Its holder and purpose come from 9001, but
        // its number is the counter's and its date the fixed day, not 1 March 2020.
        const IssuedCertificate &copy = run.list.Rows()[run.list.Selected()];
        EXPECT_EQ(copy.number, number);
        EXPECT_EQ(copy.date, CommuneEditor::Day);
        EXPECT_EQ(copy.holder, "POP ION");
        EXPECT_EQ(copy.serves, "A.P.I.A.");
        // Only the path is kept here; the document itself is converted after the list has closed.
        copied = IssuedFile(run.folder, copy.id);
        run.list.CloseBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    run.list.Execute("POP ION", "5");
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_TRUE(testsupport::LogRows(run.commune.db, context).contains("|Copiere Adeverinta POP ION nr." + QString::number(number)));

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    const auto converted = testsupport::convertToText(soffice, run.commune.root.path(), copied);
    ASSERT_EQ(converted.run.exitCode, 0) << converted.run.err.toStdString();
    const QString &text = converted.text;
    EXPECT_TRUE(text.contains("Nr. " + QString::number(number) + " / 15.06.2021")) << text.toStdString();
}

TEST(CertificateWindows, AReadOnlyUserChangesNothing)
{
    CertificateRun run;
    run.commune.form.Context.ReadOnlyUser = 1;
    EnsureApiaKinds(run.commune.form.Context);
    // The counts and the counter are taken after the seeding above, so a difference found at the
    // end can come only from the handlers called in between.
    const int kinds = int(ListKinds(run.commune.form.Context).size());
    RecordIssued(run.commune.form.Context, {9001, 1, 5, CommuneEditor::Day, 3, "POP", "A.P.I.A. - 2023", {}, "A.P.I.A."});
    // The content does not matter. The file is there so that a deletion that went through would
    // show as a missing file.
    ASSERT_TRUE(testsupport::writeFile(IssuedFile(run.folder, 9001), "certificate"));
    const int listed = int(ListIssued(run.commune.form.Context, 5).size());
    const qint64 counter = run.commune.form.Context.CurrentId("NRADEV").whole();

    testsupport::whenShown(run.list, [&] {
        // The handlers are called directly because click() does nothing on a disabled button, and
        // AddBut is expected to be disabled. Clicking would leave the handlers themselves
        // untested.
        run.list.AddButClick();
        run.list.DelButClick();
        run.list.CopyButClick();
        run.issue.Button2Click();
        run.issue.AddModelButClick();
        run.defAdev.Button1Click();
        run.defAdev.MemoButClick();
        run.list.CloseBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    run.list.Execute("POP", "5");
    EXPECT_EQ(int(ListIssued(run.commune.form.Context, 5).size()), listed);
    EXPECT_TRUE(QFileInfo::exists(IssuedFile(run.folder, 9001)));
    EXPECT_EQ(int(ListKinds(run.commune.form.Context).size()), kinds);
    EXPECT_EQ(run.commune.form.Context.CurrentId("NRADEV").whole(), counter);
    EXPECT_FALSE(run.list.AddBut->isEnabled());
    EXPECT_TRUE(run.list.ShowBut->isEnabled());
}

} // namespace

namespace aidforms {

// The household's row of the year in a table, created when the commune has none.
void SetYearValues(CommuneEditor &commune, const QString &table, const QVariantMap &values)
{
    const QString t = commune.table(table);
    const QVariantList key{commune.idid(), commune.main.YearInWork()};
    // The row must exist before the loop, as an UPDATE that matches no row changes nothing and
    // reports no error.
    if (commune.db.select(QStringLiteral("SELECT IDID FROM %1 WHERE IDID = ? AND ANUL = ?").arg(t), key).isEmpty())
        commune.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (?, ?)").arg(t), key);
    // Sends one UPDATE per column. The map's keys go into the statement as column names, so {"S1",
    // 12345} becomes SET S1 = ? with 12345 bound.
    for (auto it = values.begin(); it != values.end(); ++it)
        commune.db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDID = ? AND ANUL = ?").arg(t, it.key()),
                           {it.value(), key.at(0), key.at(1)});
}

// The household's rows of the year in the tables, as the register holds them.
documents::aid::ChapterRows YearRows(CommuneEditor &commune, const QList<QString> &tables)
{
    documents::aid::ChapterRows rows;
    for (const QString &t : tables) {
        sql::Dataset r = commune.db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?").arg(commune.table(t)),
                                           {commune.idid(), commune.main.YearInWork()});
        // A table with no row for the year still gets an entry, with an empty map. Field names are
        // put in upper case so that a lookup by "S1" does not depend on how the database spells
        // them.
        QVariantMap row;
        if (!r.isEmpty())
            for (const QString &name : r.fieldNames())
                row.insert(name.toUpper(), r.value(name));
        rows.insert(t, row);
    }
    return rows;
}

// The cells of the first sheet as xlrd reads them, by row and column counted from 1: a number
// as its repr, a text as it is, an empty cell as "".
QMap<QPair<int, int>, QString> XlrdCells(const QString &file, int column, int firstRow, int lastRow)
{
    // Each arg fills the lowest marker left, so firstRow, lastRow and column become %1, %2 and %3;
    // Python's %d and %s have no digit after the sign and stay as they are. Rows 4 to 27 give
    // range(4 - 1, 27), that is 3 to 26 counted from 0, printed again as 4 to 27.
    const QString out = xlstest::xlrd(file, QStringLiteral(R"(
s = book.sheet_by_index(0)
for r in range(%1 - 1, %2):
    c = s.cell(r, %3 - 1) if r < s.nrows and %3 - 1 < s.row_len(r) else None
    v = '' if c is None or c.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK) else repr(c.value) if c.ctype == xlrd.XL_CELL_NUMBER else c.value
    print('%d\t%s' % (r + 1, v))
)").arg(firstRow).arg(lastRow).arg(column));
    QMap<QPair<int, int>, QString> cells;
    // The value is everything after the first tab, so a text with tabs stays whole. An empty line
    // would be entered as row 0, which the callers' size checks would reveal.
    for (const QString &line : out.split(u'\n'))
        cells.insert({line.section(u'\t', 0, 0).toInt(), column}, line.section(u'\t', 1));
    return cells;
}

// Every cell of the block holds the value the map gives it; a cell the map leaves out keeps the
// template's (given by kept, empty when the template has none).
void ExpectCells(const QMap<QPair<int, int>, QString> &read, const QList<documents::aid::CellWrite> &expected,
                 const QMap<int, QString> &kept = {})
{
    // When two writes name the same cell the later one wins, as it would in the sheet.
    QMap<QPair<int, int>, QVariant> want;
    for (const documents::aid::CellWrite &c : expected)
        want.insert({c.row, c.column}, c.value);
    // Goes through the cells read, not the cells expected. An expected cell outside the block is
    // not compared, so the caller chooses the block and checks its size first.
    for (auto it = read.begin(); it != read.end(); ++it) {
        const QString at = QStringLiteral("row %1 column %2").arg(it.key().first).arg(it.key().second);
        // The kept texts are looked up by row alone, which is enough while a row has one such cell
        // in the block. A row not listed there must be empty.
        if (!want.contains(it.key())) {
            EXPECT_EQ(it.value(), kept.value(it.key().first)) << at.toStdString();
            continue;
        }
        const QVariant &v = want.value(it.key());
        if (v.typeId() == QMetaType::QString) {
            EXPECT_EQ(it.value(), v.toString()) << at.toStdString();
            continue;
        }
        // An empty cell or a text fails the conversion and is reported as not a number, instead of
        // passing as 0 where 0 is expected.
        bool number = false;
        const double got = it.value().toDouble(&number);
        EXPECT_TRUE(number) << at.toStdString() << ": " << it.value().toStdString();
        EXPECT_NEAR(got, v.toDouble(), 1e-9) << at.toStdString();
    }
}

// Presses a button of the issued list opened from the editor: the workbook opened on the desktop.
QString OpenedWorkbook(CertificateRun &run, QPushButton *TAdevTab::*button, const std::function<void()> &prepare = {})
{
    // Requests made before this call are left out, so a workbook opened earlier cannot be taken
    // for this one.
    const int before = int(run.desktop.requests.size());
    run.commune.open([&] {
        if (prepare)
            prepare(); // the editor's household is current now
        testsupport::whenShown(run.list, [&] {
            (run.list.*button)->click();
            run.list.CloseBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        run.editorButton("Ade&verinta")->click();
    });
    // Returns the first opened file whose name begins with "Rap". An empty path means that none
    // was opened, which some tests expect.
    for (int i = before; i < run.desktop.requests.size(); ++i)
        if (run.desktop.requests.at(i).action == "open" && QFileInfo(run.desktop.requests.at(i).path).fileName().startsWith("Rap"))
            return run.desktop.requests.at(i).path;
    return {};
}

TEST(AidForms, MinimumIncomeWritesTheCountyTheQuantitiesOfTheSemesterAndTheLabels)
{
    CertificateRun run;
    run.list.Settings = [] {
        CertificateSettings s;
        s.unit.countyIndex = 27; // MURES
        return s;
    };
    const int year = run.commune.main.YearInWork();
    // 2 July already belongs to the second semester, so the animals must come from SEMII23 = 5 and
    // not SEMI23 = 2. The heating aid test uses 1 July, which still belongs to the first, and so
    // the two tests hold both sides of the boundary.
    run.list.Today = [year] { return QDate(year, 7, 2); };
    documents::aid::ChapterRows rows;
    documents::cert::HouseholdView household; // as the editor shows it
    const QString file = OpenedWorkbook(run, &TAdevTab::Button1, [&] {
        // The area is written divided by 10000, so 12345 in S1 is expected as 1.2345 in row 4.
        SetYearValues(run.commune, "Cap4A", {{"S1", 12345}, {"S169", 1000}});
        SetYearValues(run.commune, "Cap4B1", {{"S18", 25000}});
        SetYearValues(run.commune, "Cap7", {{"SEMI23", 2}, {"SEMII23", 5}});
        // Both are read inside the callback, after the values are set and while the editor still
        // has the household open.
        rows = YearRows(run.commune, documents::aid::MinimumIncomeTables());
        household = run.list.Household();
    });
    ASSERT_FALSE(file.isEmpty());
    XlsAdapter adapter;
    WorkbookAccess cells(adapter);
    cells.open(file);
    EXPECT_EQ(cells.value(1, 2).toString(), "MS");
    EXPECT_DOUBLE_EQ(cells.value(4, 2).toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(cells.value(18, 2).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(cells.value(21, 2).toDouble(), 5); // the second semester
    EXPECT_EQ(cells.value(20, 2).toString(), "Capete / Familii");
    EXPECT_EQ(cells.value(33, 2).toString(), run.list.windowTitle());
    EXPECT_FALSE(cells.value(30, 2).toString().isEmpty());
    cells.close();

    // Read by xlrd, the whole column B is the household's: the generated rows of the year too.
    REQUIRE_PYTHON_MODULE("xlrd");
    // The expected cells come from the program's own functions, so this part proves that each
    // value lands in its cell. The figures written out by hand above are what checks the
    // calculation.
    QList<documents::aid::CellWrite> expected =
        documents::aid::MinimumIncomeLabels("MS", {household.locality, household.volume, household.position, run.list.windowTitle()});
    expected += documents::aid::MinimumIncomeQuantities(rows, "SEMII");
    // Three blocks of column B are read: row 1, rows 4 to 27 and rows 30 to 33, which makes 1 + 24
    // + 4 = 29 cells. The size check guards against a block that came back short.
    QMap<QPair<int, int>, QString> read = XlrdCells(file, 2, 1, 1);
    read.insert(XlrdCells(file, 2, 4, 27));
    read.insert(XlrdCells(file, 2, 30, 33));
    ASSERT_EQ(read.size(), 1 + 24 + 4);
    ExpectCells(read, expected, {{20, "Capete / Familii"}});
}

TEST(AidForms, MinimumIncomeWithoutACountyAsksForItAndWritesNothing)
{
    CertificateRun run;
    run.list.Settings = [] {
        CertificateSettings s;
        s.unit.countyIndex = -1;
        return s;
    };
    QList<TErori::Message> shown;
    run.commune.box.SetAnswerHook([&](const TErori::Message &m) {
        shown.append(m);
        return int(TErori::ResultOK);
    });
    EXPECT_TRUE(OpenedWorkbook(run, &TAdevTab::Button1).isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).Title, "V.M.I. 2024");
    EXPECT_EQ(shown.at(0).Text, "\rAlegeti judetul la Administrare!");
}

TEST(AidForms, HeatingAidWritesHectaresAnimalsAndTheLabels)
{
    CertificateRun run;
    const int year = run.commune.main.YearInWork();
    run.list.Today = [year] { return QDate(year, 7, 1); };
    documents::aid::ChapterRows rows;
    documents::cert::HouseholdView household; // as the editor shows it
    const QString file = OpenedWorkbook(run, &TAdevTab::AjSoc2024But, [&] {
        SetYearValues(run.commune, "Cap4A", {{"S2", 5000}});
        // The two semesters hold different numbers, so reading the wrong column would give 9
        // instead of 3.
        SetYearValues(run.commune, "Cap7", {{"SEMI56", 3}, {"SEMII56", 9}});
        rows = YearRows(run.commune, documents::aid::HeatingAidTables());
        household = run.list.Household();
    });
    ASSERT_FALSE(file.isEmpty());
    XlsAdapter adapter;
    WorkbookAccess cells(adapter);
    cells.open(file);
    EXPECT_DOUBLE_EQ(cells.value(2, 4).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(cells.value(53, 4).toDouble(), 3); // 1 July: the first semester
    EXPECT_TRUE(cells.value(15, 5).toString().startsWith("Localitatea : "));
    EXPECT_EQ(cells.value(18, 5).toString(), "Titular : " + run.list.windowTitle());
    EXPECT_EQ(cells.value(7, 5).toString(), "VENITUL NET (EURO)");
    cells.close();

    REQUIRE_PYTHON_MODULE("xlrd");
    QList<documents::aid::CellWrite> expected =
        documents::aid::HeatingAidLabels({household.locality, household.volume, household.position, run.list.windowTitle()});
    // The quantities are worked out table by table, with the map's key as the table's name.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        expected += documents::aid::HeatingAidQuantities(it.key(), it.value(), "SEMI");
    // Rows 2 to 76 of column 4 are 75 cells and rows 15 to 18 of column 5 are 4. No kept texts are
    // passed below, so a cell in these blocks that nothing writes must be empty.
    QMap<QPair<int, int>, QString> read = XlrdCells(file, 4, 2, 76);
    read.insert(XlrdCells(file, 5, 15, 18));
    ASSERT_EQ(read.size(), 75 + 4);
    ExpectCells(read, expected);
}

TEST(AidForms, ATemplateThatCannotBeWrittenShowsTheErrorAndOpensNothing)
{
    CertificateRun run;
    QList<TErori::Message> shown;
    run.commune.box.SetAnswerHook([&](const TErori::Message &m) {
        shown.append(m);
        return int(TErori::ResultOK);
    });
    const QString file = OpenedWorkbook(run, &TAdevTab::AjSoc2024But, [&] {
        // The temp folder of the working copy is a file: no copy can be named there.
        const QString temp = QDir(run.commune.form.Context.ProgramFolder).filePath("Temp/TmpRA");
        // The folder has to go first, since a file cannot be created under a name a folder holds.
        QDir(temp).removeRecursively();
        ASSERT_TRUE(testsupport::writeFile(temp, "x"));
    });
    EXPECT_TRUE(file.isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).Text, "\rNu pot scrie formularul de calcul al venitului!");
    EXPECT_TRUE(QDir(run.commune.form.Context.ProgramFolder).entryList({"Rap*.xls"}).isEmpty());
}

TEST(AidForms, ADatabaseErrorSavesAndOpensWhatWasWrittenThenShowsTheError)
{
    CertificateRun run;
    QList<TErori::Message> shown;
    run.commune.box.SetAnswerHook([&](const TErori::Message &m) {
        shown.append(m);
        return int(TErori::ResultOK);
    });
    const QString file = OpenedWorkbook(run, &TAdevTab::AjSoc2024But, [&] {
        SetYearValues(run.commune, "Cap4A", {{"S2", 5000}});
        // Chapter 5b, read fifth, is gone.
        ASSERT_TRUE(QFile::remove(QDir(run.commune.form.Context.DataFolder).filePath("Cap5B.dbf")));
    });
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(shown.size(), 1);
    XlsAdapter adapter;
    WorkbookAccess cells(adapter);
    cells.open(file);
    // Cap4A is read before the missing table, so its 5000 must still be in the saved workbook as
    // 0.5.
    EXPECT_DOUBLE_EQ(cells.value(2, 4).toDouble(), 0.5);
    cells.close();
}

} // namespace aidforms
