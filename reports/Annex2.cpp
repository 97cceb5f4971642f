/*
 * Builds the Annex 2 workbook from the register's tables and hands it to the user. CreeazaAnexa2
 * opens the template, has FillWorkbook fill it, finishes it, offers to move it and opens it; an
 * error raised while filling is held back until those steps are done. Sheet 1 comes from a work
 * table of counted positions, sheets 3 and 20 from record lists, and the rest from sums per year.
 * For those, Annex2SheetStatement builds the query and Annex2Values turns each result row into
 * cells, both relying on the column families of SumsOf.
 */
#include "reports/Annex2.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/Texts.h"
#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "reports/ReportGround.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtMath>

#include <optional>

namespace reports {

namespace {

// The years 2020 to 2024 have the indexes 0 to 4, from which the column formulas start. The five
// columns AN1 to AN5 are spelled out in the SQL texts, so another number of years needs those
// texts changed too.
constexpr int kFirstYear = 2020;
constexpr int kYears = 5;

// The column families a sheet sums and the chapter rows it reads.
struct SheetSums {
    QStringList prefixes;
    int rows;
};

// A family's columns are numbered from 1 to rows, so sheet 10 sums R1 to R14 and T1 to T14.
// Annex2Values reads its sums by these names, so a column it places must be covered here. A sheet
// not listed has no columns.
SheetSums SumsOf(int sheet)
{
    static const QStringList s{QStringLiteral("S")};
    switch (sheet) {
    case 2: return {{QStringLiteral("TOT")}, 18};
    case 4: return {s, 17};
    case 5: return {s, 181};
    case 6: return {s, 25};
    case 7: return {s, 23};
    case 8: return {s, 24};
    case 9: return {s, 30};
    case 10: return {{QStringLiteral("R"), QStringLiteral("T")}, 14};
    case 11: return {{QStringLiteral("S"), QStringLiteral("N")}, 27};
    case 12: return {s, 5};
    case 13: return {s, 14};
    case 14: return {s, 26};
    case 15: return {{QStringLiteral("SEMI"), QStringLiteral("SEMII")}, 121};
    case 16: return {{QStringLiteral("SEMI"), QStringLiteral("SEMII")}, 85};
    case 17: return {{QStringLiteral("N")}, 61};
    case 18: return {{QStringLiteral("S"), QStringLiteral("C")}, 11};
    case 19:
        return {{"TS", "TC", "AZS", "AZC", "FOS", "FOC", "POS", "POC"}, 20};
    case 21: return {s, 181};
    case 22: return {s, 25};
    case 23: return {s, 22};
    case 24: return {s, 24};
    case 25: return {s, 27};
    case 28: return {s, 12};
    default: return {{}, 0};
    }
}

QString Column(const QString &prefix, int n)
{
    return prefix + QString::number(n);
}

// The column of the register type in a block whose type-1 column is base; legal entities add up.
std::optional<Annex2Value> KindCell(int type, int row, int base, double value)
{
    // With base 4, type 1 goes to column 4 and type 2 to column 5, while types 3 and 4 share
    // column 6.
    if (type == 1 || type == 2)
        return Annex2Value{row, base + type - 1, value, false};
    // Types 3 and 4 arrive as separate result rows. With sums of 10 and 5 the second must add to
    // the first to leave 15; a plain write would leave 5.
    if (type == 3 || type == 4)
        return Annex2Value{row, base + 2, value, true};
    return std::nullopt;
}

// "03", "04": the row codes of sheet 1, as text.
QString RowCode(int k)
{
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

qint64 WholeSum(const QVariant &v)
{
    // A null, as SUM gives when it has no values, counts as 0.
    return qRound64(v.toDouble());
}

// ScrieCelulaAnexa2: a number, or an empty cell for exactly 0.
void WriteCell(TExportXLSModel &filler, int row, int column, double value)
{
    filler.XCell.setValue(row, column, value == 0 ? QVariant() : QVariant(value));
}

void AddIntoCell(TExportXLSModel &filler, int row, int column, double value)
{
    // An empty cell reads as 0, so the first addition needs no special case.
    WriteCell(filler, row, column, filler.XCell.value(row, column).toDouble() + value);
}

// The names of the two tables that lead from a household to its register: positions links IDID to
// IDVOL, and volumes gives the IDVOL its LOCALIT and TIPRA.
struct Tables {
    QString volumes;
    QString positions;
};

void FillChapterSheet(TExportXLSModel &filler, sql::Database &db, const reg::RegisterContext &context,
                      const Annex2Sheet &sheet, ReportProgress &progress)
{
    // The two steps are the query and the writing of its rows.
    progress.Restart(QString::fromLatin1(sheet.caption), 2);
    sql::Dataset rows = db.select(Annex2SheetStatement(context, sheet));
    progress.Step();
    filler.SelectTemplateSheet(sheet.sheet);
    for (rows.first(); !rows.eof(); rows.next()) {
        const int y = Annex2YearIndex(rows.value(QStringLiteral("ANUL")).toInt());
        // The statement does not limit the years, so those outside 2020 to 2024 are left out here.
        if (y < 0)
            continue;
        // The statement of a sheet not split by kind has no TIPRA column to read; its cells are
        // placed without regard to the type.
        const int type = sheet.byKind ? rows.value(QStringLiteral("TIPRA")).toInt() : 0;
        // Reads the row the loop stands on, so it is of use only within the current pass.
        const auto sum = [&rows](const QString &name) { return WholeSum(rows.value(name)); };
        for (const Annex2Value &v : Annex2Values(sheet.sheet, y, type, sum)) {
            if (v.add)
                AddIntoCell(filler, v.row, v.column, v.value);
            else
                WriteCell(filler, v.row, v.column, v.value);
        }
    }
    progress.Step();
}

// The positions of each year by locality and type: a household counts in a year when its head
// (member row 1) has a name that year, annulled or not; legal entities not annulled count the
// same in every year.
void CountPositions(sql::Database &db, const reg::RegisterContext &context, const Tables &t, const WorkTable &counts)
{
    // Holds one row for each year in which a household's head has a name, with a 1 in that year's
    // column and 0 in the other four.
    WorkTable heads(context, QStringLiteral("Tmp1"), QStringLiteral(".dbf"),
                    QStringLiteral("IDID DECIMAL(10,0), AN1 DECIMAL(6,0), AN2 DECIMAL(6,0), AN3 DECIMAL(6,0), "
                                   "AN4 DECIMAL(6,0), AN5 DECIMAL(6,0)"));
    const QString members = RegisterTable(context, QStringLiteral("Cap1"));
    for (int k = 0; k < kYears; ++k) {
        QVariantList params;
        for (int i = 0; i < kYears; ++i)
            params << (i == k ? 1 : 0);
        // The values follow the question marks: five flags, the year, then the "A" that NUME must
        // sort after, which leaves out null and empty names.
        params << kFirstYear + k << QStringLiteral("A");
        db.execute(QStringLiteral("INSERT INTO %1 (IDID, AN1, AN2, AN3, AN4, AN5) SELECT IDID, ?, ?, ?, ?, ? FROM %2 "
                                  "WHERE ANUL = ? AND RAND = 1 AND NUME > ?")
                       .arg(heads.Name(), members),
                   params);
    }
    // Adds up the flags, giving one row per household in its volume: a head named in 2020 and 2022
    // only gives 1, 0, 1, 0, 0. The volume's locality and type are carried along so that
    // FillPositions can choose by them.
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, AN1, AN2, AN3, AN4, AN5, IDVOL, LOCALIT, TIPRA) "
                              "SELECT A.IDID, SUM(A.AN1), SUM(A.AN2), SUM(A.AN3), SUM(A.AN4), SUM(A.AN5), B.IDVOL, "
                              "C.LOCALIT, C.TIPRA FROM %2 A, %3 B, %4 C WHERE A.IDID = B.IDID AND B.IDVOL = C.IDVOL "
                              "AND C.TIPRA <= 2 GROUP BY A.IDID, B.IDVOL, C.LOCALIT, C.TIPRA")
                   .arg(counts.Name(), heads.Name(), t.positions, t.volumes));
    heads.Drop();
    // Legal entities become one row per locality, with the fixed type 3 for all types above 2.
    // COALESCE lets a position with a null ANULAT count, as comparing null with 'DA' would not be
    // true.
    db.execute(QStringLiteral("INSERT INTO %1 (LOCALIT, TIPRA, AN1, AN2, AN3, AN4, AN5) "
                              "SELECT C.LOCALIT, 3, COUNT(B.IDID), COUNT(B.IDID), COUNT(B.IDID), COUNT(B.IDID), "
                              "COUNT(B.IDID) FROM %2 B, %3 C WHERE B.IDVOL = C.IDVOL AND C.TIPRA > 2 "
                              "AND COALESCE(B.ANULAT, '') <> 'DA' GROUP BY C.LOCALIT")
                   .arg(counts.Name(), t.positions, t.volumes));
}

