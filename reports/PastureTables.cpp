/*
 * Builds four spreadsheet tables on pasture and hayfield parcels from SELECT texts composed here
 * with bound parameters. A run opens its report template, replaces header markers where it has
 * them, lets the filler lay out the rows of its statement and ends with the model's Finish.
 * ChoiceConditions is the filter shared by the heads and the entities, so its text and its
 * parameters have to travel together. Two runs take a longer path: the entities write text lists
 * beside totals already on the sheet, and the addresses pass through a work table. Nothing is
 * remembered here between runs.
 */
#include "reports/PastureTables.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/Texts.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "reports/ReportGround.h"

#include <QDate>

namespace reports {

namespace {

sql::Database &Db(const reg::RegisterContext &context)
{
    return context.Database(QStringLiteral("Tabelul nu poate fi facut"));
}

QString Filled(ReportTemplate &model, TExportXLSModel &filler, sql::Database &db, const Statement &select, bool open)
{
    return FillAndFinish(model, filler, db, select.text, select.params, open);
}

// The conditions of the pasture selection on the parcels A and the volumes D, in their order.
Statement ChoiceConditions(const PastureChoice &choice)
{
    // The text starts with AND, so it can only follow an existing condition. It carries one
    // placeholder when a locality is set and none otherwise, since category and placing are
    // written as constants. A caller that pastes the text twice must bind the parameters twice as
    // well.
    Statement where;
    if (!choice.locality.isEmpty()) {
        where.text += QStringLiteral(" AND D.LOCALIT = ?");
        where.params << choice.locality;
    }
    where.text += choice.category == 1 ? QStringLiteral(" AND A.CATEG = 2")
                  : choice.category == 2 ? QStringLiteral(" AND A.CATEG = 3")
                                         : QStringLiteral(" AND A.CATEG IN (2, 3)");
    // A parcel with surface both inside and outside passes either test. A NULL surface passes
    // neither, because a comparison with NULL is not true.
    if (choice.placing == 1)
        where.text += QStringLiteral(" AND A.SUPIN > 0");
    else if (choice.placing == 2)
        where.text += QStringLiteral(" AND A.SUPEX > 0");
    return where;
}

// The header markers of both Format 2 tables.
void ReplaceChoiceMarkers(TExportXLSModel &filler, const PastureHeading &heading, const PastureChoice &choice)
{
    filler.ReplaceMarker(QStringLiteral("[CATEG]"), choice.categoryText.toUpper());
    // With no placing chosen the marker becomes a blank instead of the text shown for that choice.
    filler.ReplaceMarker(QStringLiteral("[INCADRARE]"), choice.placing == 0 ? QStringLiteral(" ") : choice.placingText.toUpper());
    // Without a chosen locality the commune stands in, spelled as it was passed; a chosen locality
    // is put in capitals.
    filler.ReplaceMarker(QStringLiteral("[LOCALIT]"), QStringLiteral("LOCALITATII ")
                                                         + (choice.locality.isEmpty() ? heading.commune : choice.locality.toUpper()));
}

// Each part has its own COALESCE because a number plus NULL is NULL in SQL: SUPIN 1200 with SUPEX
// NULL gives 1200. The alias is pasted in as SQL text and must be the one the caller's FROM gives
// to Cap2B, which is C for the holders and A for the heads and the entities.
QString Surface(const char *alias)
{
    return QStringLiteral("(COALESCE(%1.SUPIN, 0) + COALESCE(%1.SUPEX, 0))").arg(QLatin1String(alias));
}

} // namespace

QString PastureAddress(const QString &county, const QString &locality, const QString &street, const QString &number,
                       const QString &block, const QString &staircase, const QString &flat)
{
    // The table points at the arguments rather than copying them, so it is good only within this
    // call. Its order is the order of the address.
    const std::pair<const char *, const QString *> parts[] = {
        {"jud. ", &county}, {"loc. ", &locality}, {"str. ", &street}, {"nr.", &number},
        {"bl.", &block},    {"sc.", &staircase},  {"ap.", &flat},
    };
    QStringList address;
    // A value of blanks counts as empty and takes its prefix with it. Locality "Valea", number "
    // 12 " and the rest empty give "loc. Valea nr.12".
    for (const auto &[prefix, value] : parts)
        if (!value->trimmed().isEmpty())
            address << QLatin1String(prefix) + value->trimmed();
    return address.join(u' ');
}

QString PastureDeed(const QString &act, const QString &number, const QDate &issued)
{
    QString deed = act.trimmed() + u' ' + number.trimmed();
    // The comparison is strict, so the limit day itself adds no date, and neither does a missing
    // or invalid one. Act "TP", number "45" and 3 March 1995 give "TP 45/03.03.1995".
    if (issued.isValid() && issued > QDate(1927, 5, 18))
        deed += u'/' + issued.toString(QStringLiteral("dd.MM.yyyy"));
    // Removes the blank left in front when the act is empty or behind when the number is.
    return deed.trimmed();
}

Statement PastureHoldersSelect(const reg::RegisterContext &context, const QString &locality, int personType)
{
    // Everything from FROM on is built once and pasted into both halves below, so the two can
    // differ only in category and in the columns they fill. The placeholders stand in the order
    // year, locality.
    QString where = QStringLiteral("FROM %1 A JOIN %2 B ON A.IDVOL = B.IDVOL JOIN %3 C ON C.IDID = A.IDID "
                                   "WHERE COALESCE(A.ANULAT, '') <> 'DA' AND C.ANUL = ?")
                        .arg(RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), RegisterTable(context, "Cap2B"));
    QVariantList params{context.YearInWork};
    if (!locality.isEmpty()) {
        where += QStringLiteral(" AND B.LOCALIT = ?");
        params << locality;
    }
    // Any other value of personType adds no condition and leaves all register types in.
    if (personType == 1)
        where += QStringLiteral(" AND B.TIPRA < 3");
    else if (personType == 2)
        where += QStringLiteral(" AND B.TIPRA > 2");
    // The pasture rows and the hayfield rows, each with the other group empty, read in one go
    // rather than through a work table; legal entities under their own name.
    const QString holder = QStringLiteral("A.IDID, CASE WHEN B.TIPRA > 2 THEN A.NUME3 ELSE A.NUME1 END AS NUME, B.LOCALIT");
    // SQL matches the halves by position and takes the column names from the first one, so a
    // column added to one half needs a partner at the same place in the other. UNION ALL is needed
    // because a plain UNION would merge equal rows before the sums: two parcels of 1500 with the
    // same identifiers must add up to 3000.
    const QString halves =
        QStringLiteral("SELECT %1, %2 AS SUPP, C.NRTARLA AS TARLAP, C.NRPARC AS PARCP, C.NRCAD AS NRCADP, C.BLOCF AS BLOCFP, "
                       "0 AS SUPF, '' AS TARLAF, '' AS PARCF, '' AS NRCADF, '' AS BLOCFF %3 AND C.CATEG = 2 UNION ALL "
                       "SELECT %1, 0, '', '', '', '', %2, C.NRTARLA, C.NRPARC, C.NRCAD, C.BLOCF %3 AND C.CATEG = 3")
            .arg(holder, Surface("C"), where);
    // Pasture rows carry SUPF 0, which is why ordering by SUPF within a holder puts them ahead of
    // the hayfield rows. The division comes after the sum, so 1500 and 5000 in one group show as
    // 0.65. The parameters are doubled because the shared condition occurs twice in the text.
    return {QStringLiteral("SELECT IDID, NUME, LOCALIT, SUM(SUPP) / 10000.0 AS SUPP, TARLAP, PARCP, SUM(SUPF) / 10000.0 AS SUPF, "
                           "TARLAF, PARCF, NRCADP, BLOCFP, NRCADF, BLOCFF FROM (%1) "
                           "GROUP BY IDID, NUME, LOCALIT, TARLAP, PARCP, TARLAF, PARCF, NRCADP, BLOCFP, NRCADF, BLOCFF "
                           "ORDER BY IDID, SUPF")
                .arg(halves),
            params + params};
}

