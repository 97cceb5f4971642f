/*
 * Runs the utilities menu's maintenance commands against real tables in a temporary folder and
 * checks what they leave behind. Each test builds a Register, which wires database, forms and
 * command table together, then triggers a menu entry by its caption path; only the test with many
 * households calls RecalculateCap3 directly. Scripted answers stand in for the message boxes and
 * keep what was shown, while a recording shell collects the requests to open files and addresses.
 * A test therefore prepares rows or files first, sets up the answers before triggering, and
 * afterwards reads the tables, files, boxes and requests.
 */
#include "core/mainwindow/ChapterManoeuvres.h"
#include "core/mainwindow/Unit3.h"

#include "core/startup/Unit1.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "records/contracts/Contracts.h"
#include "reports/MainWindowReports.h"
#include "tests/core/mainwindow/MenuSupport.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using menutest::Entry;

// A complete working window for one test. Member order matters: the database lives in a folder
// below root, and desktop takes shell by reference. Destruction runs in reverse, so the database
// goes before QTemporaryDir removes the folder. The constructor hands out the address of db and a
// lambda holding this, so a Register has to stay where it was built.
struct Register {
    QTemporaryDir root;
    sql::Database db{root.filePath("TmpSQL")};
    TForm1 form;
    TErori box;
    TContor contor;
    TForm3 main;
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};

    Register()
    {
        form.Context.ProgramFolder = root.filePath("prog");
        form.Context.DataFolder = form.Context.LocalDataFolder = root.filePath("prog/Data");
        form.Context.UserLabel = "PC - clerk";
        form.Context.Db = &db;
        // The folder has to exist before the log table and the chapter tables are created in it.
        QDir().mkpath(form.Context.DataFolder);
        TForm1::CreateLogTable(QDir(form.Context.DataFolder).filePath("Log.dbf"));
        for (const char *t : {"Cap15A", "Cap15B", "Cap2A", "Cap3"})
            schema::createIfMissing(file(t), schema::shapeOf(t));
        // A fixed household number, so the recalculation test can find it again in the log's ROL
        // column.
        main.Calls.currentHouseholdRol = [] { return QStringLiteral("R123"); };
        // Deletion goes through the real records code on the same database, so the tests see its
        // effect on the table files. The flag picks the kind of contract: true for a lease, false
        // for a concession.
        main.Calls.deleteContractRows = [this](bool lease, qint64 id, qint64 household) {
            return records::DeleteContractRows(db, form.Context.DataFolder,
                lease ? records::ContractKind::Lease : records::ContractKind::Concession, id, household);
        };
        mainwindow::CommandTable commands = mainwindow::MainWindowCommands();
        reports::AddMainWindowCommands(commands, form.Context);
        main.SetCommands(std::move(commands));
        // Set before ApplyLogin, so the login is applied to a user who is not read-only and to
        // commands already in place.
        form.Context.ReadOnlyUser = 0;
        main.ApplyLogin();
    }

    QString file(const char *table) const { return schema::tableFile(form.Context.DataFolder, table); }
    QString table(const char *name) const { return sql::table(file(name)); }

    // Both rows of a lease between two households.
    void addContract(const char *tableName, int id, int giver, int taker, const QVariant &end)
    {
        const QString idColumn = QString(tableName) == "Cap15A" ? "ID15A" : "ID15B";
        // The two rows share the contract's id and swap the parties: id 1 between 10 and 20 gives
        // (10, 20) and (20, 10). An invalid QVariant as end leaves the contract without an end
        // date.
        for (const auto &[a, b] : {std::pair{giver, taker}, std::pair{taker, giver}})
            db.execute("INSERT INTO " + table(tableName) + " (IDID, IDID2, " + idColumn + ", PER0, PER1) VALUES (?, ?, ?, ?, ?)",
                {a, b, id, QDate(2015, 1, 1), end});
    }

    // Lists the rows as "contract:household", sorted by contract and then household, so one
    // comparison shows which contracts are left and whether both of their rows are. Contract 2
    // between 20 and 30 reads "2:20", "2:30".
    QStringList contracts(const char *tableName)
    {
        const QString idColumn = QString(tableName) == "Cap15A" ? "ID15A" : "ID15B";
        QStringList rows;
        sql::Dataset d = db.select("SELECT IDID, " + idColumn + " AS ID FROM " + table(tableName) + " ORDER BY " + idColumn + ", IDID");
        for (d.first(); !d.eof(); d.next())
            rows << d.value("ID").toString() + ":" + d.value("IDID").toString();
        return rows;
    }

    QAction *utilities(const QStringList &path) { return Entry(main.PopupMenu2, path); }
};

} // namespace

