/*
 * Builds three workbooks about owners: their land, their buildings, and both cumulated. Most of
 * the work is SQL text: small functions give the expressions for name, code and address by
 * register type, and the statements are put together from them with their parameters in the order
 * of the question marks. The land report reads the register directly, while the other two collect
 * rows in work tables first. The cumulated report adds the building rows to the land table and
 * then groups by position and address. All three end in Filled, which writes the heading and the
 * rows and finishes the workbook.
 */
#include "reports/OwnerReports.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

namespace reports {

namespace {

// The land columns in the order declared, with the chapter-2a row each takes.
struct LandColumn {
    // Number in the names of the report's columns: 5 stands for INTRA5 and EXTRA5.
    int column;
    // Number in the names of the Cap2A fields the value is read from.
    int row;
};
// Most pairs are equal, but column 5 reads row 4 and column 8 reads row 7. The order counts too:
// the table definition, the select and the insert's column list all walk this array, so they stay
// in step.
constexpr LandColumn LandColumns[] = {{1, 1}, {2, 2}, {3, 3}, {5, 4}, {8, 7}, {9, 9}, {11, 11}, {12, 12},
                                      {13, 13}, {14, 14}, {16, 16}, {15, 15}};

// Any value other than 1 and 2 selects all four types, so the result is never empty and the IN
// list built from it is valid.
QList<int> TypesOf(int personType)
{
    if (personType == 1)
        return {1, 2};
    if (personType == 2)
        return {3, 4};
    return {1, 2, 3, 4};
}

// "str.<street> nr.<number> bl. sc. et. ap." of an address group, with "loc.<locality> " before
// it when asked.
QString AddressOf(const QString &group, const QString &locality = {})
{
    // COALESCE is needed around each part, since in SQL a single null would make the whole
    // concatenation null.
    QString text = locality.isEmpty() ? QString() : QStringLiteral("'loc.' || COALESCE(I.%1, '') || ' ' || ").arg(locality);
    const char *const parts[][2] = {{"str.", "STRADA"}, {" nr.", "NR"}, {" bl.", "BLOC"}, {" sc.", "SCARA"}, {" et.", "ETAJ"}, {" ap.", "APART"}};
    QStringList pieces;
    // The group is the digit at the end of the column names: group "1" reads STRADA1, NR1 and so
    // on. With all parts blank the labels remain, "str. nr. bl. sc. et. ap.", and LandRows looks
    // for exactly that text.
    for (const auto &[label, column] : parts)
        pieces << QStringLiteral("'%1' || COALESCE(I.%2%3, '')").arg(QString::fromLatin1(label), QString::fromLatin1(column), group);
    return text + pieces.join(QStringLiteral(" || "));
}

QString NameOfType()
{
    return QStringLiteral("CASE WHEN V.TIPRA IN (1, 2) THEN I.NUME1 WHEN V.TIPRA = 3 THEN I.NUME3 ELSE I.NUME4 END");
}

QString CodeOfType()
{
    return QStringLiteral("CASE WHEN V.TIPRA IN (1, 2) THEN I.CNP1 ELSE I.CUIR END");
}

// The positions of the type taken: not cancelled, of the chosen locality.
Statement Positions(const reg::RegisterContext &context, const OwnerChoice &choice, int type)
{
    // The condition is appended to a longer statement, so its question marks and parameters must
    // keep the same order: type first, then the locality if one is chosen.
    Statement s{QStringLiteral("V.TIPRA = ? AND COALESCE(I.ANULAT, '') <> 'DA'"), {type}};
    if (!choice.locality.isEmpty()) {
        s.text += QStringLiteral(" AND V.LOCALIT = ?");
        s.params << choice.locality;
    }
    Q_UNUSED(context);
    return s;
}

// The last steps common to the reports. The dataset is closed as soon as it has been written out,
// before the workbook is finished.
QString Filled(ReportTemplate &model, TExportXLSModel &filler, const OwnerChoice &choice, sql::Dataset &rows, bool open)
{
    filler.ReplaceMarker(QStringLiteral("[Loc]"), OwnerHeading(choice));
    filler.FillFromDataset(rows);
    rows.close();
    return model.Finish(open);
}

} // namespace

QString OwnerHeading(const OwnerChoice &choice)
{
    // With a locality the heading reads "<locality>, Tip pers.: <text>"; without one the locality
    // and the comma are left out.
    const QString type = QStringLiteral("Tip pers.: ") + choice.personText;
    return choice.locality.isEmpty() ? type : choice.locality + QStringLiteral(", ") + type;
}

QString LandTableColumns(bool withBuildings)
{
    QString columns = QStringLiteral("IDID DECIMAL(10,0), VOLUM DECIMAL(6,0), POZ DECIMAL(6,0), TIPRA DECIMAL(6,0), ADRESA CHAR(200), "
                                     "DOMICILIUL CHAR(200), LOCALIT CHAR(40), ROL CHAR(9), NUMEP CHAR(68), CNP CHAR(13)");
    // Four decimals of a hectare are exactly one square metre, so dividing the register's areas by
    // 10000 loses nothing here.
    for (const LandColumn &c : LandColumns)
        for (const char *place : {"INTRA", "EXTRA"})
            columns += QStringLiteral(", %1%2 DECIMAL(12,4)").arg(QString::fromLatin1(place)).arg(c.column);
    // Needed only by the cumulated report. LandTable's insert doesn't name these columns, so they
    // start without values.
    if (withBuildings)
        columns += QStringLiteral(", LOCBSUP DECIMAL(9,2), LOCBAN DECIMAL(6,0), LOCLSUP DECIMAL(9,2), LOCLAN DECIMAL(6,0), "
                                  "ANXBSUP DECIMAL(9,2), ANXBAN DECIMAL(6,0), ANXLSUP DECIMAL(9,2), ANXLAN DECIMAL(6,0), "
                                  "ZONA CHAR(1), TIP CHAR(6)");
    return columns;
}

namespace {

// The first ten columns of LandRows in the order it selects them; a change in one place has to be
// made in the other.
const QString kLandNames = QStringLiteral("IDID, VOLUM, POZ, TIPRA, ADRESA, DOMICILIUL, LOCALIT, ROL, NUMEP, CNP");

} // namespace

// Gives one select for all the chosen types, used both for reading directly and as the source of
// an insert.
Statement LandRows(const reg::RegisterContext &context, const OwnerChoice &choice)
{
    // Areas become hectares, and a null counts as 0. For column 1, a type 2 position with 5000 in
    // row 1 and 300 in row 9 gives 5300 / 10000 = 0.53, while type 1 gives 0.5.
    QStringList areaValues;
    for (const LandColumn &c : LandColumns)
        for (const char *place : {"INTRA", "EXTRA"}) {
            const QString value = QStringLiteral("COALESCE(T.%1%2, 0)").arg(QString::fromLatin1(place)).arg(c.row);
            // Types 2 to 4 keep their family gardens with the arable land.
            areaValues << (c.column == 1 ? QStringLiteral("(%1 + CASE WHEN V.TIPRA = 1 THEN 0 ELSE COALESCE(T.%2%3, 0) END) / 10000.0")
                                               .arg(value, QString::fromLatin1(place))
                                               .arg(9)
                                         : value + QStringLiteral(" / 10000.0"))
                              + QStringLiteral(" AS %1%2").arg(QString::fromLatin1(place)).arg(c.column);
        }
    // The address group follows the type: 1 for types 1 and 2, 3 for type 3 and 4 for type 4.
    const QString address = QStringLiteral("CASE WHEN V.TIPRA IN (1, 2) THEN %1 WHEN V.TIPRA = 3 THEN %2 ELSE %3 END")
                                .arg(AddressOf(QStringLiteral("1")), AddressOf(QStringLiteral("3")), AddressOf(QStringLiteral("4")));
    // Only types 2 and 4 have a domicile apart from the address, in groups 2 and 3; for the others
    // it is null.
    const QString domicile = QStringLiteral("CASE WHEN V.TIPRA = 2 THEN %1 WHEN V.TIPRA = 4 THEN %2 ELSE NULL END")
                                 .arg(AddressOf(QStringLiteral("2"), QStringLiteral("LOC2")),
                                      AddressOf(QStringLiteral("3"), QStringLiteral("LOC3")));
    // One pass over the types chosen; an address whose every part is blank is no address.
    const QList<int> types = TypesOf(choice.personType);
    QStringList marks;
    // In the order of the question marks: the two blank address texts that NULLIF turns into null,
    // the year, then the types and the locality. The blank texts must match what AddressOf builds,
    // down to the spaces, or empty addresses would show their bare labels.
    QVariantList params{QStringLiteral("str. nr. bl. sc. et. ap."), QStringLiteral("loc. str. nr. bl. sc. et. ap."),
                        context.YearInWork};
    for (int type : types) {
        marks << QStringLiteral("?");
        params << type;
    }
    // The first arg call fills markers 1 to 8 and leaves %9 for the list of question marks in the
    // second.
    QString text = QStringLiteral("SELECT I.IDID AS IDID, V.VOLUM AS VOLUM, I.POZ AS POZ, V.TIPRA AS TIPRA, NULLIF(%1, ?) AS ADRESA, "
                                  "NULLIF(%2, ?) AS DOMICILIUL, V.LOCALIT AS LOCALIT, I.ROL AS ROL, %3 AS NUMEP, %4 AS CNP, %5 "
                                  "FROM %6 I JOIN %7 V ON I.IDVOL = V.IDVOL JOIN %8 T ON T.IDID = I.IDID "
                                  "WHERE T.ANUL = ? AND V.TIPRA IN (%9) AND COALESCE(I.ANULAT, '') <> 'DA'")
                       .arg(address, domicile, NameOfType(), CodeOfType(), areaValues.join(QStringLiteral(", ")),
                            RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), RegisterTable(context, "Cap2A"))
                       .arg(marks.join(QStringLiteral(", ")));
    if (!choice.locality.isEmpty()) {
        text += QStringLiteral(" AND V.LOCALIT = ?");
        params << choice.locality;
    }
    return {text, params};
}