// Each sum keeps its column's name, so the readers can ask for AN1 to AN5.
const QString kYearSums = QStringLiteral("SUM(AN1) AS AN1, SUM(AN2) AS AN2, SUM(AN3) AS AN3, SUM(AN4) AS AN4, SUM(AN5) AS AN5");

// The five sums of the rows of the condition into the markers #A1_<row> to #A5_<row>, as text.
void CountMarkers(TExportXLSModel &filler, sql::Database &db, const WorkTable &counts, const QString &where, int row)
{
    // A sum without GROUP BY gives one row even when no row meets the condition; its nulls then
    // become 0.
    sql::Dataset sums = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(kYearSums, counts.Name(), where));
    sums.first();
    for (int i = 1; i <= kYears; ++i) {
        const qint64 n = sums.eof() ? 0 : WholeSum(sums.value(QStringLiteral("AN%1").arg(i)));
        // For the third year and row 4 the marker is "#A3_4".
        filler.ReplaceMarker(QStringLiteral("#A%1_%2").arg(i).arg(row), QString::number(n));
    }
}

void FillPositions(TExportXLSModel &filler, sql::Database &db, const WorkTable &counts)
{
    filler.SelectTemplateSheet(1);
    CountMarkers(filler, db, counts, QStringLiteral("TIPRA = 1"), 1);
    // The third place takes a further condition: none for the list from which the seat is chosen,
    // the exclusion of the seat for the second query.
    const QString byLocality = QStringLiteral("SELECT LOCALIT, %1 FROM %2 WHERE TIPRA = 1 %3 GROUP BY LOCALIT ORDER BY LOCALIT");
    sql::Dataset localities = db.select(byLocality.arg(kYearSums, counts.Name(), QString()));
    QList<LocalityCounts> list;
    for (localities.first(); !localities.eof(); localities.next()) {
        LocalityCounts l{localities.value(QStringLiteral("LOCALIT")).toString(), {}};
        for (int i = 0; i < kYears; ++i)
            l.counts[std::size_t(i)] = WholeSum(localities.value(QStringLiteral("AN%1").arg(i + 1)));
        list << l;
    }
    // The seat village has its own markers, ending in _2, so it is left out of the list of the
    // other localities below.
    const int seat = SeatVillage(list);
    for (int i = 1; i <= kYears; ++i)
        filler.ReplaceMarker(QStringLiteral("#A%1_2").arg(i),
                             QString::number(seat < 0 ? 0 : list[seat].counts[std::size_t(i - 1)]));
    sql::Dataset others = db.select(byLocality.arg(kYearSums, counts.Name(), QStringLiteral("AND LOCALIT <> ?")),
                                    {seat < 0 ? QString() : list[seat].locality});
    others.first();
    const int n = others.recordCount();
    filler.FillFromDataset(others);
    // Two more codes are written than there are other localities. With 3 of them, codes "03" to
    // "07" go to rows 19 to 23 of column 2.
    for (int k = 3; k <= n + 4; ++k)
        filler.XCell.setValue(k + 16, 2, RowCode(k));
    CountMarkers(filler, db, counts, QStringLiteral("TIPRA = 2"), 4);
    CountMarkers(filler, db, counts, QStringLiteral("TIPRA > 2"), 5);
}