TEST(ChapterManoeuvres, ExpiredContractsGoWithBothRowsOthersStay)
{
    // Both chapters follow the same rules, and a fresh Register for each keeps the rows of one
    // round out of the next.
    for (const char *tableName : {"Cap15A", "Cap15B"}) {
        Register r;
        r.addContract(tableName, 1, 10, 20, QDate(2019, 12, 31));
        // Ends exactly on the cutoff day and must stay: only an end before 01.01.2020 counts as
        // expired, so 31.12.2019 goes and 01.01.2020 does not.
        r.addContract(tableName, 2, 20, 30, QDate(2020, 1, 1));
        r.addContract(tableName, 3, 10, 30, QVariant()); // no end of period
        r.addContract(tableName, 4, 40, 10, QDate(2018, 5, 1));
        const bool leases = QString(tableName) == "Cap15A";
        const QString item = leases ? "Cap.15 a) - Sterge contractele expirate la 01.01.2020"
                                    : "Cap.15 b) - Sterge contractele expirate la 01.01.2020";
        {
            // Answering No must leave all 8 rows, two for each of the 4 contracts. The block ends
            // this script before the next one is set up on the same box.
            TScriptedAnswers answers(r.box, {TErori::ResultNu});
            r.utilities({"Manevre diverse", item})->trigger();
            EXPECT_EQ(r.contracts(tableName).size(), 8);
        }
        TScriptedAnswers answers(r.box, {TErori::ResultDa}, TErori::ResultOK);
        r.utilities({"Manevre diverse", item})->trigger();
        EXPECT_EQ(r.contracts(tableName), QStringList({"2:20", "2:30", "3:10", "3:30"})) << tableName;
        // One question and one closing message. ASSERT stops the test here if either is absent,
        // because the lines below index into the list.
        ASSERT_EQ(answers.shown().size(), 2);
        const QString chapter = leases ? "15a)" : "15b)";
        EXPECT_EQ(answers.shown()[0].Title, "Stergere contracte expirate Cap." + chapter);
        EXPECT_EQ(answers.shown()[0].Text, "\rDoriti sa stergeti din Cap." + chapter + " Contractele expirate la 01.01.2020 ?");
        // The two titles are spelled out because they differ in spacing, "Cap.15 a)" against
        // "Cap.15b)", and so cannot be built from the chapter text used above.
        EXPECT_EQ(answers.shown()[1].Title, leases ? "Cap.15 a) - Contracte expirate" : "Cap.15b) - Contracte expirate");
        EXPECT_EQ(answers.shown()[1].Text, "\rContractele expirate la 01.01.2020 au fost sterse!");
    }
}