Statement LandReportSelect(const reg::RegisterContext &context, const OwnerChoice &choice)
{
    const Statement rows = LandRows(context, choice);
    // The select is wrapped so that the sort uses the result's own column names; the parameters
    // are unchanged, as the wrapper adds none.
    return {QStringLiteral("SELECT * FROM (%1) ORDER BY LOCALIT, TIPRA, VOLUM, POZ").arg(rows.text), rows.params};
}

std::unique_ptr<WorkTable> LandTable(const reg::RegisterContext &context, const OwnerChoice &choice, bool withBuildings)
{
    sql::Database &db = context.Database(QStringLiteral("Raportul nu poate fi facut"));
    ReportProgress progress(QStringLiteral("Creez Raportul..."), 3);
    auto table = std::make_unique<WorkTable>(context, QStringLiteral("CCT"), QStringLiteral(".dbf"), LandTableColumns(withBuildings));
    // The insert matches columns by position, so this list repeats the nested loops of LandRows.
    // It is also what allows the wider table with the building columns to be filled by the same
    // select.
    QStringList names{kLandNames};
    for (const LandColumn &c : LandColumns)
        for (const char *place : {"INTRA", "EXTRA"})
            names << QString::fromLatin1(place) + QString::number(c.column);
    const Statement rows = LandRows(context, choice);
    db.execute(QStringLiteral("INSERT INTO %1 (%2) %3").arg(table->Name(), names.join(QStringLiteral(", ")), rows.text), rows.params);
    progress.Step();
    return table;
}