QString PastureHolders(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading,
                       const QString &locality, int personType, const QString &personText, bool open)
{
    sql::Database &db = Db(context);
    ReportProgress progress(QStringLiteral("Creez tabelul..."), 2);
    const Statement select = PastureHoldersSelect(context, locality, personType);
    ReportTemplate model(context, filler, QStringLiteral("TABPAS"), QStringLiteral("TabPas"));
    filler.ReplaceMarker(QStringLiteral("[JUD]"), heading.county);
    filler.ReplaceMarker(QStringLiteral("[UAT]"), heading.commune);
    filler.ReplaceMarker(QStringLiteral("[LOCALIT]"), locality.isEmpty() ? QStringLiteral(" ") : QStringLiteral("Localitatea : ") + locality);
    // The locality and person markers become a blank when nothing was chosen, so no marker text
    // stays in the header.
    filler.ReplaceMarker(QStringLiteral("[TIPP]"), personType == 0 ? QStringLiteral(" ") : QStringLiteral("Persoane : ") + personText);
    sql::Dataset rows = db.select(select.text, select.params);
    progress.Step();
    progress.Step();
    progress.Finish();
    filler.FillFromDataset(rows);
    rows.close();
    return model.Finish(open);
}

Statement PastureHeadsSelect(const reg::RegisterContext &context, const PastureChoice &choice)
{
    // Computed once and captured by the lambda, so both halves filter on the same choice.
    const Statement conditions = ChoiceConditions(choice);
    const QString name = QStringLiteral("TRIM(COALESCE(B.NUME, '') || ' ' || COALESCE(B.INIT, '') || '. ' || COALESCE(B.PRENUME, ''))");
    // A head whose DECEDAT was never filled in (older rows) counts with the living.
    auto half = [&](const QString &owner, const QString &deceased, const QString &state) {
        // The nine values go in through one call of arg, which replaces all places at once; a
        // percent sign inside an inserted text is not taken for another place. The year is bound
        // twice in each half, first for the parcel and then for the person.
        return QStringLiteral("SELECT A.ACT, A.NRACT, A.TARLA, A.NRTARLA, A.NRPARC, %1 / 10000.0 AS SUP, %2 AS NUME, %3 AS DEFUNCT, "
                              "A.MENTIUNI FROM %4 A JOIN %5 B ON A.IDID = B.IDID JOIN %6 C ON B.IDID = C.IDID "
                              "JOIN %7 D ON C.IDVOL = D.IDVOL WHERE A.ANUL = ? AND B.ANUL = ? AND B.COD = '1' "
                              "AND COALESCE(C.ANULAT, '') <> 'DA' AND D.TIPRA IN (1, 2) AND %8%9")
            .arg(Surface("A"), owner, deceased, RegisterTable(context, "Cap2B"), RegisterTable(context, "Cap1"),
                 RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), state, conditions.text);
    };
    // The first half puts the name under NUME and leaves DEFUNCT empty, the second does the
    // reverse, and the DECEDAT tests keep a person out of both. The sort goes by position, ACT and
    // then NRACT, and applies to the whole union.
    Statement select{half(name, QStringLiteral("''"), QStringLiteral("COALESCE(TRIM(B.DECEDAT), '') IN ('NU', '')"))
                         + QStringLiteral(" UNION ") + half(QStringLiteral("''"), name, QStringLiteral("B.DECEDAT = 'DA'"))
                         + QStringLiteral(" ORDER BY 1, 2"),
                     {}};
    // One round per half, in the order of its placeholders: year, year, then the locality if there
    // is one. That makes four values without a locality and six with it.
    for (int n = 0; n < 2; ++n)
        select.params << context.YearInWork << context.YearInWork << conditions.params;
    return select;
}