TEST(ChapterManoeuvres, AFailedDeletionIsReportedNotAnnounced)
{
    Register r;
    // A table of another shape: the statement fails on its first household.
    QFile::remove(r.file("Cap15A"));
    r.db.releaseAll();
    // This table lacks IDID2 and PER0, which the normal shape has. Register already created a
    // Cap15A, so the old file must be gone before createIfMissing can put this one in its place.
    schema::createIfMissing(r.file("Cap15A"),
        {dbf::Column::decimal("IDID", 10), dbf::Column::decimal("ID15A", 10), dbf::Column::date("PER1")});
    // The contract ended in 2019, so it counts as expired and the command has something to delete.
    // With an empty table the failing statement might not be reached.
    r.db.execute("INSERT INTO " + r.table("Cap15A") + " (IDID, ID15A, PER1) VALUES (?, ?, ?)", {10, 1, QDate(2019, 1, 1)});
    TScriptedAnswers answers(r.box, {TErori::ResultDa}, TErori::ResultOK);
    r.utilities({"Manevre diverse", "Cap.15 a) - Sterge contractele expirate la 01.01.2020"})->trigger();
    // The failure still shows a second box after the question, but its title must not be the one
    // that announces success.
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_NE(answers.shown()[1].Title, "Cap.15 a) - Contracte expirate");
}

TEST(ChapterManoeuvres, ChapterThreeFollowsChapterTwoAOfTheYear)
{
    Register r;
    r.main.Anul->setCurrentIndex(1); // 2021
    // S1 and S17 start at 1, a value the calculation would not produce here, so a row that still
    // reads 1 and 1 was left alone.
    const auto cap3 = [&](int idid, int year, qint64 s2, qint64 s9) {
        r.db.execute("INSERT INTO " + r.table("Cap3") + " (IDID, ANUL, S1, S2, S9, S17) VALUES (?, ?, ?, ?, ?, ?)",
            {idid, year, 1, s2, s9, 1});
    };
    cap3(1, 2021, 2000, 500);
    cap3(1, 2022, 2000, 500);
    cap3(2, 2021, 0, 0); // no chapter 2a row for the year
    r.db.execute("INSERT INTO " + r.table("Cap2A") + " (IDID, ANUL, LOC10) VALUES (?, ?, ?)", {1, 2021, 15000});
    r.db.execute("INSERT INTO " + r.table("Cap2A") + " (IDID, ANUL, LOC10) VALUES (?, ?, ?)", {1, 2022, 99});
    TScriptedAnswers answers(r.box, {}, TErori::ResultOK);
    r.utilities({"Manevre diverse", "Recalculeaza Cap.3"})->trigger();
    sql::Dataset rows = r.db.select("SELECT IDID, ANUL, S1, S17 FROM " + r.table("Cap3") + " ORDER BY IDID, ANUL");
    QStringList got;
    for (rows.first(); !rows.eof(); rows.next())
        got << QStringLiteral("%1/%2: %3 %4").arg(rows.value("IDID").toInt()).arg(rows.value("ANUL").toInt())
                   .arg(rows.value("S1").toLongLong()).arg(rows.value("S17").toLongLong());
    // For household 1 in 2021, S1 takes LOC10 and S17 becomes S1 + S2 - S9: 15000 + 2000 - 500 =
    // 16500. The 2022 row has a chapter 2a row too, but its year is not selected; touched by
    // mistake it would read 99 and 1599. Household 2 has no chapter 2a row, so its figures are
    // kept instead of being set to zero.
    EXPECT_EQ(got, QStringList({"1/2021: 15000 16500", "1/2022: 1 1", "2/2021: 1 1"}));
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Text, "\rCapitolul III a fost recalculat.");
    // The recalculation leaves a single log entry, carrying the household number that Register
    // supplies.
    sql::Dataset log = r.db.select("SELECT ROL, ACTIUNE FROM " + sql::table(r.form.LogTableFile()));
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.value("ROL").toString(), "R123");
    EXPECT_EQ(log.value("ACTIUNE").toString(), "Recalculare Cap.III");
}

