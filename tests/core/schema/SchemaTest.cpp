/*
 * Checks that CreateTables fills a data folder with the register's dBASE tables in the right
 * layout, keeps files that are already there, rebuilds a damaged locality table and reports what
 * it cannot do. The expected layout is kept as text in kExpected and expanded by expectedShapes;
 * the tables on disk are read back by the Python dbfread module, so the layout is not judged by
 * the same code that wrote it. The remaining tests prepare files in the fixture's temporary
 * folder, run CreateTables or a single creator, and compare raw bytes or rows read through
 * dbf::Table.
 */
#include "core/schema/CreateTables.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The register tables as the schema lists them, written out independently of the code:
// "NAME Tw[.d]" per column (T = N, C or D), and "[rows: NAME Tw ...]" for the chapter
// families repeated for each grid row n (NAME followed by n).
const char *const kExpected[] = {
    "Volume: IDVOL N10 LOCALIT C40 TIPRA N6 SIRUTA C8 VOLUM N6 NRFILE N6",
    "Identificare: IDID N10 IDVOL N10 POZ N6 ROL C9 PAG N6 ANULAT C2 ANULIN N6 TIPEXPLOAT N6 NUME1 C68 "
    "STRADA1 C32 NR1 C32 BLOC1 C16 SCARA1 C10 ETAJ1 C8 APART1 C8 CODEXPL1 C6 NUI1 C12 CNP1 C13 JUD2 C24 "
    "LOC2 C40 STRADA2 C32 NR2 C32 BLOC2 C16 SCARA2 C10 ETAJ2 C8 APART2 C8 SIRUTA2 C8 NUME3 C68 JUD3 C24 "
    "LOC3 C40 STRADA3 C32 NR3 C32 BLOC3 C16 SCARA3 C10 ETAJ3 C8 APART3 C8 SIRUTA3 C8 NUMER C68 LOCR C40 "
    "SIRUTAR C8 STRADAR C32 NRR C32 BLOCR C16 SCARAR C10 ETAJR C8 APARTR C8 NUIR C12 CUIR C13 NUME4 C68 "
    "JUD4 C24 LOC4 C40 STRADA4 C32 NR4 C32 BLOC4 C16 SCARA4 C10 ETAJ4 C8 APART4 C8 CODEXPL4 C12 TIPGOSP C1 "
    "TELEFON C32 EMAIL C80 PROBLEME C1",
    "Cap1: IDID N10 ANUL N6 RAND N6 DECEDAT C2 NUME C32 INIT C32 PRENUME C32 CNP C13 CODSEX C1 COD C1 "
    "DENUM C24 DATAN D8 SUP1 N10.4 SUP2 N10.4 SUP3 N10.4 SUP4 N10.4 SUP5 N10.4 SUP6 N10.4 SUP7 N10.4 "
    "SUP8 N10.4 SUP9 N10.4 SUP10 N10.4 SUP11 N10.4 MENTIUNI C240",
    "Cap2A: IDID N10 ANUL N6 [18: TOT N12 LOC N12 ALTE N12 INTRA N12 EXTRA N12]",
    "Cap2B: IDID N10 ANUL N6 RAND N6 MENTIUNI C254 ACT C45 NRACT C15 DATAELIB D8 TARLA C32 NRTARLA C16 "
    "NRPARC C64 CATEG N6 NRCAD C30 BLOCF C20 VECN C60 VECS C60 VECE C60 VECV C60 SUPIN N12 SUPEX N12 "
    "TITULARI C240 INLOC C2",
    "Fisiere: IDID N10 ANUL N6 RAND N6 FISIER C240",
    "Cap3: IDID N10 ANUL N6 [17: S N12]",
    "Cap4A: IDID N10 ANUL N6 [181: S N12]",
    "Cap4A1: IDID N10 ANUL N6 [25: S N12]",
    "Cap4B1: IDID N10 ANUL N6 [23: S N12]",
    "Cap4B2: IDID N10 ANUL N6 [24: S N12]",
    "Cap4C: IDID N10 ANUL N6 [30: S N12]",
    "Cap5A: IDID N10 ANUL N6 [14: R N9 T N9]",
    "Cap5B: IDID N10 ANUL N6 [27: S N12 N N9]",
    "Cap5C: IDID N10 ANUL N6 [5: S N12]",
    "Cap5D: IDID N10 ANUL N6 [14: S N12]",
    "Cap6: IDID N10 ANUL N6 [26: S N12]",
    "Cap7: IDID N10 ANUL N6 [121: SEMI N9 SEMII N9]",
    "Cap8: IDID N10 ANUL N6 [85: SEMI N9 SEMII N9]",
    "Cap9: IDID N10 ANUL N6 [61: N N9]",
    "Cap10A: IDID N10 ANUL N6 [11: S N12 C N12]",
    "Cap10B: IDID N10 ANUL N6 [20: TS N12 TC N12 AZS N12 AZC N12 FOS N12 FOC N12 POS N12 POC N12]",
    "Cap11: IDID N10 ADRESA C120 ZONA C1 RAND N6 SUPRAF1 N9.2 SUPRAF2 N9.2 SUPRAF3 N9.2 SUPRAF4 N9.2 "
    "SUPRAF5 N9.2 TIP1 C6 TIP2 C6 TIP3 C6 TIP4 C6 TIP5 C6 ANULT1 N6 ANULT2 N6 ANULT3 N6 ANULT4 N6 ANULT5 N6 "
    "DET C254 FISIER C240",
    "Cap12: IDID N10 ID12 N10 AVIZNR C16 AVIZDATA D8 PROD1 C50 PROD2 C50 PROD3 C50 PROD4 C50 ATESTNR C16 "
    "ATESTDATA D8 CARSERIA C10 CARNR C32 CARDATA D8",
    "Cap13: IDID N10 ID13 N10 NUMED C68 DATAD D8 NUMES C68 LOCS C40 STRNR C65 NRINREG C16 DATAINREG D8 SPN C60",
    "Cap14: IDID N10 ID14 N10 NRO C16 DATAO D8 SUPRAF N12.4 CARTE C30 NRAVIZ C16 DATAAVIZ D8 NRADEV C16 "
    "DATAADEV D8 NUMEC C68 PRET N10.2",
    "Cap15A: IDID N10 IDID2 N10 ID15A N10 NUME C240 NRCON C24 DATACON D8 PER0 D8 PER1 D8 SUPDATA N12.4 "
    "SUPPRIM N12.4 CATEG N6 BLOCF C20 TARLA C32 NRTARLA C16 NRPARC C64 REDEVENTA N10.2 MENTIUNI C240",
    "Cap15B: IDID N10 IDID2 N10 ID15B N10 NUME C240 NRCON C24 DATACON D8 PER0 D8 PER1 D8 SUPDATA N12.4 "
    "SUPPRIM N12.4 CATEG N6 BLOCF C20 TARLA C32 NRTARLA C16 NRPARC C64",
    "Cap16: IDID N10 DATAM D8 NRMENT N10 RAND N6 OBS C120",
    "Siruta: CODJUD N6 JUDET C32 TIPLOC C1 SJUD C3 UAT C40 SUAT C6 LOC C40 SLOC C6",
    "Log: IDLOG N10 DATAL D8 ORA C12 ROL C9 ACTIUNE C120 UTILIZATOR C16",
    "Adeverinte: IDADEV N10 TIPADEV C50 SERVESTE C50 OBS C120 IDAUTO N6",
    "AdevElib: IDADEVEL N10 IDADEV N10 IDID N10 DATAA D8 NRA N10 BENEF C68 TIPADEV C50 AUTOR C40 SERVESTE C50",
    "Declaratii: IDID N10 ANUL N6 NRDATA C200",
};