QString PastureHeads(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading,
                     const PastureChoice &choice, bool open)
{
    sql::Database &db = Db(context);
    ReportTemplate model(context, filler, QStringLiteral("TABPAS2"), QStringLiteral("TabPas2"));
    ReplaceChoiceMarkers(filler, heading, choice);
    return Filled(model, filler, db, PastureHeadsSelect(context, choice), open);
}

namespace {

// The parcels of the legal entities under the pasture choice, from FROM on.
Statement EntityParcels(const reg::RegisterContext &context, const PastureChoice &choice)
{
    // Totals and parcel lists both start from this fragment. PastureEntities pairs them by row
    // number alone, so a condition added for just one of them would shift the lists against the
    // totals. The year is bound first because the choice's conditions end the text.
    const Statement conditions = ChoiceConditions(choice);
    return {QStringLiteral("FROM %1 A JOIN %2 C ON A.IDID = C.IDID JOIN %3 D ON C.IDVOL = D.IDVOL "
                           "WHERE A.ANUL = ? AND COALESCE(C.ANULAT, '') <> 'DA' AND D.TIPRA IN (3, 4)%4")
                .arg(RegisterTable(context, "Cap2B"), RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"),
                     conditions.text),
            QVariantList{context.YearInWork} + conditions.params};
}

} // namespace