// Makes two inserts for each type: one for buildings whose type sorts before 'C', one for the
// rest. Each row fills one pair of surface columns and sets the other to 0.
std::unique_ptr<WorkTable> BuildingsTable(const reg::RegisterContext &context, const OwnerChoice &choice)
{
    sql::Database &db = context.Database(QStringLiteral("Raportul nu poate fi facut"));
    // Cap11 holds several sets of the columns SUPRAF, ANULT and TIP; k is the number of the set
    // for this context.
    const int k = YearColumnSet(context);
    ReportProgress progress(QStringLiteral("Creez Raportul..."), 4);
    auto table = std::make_unique<WorkTable>(context, QStringLiteral("CCC"), QStringLiteral(".dbf"),
        QStringLiteral("IDID DECIMAL(10,0), VOLUM DECIMAL(6,0), POZ DECIMAL(6,0), TIPRA DECIMAL(6,0), ROL CHAR(9), NUMEP CHAR(68), "
                       "CNP CHAR(13), LOCALIT CHAR(40), ADRESA CHAR(120), ZONA CHAR(1), TIP CHAR(6), SUPRAFC DECIMAL(9,2), "
                       "ANULTC DECIMAL(6,0), SUPRAFA DECIMAL(9,2), ANULTA DECIMAL(6,0)"));
    for (int type : TypesOf(choice.personType)) {
        const Statement positions = Positions(context, choice, type);
        for (const bool annexes : {false, true}) {
            const QString surfaces = annexes ? QStringLiteral("0, 0, C.SUPRAF%1, C.ANULT%1").arg(k)
                                             : QStringLiteral("C.SUPRAF%1, C.ANULT%1, 0, 0").arg(k);
            // There is no column list, so the select must follow the table definition above
            // exactly. A building with a null type meets neither comparison and is left out.
            db.execute(QStringLiteral("INSERT INTO %1 SELECT I.IDID, V.VOLUM, I.POZ, V.TIPRA, I.ROL, %2, %3, V.LOCALIT, C.ADRESA, C.ZONA, "
                                      "C.TIP%4, %5 FROM %6 C JOIN %7 I ON C.IDID = I.IDID JOIN %8 V ON I.IDVOL = V.IDVOL "
                                      "WHERE C.TIP%4 %9 'C' AND %10")
                           .arg(table->Name(), NameOfType(), CodeOfType())
                           .arg(k)
                           .arg(surfaces, RegisterTable(context, "Cap11"), RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"),
                                annexes ? QStringLiteral(">=") : QStringLiteral("<"), positions.text),
                       positions.params);
        }
        if (type % 2 == 0 || type == 3)
            progress.Step();
    }
    return table;
}