void FillParcels(TExportXLSModel &filler, sql::Database &db, const reg::RegisterContext &context,
                 ReportProgress &progress)
{
    progress.Restart(QStringLiteral("Completez Cap.2b)..."), 2);
    // Reads the year in work only, unlike the sheets that show all five years. The areas are
    // divided by 10000.0 rather than 10000, so that whole numbers keep their fraction. A null part
    // of the parcel number counts as empty, since || with a null would make the whole text null:
    // plot "12" without a parcel gives "12/".
    sql::Dataset parcels = db.select(
        QStringLiteral("SELECT IDID, RAND, MENTIUNI, SUPIN / 10000.0 AS SUPIN, SUPEX / 10000.0 AS SUPEX, TARLA, NRCAD, "
                       "CATEG, BLOCF, COALESCE(NRTARLA, '') || '/' || COALESCE(NRPARC, '') AS NRTARLAP FROM %1 "
                       "WHERE ANUL = ? ORDER BY IDID, RAND")
            .arg(RegisterTable(context, QStringLiteral("Cap2B"))),
        {context.YearInWork});
    progress.Step();
    filler.SelectTemplateSheet(3);
    filler.ReplaceMarker(QStringLiteral("#ANUL"), QStringLiteral("ANUL %1").arg(context.YearInWork));
    parcels.first();
    filler.FillFromDataset(parcels);
    const QStringList &names = LandCategories();
    int record = 0;
    // A second walk over the same ordered rows puts the category's name in column 9, record 1 in
    // row 8. A CATEG outside the list takes the first name.
    for (parcels.first(); !parcels.eof(); parcels.next()) {
        const int category = parcels.value(QStringLiteral("CATEG")).toInt();
        filler.XCell.setValue(++record + 7, 9, names[category >= 1 && category <= names.size() ? category - 1 : 0]);
    }
    progress.Step();
}

