#include "reports/Annex2.h"

#include "core/resources/Resources.h"
#include "editor/chapters/Chapters.h"
#include "platform/base/Error.h"
#include "platform/xls/Workbook.h"
#include "tests/reports/ReportFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using reports::Annex2Run;

struct Annex2 : ReportFixture {
    QString chosen;              // the answer of the save dialog
    bool replace = false;        // the answer to the replacement question
    QStringList asked;           // the files the question named

    // Volumes: 1 DEALU and 2 VALE (type 1), 3 DEALU (type 2), 4 DEALU (type 3), 5 VALE (type 4).
    void volumes()
    {
        insert("Volume", {{"IDVOL", 1}, {"LOCALIT", "DEALU"}, {"TIPRA", 1}, {"VOLUM", 1}, {"SIRUTA", "1234"}});
        volume(2, "VALE", 1);
        volume(3, "DEALU", 2);
        volume(4, "DEALU", 3);
        volume(5, "VALE", 4);
    }
    // Positions 10 and 11 (annulled) of DEALU, 12 of VALE, 13 of type 2, 14 and 15 (annulled)
    // of type 3, 16 of type 4.
    void register_()
    {
        volumes();
        position(10, 1, "POPA ION");
        position(11, 1, "ANULAT ION", "DA");
        position(12, 2, "VASILE ION");
        position(13, 3, "DIN ALTA");
        position(14, 4, "AGRO SRL", "NU", 3);
        position(15, 4, "VECHE SRL", "DA", 3);
        position(16, 5, "ASOC", "NU", 4);
        head(10, 2020, "POPA");
        head(10, 2021, "POPA");
        head(11, 2021, "ANULAT");
        head(12, 2021, "VASILE");
        head(12, 2022, "");
        head(13, 2021, "ALTUL");
        year("Cap2A", 10, 2021, {{"TOT1", 12345}});
        year("Cap2A", 12, 2021, {{"TOT1", 2900}});
        year("Cap2A", 13, 2021, {{"TOT18", 250}});
        year("Cap2A", 14, 2021, {{"TOT1", 10000}});
        year("Cap2A", 16, 2021, {{"TOT1", 5000}});
        year("Cap2A", 10, 2020, {{"TOT2", 20000}});
        year("Cap2A", 10, 2019, {{"TOT1", 99}});
        year("Cap3", 10, 2024, {{"S17", 10000}});
        year("Cap4A", 10, 2021, {{"S174", 30000}, {"S172", 40000}});
        year("Cap4B1", 10, 2021, {{"S1", 1500000}});
        year("Cap5A", 12, 2021, {{"R1", 4}, {"T1", 6}, {"R14", 10}, {"T14", 5}});
        year("Cap5B", 10, 2021, {{"S24", 10000}, {"N24", 7}, {"S25", 20000}, {"N25", 30}, {"S26", 5000}, {"S27", 2500}});
        year("Cap5D", 10, 2021, {{"S5", 10000}, {"S6", 20000}, {"S12", 5000}, {"S7", 9000}});
        year("Cap6", 10, 2021, {{"S1", 12345}, {"S2", 2900}});
        year("Cap6", 14, 2021, {{"S1", 10000}});
        year("Cap7", 10, 2021, {{"SEMI1", 3}, {"SEMII1", 2}});
        year("Cap7", 13, 2021, {{"SEMI1", 5}});
        year("Cap7", 14, 2021, {{"SEMII1", 1}});
        year("Cap7", 16, 2021, {{"SEMII1", 4}});
        year("Cap10A", 10, 2021, {{"S1", 250}, {"C1", 1500}});
        year("Cap10B", 12, 2021, {{"POC20", 2500}, {"TS1", 150}});
        insert("Cap2B", {{"IDID", 10}, {"ANUL", 2021}, {"RAND", 1}, {"NRTARLA", "5"}, {"NRPARC", "12"}, {"SUPIN", 12345},
                         {"CATEG", 2}, {"TARLA", "LUNCA"}});
        insert("Cap2B", {{"IDID", 12}, {"ANUL", 2021}, {"RAND", 1}, {"SUPEX", 5000}, {"CATEG", 15}});
        insert("Cap2B", {{"IDID", 10}, {"ANUL", 2020}, {"RAND", 2}, {"CATEG", 3}});
    }
    void head(int idid, int anul, const QString &name)
    {
        QVariantMap v{{"IDID", idid}, {"ANUL", anul}, {"RAND", 1}};
        if (!name.isEmpty())
            v.insert("NUME", name);
        insert("Cap1", v);
    }
    void year(const QString &table, int idid, int anul, QVariantMap values)
    {
        values.insert("IDID", idid);
        values.insert("ANUL", anul);
        insert(table, values);
    }
    // Buildings of one group each: an address, a register type (by the position) and year 2021.
    void building(int idid, int rand, const QString &address, double surface, const QString &type = "L")
    {
        insert("Cap11", {{"IDID", idid}, {"RAND", rand}, {"ZONA", "A"}, {"ADRESA", address}, {"TIP2", type},
                         {"SUPRAF2", surface}, {"ANULT2", 1990}});
    }

