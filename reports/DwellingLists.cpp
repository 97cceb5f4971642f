/*
 * Builds two workbooks for the year in work: one row per dwelling with its address and holder, and
 * one row per property deed and holder with its surfaces. Each run opens its report template, runs
 * the statement made by its select function and finishes the template into the report. The deed
 * slip hands its result set straight to the filler, while the dwelling list loads the buildings
 * into memory, filters them and writes the cells itself. PaidSelect and WritePaidRows share the
 * column order of the selection, since the writer reads fields by position.
 */
#include "reports/DwellingLists.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "reports/ReportGround.h"

#include <cmath>

namespace reports {

namespace {

sql::Database &Db(const reg::RegisterContext &context)
{
    return context.Database(QStringLiteral("Lista nu poate fi facuta"));
}

} // namespace

bool IsDwellingType(const QString &type)
{
    // The length test comes first because at(4) needs five characters. Case counts: a fifth
    // character "c" passes, "C" or "i" does not.
    return type.size() >= 5 && type.at(4) >= u'a' && type.at(4) <= u'h';
}

OwnerName SplitOwnerName(const QString &name)
{
    QString text = name.trimmed();
    const int dot = text.indexOf(u'.');
    // Only the first dot is treated. In "Popescu I. Ion" it stands at 9, so three characters go
    // from 8 on, "Popescu Ion" is left and the result is "Popescu" and "ION". With the dot in
    // first place there is no initial, so two characters go.
    if (dot >= 0)
        text.remove(std::max(0, dot - 1), dot > 0 ? 3 : 2);
    const int blank = text.indexOf(u' ');
    if (blank < 0)
        return {text.toUpper(), QString()};
    return {text.left(blank), text.mid(blank + 1).trimmed().toUpper()};
}

// The year's column set fills %1 wherever it stands, then the second arg call fills %2 to %5. The
// order is fixed by WritePaidRows: fields 0 to 12 are the building and the holders, 13 to 36 four
// address groups of six, 37 the locality and 38 the register type. A column added or moved here
// shifts the indexes there.
Statement PaidSelect(const reg::RegisterContext &context)
{
    const int k = YearColumnSet(context);
    QStringList groups;
    for (int g = 1; g <= 4; ++g)
        groups << QStringLiteral("I.STRADA%1, I.NR%1, I.BLOC%1, I.SCARA%1, I.ETAJ%1, I.APART%1").arg(g);
    // The dwelling test of the fifth character runs on the rows read, not in the statement: the
    // engine's comparison of letters need not tell their case.
    return {QStringLiteral("SELECT A.SUPRAF%1 AS S, A.TIP%1 AS T, I.NUME1, I.CNP1, I.NUME3, I.NUME4, I.CUIR, I.JUD2, I.LOC2, I.JUD3, "
                           "I.LOC3, I.JUD4, I.LOC4, %2, V.LOCALIT, V.TIPRA FROM %3 A JOIN %4 I ON A.IDID = I.IDID "
                           "JOIN %5 V ON I.IDVOL = V.IDVOL WHERE A.SUPRAF%1 > 0 ORDER BY V.TIPRA, V.LOCALIT")
                .arg(k)
                .arg(groups.join(QStringLiteral(", ")), RegisterTable(context, "Cap11"), RegisterTable(context, "Identificare"),
                     RegisterTable(context, "Volume")),
            {}};
}

// The type is trimmed before the test, so its fifth character is counted from the first one that
// is not blank. The order of the rows is kept.
QList<QVariantList> PaidDwellings(const QList<QVariantList> &buildings)
{
    QList<QVariantList> dwellings;
    for (const QVariantList &row : buildings)
        if (IsDwellingType(row.value(1).toString().trimmed()))
            dwellings.append(row);
    return dwellings;
}

void WritePaidRows(TExportXLSModel &filler, const PaidSetup &setup, const QList<QVariantList> &dwellings,
                   const std::function<void()> &step)
{
    // One copy of the template row per dwelling, made at once: the template row stays below.
    if (!dwellings.isEmpty())
        filler.XCell.insertRowCopies(2, 2, 2, int(dwellings.size()));
    const int address = 13; // the first street column of the selection
    auto field = [](const QVariantList &row, int n) { return row.at(n).toString().trimmed(); };
    // Groups count from 1 and parts from 0: BLOC3 is group 3, part 2, so field 13 + 2 * 6 + 2 =
    // 27.
    auto group = [&](const QVariantList &row, int g, int n) { return field(row, address + (g - 1) * 6 + n); };
    int n = 0;
    for (const QVariantList &row : dwellings) {
        ++n;
        if (step)
            step();
        const int r = n + 1;
        const int t = row.at(address + 25).toInt();
        // The dwelling's address is read from group 1 for types 1 and 2 and from group 3 for types
        // 3 and 4. The holder's address, from column 26 on, uses the group numbered as the type
        // itself.
        const int g = t > 2 ? 3 : 1;
        auto put = [&](int column, const QString &text) { filler.XCell.setValue(r, column, text); };
        filler.XCell.setValue(r, 1, n);
        put(2, field(row, 1).left(1));
        put(3, QStringLiteral("FARA RISC SEISMIC"));
        put(4, QString(setup.rural ? QStringLiteral("RURAL ") : QStringLiteral("URBAN "))
                   + (group(row, g, 2).isEmpty() ? QStringLiteral("CASA") : QStringLiteral("BLOC")));
        put(5, setup.county);
        put(6, setup.commune);
        const QString locality = field(row, address + 24);
        put(7, locality);
        put(8, QStringLiteral("STRADA"));
        for (int c = 0; c < 6; ++c)
            put(9 + c, group(row, g, c));
        // nearbyint follows the current rounding mode, by default halves to the even neighbour:
        // 62.5 is written as 62, 63.5 as 64.
        filler.XCell.setValue(r, 15, std::nearbyint(row.at(0).toDouble()));
        put(17, t > 2 ? QStringLiteral("PERSOANA JURIDICA") : QStringLiteral("PERSOANA FIZICA"));
        if (t <= 2) {
            const OwnerName owner = SplitOwnerName(field(row, 2));
            put(18, owner.surname);
            put(19, owner.firstNames);
            put(20, field(row, 3));
        } else {
            put(18, field(row, t == 3 ? 4 : 5));
            put(20, field(row, 6)); // the fiscal code
        }
        if (t == 1) {
            put(22, setup.county);
            put(23, setup.commune);
        } else {
            // Type 2 reads fields 7 and 8, type 3 fields 9 and 10, type 4 fields 11 and 12. Type 1
            // has no such pair in the selection, hence the setup's values above.
            const int place = 7 + (t - 2) * 2; // JUD<t>, LOC<t>
            put(22, field(row, place));
            put(23, field(row, place + 1));
        }
        if (t == 1 || t == 3)
            put(24, locality);
        if (!group(row, t, 0).isEmpty())
            put(25, QStringLiteral("STRADA"));
        for (int c = 0; c < 6; ++c)
            put(26 + c, group(row, t, c));
        if (filler.Progress)
            filler.Progress();
    }
}

QString PaidList(const reg::RegisterContext &context, TExportXLSModel &filler, const PaidSetup &setup,
                 const std::function<void()> &beforeSave, bool open)
{
    sql::Database &db = Db(context);
    const Statement select = PaidSelect(context);
    ReportTemplate model(context, filler, QStringLiteral("PAID"), QStringLiteral("PaidT"));
    filler.SelectTemplateSheet(1);
    QList<QVariantList> buildings;
    {
        // The inner block ends the result set's life before the sheet is written.
        sql::Dataset rows = db.select(select.text, select.params);
        for (rows.first(); !rows.eof(); rows.next())
            buildings.append(RowValues(rows));
    }
    const QList<QVariantList> dwellings = PaidDwellings(buildings);
    buildings.clear();
    ReportProgress progress(QStringLiteral("Generez raport PAID ..."), int(dwellings.size()));
    WritePaidRows(filler, setup, dwellings, [&progress] { progress.Step(); });
    progress.Finish();
    if (beforeSave)
        beforeSave();
    return model.Finish(open);
}

// The bare numbers in GROUP BY and ORDER BY are positions in the select list: 7 is the holder's
// name, 8 the locality, 9 the register type. Dividing by 10000.0 keeps the fraction, so 12500
// gives 1.25. COALESCE is needed in HAVING because a sum of nulls alone is null, and null + 5000
// would drop the deed.
Statement TitleDeedSelect(const reg::RegisterContext &context)
{
    // One pass for every register type, the holder's name by its type: the groups of the types
    // differ by TIPRA, so they are the rows the union of one pass per type gives.
    return {QStringLiteral("SELECT A.ACT, A.NRACT, A.DATAELIB, SUM(A.SUPIN) / 10000.0 AS SUPIN, SUM(A.SUPEX) / 10000.0 AS SUPEX, "
                           "B.POZ, CASE C.TIPRA WHEN 3 THEN B.NUME3 WHEN 4 THEN B.NUME4 ELSE B.NUME1 END AS NUME, C.LOCALIT, C.TIPRA, "
                           "C.VOLUM FROM %1 A JOIN %2 B ON A.IDID = B.IDID JOIN %3 C ON B.IDVOL = C.IDVOL "
                           "WHERE A.ANUL = ? AND C.TIPRA IN (1, 2, 3, 4) "
                           "GROUP BY A.ACT, A.NRACT, A.DATAELIB, B.POZ, 7, C.LOCALIT, C.TIPRA, C.VOLUM "
                           // A deed lying wholly outside the built-up area is listed too.
                           "HAVING COALESCE(SUM(A.SUPIN), 0) + COALESCE(SUM(A.SUPEX), 0) > 0 ORDER BY 9, 8, 7, 1, 2")
                .arg(RegisterTable(context, "Cap2B"), RegisterTable(context, "Identificare"), RegisterTable(context, "Volume")),
            {context.YearInWork}};
}

QString TitleDeedSlip(const reg::RegisterContext &context, TExportXLSModel &filler, bool open)
{
    sql::Database &db = Db(context);
    ReportTemplate model(context, filler, QStringLiteral("BORDTIT"), QStringLiteral("BordTit"));
    ReportProgress progress(QStringLiteral("Prelucrez..."), 2);
    progress.Step();
    const Statement select = TitleDeedSelect(context);
    sql::Dataset rows = db.select(select.text, select.params);
    progress.Step();
    // The filler reads from the open result set, so it is closed only after this call.
    filler.FillFromDataset(rows);
    rows.close();
    progress.Finish();
    return model.Finish(open);
}

} // namespace reports
