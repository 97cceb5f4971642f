/*
 * Tests the rules and the storage of the three record chapters without a window. A record travels
 * as a map from column name to value: it is checked, inserted under a household and an id, read
 * back, changed and deleted by that id. Each test that needs tables builds its own temporary
 * register, so rows do not pass from one test to another. The attestation sheet is exported to a
 * real file and read back with Python, so the check does not rely on the code that wrote it.
 */
#include "records/attestations/RecordChapters.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/schema/TableShapes.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using records::RecordChapter;

struct Records {
    // Declared first because the references and the folder below are taken from it; members are
    // initialised in this order.
    testsupport::TestRegister testRegister{testsupport::TestRegister::Tables::None};
    QTemporaryDir &root = testRegister.root;
    sql::Database &db = testRegister.db;
    const reg::RegisterContext &context = testRegister.context;
    QString data = context.DataFolder;

    Records()
    {
        // The register starts without tables, so the four used here are created from their schema
        // shapes.
        for (const char *t : {"Cap1", "Cap12", "Cap13", "Cap14"})
            schema::createIfMissing(schema::tableFile(data, QLatin1String(t)), schema::shapeOf(QLatin1String(t)));
    }

    // RAND is 1 for every member added here; the tests tell members apart by household, year and
    // name.
    void member(qint64 idid, int year, const QString &nume, const QString &init, const QString &prenume, const char *dead)
    {
        db.execute("INSERT INTO " + sql::table(schema::tableFile(data, "Cap1")) +
                       " (IDID, ANUL, RAND, NUME, INIT, PRENUME, DECEDAT) VALUES (?, ?, 1, ?, ?, ?, ?)",
                   {idid, year, nume, init, prenume, QString::fromLatin1(dead)});
    }
};

records::RecordValues values(std::initializer_list<std::pair<const char *, QVariant>> list)
{
    records::RecordValues v;
    for (const auto &[k, value] : list)
        v.insert(QLatin1String(k), value);
    return v;
}

TEST(RecordChapters, TheChecksOfEachChapterInTheirOrder)
{
    const QDate today(2024, 5, 10);
    // A complete succession that passes. The cases below copy it and spoil one column, so the
    // check has to report exactly that column.
    const records::RecordValues heir = values({{"NUMED", "POP ION"}, {"DATAD", today.addDays(-1)}, {"NUMES", "POP ANA"}, {"NRINREG", "12"}});
    // Order matters where two columns are wrong: with an empty NUMED and a death dated today,
    // NUMED is reported. A death today or tomorrow is refused, while yesterday passes.
    const struct {
        RecordChapter chapter;
        records::RecordValues values;
        const char *column; // "" when the record passes
        const char *message;
    } cases[] = {
        {RecordChapter::Attestations, values({{"AVIZNR", " "}}), "AVIZNR", "Nu ati scris Numarul avizului!"},
        {RecordChapter::Attestations, values({{"AVIZNR", "A1"}}), "", ""},
        {RecordChapter::Successions, values({{"NUMED", ""}, {"DATAD", today}}), "NUMED", "Lipseste Numele defunctului!"},
        {RecordChapter::Successions, [&] { auto v = heir; v["DATAD"] = today; return v; }(), "DATAD", "Asta inca n-a murit!"},
        {RecordChapter::Successions, [&] { auto v = heir; v["DATAD"] = today.addDays(1); return v; }(), "DATAD", "Asta inca n-a murit!"},
        {RecordChapter::Successions, [&] { auto v = heir; v["NUMES"] = ""; return v; }(), "NUMES", "Lipseste Numele succesibilului!"},
        {RecordChapter::Successions, [&] { auto v = heir; v["NRINREG"] = ""; return v; }(), "NRINREG", "Lipseste Numarul de inregistrare!"},
        {RecordChapter::Successions, heir, "", ""},
        {RecordChapter::PreEmptions, values({{"SUPRAF", 0.0}, {"PRET", 100.0}}), "SUPRAF", "Lipseste Suprafata!"},
        {RecordChapter::PreEmptions, values({{"SUPRAF", 0.5}, {"PRET", 0.0}}), "", ""},
    };
    for (const auto &c : cases) {
        const auto problem = records::CheckRecord(c.chapter, c.values, today);
        // An empty column marks a record that must pass, so there is no problem to look into.
        if (!*c.column) {
            EXPECT_FALSE(problem.has_value()) << problem->message.toStdString();
            continue;
        }
        // Stops the test here, because the next lines read the optional and it must hold a value.
        ASSERT_TRUE(problem.has_value()) << c.message;
        EXPECT_EQ(problem->column, c.column);
        EXPECT_EQ(problem->message, c.message);
    }
}