QString LandReport(const reg::RegisterContext &context, TExportXLSModel &filler, const OwnerChoice &choice, bool open)
{
    sql::Database &db = context.Database(QStringLiteral("Raportul nu poate fi facut"));
    // Read as made: no work table between the register and the workbook.
    ReportProgress progress(QStringLiteral("Creez Raportul..."), 3);
    // The sort is part of the statement, so the rows can go to the workbook as they are read.
    const Statement select = LandReportSelect(context, choice);
    sql::Dataset rows = db.select(select.text, select.params);
    progress.Step();
    progress.Finish();
    ReportTemplate model(context, filler, QStringLiteral("CCT"), QStringLiteral("CCT"));
    return Filled(model, filler, choice, rows, open);
}

QString BuildingsReport(const reg::RegisterContext &context, TExportXLSModel &filler, const OwnerChoice &choice, bool open)
{
    // Declared before the dataset that reads from it, so it is destroyed after it.
    std::unique_ptr<WorkTable> buildings = BuildingsTable(context, choice);
    ReportTemplate model(context, filler, QStringLiteral("CCC"), QStringLiteral("CCC"));
    sql::Dataset rows =
        buildings->Db().select(QStringLiteral("SELECT * FROM %1 ORDER BY LOCALIT, TIPRA, VOLUM, POZ, TIP").arg(buildings->Name()));
    return Filled(model, filler, choice, rows, open);
}