    QString make()
    {
        Annex2Run run{"ALBA", "DEALU", [this](const QString &) { return chosen; },
                      [this](const QString &file) {
                          asked << file;
                          return replace;
                      }};
        return reports::CreeazaAnexa2(context, filler, run);
    }

    // The cells asked, by sheet number, as "sheet!row:col=value" lines (rows and columns from 1).
    static std::string cells(const QString &file, const QString &list)
    {
        return xlstest::xlrd(file, QStringLiteral(R"(
for i, r, c in [%1]:
    s = book.sheet_by_index(i - 1)
    v = s.cell_value(r - 1, c - 1) if r <= s.nrows and c <= s.ncols else '?'
    print('%d!%d:%d=%s' % (i, r, c, v))
)").arg(list)).trimmed().toStdString();
    }
    static std::string rows(const QString &file, int sheet, int fromRow, int count, int columns)
    {
        return xlstest::xlrd(file, QStringLiteral(R"(
s = book.sheet_by_index(%1)
for r in range(%2, min(s.nrows, %2 + %3)):
    print('|'.join(str(s.cell_value(r, c)) for c in range(%4)))
)").arg(sheet - 1).arg(fromRow - 1).arg(count).arg(columns)).trimmed().toStdString();
    }
};

} // namespace

TEST(Annex2, SeatVillageIsTheLargestTotalTheFirstOnATie)
{
    using reports::LocalityCounts;
    EXPECT_EQ(reports::SeatVillage({}), -1);
    EXPECT_EQ(reports::SeatVillage({{"A", {1, 1, 0, 0, 0}}, {"B", {0, 0, 0, 0, 3}}}), 1);
    EXPECT_EQ(reports::SeatVillage({{"A", {2, 0, 0, 0, 0}}, {"B", {0, 1, 1, 0, 0}}}), 0);
    EXPECT_EQ(reports::Annex2YearIndex(2019), -1);
    EXPECT_EQ(reports::Annex2YearIndex(2024), 4);
    EXPECT_EQ(reports::Annex2YearIndex(2025), -1);
}

// The template: 29 sheets in their order, and the captions and codes of the editor's chapter
// rows on the rows where the report writes them.
TEST(Annex2, TemplateRowsAreTheChapterRows)
{
    ReportFixture f;
    const QString model = QDir(f.context.ProgramFolder).filePath("Anexa2.xls");
    ASSERT_TRUE(resources::ExtractResource("Anexa2", "MODEL", model));
    using chapters::Chapter;
    struct Rows {
        int sheet;
        Chapter chapter;
        int count;
        int firstRow; // of chapter row 1
        int captionColumn;
    } const simple[] = {
        {2, Chapter::Cap2a, 18, 6, 1},   {4, Chapter::Cap3, 17, 5, 1},    {5, Chapter::Cap4a, 181, 6, 1},
        {6, Chapter::Cap4a1, 25, 6, 1},  {7, Chapter::Cap4b1, 23, 6, 1},  {8, Chapter::Cap4b2, 24, 6, 1},
        {9, Chapter::Cap4c, 30, 6, 1},   {12, Chapter::Cap5c, 5, 6, 1},   {13, Chapter::Cap5d, 14, 6, 1},
        {14, Chapter::Cap6, 26, 6, 1},   {15, Chapter::Cap7, 121, 8, 1},  {16, Chapter::Cap8, 85, 7, 1},
        {17, Chapter::Cap9, 61, 7, 1},   {18, Chapter::Cap10a, 11, 6, 1}, {19, Chapter::Cap10b, 20, 7, 41},
        {21, Chapter::Cap4a, 171, 8, 1}, {22, Chapter::Cap4a1, 25, 8, 1}, {23, Chapter::Cap4b1, 22, 8, 1},
        {24, Chapter::Cap4b2, 24, 8, 1}, {25, Chapter::Cap4c, 27, 8, 1},
    };
    QString list;
    QString expected;
    const auto expect = [&](int sheet, int row, int column, const chapters::ChapterInfo &c, int n) {
        list += QStringLiteral("(%1,%2,%3),").arg(sheet).arg(row).arg(column);
        expected += QStringLiteral("%1|%2|%3\n").arg(sheet).arg(c.caption(n - 1), c.code(n - 1));
    };
    for (const Rows &r : simple)
        for (int n = 1; n <= r.count; ++n)
            expect(r.sheet, r.firstRow + n - 1, r.captionColumn, chapters::info(r.chapter), n);
    const chapters::ChapterInfo &c4a = chapters::info(Chapter::Cap4a);
    expect(21, 179, 1, c4a, 174);
    for (int n = 1; n <= 14; ++n)
        expect(10, n < 14 ? 2 * n + 4 : 32, 1, chapters::info(Chapter::Cap5a), n);
    for (int n = 1; n <= 27; ++n) {
        const int m = n == 24 ? 26 : n == 25 ? 24 : n == 26 ? 25 : n;
        expect(11, m <= 25 ? 2 * m + 4 : m + 30, 1, chapters::info(Chapter::Cap5b), n);
    }
    const std::pair<int, int> f12[] = {{1, 8}, {2, 10}, {3, 11}, {4, 12}, {5, 14}, {6, 13}, {12, 15}};
    for (const auto &[n, row] : f12)
        expect(28, row, 1, chapters::info(Chapter::Cap5d), n);
    // Sheets 10 and 11 name the kind of value in column 2, so their code is in column 3.
    const QString got = xlstest::xlrd(model, QStringLiteral(R"(
for i, r, c in [%1]:
    s = book.sheet_by_index(i - 1)
    code = 3 if i in (10, 11) else c + 1
    print('%d|%s|%s' % (i, s.cell_value(r - 1, c - 1), s.cell_value(r - 1, code - 1)))
print(','.join(book.sheet_names()))
)").arg(list));
    EXPECT_EQ(got.toStdString(), (expected + "I,II a,II b,III,IV a,IV a1,IV b1,IV b2,IV c,V a,V b,V c,V d,VI,VII,VIII,IX,"
                                             "X a,X b,XI,XII a,XII a1,XII b1,XII b2,XII c,XII d,XII e,XII f,XIII")
                                     .toStdString());
}

// Each chapter sum in its row and column of year and kind, divided once into the unit written;
// types 3 and 4 add up in one column; a zero is an empty cell; a year outside the register is
// skipped.
TEST(Annex2, ChapterSheetsHoldTheSumsByYearAndKind)
{
    Annex2 a;
    a.register_();
    const QString report = a.make();
    EXPECT_EQ(Annex2::cells(report, R"x(
        (2, 6, 8), (2, 6, 9), (2, 6, 10), (2, 23, 9), (2, 7, 4), (2, 6, 4),
        (4, 21, 20), (5, 179, 8), (5, 177, 8), (7, 6, 8), (23, 8, 6),
        (10, 6, 9), (10, 7, 9), (10, 32, 9),
        (11, 56, 9), (11, 52, 9), (11, 53, 9), (11, 54, 9), (11, 57, 9), (11, 50, 9), (11, 51, 9),
        (14, 6, 5), (14, 6, 6), (14, 7, 5), (14, 7, 6),
        (15, 8, 15), (15, 8, 16), (15, 8, 17), (15, 8, 18), (15, 8, 19), (15, 8, 20),
        (18, 6, 5), (18, 6, 6), (19, 26, 20), (19, 7, 13),
        (21, 179, 6), (21, 178, 6), (28, 14, 6), (28, 13, 6), (28, 15, 6), (28, 9, 6)
    )x"),
              "2!6:8=1.5245\n"  // 12,345 + 2,900 m² of type 1, 2021
              "2!6:9=\n"        // type 2 has no arable land: empty
              "2!6:10=1.5\n"    // 10,000 m² of type 3 and 5,000 of type 4 in one column
              "2!23:9=0.025\n"
              "2!7:4=2.0\n"     // 2020
              "2!6:4=\n"        // 2019 is not a register year
              "4!21:20=1.0\n"   // 2024, the last block
              "5!179:8=3.0\n"
              "5!177:8=4.0\n"
              "7!6:8=1.5\n"     // hundredths of a square metre to hectares
              "23!8:6=1.5\n"
              "10!6:9=4.0\n10!7:9=6.0\n10!32:9=15.0\n"
              "11!56:9=1.0\n"   // row 24 of 5b, surface only
              "11!52:9=2.0\n11!53:9=30.0\n11!54:9=0.5\n11!57:9=0.25\n11!50:9=\n11!51:9=\n"
              "14!6:5=2.0\n14!6:6=23.45\n"  // 22,345 m²: 2 ha 23.45 ares
              "14!7:5=\n14!7:6=29.0\n"
              "15!8:15=3.0\n15!8:16=2.0\n15!8:17=5.0\n15!8:18=\n15!8:19=\n15!8:20=5.0\n"
              "18!6:5=2.5\n18!6:6=1.5\n19!26:20=2.5\n19!7:13=1.5\n"
              "21!179:6=3.0\n"  // row 174 of 4a; 172 is not written
              "21!178:6=\n"
              "28!14:6=1.0\n28!13:6=2.0\n28!15:6=0.5\n28!9:6=");
}

// Sheet 1: the positions of each year as texts, the seat village, the other localities poured
// in with their codes; annulled households count, annulled legal entities do not. Sheet 3: the
// parcels of the year with their category names.
TEST(Annex2, PositionCountsAndParcels)
{
    Annex2 a;
    a.register_();
    const QString report = a.make();
    EXPECT_EQ(Annex2::rows(report, 1, 2, 3, 2), "Judetul|ALBA\nUnitatea administrativ-teritoriala|DEALU\nCod SIRUTA|1234");
    EXPECT_EQ(Annex2::rows(report, 1, 17, 6, 7),
              "Gospodarii / exploatatii fara personalitate juridica cu domiciliul in localitate|01|1|3|0|0|0\n"
              "     din care: in satul de resedinta|02|1|2|0|0|0\n"
              "VALE|03||1.0|||\n"
              "Persoane cu domiciliul in alte localitati|04|0|1|0|0|0\n"
              "Unitati cu personalitate juridica care au activitate pe raza localitatii|05|2|2|2|2|2");
    EXPECT_EQ(Annex2::rows(report, 3, 3, 1, 1), "ANUL 2021");
    EXPECT_EQ(Annex2::rows(report, 3, 8, 3, 11),
              "5/12|1.0|1.2345||||LUNCA||Pasuni naturale||\n"
              "/|1.0|||0.5||||Teren arabil||");
}

// One three-row block per group of buildings, each surface formula on its own row.
TEST(Annex2, BuildingBlocksOnePerGroup)
{
    for (int groups : {0, 2, 3, 5}) {
        Annex2 a;
        a.volumes();
        a.position(10, 1, "POPA ION");
        a.position(14, 4, "AGRO SRL", "NU", 3);
        for (int g = 0; g < groups; ++g)
            a.building(g == 1 ? 14 : 10, g + 1, QStringLiteral("STR. %1").arg(QChar('A' + g)), 10 * (g + 1));
        if (groups > 0)
            a.building(10, 9, "STR. A", 0.5); // same group as the first: surfaces added
        const QString report = a.make();
        auto book = xls::Workbook::open(report);
        xls::Sheet &s = book->sheet(20);
        for (int g = 0; g < std::max(groups, 1); ++g)
            for (int i = 1; i <= 5; ++i) {
                const int row = 3 * g + 8;
                const int c = 4 * i + 1;
                EXPECT_EQ(s.formulaText(row, c).toStdString(),
                          "SUM(" + std::string(1, char('A' + c)) + std::to_string(row) + ":" + std::string(1, char('A' + c + 2))
                              + std::to_string(row) + ")")
                    << groups << " groups, block " << g;
            }
        if (groups == 0) {
            EXPECT_EQ(Annex2::rows(report, 20, 8, 4, 4), "||Suprafata construita desfasurata (m.p.)|\n"
                                                         "||Tipul cladirii|\n||Anul terminarii constructiei|");
            continue;
        }
        // Ordered by locality, type, address: DEALU type 1 A, C, D..., then DEALU type 3 B.
        std::string expected;
        for (int g = 0; g < groups; ++g) {
            if (g == 1)
                continue;
            expected += "DEALU, STR. " + std::string(1, char('A' + g)) + "\n";
        }
        expected += "DEALU, STR. B";
        EXPECT_EQ(xlstest::xlrd(report, R"(
s = book.sheet_by_index(19)
print('\n'.join(s.cell_value(r, 0) for r in range(7, s.nrows, 3)))
)").trimmed().toStdString(), expected);
        EXPECT_EQ(Annex2::cells(report, "(20, 8, 1), (20, 8, 2), (20, 8, 4), (20, 8, 10), (20, 9, 4), (20, 9, 9), (20, 9, 10), "
                                        "(20, 10, 4), (20, 10, 9), (20, 10, 10), (20, 8, 6)"),
                  "20!8:1=DEALU, STR. A\n20!8:2=A\n20!8:4=1.0\n20!8:10=10.5\n20!9:4=2.0\n20!9:9=L\n20!9:10=L\n"
                  "20!10:4=3.0\n20!10:9=1990.0\n20!10:10=1990.0\n20!8:6=");
        const int last = 3 * groups + 5;
        EXPECT_EQ(Annex2::cells(report, QStringLiteral("(20, %1, 4), (20, %1, 12), (20, %2, 12), (20, %2, 9)").arg(last).arg(last + 1)),
                  QStringLiteral("20!%1:4=%2.0\n20!%1:12=20.0\n20!%3:12=L\n20!%3:9=L").arg(last).arg(3 * groups - 2).arg(last + 1).toStdString());
    }
}

// A register of legal entities only still gets its chapter sheets; sheet 1 shows zeros as "0".
TEST(Annex2, LegalEntitiesOnly)
{
    Annex2 a;
    a.volume(4, "DEALU", 3);
    a.position(14, 4, "AGRO SRL", "NU", 3);
    a.year("Cap2A", 14, 2021, {{"TOT1", 10000}});
    const QString report = a.make();
    EXPECT_EQ(Annex2::rows(report, 1, 17, 4, 4),
              "Gospodarii / exploatatii fara personalitate juridica cu domiciliul in localitate|01|0|0\n"
              "     din care: in satul de resedinta|02|0|0\n"
              "Persoane cu domiciliul in alte localitati|03|0|0\n"
              "Unitati cu personalitate juridica care au activitate pe raza localitatii|04|1|1");
    EXPECT_EQ(Annex2::rows(report, 1, 4, 1, 2), "Cod SIRUTA|........");
    EXPECT_EQ(Annex2::cells(report, "(2, 6, 10)"), "2!6:10=1.0");
}

// The save dialog: cancelled, the numbered report is opened; a new name takes the report; an
// existing file is replaced only when the user agrees.
TEST(Annex2, SaveDialogMovesTheReportAskingBeforeReplacing)
{
    Annex2 a;
    a.volumes();
    const QString numbered = QDir(a.context.ProgramFolder).filePath("Rap0.xls");
    EXPECT_EQ(a.make(), numbered);
    EXPECT_EQ(a.shell.requests.last().path, numbered);

    QTemporaryDir out;
    a.chosen = out.filePath("anexa.xls");
    EXPECT_EQ(a.make(), a.chosen);
    EXPECT_EQ(a.shell.requests.last().path, a.chosen);
    EXPECT_TRUE(a.asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(a.context.ProgramFolder).filePath("Rap1.xls")));

    QFile old(a.chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("old");
    old.close();
    const QString kept = a.make();
    EXPECT_EQ(a.asked, QStringList{a.chosen});
    EXPECT_NE(kept, a.chosen);
    EXPECT_EQ(a.shell.requests.last().path, kept);
    EXPECT_EQ(QFileInfo(a.chosen).size(), 3);

    a.replace = true;
    EXPECT_EQ(a.make(), a.chosen);
    EXPECT_GT(QFileInfo(a.chosen).size(), 3);
}

// A failing statement: the workbook written so far is saved, offered and opened, then the error
// comes; no work table is left. A template that cannot be written is an error, nothing opened.
TEST(Annex2, FailuresAreSaidAndLeaveNoWorkFiles)
{
    Annex2 a;
    a.register_();
    QFile::remove(a.testRegister.tableFile("Cap7"));
    QString error;
    try {
        a.make();
    } catch (const platform::Error &e) {
        error = e.message();
    }
    EXPECT_TRUE(error.contains("Cap7", Qt::CaseInsensitive)) << error.toStdString();
    const QString report = QDir(a.context.ProgramFolder).filePath("Rap0.xls");
    ASSERT_EQ(a.shell.requests.size(), 1);
    EXPECT_EQ(a.shell.requests.last().path, report);
    EXPECT_EQ(Annex2::cells(report, "(2, 6, 8), (15, 8, 15)"), "2!6:8=1.5245\n15!8:15=");
    const QStringList left = QDir(QDir(a.context.ProgramFolder).filePath("Temp/TmpRA"))
                                 .entryList({"*.dbf", "*.DBF", "*.xls"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(",").toStdString();

    Annex2 b;
    const QString notAFolder = QDir(b.context.ProgramFolder).filePath("plain.txt");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    b.context.ProgramFolder = notAFolder;
    EXPECT_THROW(b.make(), platform::Error);
    EXPECT_TRUE(b.shell.requests.isEmpty());
}

namespace {

// The cells of a comma-separated line, quoted cells taken whole.
QStringList CsvCells(const QString &line)
{
    QStringList cells{QString()};
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            cells << QString();
        else if (c != u'\r')
            cells.last() += c;
    }
    return cells;
}

} // namespace

// The total columns compute from the kind columns once an office program opens the workbook and
// once a spreadsheet program recalculates it: LibreOffice's and ssconvert's sheets to csv.
TEST(Annex2, TotalColumnsSumTheKindsWhenRecalculated)
{
    const bool office = !xlstest::officeProgram().isEmpty();
    const QString ssconvert = QStandardPaths::findExecutable("ssconvert");
    if (!office && ssconvert.isEmpty())
        GTEST_SKIP() << "neither LibreOffice (soffice) nor ssconvert (gnumeric) is installed";
    Annex2 a;
    a.register_();
    a.building(10, 1, "STR. A", 10);
    a.building(14, 2, "STR. B", 20);
    const QString report = a.make();
    const QStringList sheets{"I", "II a", "II b", "III", "IV a", "IV a1", "IV b1", "IV b2", "IV c", "V a", "V b", "V c",
                             "V d", "VI", "VII", "VIII", "IX", "X a", "X b", "XI"};
    const auto check = [&](const std::function<QString(const QString &sheetName)> &csvOf, const char *program) {
        const auto cell = [&](const QString &sheetName, int row, int column) {
            const QStringList lines = QString::fromUtf8(testsupport::readFile(csvOf(sheetName))).split('\n');
            bool number = false;
            const double value = row <= lines.size() ? CsvCells(lines[row - 1]).value(column - 1).toDouble(&number) : 0;
            return number ? value : -1;
        };
        EXPECT_NEAR(cell("II a", 6, 7), 3.0245, 1e-9) << program;  // 1.5245 + 0 + 1.5
        EXPECT_EQ(cell("VII", 8, 13), 8) << program;               // semester I: 3 + 5
        EXPECT_EQ(cell("VII", 8, 14), 7) << program;               // semester II: 2 + 1 + 4
        EXPECT_EQ(cell("XI", 8, 9), 10) << program;
        EXPECT_EQ(cell("XI", 11, 9), 20) << program;
    };
    QTemporaryDir out;
    if (office) {
        xlstest::officeConvert(report, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                               out.filePath("csv"), out.filePath("profile"));
        check([&](const QString &name) { return out.filePath("csv/" + QFileInfo(report).completeBaseName() + u'-' + name + ".csv"); },
              "soffice");
    }
    if (!ssconvert.isEmpty()) {
        QProcess p;
        p.start(ssconvert, {"--recalc", "-S", report, out.filePath("ss.%n.csv")});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        check([&](const QString &name) { return out.filePath(QStringLiteral("ss.%1.csv").arg(sheets.indexOf(name))); },
              "ssconvert");
    }
}