// One three-row block per group of buildings of equal address, zone, types, years, register type
// and locality, their surfaces added.
void FillBuildings(TExportXLSModel &filler, sql::Database &db, const reg::RegisterContext &context, const Tables &t,
                   ReportProgress &progress)
{
    progress.Restart(QStringLiteral("Completez Cap.11..."), 2);
    QStringList sums;
    QStringList group;
    // The surfaces are summed, while type and year are selected as they are and so must also stand
    // in the GROUP BY. Buildings at one address that differ in type or year in any of the five
    // columns therefore get separate blocks.
    for (int i = 1; i <= kYears; ++i) {
        sums << QStringLiteral("SUM(A.SUPRAF%1) AS SUPRAF%1, A.TIP%1 AS TIP%1, A.ANULT%1 AS ANULT%1").arg(i);
        group << QStringLiteral("A.ANULT%1").arg(i);
    }
    for (int i = 1; i <= kYears; ++i)
        group << QStringLiteral("A.TIP%1").arg(i);
    sql::Dataset buildings = db.select(
        QStringLiteral("SELECT A.ZONA AS ZONA, A.ADRESA AS ADRESA, %1, C.TIPRA AS TIPRA, C.LOCALIT AS LOCALIT "
                       "FROM %2 A, %3 B, %4 C WHERE A.IDID = B.IDID AND B.IDVOL = C.IDVOL "
                       "GROUP BY A.ZONA, A.ADRESA, %5, C.TIPRA, C.LOCALIT ORDER BY C.LOCALIT, C.TIPRA, A.ADRESA")
            .arg(sums.join(QStringLiteral(", ")), RegisterTable(context, QStringLiteral("Cap11")), t.positions, t.volumes,
                 group.join(QStringLiteral(", "))));
    progress.Step();
    filler.SelectTemplateSheet(20);
    const int count = buildings.recordCount();
    // The template has one block, in rows 8 to 10; each further group needs a copy from row 11 on.
    // One group or none needs no copy.
    if (count > 1)
        filler.XCell.insertRowCopies(8, 10, 11, count - 1);
    int r = 0;
    for (buildings.first(); !buildings.eof(); buildings.next()) {
        ++r;
        // Block 1 starts in row 8, block 2 in row 11.
        const int r1 = 3 * r + 5;
        filler.XCell.setValue(r1, 1, buildings.value(QStringLiteral("LOCALIT")).toString() + QStringLiteral(", ")
                                         + buildings.value(QStringLiteral("ADRESA")).toString());
        filler.XCell.setValue(r1, 2, buildings.value(QStringLiteral("ZONA")).toString());
        // Column 4 numbers the rows on through the blocks: the second block gets 4, 5 and 6.
        for (int j = 0; j < 3; ++j)
            filler.XCell.setValue(r1 + j, 4, double(3 * r - 2 + j));
        int k = buildings.value(QStringLiteral("TIPRA")).toInt();
        // The two legal entity types share the third column. Nothing has to be added here, because
        // each type has a block of its own.
        if (k == 4)
            k = 3;
        // A block of another type keeps its address, zone and row numbers but gets no yearly
        // values.
        if (k < 1 || k > 3)
            continue;
        for (int i = 1; i <= kYears; ++i) {
            // Year 1 has c = 5 and its types in columns 6 to 8; year 5 has c = 21 and columns 22
            // to 24. The block's rows hold surface, type and year, the last two of them also in
            // column c.
            const int c = 4 * i + 1;
            WriteCell(filler, r1, c + k, buildings.value(QStringLiteral("SUPRAF%1").arg(i)).toDouble());
            const QString type = buildings.value(QStringLiteral("TIP%1").arg(i)).toString();
            filler.XCell.setValue(r1 + 1, c + k, type);
            filler.XCell.setValue(r1 + 1, c, type);
            const double year = buildings.value(QStringLiteral("ANULT%1").arg(i)).toDouble();
            WriteCell(filler, r1 + 2, c + k, year);
            WriteCell(filler, r1 + 2, c, year);
        }
    }
    progress.Step();
}