// Table name -> its columns as "NAME Tw[.d]" items.
QMap<QString, QStringList> expectedShapes()
{
    // Expands the text lines into full column lists. "Cap5A: IDID N10 ANUL N6 [14: R N9 T N9]"
    // becomes IDID N10, ANUL N6, R1 N9, T1 N9, R2 N9 and so on to T14 N9, which is 2 + 14 * 2 = 30
    // columns.
    QMap<QString, QStringList> shapes;
    for (const char *line : kExpected) {
        const QString text = QString::fromLatin1(line);
        const QString table = text.section(u':', 0, 0);
        QString rest = text.section(u':', 1).trimmed();
        QStringList columns;
        // Group 1 is the number of grid rows, group 2 the columns repeated for them. One bracket
        // per line is handled, and it must come last: text after it would be dropped.
        const QRegularExpression repeat(QStringLiteral(R"(\[(\d+):([^\]]*)\])"));
        const QRegularExpressionMatch m = repeat.match(rest);
        QString tail;
        if (m.hasMatch()) {
            tail = m.captured(2).trimmed();
            rest = rest.left(m.capturedStart()).trimmed();
        }
        const QStringList items = rest.split(u' ', Qt::SkipEmptyParts);
        // Items go in pairs of name and type; a last item without its partner is left out.
        for (int i = 0; i + 1 < items.size(); i += 2)
            columns << items[i] + u' ' + items[i + 1];
        if (m.hasMatch()) {
            const QStringList fam = tail.split(u' ', Qt::SkipEmptyParts);
            // Rows are the outer loop, so the columns of one grid row stand together (R1, T1, R2,
            // T2). The lists are compared in order, so swapping the loops would fail the test.
            for (int n = 1; n <= m.captured(1).toInt(); ++n)
                for (int i = 0; i + 1 < fam.size(); i += 2)
                    columns << fam[i] + QString::number(n) + u' ' + fam[i + 1];
        }
        // A table listed twice would replace its first entry, and the count of 34 in the test
        // would then show it.
        shapes.insert(table, columns);
    }
    return shapes;
}