TEST(RecordChapters, SuccessionListsFromTheMembersOfTheYear)
{
    Records r;
    r.member(5, 2021, "POP", "", "ION", "DA");
    r.member(5, 2021, "POP", "I", "ANA", "NU");
    r.member(5, 2021, "POP", "", "ION", "DA"); // listed once
    r.member(5, 2022, "POP", "", "VASILE", "DA"); // another year
    r.member(6, 2021, "ALTUL", "", "X", "DA");
    // The numbers are the household and then the record's id. None of these records belongs to
    // household 5, for which the lists are read.
    records::InsertRecord(r.db, r.data, RecordChapter::Successions, 9, 1, values({{"SPN", "NOTAR B"}}));
    records::InsertRecord(r.db, r.data, RecordChapter::Successions, 8, 2, values({{"SPN", "NOTAR A"}}));
    records::InsertRecord(r.db, r.data, RecordChapter::Successions, 8, 3, values({{"SPN", ""}}));
    const records::SuccessionLists lists = records::ReadSuccessionLists(r.db, r.data, 5, 2021);
    EXPECT_EQ(lists.deceased, QStringList({"POP ION"}));
    // DECEDAT sorts the members, "DA" to the deceased and "NU" to the living. An initial gets its
    // full stop, and an empty one leaves a single blank.
    EXPECT_EQ(lists.living, QStringList({"POP I. ANA"}));
    // Notaries come from the records of other households too, sorted by name; the blank one is
    // left out.
    EXPECT_EQ(lists.notaries, QStringList({"NOTAR A", "NOTAR B"}));
    // A household without members gives an empty list, not an error.
    EXPECT_TRUE(records::ReadSuccessionLists(r.db, r.data, 7, 2021).deceased.isEmpty());
}

TEST(RecordChapters, RowsAreAddedChangedAndDeletedByTheirId)
{
    Records r;
    const records::RecordValues first = values({{"NRO", "O1"}, {"DATAO", QDate(2021, 2, 3)}, {"SUPRAF", 0.5}, {"PRET", 0.0},
                                                {"NUMEC", "CUMPARATOR"}});
    // Both records belong to household 4, so the changes below can only tell them apart by the ids
    // 10 and 11.
    records::InsertRecord(r.db, r.data, RecordChapter::PreEmptions, 4, 10, first);
    records::InsertRecord(r.db, r.data, RecordChapter::PreEmptions, 4, 11, values({{"NRO", "O2"}, {"SUPRAF", 1.25}}));
    records::RecordValues back = records::ReadRecord(r.db, r.data, RecordChapter::PreEmptions, 10);
    EXPECT_EQ(back.value("SUPRAF").toDouble(), 0.5);
    EXPECT_EQ(back.value("DATAO").toDate(), QDate(2021, 2, 3));
    EXPECT_EQ(back.value("NUMEC").toString(), "CUMPARATOR");
    // The map that was read is changed in one column and handed back whole.
    back["NUMEC"] = "ALT CUMPARATOR";
    records::UpdateRecord(r.db, r.data, RecordChapter::PreEmptions, 10, back);
    EXPECT_EQ(records::ReadRecord(r.db, r.data, RecordChapter::PreEmptions, 10).value("NUMEC").toString(), "ALT CUMPARATOR");
    // The neighbour with id 11 is untouched by the update.
    EXPECT_EQ(records::ReadRecord(r.db, r.data, RecordChapter::PreEmptions, 11).value("NRO").toString(), "O2");
    records::DeleteRecord(r.db, r.data, RecordChapter::PreEmptions, 10);
    // Reading an id that no longer exists gives an empty map.
    EXPECT_TRUE(records::ReadRecord(r.db, r.data, RecordChapter::PreEmptions, 10).isEmpty());
    EXPECT_FALSE(records::ReadRecord(r.db, r.data, RecordChapter::PreEmptions, 11).isEmpty());
    // Asks the table directly: the id is in ID14 and the household in IDID.
    EXPECT_EQ(r.db.scalar("SELECT IDID FROM " + sql::table(schema::tableFile(r.data, "Cap14")) + " WHERE ID14 = 11").toInt(), 4);
}