void FillWorkbook(const reg::RegisterContext &context, TExportXLSModel &filler, sql::Database &db, const QString &commune,
                  ReportProgress &progress)
{
    const Tables t{RegisterTable(context, QStringLiteral("Volume")), RegisterTable(context, QStringLiteral("Identificare"))};
    // The code is taken from a volume whose locality is the commune itself and whose SIRUTA is
    // filled in; without one the marker becomes dots.
    sql::Dataset seat = db.select(
        QStringLiteral("SELECT SIRUTA FROM %1 WHERE LOCALIT = ? AND SIRUTA <> ''").arg(t.volumes), {helpers::SqlSafe(commune)});
    seat.first();
    filler.ReplaceMarker(QStringLiteral("#SIRUTA"),
                         seat.eof() ? QStringLiteral("........") : seat.value(QStringLiteral("SIRUTA")).toString());

    {
        // Beside the members' table of CountPositions, under its own prefix: a temp name in use
        // would be taken over.
        WorkTable counts(context, QStringLiteral("Tmp2"), QStringLiteral(".dbf"),
                         QStringLiteral("IDID DECIMAL(10,0), AN1 DECIMAL(6,0), AN2 DECIMAL(6,0), AN3 DECIMAL(6,0), "
                                        "AN4 DECIMAL(6,0), AN5 DECIMAL(6,0), IDVOL DECIMAL(10,0), LOCALIT CHAR(40), "
                                        "TIPRA DECIMAL(6,0)"));
        CountPositions(db, context, t, counts);
        FillPositions(filler, db, counts);
    }
    // A register without any position has nothing more to sum.
    sql::Dataset any = db.select(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(t.positions));
    // COUNT gives one row even for an empty table, so the value is read without an end check.
    any.first();
    // Sheet 1 is filled by now, with zeros; the other sheets stay as the template has them.
    if (any.value(QStringLiteral("N")).toInt() == 0)
        return;

    // Sheets 3 and 20 are not in the list; they are filled just before 4 and 21 so that the work
    // follows the order of the workbook. Taking 4 or 21 out of the list would drop them as well.
    for (const Annex2Sheet &sheet : Annex2ChapterSheets()) {
        if (sheet.sheet == 4)
            FillParcels(filler, db, context, progress);
        if (sheet.sheet == 21)
            FillBuildings(filler, db, context, t, progress);
        FillChapterSheet(filler, db, context, sheet, progress);
    }
}

} // namespace