// Every table of the folder as an independent reader sees it: file name -> "NAME Tw[.d]" items,
// plus its record count.
struct ReadBack {
    // Keys are file names as they stand on disk, with extension and case, so a lookup needs
    // "Cap3.dbf" and not "Cap3".
    QMap<QString, QStringList> columns;
    // dbfread keeps records marked as deleted apart, so they are not counted here.
    QMap<QString, int> records;
};

ReadBack readWithDbfread(const QString &folder)
{
    // The script gets the folder as its first argument and prints one JSON object. Decimals are
    // added to the type when they are not zero, giving "N10.4" but "N10", the same form as in
    // kExpected.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, os, json, dbfread
out = {}
for name in sorted(os.listdir(sys.argv[1])):
    if not name.lower().endswith('.dbf'):
        continue
    t = dbfread.DBF(os.path.join(sys.argv[1], name), encoding='cp1250', load=True)
    cols = [f.name + ' ' + f.type + str(f.length) + ('.' + str(f.decimal_count) if f.decimal_count else '') for f in t.fields]
    out[name] = {'columns': cols, 'records': len(t.records)}
print(json.dumps(out))
)"), {folder});
    ReadBack back;
    // ASSERT cannot be used in a function that returns a value. After a failed run without JSON
    // output the result is empty, and the caller's own counts fail.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        QStringList cols;
        const QJsonObject table = it.value().toObject();
        for (const QJsonValue &v : table["columns"].toArray())
            cols << v.toString();
        back.columns.insert(it.key(), cols);
        back.records.insert(it.key(), table["records"].toInt());
    }
    return back;
}

// The folder is new for each test. dataFolder is kept apart from dir so that a test can point
// CreateTables elsewhere while file() still gives paths in the temporary folder.
class Schema : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString dataFolder;
    void SetUp() override { dataFolder = dir.path(); }
    QString file(const QString &name) const { return dir.filePath(name); }
};

TEST_F(Schema, FreshDataFolderGetsEveryTableWithItsColumns)
{
    REQUIRE_PYTHON_MODULE("dbfread");
    schema::CreateTables(dataFolder);
    const QMap<QString, QStringList> expected = expectedShapes();
    // Guards the expected list itself, so a line lost from kExpected does not quietly shrink the
    // test.
    ASSERT_EQ(expected.size(), 34);
    const ReadBack back = readWithDbfread(dir.path());
    // Together with the lookup of each expected name below, the equal count proves that no extra
    // table was made.
    EXPECT_EQ(back.columns.size(), 34);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QString name = it.key() + QStringLiteral(".dbf");
        ASSERT_TRUE(back.columns.contains(name)) << name.toStdString();
        EXPECT_EQ(back.columns[name], it.value()) << name.toStdString();
        // Siruta is filled when it is made; the other tables start without records.
        if (it.key() != u"Siruta") {
            EXPECT_EQ(back.records[name], 0) << name.toStdString();
        }
    }
    // These counts check the expansion of the families as well: Cap2A has 2 + 18 * 5 = 92 columns,
    // Cap10B 2 + 20 * 8 = 162 and Cap7 2 + 121 * 2 = 244.
    EXPECT_EQ(back.columns[QStringLiteral("Identificare.dbf")].size(), 62);
    EXPECT_EQ(back.columns[QStringLiteral("Cap2A.dbf")].size(), 92);
    EXPECT_EQ(back.columns[QStringLiteral("Cap10B.dbf")].size(), 162);
    EXPECT_EQ(back.columns[QStringLiteral("Cap7.dbf")].size(), 244);
    EXPECT_GT(back.records[QStringLiteral("Siruta.dbf")], 13000); // the program's own code list
}