// The sheet holds the stored dates, also of a record without its attestation number.
TEST(RecordChapters, TheAttestationSheetReadByXlrd)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Records r;
    // Takes the request to open the finished report, so that the test can count it. It is declared
    // before the scope that installs it and therefore outlives it.
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped(desktop);
    TExportXLSModel filler(r.context.ProgramFolder);
    // Id 2 goes in before id 1, while the sheet must list AV1 first: the order is not that of
    // insertion.
    records::InsertRecord(r.db, r.data, RecordChapter::Attestations, 3, 2,
                          values({{"AVIZNR", "AV2"}, {"AVIZDATA", QDate(2021, 4, 5)}, {"PROD1", "LAPTE"}, {"ATESTNR", ""},
                                  {"ATESTDATA", QDate(2021, 4, 6)}, {"CARSERIA", "S"}, {"CARNR", "7"}, {"CARDATA", QDate(2021, 4, 7)}}));
    records::InsertRecord(r.db, r.data, RecordChapter::Attestations, 3, 1, values({{"AVIZNR", "AV1"}, {"PROD4", "MIERE"}}));
    // A record of another household. The script below prints ALTUL too, so it would show up in the
    // output if it got into the sheet.
    records::InsertRecord(r.db, r.data, RecordChapter::Attestations, 4, 3, values({{"AVIZNR", "ALTUL"}}));
    const QString copy = r.context.TempFileName("Cap12", ".xls");
    ASSERT_TRUE(records::ExportCap12(filler, r.db, r.data, copy, 3));
    // The working copy is gone after the export; the report to read is the one in LastReport.
    EXPECT_FALSE(QFile::exists(copy));
    ASSERT_EQ(desktop.requests.size(), 1);
    // Only cells typed as dates are formatted as dates. A date written as a plain number would
    // come out as that number and fail the comparison.
    const QString out = xlstest::xlrd(filler.LastReport, R"(
import datetime
s = book.sheet_by_index(0)
def text(v, c):
    if c.ctype == xlrd.XL_CELL_DATE:
        return datetime.datetime(*xlrd.xldate_as_tuple(c.value, book.datemode)).strftime('%d.%m.%Y')
    return str(c.value)
for r in range(s.nrows):
    row = [text(s.cell_value(r, c), s.cell(r, c)) for c in range(s.ncols)]
    if row[0].startswith('AV') or row[0] == 'ALTUL':
        print('|'.join(row))
)");
    // Twelve columns a row. MIERE, given as PROD4, stands in the sixth, three after PROD1, so
    // empty products keep their places.
    EXPECT_EQ(out, "AV1|||||MIERE||||||\nAV2|05.04.2021|LAPTE|||||06.04.2021|S|7|07.04.2021|") << out.toStdString();
}

TEST(RecordChapters, AMemberWithoutInitialIsNameAndSurnameWithOneBlank)
{
    // Without an initial there is one blank between the names, not two.
    EXPECT_EQ(records::MemberName("POP", "", "ION"), "POP ION");
    // The parts are trimmed before they are joined, and the full stop is added to the initial.
    EXPECT_EQ(records::MemberName("POP ", " I", " ION"), "POP I. ION");
    // A missing first name leaves no blank at the end.
    EXPECT_EQ(records::MemberName("POP", "", ""), "POP");
}

} // namespace