Statement PastureEntityTotalsSelect(const reg::RegisterContext &context, const PastureChoice &choice)
{
    const Statement from = EntityParcels(context, choice);
    // The order by TARLA and NRTARLA is part of the pairing with the parcel lists and has to stay
    // equal to the leading sort keys there.
    return {QStringLiteral("SELECT A.TARLA, A.NRTARLA, SUM(%1) / 10000.0 AS SUP %2 GROUP BY A.TARLA, A.NRTARLA "
                           "ORDER BY A.TARLA, A.NRTARLA")
                .arg(Surface("A"), from.text),
            from.params};
}

Statement PastureEntityParcelsSelect(const reg::RegisterContext &context, const PastureChoice &choice)
{
    const Statement from = EntityParcels(context, choice);
    // The grouping has no sums and serves to list a combination once, even when several positions
    // hold it. A parcel with two cadastral numbers still gives two rows, so its number appears
    // twice in the list.
    return {QStringLiteral("SELECT A.TARLA, A.NRTARLA, A.NRPARC, A.NRCAD %1 GROUP BY A.TARLA, A.NRTARLA, A.NRPARC, A.NRCAD "
                           "ORDER BY A.TARLA, A.NRTARLA, A.NRPARC")
                .arg(from.text),
            from.params};
}

QString PastureEntities(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading,
                        const PastureChoice &choice, bool open)
{
    sql::Database &db = Db(context);
    ReportTemplate model(context, filler, QStringLiteral("TABPAS2J"), QStringLiteral("TabPas2J"));
    ReplaceChoiceMarkers(filler, heading, choice);
    {
        // The totals are laid out first and their dataset ends with this block, before the parcel
        // lists are read.
        const Statement select = PastureEntityTotalsSelect(context, choice);
        sql::Dataset totals = db.select(select.text, select.params);
        filler.FillFromDataset(totals);
    }
    // Tarla k of both orders is row 8 + k, beside its total.
    const Statement select = PastureEntityParcelsSelect(context, choice);
    sql::Dataset parcels = db.select(select.text, select.params);
    int row = 8;
    // Forces the first row to open a group even if its tarla and number would compare equal to the
    // still empty variants.
    bool first = true;
    QVariant tarla, number;
    QStringList parcelList, cadastralList;
    // Writes the lists of the group just ended into columns 3 and 4 of its row. While row is still
    // 8 no group has been opened, so the call made by the first parcel writes nothing.
    auto write = [&] {
        if (row > 8) {
            filler.XCell.setValue(row, 3, parcelList.join(QStringLiteral(", ")));
            filler.XCell.setValue(row, 4, cadastralList.join(QStringLiteral(", ")));
        }
    };
    for (parcels.first(); !parcels.eof(); parcels.next()) {
        // A change of either key closes the old group before the lists are cleared. With parcels 5
        // and 6 in one tarla and 7 in the next, the third record writes "5, 6" at row 9 and moves
        // on to row 10.
        if (first || parcels.value(0) != tarla || parcels.value(1) != number) {
            write();
            parcelList.clear();
            cadastralList.clear();
            tarla = parcels.value(0);
            number = parcels.value(1);
            first = false;
            ++row;
        }
        const QString parcel = parcels.value(2).toString().trimmed();
        const QString cadastral = parcels.value(3).toString().trimmed();
        // Blank numbers are left out, so the two lists of a row can differ in length and their
        // entries need not match one to one.
        if (!parcel.isEmpty())
            parcelList << parcel;
        if (!cadastral.isEmpty())
            cadastralList << cadastral;
    }
    // The last group has no following record to close it. With no parcels at all, row is still 8
    // and nothing is written.
    write();
    parcels.close();
    return model.Finish(open);
}

QString PastureAddressColumns()
{
    // PastureAddressRow returns its values in this column order, so the two must be changed
    // together.
    return QStringLiteral("LOCALIT CHAR(40), ADRESA CHAR(250), NUME CHAR(68), NRCAD CHAR(30), BLOCF CHAR(20), "
                          "ACTP CHAR(80), SUPIN DECIMAL(12,0), SUPEX DECIMAL(12,0)");
}