// The last field tells whether the sums are split by register type. Several tables serve two
// sheets: Cap4A feeds sheet 5 by type and sheet 21 as a whole, and Cap5D feeds 13 and 28 in the
// same way.
const QList<Annex2Sheet> &Annex2ChapterSheets()
{
    static const QList<Annex2Sheet> sheets{
        {2, "Completez Cap.2a)...", "Cap2A", true},      {4, "Completez Cap.3...", "Cap3", true},
        {5, "Completez Cap.4 a)...", "Cap4A", true},     {6, "Completez Cap.4 a1)...", "Cap4A1", true},
        {7, "Completez Cap.4 b1)...", "Cap4B1", true},   {8, "Completez Cap.4 b2)...", "Cap4B2", true},
        {9, "Completez Cap.4c)...", "Cap4C", true},      {10, "Completez Cap.5a)...", "Cap5A", true},
        {11, "Completez Cap.5b)...", "Cap5B", true},     {12, "Completez Cap.5c)...", "Cap5C", true},
        {13, "Completez Cap.5d)...", "Cap5D", true},     {14, "Completez Cap.6...", "Cap6", false},
        {15, "Completez Cap.7...", "Cap7", true},        {16, "Completez Cap.8...", "Cap8", true},
        {17, "Completez Cap.9...", "Cap9", true},        {18, "Completez Cap.10a)...", "Cap10A", false},
        {19, "Completez Cap.10b)...", "Cap10B", false},  {21, "Completez Cap.12a)...", "Cap4A", false},
        {22, "Completez Cap.12a1)...", "Cap4A1", false}, {23, "Completez Cap.12b1)...", "Cap4B1", false},
        {24, "Completez Cap.12b2)...", "Cap4B2", false}, {25, "Completez Cap.12c)...", "Cap4C", false},
        {28, "Completez Cap.12f)...", "Cap5D", false},
    };
    return sheets;
}

QStringList Annex2SumColumns(int sheet)
{
    const SheetSums s = SumsOf(sheet);
    QStringList columns;
    for (int n = 1; n <= s.rows; ++n)
        for (const QString &prefix : s.prefixes)
            columns << Column(prefix, n);
    return columns;
}

QString Annex2SheetStatement(const reg::RegisterContext &context, const Annex2Sheet &sheet)
{
    QStringList sums;
    for (const QString &c : Annex2SumColumns(sheet.sheet))
        sums << QStringLiteral("SUM(A.%1) AS %1").arg(c);
    const QString table = RegisterTable(context, QString::fromLatin1(sheet.table));
    // One row per year, without the joins that only serve to find the type.
    if (!sheet.byKind)
        return QStringLiteral("SELECT A.ANUL, %1 FROM %2 A GROUP BY A.ANUL").arg(sums.join(QStringLiteral(", ")), table);
    // One row per year and type. The type is reached from IDID through IDVOL, so chapter rows
    // whose IDID has no position are not summed.
    return QStringLiteral("SELECT A.ANUL, %1, C.TIPRA FROM %2 A, %3 B, %4 C WHERE A.IDID = B.IDID AND B.IDVOL = C.IDVOL "
                          "GROUP BY A.ANUL, C.TIPRA")
        .arg(sums.join(QStringLiteral(", ")), table, RegisterTable(context, QStringLiteral("Identificare")),
             RegisterTable(context, QStringLiteral("Volume")));
}

// 2020 gives 0 and 2024 gives 4; any other year gives -1, which FillChapterSheet skips.
int Annex2YearIndex(int year)
{
    return year >= kFirstYear && year < kFirstYear + kYears ? year - kFirstYear : -1;
}