TEST(ChapterManoeuvres, ManyHouseholdsAreRecalculatedInSeveralTransactions)
{
    Register r;
    for (int idid = 1; idid <= 250; ++idid) {
        r.db.execute("INSERT INTO " + r.table("Cap3") + " (IDID, ANUL, S2, S9) VALUES (?, ?, ?, ?)", {idid, 2020, 10, 0});
        r.db.execute("INSERT INTO " + r.table("Cap2A") + " (IDID, ANUL, LOC10) VALUES (?, ?, ?)", {idid, 2020, idid});
    }
    int steps = 0;
    mainwindow::RecalculateCap3(r.db, r.form.Context.DataFolder, 2020, [&] { ++steps; });
    // The callback counts batches, not households. With one call per batch, 3 calls for 250
    // households fit any batch size from 84 to 124, so a change of batch size beyond that range
    // changes this number.
    EXPECT_EQ(steps, 3);
    // Each household's S17 is its own number plus 10. The numbers 1 to 250 add up to 31375 and the
    // tens to 2500, so a skipped batch or one counted twice would miss the total of 33875.
    EXPECT_EQ(r.db.scalar("SELECT SUM(S17) FROM " + r.table("Cap3")).toLongLong(), 250 * 251 / 2 + 2500);
}

TEST(ChapterManoeuvres, ModelsOpenAndRestoreUnlessInUse)
{
    Register r;
    const QString opis = QDir(r.form.Context.DataFolder).filePath("Opis.xls");
    // A missing model opens nothing.
    r.utilities({"Modificare modele de listare", "Model Opis", "Modifica Modelul"})->trigger();
    EXPECT_TRUE(r.shell.requests.isEmpty());

    testsupport::writeFile(opis, "the clerk's own model");
    // The lock is recognised by its file name alone: the model's name between ".~lock." and "#",
    // in the same folder.
    testsupport::writeFile(QDir(r.form.Context.DataFolder).filePath(".~lock.Opis.xls#"), "held by the spreadsheet program");
    {
        TScriptedAnswers answers(r.box, {TErori::ResultDa}, TErori::ResultOK);
        r.utilities({"Modificare modele de listare", "Model Opis", "Refa Modelul initial"})->trigger();
        ASSERT_EQ(answers.shown().size(), 2);
        EXPECT_EQ(answers.shown()[0].Text, "\rDoriti sa refaceti modelul initial?");
        EXPECT_EQ(answers.shown()[1].Text,
            "\r Fisierul " + QDir::toNativeSeparators(opis) + " este in utilizare!\rInchideti-l si reincercati!");
        // Even after a Yes, a model in use keeps its content: the lock stops the replacement.
        EXPECT_EQ(testsupport::readFile(opis), "the clerk's own model");
    }
    QFile::remove(QDir(r.form.Context.DataFolder).filePath(".~lock.Opis.xls#"));
    TScriptedAnswers answers(r.box, {TErori::ResultDa}, TErori::ResultOK);
    r.utilities({"Modificare modele de listare", "Model Opis", "Refa Modelul initial"})->trigger();
    // Without the lock only the question appears; success is shown by opening the restored model,
    // not by a message.
    EXPECT_EQ(answers.shown().size(), 1);
    EXPECT_NE(testsupport::readFile(opis), "the clerk's own model");
    // A count of one also proves that the two earlier attempts, with the model absent and with it
    // locked, opened nothing.
    ASSERT_EQ(r.shell.requests.size(), 1);
    EXPECT_EQ(r.shell.requests[0].path, opis);

    // The financial protocol's initial model replaces the clerk's once confirmed.
    const QString pv = QDir(r.form.Context.DataFolder).filePath("PVFiscal.rtf");
    testsupport::writeFile(pv, "{\\rtf1 PV}");
    {
        TScriptedAnswers confirmed(r.box, {TErori::ResultDa}, TErori::ResultOK);
        r.utilities({"Modificare modele de listare", "Model PV Financiar", "Refa Modelul initial"})->trigger();
        EXPECT_EQ(confirmed.shown().size(), 1);
    }
    // The marker is absent from the text written above, so finding it shows that the content came
    // from the initial model.
    EXPECT_TRUE(testsupport::readFile(pv).contains("[Cap2a]"));
    r.utilities({"Modificare modele de listare", "Model PV Financiar", "Modifica Modelul"})->trigger();
    EXPECT_EQ(r.shell.requests.last().path, pv);
}