Statement PastureAddressSource(const reg::RegisterContext &context, const PastureHeading &heading, int type)
{
    // Type 2 shares the name column of type 1, while types 3 and 4 read NUME3 and NUME4. The other
    // address columns take the type itself as suffix.
    const QString name = QStringLiteral("A.NUME%1").arg(type == 2 ? 1 : type);
    // For type 1 the county and commune of the heading are selected as bound values in place of
    // columns, so every type yields the same sixteen columns.
    const QString place = type == 1 ? QStringLiteral("?, ?") : QStringLiteral("A.JUD%1, A.LOC%1").arg(type);
    QVariantList params;
    // Placeholders in the select list come before those of WHERE, so the heading's values must be
    // bound ahead of type and year.
    if (type == 1)
        params << heading.county << heading.commune;
    params << type << context.YearInWork;
    // The calls of arg run in sequence and each fills the lowest numbers left: name and place,
    // then the suffix in all its places, then the three tables.
    return {QStringLiteral("SELECT B.LOCALIT, %1, %2, A.STRADA%3, A.NR%3, A.BLOC%3, A.SCARA%3, A.APART%3, C.NRCAD, C.BLOCF, "
                           "C.ACT, C.NRACT, C.DATAELIB, C.SUPIN, C.SUPEX FROM %4 A JOIN %5 B ON A.IDVOL = B.IDVOL "
                           "JOIN %6 C ON C.IDID = A.IDID WHERE B.TIPRA = ? AND COALESCE(A.ANULAT, '') <> 'DA' AND C.ANUL = ? "
                           "AND C.CATEG IN (2, 3)")
                .arg(name, place)
                .arg(type)
                .arg(RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), RegisterTable(context, "Cap2B")),
            params};
}

QVariantList PastureAddressRow(const QVariantList &source)
{
    // The numbers are column positions in PastureAddressSource: 2 to 8 are the address parts, 11
    // to 13 the deed, 14 and 15 the surfaces. A column inserted there shifts them all.
    auto text = [&](int n) { return source.value(n).toString(); };
    const QString address = helpers::SqlSafe(PastureAddress(text(2), text(3), text(4), text(5), text(6), text(7), text(8)));
    const QString deed = helpers::SqlSafe(PastureDeed(text(11), text(12), source.value(13).toDate()));
    return {source.value(0), address, source.value(1), source.value(9), source.value(10), deed, source.value(14), source.value(15)};
}

Statement PastureAddressesSelect(const QString &table, const QString &commune)
{
    // The commune is bound as a constant column repeated on each row. The table name is pasted
    // into the text because SQL does not accept a parameter in its place.
    return {QStringLiteral("SELECT ? AS UAT, LOCALIT, NUME, ADRESA, NRCAD, BLOCF, ACTP, SUPIN / 10000.0 AS SUPIN, "
                           "SUPEX / 10000.0 AS SUPEX FROM %1 ORDER BY LOCALIT, NUME")
                .arg(table),
            {commune}};
}

QString PastureAddresses(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading, bool open)
{
    sql::Database &db = Db(context);
    ReportProgress progress(QStringLiteral("Creez tabelul..."), 5);
    WorkTable parcels(context, QStringLiteral("TabTmp"), QStringLiteral(".dbf"), PastureAddressColumns());
    for (int type = 1; type <= 4; ++type) {
        // A type's rows are collected in memory and the reading dataset is gone before the inserts
        // start.
        QList<QVariantList> rows;
        {
            const Statement source = PastureAddressSource(context, heading, type);
            sql::Dataset read = db.select(source.text, source.params);
            for (read.first(); !read.eof(); read.next())
                rows.append(PastureAddressRow(RowValues(read)));
        }
        for (const Statement &insert : InsertStatements(parcels.Name(), rows))
            db.execute(insert.text, insert.params);
        progress.Step();
    }
    // The fifth step, after one for each of the four register types, matches the count given to
    // the progress.
    progress.Step();
    ReportTemplate model(context, filler, QStringLiteral("TABPAS3"), QStringLiteral("TabPas"));
    progress.Finish();
    return Filled(model, filler, db, PastureAddressesSelect(parcels.Name(), heading.commune), open);
}

} // namespace reports