// Works out where each sum belongs, without touching database or workbook: the sums come through
// the callback by column name, and the caller writes the cells returned. y is the index from
// Annex2YearIndex. A sheet without a case gives no cells.
QList<Annex2Value> Annex2Values(int sheet, int y, int type, const std::function<qint64(const QString &)> &sum)
{
    QList<Annex2Value> cells;
    // Drops the value when the type is not 1 to 4.
    const auto kind = [&](int row, int base, double value) {
        if (const auto cell = KindCell(type, row, base, value))
            cells << *cell;
    };
    // For sheets with a single result row per year, so nothing ever has to be added to a cell.
    const auto all = [&](int row, int column, double value) { cells << Annex2Value{row, column, value, false}; };
    const auto value = [&](const QString &prefix, int n, qint64 divisor) { return double(sum(Column(prefix, n))) / double(divisor); };
    switch (sheet) {
    case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 12: case 13: case 17: {
        // The first chapter row stands in row 5 on sheet 4, in row 7 on sheet 17 and in row 6 on
        // the others.
        const int offset = sheet == 4 ? 4 : sheet == 17 ? 6 : 5;
        const qint64 divisor = sheet >= 7 && sheet <= 9 ? 1000000 : sheet == 17 ? 1 : 10000;
        const QString prefix = SumsOf(sheet).prefixes.first();
        // Each year takes a step of four columns, of which three are written: 4 to 6 for 2020, 8
        // to 10 for 2021. Column 7 is not touched.
        for (int n = 1; n <= SumsOf(sheet).rows; ++n)
            kind(n + offset, 4 * y + 4, value(prefix, n, divisor));
        break;
    }
    case 10:
        // Each chapter row takes two sheet rows, R above T: rows 6 and 7 for n = 1, rows 30 and 31
        // for n = 13.
        for (int n = 1; n <= 13; ++n) {
            kind(2 * n + 4, 4 * y + 5, value(QStringLiteral("R"), n, 1));
            kind(2 * n + 5, 4 * y + 5, value(QStringLiteral("T"), n, 1));
        }
        // The 14th chapter row has a single sheet row, so its R and T are added together.
        kind(32, 4 * y + 5, double(sum(QStringLiteral("R14")) + sum(QStringLiteral("T14"))));
        break;
    case 11:
        for (int n = 1; n <= 27; ++n) {
            // The sheet orders the last rows differently from the table: 25 and 26 move up to
            // places 24 and 25, and 24 goes to place 26.
            const int m = n == 24 ? 26 : n == 25 ? 24 : n == 26 ? 25 : n;
            if (m <= 25) {
                kind(2 * m + 4, 4 * y + 5, value(QStringLiteral("S"), n, 10000));
                kind(2 * m + 5, 4 * y + 5, value(QStringLiteral("N"), n, 1));
            } else {
                // Places 26 and 27 have one row each, 56 and 57, right after the last pair in 54
                // and 55; their N sums are not shown.
                kind(m + 30, 4 * y + 5, value(QStringLiteral("S"), n, 10000));
            }
        }
        break;
    case 14:
        // Whole hectares and ares of the square metres, split in whole numbers.
        for (int n = 1; n <= 26; ++n) {
            // 12345 square metres give 1 in the first column and 23.45 in the second.
            const qint64 m2 = sum(Column(QStringLiteral("S"), n));
            all(n + 5, 2 * y + 3, double(m2 / 10000));
            all(n + 5, 2 * y + 4, double(m2 % 10000) / 100.0);
        }
        break;
    case 15: case 16: {
        const int offset = sheet == 15 ? 7 : 6;
        // Each type has a pair of columns, SEMI then SEMII: for 2020 these are 5 and 6 for type 1,
        // 7 and 8 for type 2, 9 and 10 for types 3 and 4 together.
        const int column = type == 1 || type == 2 ? 10 * y + 2 * type + 3 : 10 * y + 9;
        if (type < 1 || type > 4)
            break;
        for (int n = 1; n <= SumsOf(sheet).rows; ++n) {
            // The last field asks for adding, since types 3 and 4 come as two rows for the same
            // cells.
            cells << Annex2Value{n + offset, column, value(QStringLiteral("SEMI"), n, 1), type > 2};
            cells << Annex2Value{n + offset, column + 1, value(QStringLiteral("SEMII"), n, 1), type > 2};
        }
        break;
    }
    case 18:
        for (int n = 1; n <= 11; ++n) {
            all(n + 5, 2 * y + 3, value(QStringLiteral("S"), n, 100));
            all(n + 5, 2 * y + 4, value(QStringLiteral("C"), n, 1000));
        }
        break;
    case 19: {
        const QStringList families = SumsOf(19).prefixes;
        // The order of the families in SumsOf fixes the columns, 3 to 10 for 2020. It also fixes
        // the divisor: families ending in S stand at even places and are divided by 100, those
        // ending in C at odd places and by 1000. A family put elsewhere in the list would upset
        // both.
        for (int n = 1; n <= 20; ++n)
            for (int j = 0; j < families.size(); ++j)
                all(n + 6, 10 * y + 3 + j, value(families[j], n, j % 2 == 0 ? 100 : 1000));
        break;
    }
    case 21:
        // S1 to S171 fill rows 8 to 178 and S174 follows in row 179; the other sums of the query
        // are not placed.
        for (int n = 1; n <= 171; ++n)
            all(n + 7, 3 * y + 3, value(QStringLiteral("S"), n, 10000));
        all(179, 3 * y + 3, value(QStringLiteral("S"), 174, 10000));
        break;
    case 22: case 23: case 24: case 25: {
        const qint64 divisor = sheet == 22 ? 10000 : 1000000;
        // One column out of every three is written: 3 for 2020, 6 for 2021.
        for (int n = 1; n <= SumsOf(sheet).rows; ++n)
            all(n + 7, 3 * y + 3, value(QStringLiteral("S"), n, divisor));
        break;
    }
    case 28: {
        // Pairs of chapter row and sheet row. They are listed because no formula fits: 5 and 6
        // change places, and 7 to 11 are not shown.
        const std::pair<int, int> placed[] = {{1, 8}, {2, 10}, {3, 11}, {4, 12}, {5, 14}, {6, 13}, {12, 15}};
        for (const auto &[n, row] : placed)
            all(row, 3 * y + 3, value(QStringLiteral("S"), n, 10000));
        break;
    }
    default:
        break;
    }
    return cells;
}