TEST_F(Schema, ExistingFilesAreLeftAsTheyAreAndDeclarationsAreSeededFromChapterTwoA)
{
    // An older chapter 4c with 27 rows, a foreign file named like the log, and chapter 2a rows.
    dbf::Columns old = {dbf::Column::decimal("IDID", 10), dbf::Column::decimal("ANUL", 6)};
    for (int n = 1; n <= 27; ++n)
        old << dbf::Column::decimal(QStringLiteral("S%1").arg(n), 12);
    // The old layout has 29 columns where a new Cap4C has 32, and the name differs in case. It
    // must still count as the existing table and be neither upgraded nor doubled.
    dbf::Table::create(file("CAP4C.DBF"), old).append({1, 2020});
    ASSERT_TRUE(testsupport::writeFile(file("log.dbf"), "not a table at all"));
    {
        // The inner block closes the table before its bytes are read and CreateTables opens it.
        schema::CreateCap2ATable(file("Cap2A.dbf"));
        dbf::Table cap2a = dbf::Table::open(file("Cap2A.dbf"));
        cap2a.append({11, 2020});
        cap2a.append({11, 2021});
        cap2a.append({12, 2020});
        // Records count from 0, so this marks the row {12, 2020} as deleted, and the seeding must
        // pass over it.
        cap2a.setDeleted(2);
    }
    const QByteArray cap4c = testsupport::readFile(file("CAP4C.DBF"));
    const QByteArray cap2a = testsupport::readFile(file("Cap2A.dbf"));
    schema::CreateTables(dataFolder);
    EXPECT_EQ(testsupport::readFile(file("CAP4C.DBF")), cap4c);
    EXPECT_EQ(testsupport::readFile(file("log.dbf")), QByteArray("not a table at all"));
    EXPECT_EQ(testsupport::readFile(file("Cap2A.dbf")), cap2a);
    // On a case-sensitive file system a lookup by exact name would have made these as second
    // files.
    EXPECT_FALSE(QFile::exists(file("Cap4C.dbf")));
    EXPECT_FALSE(QFile::exists(file("Log.dbf")));

    const dbf::Table declarations = dbf::Table::open(file("Declaratii.dbf"), dbf::OpenMode::ReadOnly);
    ASSERT_EQ(declarations.recordCount(), 2);
    // Seeding copies IDID and ANUL and leaves NRDATA empty, one declaration for each live row of
    // chapter 2a.
    EXPECT_EQ(declarations.read(0).values, (QVariantList{qint64(11), qint64(2020), QString()}));
    EXPECT_EQ(declarations.read(1).values, (QVariantList{qint64(11), qint64(2021), QString()}));

    // A second start changes nothing; a deleted log is made again, empty.
    QFile::remove(file("log.dbf"));
    // Declaratii now exists, so a second start must not seed it again and double its two rows.
    const QByteArray seeded = testsupport::readFile(file("Declaratii.dbf"));
    schema::CreateTables(dataFolder);
    EXPECT_EQ(testsupport::readFile(file("Declaratii.dbf")), seeded);
    EXPECT_EQ(dbf::Table::open(file("Log.dbf")).recordCount(), 0);
}