TEST(ChapterManoeuvres, LegalDocumentsOpenFromTheMakersServerWithTheirNamesEncoded)
{
    Register r;
    {
        TScriptedAnswers answers(r.box, {}, TErori::ResultOK);
        r.utilities({"Manual de utilizare"})->trigger(); // a build without a server says so
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_TRUE(r.shell.requests.isEmpty());
    }
    // The server is read when an entry is triggered, so setting it after the commands were
    // installed is enough.
    r.main.WebServer = "http://legi.example.ro";
    r.utilities({"Legislatie", "H.G.985/31.12.2019 - Anexa 1 si 2"})->trigger();
    r.utilities({"Legislatie", "M.O.307/2020 - Norme metodologice", "M.O.307 BIS/2020"})->trigger();
    r.utilities({"Manual de utilizare"})->trigger();
    QStringList opened;
    for (const auto &request : r.shell.requests)
        opened << request.action + " " + request.path;
    // The file name is the entry's caption plus ".pdf", percent-encoded. The slash must become
    // %2F, or "985/31.12.2019" would be split into a folder and a file; blanks become %20. The
    // manual is the exception, with the fixed name Manual.pdf.
    EXPECT_EQ(opened, QStringList({"openAddress http://legi.example.ro/Legi/H.G.985%2F31.12.2019%20-%20Anexa%201%20si%202.pdf",
                                   "openAddress http://legi.example.ro/Legi/M.O.307%20BIS%2F2020.pdf",
                                   "openAddress http://legi.example.ro/Legi/Manual.pdf"}));
}

TEST(ChapterManoeuvres, AnnexesAreWrittenToTheTempFolderAndOpenedUnfilled)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Register r;
    const QStringList norms{"Legislatie", "M.O.307/2020 - Norme metodologice"};
    // Ends with a slash because the file names are appended to it directly.
    const QString temp = QDir(r.form.Context.ProgramFolder).filePath("Temp/TmpRA/");
    r.utilities(norms + QStringList{"Anexa 1 - Declaratia"})->trigger();
    r.utilities(norms + QStringList{"Anexa 3 - Chestionar cu Productia vegetala"})->trigger();
    r.utilities(norms + QStringList{"Anexa 4 - Chestionar cu Productia animala"})->trigger();
    QStringList opened;
    for (const auto &request : r.shell.requests)
        opened << request.action + " " + request.path;
    EXPECT_EQ(opened, QStringList({"open " + temp + "Declaratie0.doc", "open " + temp + "Anexa30.xls", "open " + temp + "Anexa40.xls"}));
    // Prints the start of the first cell with the row count, then five columns of the ninth row,
    // where the chapter begins, and of the third row from the end. Blank figures show as the three
    // bars after the code.
    EXPECT_TRUE(testsupport::readFile(temp + "Declaratie0.doc").startsWith("{\\rtf1"));
    // The questionnaires list the chapter rows with their codes, the figures left blank.
    const QString rows = QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.cell_value(0, 0)[:6], s.nrows)
for r in (8, s.nrows - 3):
    print('|'.join(str(s.cell_value(r, c)) for c in range(5)))
)");
    // The row count guards the whole list: an added or dropped chapter row changes 186 here or 131
    // below, even when the two sampled rows still match.
    EXPECT_EQ(xlstest::xlrd(temp + "Anexa30.xls", rows),
        "U.A.T. 186\nCereale pentru boabe - total (exclusiv samanta) (cod 2+...+19)|01|||\nAlte culturi in teren arabil|176|||");
    EXPECT_EQ(xlstest::xlrd(temp + "Anexa40.xls", rows),
        "U.A.T. 131\nBovine total (cod 2+8+13+26)|01|||\n - peste consum|121|||");
}