// Takes the locality with the most households over the five years together. On a tie the earlier
// one stays, which in the caller's list is the first by name. The first entry is taken even with a
// total of 0, so -1 means an empty list.
int SeatVillage(const QList<LocalityCounts> &localities)
{
    int seat = -1;
    qint64 best = 0;
    for (int i = 0; i < localities.size(); ++i) {
        qint64 total = 0;
        for (qint64 c : localities[i].counts)
            total += c;
        if (seat < 0 || total > best) {
            seat = i;
            best = total;
        }
    }
    return seat;
}

QString CreeazaAnexa2(const reg::RegisterContext &context, TExportXLSModel &filler, const Annex2Run &run)
{
    ReportTemplate workbook(context, filler, QStringLiteral("ANEXA2"), QStringLiteral("Anx2"));
    if (filler.Progress)
        filler.Progress();
    filler.ReplaceMarker(QStringLiteral("#JUDET"), run.county);
    filler.ReplaceMarker(QStringLiteral("[LOCALIT]"), run.commune);

    // Only platform::Error is held back; any other exception leaves at once, before the workbook
    // is finished. Opening the database also lies within the try, so its failure still yields a
    // workbook.
    std::optional<platform::Error> failure;
    {
        // The inner block ends the progress display before the file is asked for.
        ReportProgress progress(QStringLiteral("Creez Anexa 2..."), 100);
        try {
            FillWorkbook(context, filler, context.Database(QStringLiteral("Anexa 2 nu poate fi facuta")), run.commune,
                         progress);
        } catch (const platform::Error &e) {
            failure = e;
        }
    }
    // Filling leaves a later sheet selected.
    filler.SelectTemplateSheet(1);
    QString report = workbook.Finish(false);
    if (filler.Progress)
        filler.Progress();
    const QString chosen = run.chooseFile ? run.chooseFile(report) : QString();
    // The report stays where it was written when nothing is chosen, when the chosen file is the
    // report itself, or when replacing an existing file is not confirmed. The paths are compared
    // in absolute form because the step below deletes the chosen file, which would otherwise be
    // the report.
    if (!chosen.isEmpty() && QFileInfo(chosen).absoluteFilePath() != QFileInfo(report).absoluteFilePath()
        && (!QFileInfo::exists(chosen) || (run.confirmReplace && run.confirmReplace(chosen)))) {
        // QFile::rename does not overwrite, so an existing file has to be removed first.
        if ((QFileInfo::exists(chosen) && !QFile::remove(chosen)) || !QFile::rename(report, chosen)) {
            // The report is still under its first name, so it is opened there before the error is
            // raised.
            filler.OpenLastReport();
            throw platform::Error(QStringLiteral("Anexa 2 nu poate fi mutata in %1! A ramas in %2.")
                                      .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(report)));
        }
        report = chosen;
        // The filler must learn the new place before OpenLastReport; callers also read it when the
        // run ends in an error.
        filler.LastReport = chosen;
    }
    filler.OpenLastReport();
    // Thrown last, so the user already has the partly filled workbook open when the error appears.
    if (failure)
        throw *failure;
    return report;
}

} // namespace reports