TEST_F(Schema, ADamagedLocalityTableIsBuiltAgainAndAHeldOneIsLeftAlone)
{
    schema::CreateTables(dataFolder);
    const QString siruta = file("Siruta.dbf");
    // The row count of the fresh table is the measure for a complete rebuild.
    const qint64 rows = dbf::Table::open(siruta, dbf::OpenMode::ReadOnly).recordCount();
    // Ten bytes do not even hold the 32-byte dBASE header; half the file keeps the header but has
    // fewer records than it states. Both sizes are worked out before the first cut, so the half is
    // taken from the full file.
    for (const qint64 kept : {qint64(10), QFileInfo(siruta).size() / 2}) {
        QFile cut(siruta);
        ASSERT_TRUE(cut.resize(kept));
        schema::CreateTables(dataFolder);
        EXPECT_EQ(dbf::Table::open(siruta, dbf::OpenMode::ReadOnly).recordCount(), rows) << kept;
    }
    // Held exclusively (a pack elsewhere) is no damage.
    const QByteArray before = testsupport::readFile(siruta);
    {
        // The table stays open to the end of the block, so CreateTables meets a file it cannot
        // open. Taking that for damage would rebuild a table that another program is working on.
        const dbf::Table held = dbf::Table::open(siruta, dbf::OpenMode::Exclusive);
        schema::CreateTables(dataFolder);
    }
    // Compared after the block, when the exclusive hold has been released.
    EXPECT_EQ(testsupport::readFile(siruta), before);
}

TEST_F(Schema, DeclarationsThatCannotBeSeededAreNotLeftEmpty)
{
    // A chapter 2a of another shape: the seeding fails, and the next start must try again
    // rather than find an empty table that later updates would silently miss.
    dbf::Table::create(file("Cap2A.dbf"), {dbf::Column::decimal("IDID", 10)}).append({7});
    try {
        schema::CreateTables(dataFolder);
        // Reached when nothing was thrown; without it a silent success would pass the test up to
        // the checks below.
        FAIL() << "no error for a chapter 2a without ANUL";
    } catch (const platform::Error &e) {
        // The message has to name the columns that are needed, so the user can tell which table is
        // at fault.
        EXPECT_TRUE(e.message().contains(u"IDID si ANUL")) << e.message().toStdString();
    }
    // A failed seeding must take its new table away again, while tables such as AdevElib that were
    // made in the same run stay.
    EXPECT_FALSE(QFile::exists(file("Declaratii.dbf")));
    EXPECT_TRUE(QFile::exists(file("AdevElib.dbf")));
}

TEST_F(Schema, CreatorsMakeTempTablesOnlyWhenTheFileIsMissing)
{
    const QString temp = file("Tmp/Cap2AT0.dbf");
    QDir().mkpath(file("Tmp"));
    schema::CreateCap2ATable(temp);
    EXPECT_EQ(dbf::Table::open(temp).columns().size(), 92);
    // The file on disk and the name given to the creator differ in case alone. The creator has to
    // see it as present and leave even content that is no table.
    ASSERT_TRUE(testsupport::writeFile(file("Tmp/Cap15AT0.dbf"), "other"));
    schema::CreateCap15ATable(file("Tmp/CAP15AT0.DBF"));
    EXPECT_EQ(testsupport::readFile(file("Tmp/Cap15AT0.dbf")), QByteArray("other"));
    schema::CreateCap15BTable(file("Tmp/Cap15BT0.dbf"));
    schema::CreateCap16Table(file("Tmp/Cap16T0.dbf"));
    schema::CreateCap2BTable(file("Tmp/Cap2BT0.dbf"));
    EXPECT_EQ(dbf::Table::open(file("Tmp/Cap15BT0.dbf")).columns().size(), 15);
    EXPECT_EQ(dbf::Table::open(file("Tmp/Cap16T0.dbf")).columns().size(), 5);
    // Column indexes start at 0: NRPARC is the tenth column of chapter 2b.
    EXPECT_EQ(dbf::Table::open(file("Tmp/Cap2BT0.dbf")).columnIndex("NRPARC"), 9);
}

TEST_F(Schema, AFolderThatCannotTakeTablesGivesAClearError)
{
    // Replaces the folder set in SetUp by one that was never made.
    dataFolder = file("absent");
    try {
        schema::CreateTables(dataFolder);
        FAIL() << "no error for a missing data folder";
    } catch (const platform::Error &e) {
        // The path in the message tells the user which folder could not take the tables.
        EXPECT_TRUE(e.message().contains(file("absent"))) << e.message().toStdString();
    }
}

} // namespace