QString CumulatedReport(const reg::RegisterContext &context, TExportXLSModel &filler, const OwnerChoice &choice, bool open)
{
    std::unique_ptr<WorkTable> land = LandTable(context, choice, true);
    sql::Database &db = land->Db();
    {
        // Lives only in this block: once its rows are copied into the land table it is no longer
        // needed.
        std::unique_ptr<WorkTable> buildings = BuildingsTable(context, choice);
        // Pastures and hayfields go together in the register of owners.
        db.execute(QStringLiteral("UPDATE %1 SET INTRA2 = INTRA2 + INTRA3, EXTRA2 = EXTRA2 + EXTRA3, LOCBSUP = 0, LOCBAN = 0, "
                                  "LOCLSUP = 0, LOCLAN = 0, ANXBSUP = 0, ANXBAN = 0, ANXLSUP = 0, ANXLAN = 0")
                       .arg(land->Name()));
        // The names of all area columns, two in each entry. The insert below therefore needs twice
        // as many zeros as there are entries: 12 entries, 24 zeros.
        QStringList zeros;
        for (const LandColumn &c : LandColumns)
            zeros << QStringLiteral("INTRA%1, EXTRA%1").arg(c.column);
        // The two letters choose the columns, together with the split made in BuildingsTable: a
        // type starting with "A." fills the LOCB columns, "C." the ANXB ones, "B." the LOCL ones
        // and "D." the ANXL ones. A type with another beginning gets 0 in all eight.
        const QString durable = QStringLiteral("SUBSTR(TIP, 1, 2) IN ('A.', 'C.')");
        const QString wood = QStringLiteral("SUBSTR(TIP, 1, 2) IN ('B.', 'D.')");
        const auto when = [](const QString &test, const char *column) {
            return QStringLiteral("CASE WHEN %1 THEN COALESCE(%2, 0) ELSE 0 END").arg(test, QString::fromLatin1(column));
        };
        // Building rows carry zero areas, so the sums below count the land once, however many
        // buildings a position has. The first arg call fills nine markers and the second the
        // remaining three.
        db.execute(QStringLiteral("INSERT INTO %1 (IDID, VOLUM, POZ, TIPRA, ROL, NUMEP, CNP, LOCALIT, ADRESA, ZONA, TIP, %2, "
                                  "LOCBSUP, LOCBAN, ANXBSUP, ANXBAN, LOCLSUP, LOCLAN, ANXLSUP, ANXLAN) "
                                  "SELECT IDID, VOLUM, POZ, TIPRA, ROL, NUMEP, CNP, LOCALIT, ADRESA, ZONA, TIP, %3, "
                                  "%4, %5, %6, %7, %8, %9, %10, %11 FROM %12")
                       .arg(land->Name(), zeros.join(QStringLiteral(", ")), QStringList(zeros.size() * 2, QStringLiteral("0")).join(QStringLiteral(", ")),
                            when(durable, "SUPRAFC"), when(durable, "ANULTC"), when(durable, "SUPRAFA"), when(durable, "ANULTA"),
                            when(wood, "SUPRAFC"), when(wood, "ANULTC"))
                       .arg(when(wood, "SUPRAFA"), when(wood, "ANULTA"), buildings->Name()));
    }
    QStringList sums;
    for (const char *column : {"INTRA1", "EXTRA1", "INTRA2", "EXTRA2", "INTRA5", "EXTRA5", "INTRA8", "EXTRA8", "INTRA9", "INTRA11",
                               "EXTRA11", "EXTRA14", "INTRA13", "EXTRA13", "INTRA15", "EXTRA15", "INTRA16", "EXTRA16",
                               "LOCBSUP", "LOCLSUP", "ANXBSUP", "ANXLSUP"})
        sums << QStringLiteral("SUM(%1) AS %1").arg(QString::fromLatin1(column));
    // These are not quantities to add up: for several buildings in a group the highest value is
    // shown. MAX skips nulls, so the land row, which has no zone or type, doesn't hide those of a
    // building.
    for (const char *column : {"LOCBAN", "LOCLAN", "ANXBAN", "ANXLAN", "ZONA", "TIP"})
        sums << QStringLiteral("MAX(%1) AS %1").arg(QString::fromLatin1(column));
    ReportTemplate model(context, filler, QStringLiteral("CCTC"), QStringLiteral("CCC"));
    filler.ReplaceMarker(QStringLiteral("[ANUL]"), QString::number(context.YearInWork));
    // The address is part of the group: a building with the same address text as the land joins
    // its line, and one with another address gets a line of its own.
    const QString group = QStringLiteral("VOLUM, POZ, TIPRA, ROL, NUMEP, CNP, LOCALIT, ADRESA");
    // DOMICILIUL stays out of the group because building rows have none; grouping by it would
    // split them from the land, and MAX picks the value that exists. INTRA14 goes back to square
    // metres: 0.0250 is shown as 250.
    sql::Dataset rows = db.select(QStringLiteral("SELECT %1, MAX(DOMICILIUL) AS DOMICILIUL, %2, SUM(INTRA14) * 10000 AS INTRA14 FROM %3 "
                                                 "GROUP BY %1 ORDER BY LOCALIT, TIPRA, VOLUM, POZ, ADRESA")
                                      .arg(group, sums.join(QStringLiteral(", ")), land->Name()));
    return Filled(model, filler, choice, rows, open);
}

} // namespace reports
