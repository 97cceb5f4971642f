/*
 * Makes the street lists and the lists of household sizes from the positions in Identificare
 * joined to their volumes, with the members of Cap1 where persons are counted. Lists that a single
 * SELECT can give go through StreetsReadAsMade straight into the template. Those that need values
 * worked out row by row, or a count of counts, first fill work tables, which FillAndFinish then
 * reads. Such a work table is declared before the template and lives until the function returns.
 */
#include "reports/StreetLists.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "reports/ReportGround.h"

#include <limits>

namespace reports {

namespace {

// The positions of the types, not cancelled, with their volumes: "FROM ... WHERE ...".
QString PositionsOf(const reg::RegisterContext &context, const QString &types)
{
    // COALESCE is needed because NULL <> 'DA' is not true in SQL and would drop the positions
    // whose ANULAT was never filled in. The types go into the text unbound, so they must be a list
    // written in the code, such as "1, 2". Callers may add a GROUP BY or further AND conditions
    // after it.
    return QStringLiteral("FROM %1 I JOIN %2 V ON I.IDVOL = V.IDVOL WHERE V.TIPRA IN (%3) AND COALESCE(I.ANULAT, '') <> 'DA'")
        .arg(RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), types);
}

void UpperCase(const WorkTable &table)
{
    // Done before any GROUP BY on the table, so that "Florilor" and "FLORILOR" end in one street.
    table.Db().execute(QStringLiteral("UPDATE %1 SET LOCALIT = UPPER(LOCALIT), STRADA = UPPER(STRADA)").arg(table.Name()));
}

sql::Database &Db(const reg::RegisterContext &context)
{
    return context.Database(QStringLiteral("Nomenclatorul nu poate fi facut"));
}

// A list of the streets read as made by its SELECT into the template (the commune at
// #LOCALITATEA).
QString StreetsReadAsMade(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open,
                          const Statement &select, const char *templateName, const char *prefix)
{
    ReportProgress progress(QStringLiteral("Creez Nomenclatorul..."), 2);
    // The query runs before the template is copied and opened, so a query that fails leaves no
    // workbook to clean up.
    sql::Dataset rows = Db(context).select(select.text, select.params);
    progress.Step();
    ReportTemplate model(context, filler, QString::fromLatin1(templateName), QString::fromLatin1(prefix));
    filler.ReplaceMarker(QStringLiteral("#LOCALITATEA"), commune);
    progress.Finish();
    filler.FillFromDataset(rows);
    rows.close();
    return model.Finish(open);
}

} // namespace

// Joins the digits of the text into one number, wherever they stand: "12A" gives 12 and "12/14"
// gives 1214. A text without digits gives 0, as does a number above 2147483647, and StreetsEvenOdd
// leaves out the zeros.
qint32 HouseNumberValue(const QString &text)
{
    // 64 bits wide, so that the next digit can be added before the limit is checked: the largest
    // value kept, times 10 plus 9, still fits.
    qint64 value = 0;
    bool digits = false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        digits = true;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<qint32>::max())
            return 0;
    }
    return digits ? qint32(value) : 0;
}

// Households (types 1 and 2) keep name, street and number in the columns ending in 1, type 3 in
// those ending in 3. The two halves are brought to the same column names and joined with UNION
// ALL, which keeps rows that are alike instead of merging them.
Statement StreetsByHouseholdSelect(const reg::RegisterContext &context)
{
    // Read as made, localities and streets case-folded; no work table between.
    const auto of = [&](const char *group, const char *types) {
        // The suffix %1 is used three times, so of("3", "3") reads NUME3, STRADA3 and NR3 of the
        // positions of type 3.
        return QStringLiteral("SELECT I.NUME%1 AS NUME, UPPER(I.STRADA%1) AS STRADA, I.NR%1 AS NR, V.TIPRA AS TIPRA, "
                              "UPPER(V.LOCALIT) AS LOCALIT %2")
            .arg(QString::fromLatin1(group), PositionsOf(context, QString::fromLatin1(types)));
    };
    // The union sits in a subquery so that the ORDER BY can use CAST and COLLATE over both halves.
    // House numbers sort as text: "10" comes before "2".
    return {QStringLiteral("SELECT * FROM (%1 UNION ALL %2) ORDER BY TIPRA, LOCALIT COLLATE RO, STRADA COLLATE RO, "
                           "CAST(NR AS TEXT), NUME COLLATE RO")
                .arg(of("1", "1, 2"), of("3", "3")),
            {}};
}

QString StreetsByHousehold(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open)
{
    return StreetsReadAsMade(context, filler, commune, open, StreetsByHouseholdSelect(context), "NOMSTRADAL", "NomStr");
}

// One row for each street of a locality, with NRLOC the number of positions on it: three positions
// on one street give one row with 3. UNION ALL matters here, as a plain UNION would merge equal
// rows and each street would count at most one from each half.
Statement StreetsListSelect(const reg::RegisterContext &context)
{
    // Read as made, localities and streets case-folded and grouped in the register's text order.
    const auto of = [&](const char *street, const char *types) {
        return QStringLiteral("SELECT UPPER(V.LOCALIT) AS LOCALIT, UPPER(I.%1) AS STRADA %2")
            .arg(QString::fromLatin1(street), PositionsOf(context, QString::fromLatin1(types)));
    };
    // The grouping uses the same collation as the ordering, so spellings that RO holds equal are
    // counted together. Positions without a street form a group of their own in their locality.
    return {QStringLiteral("SELECT LOCALIT, STRADA, COUNT(*) AS NRLOC FROM (%1 UNION ALL %2) "
                           "GROUP BY LOCALIT COLLATE RO, STRADA COLLATE RO ORDER BY LOCALIT COLLATE RO, STRADA COLLATE RO")
                .arg(of("STRADA1", "1, 2"), of("STRADA3", "3")),
            {}};
}

QString StreetsList(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open)
{
    return StreetsReadAsMade(context, filler, commune, open, StreetsListSelect(context), "NOMSTRADAL2", "NomStr2");
}

// Finds the lowest and highest even and odd house number of each street in three steps: split the
// numbers by parity, take the ranges of each parity, merge the two. Numbers 2, 7, 10 and 15A give
// the rows (2, 10, 0, 0) and (0, 0, 7, 15), merged into 2 to 10 even and 7 to 15 odd.
QString StreetsEvenOdd(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open)
{
    sql::Database &db = Db(context);
    ReportProgress progress(QStringLiteral("Creez Nomenclatorul..."), 3);
    WorkTable houses(context, QStringLiteral("NomStrad"), QStringLiteral(".dbf"),
                     QStringLiteral("LOCALIT CHAR(40), STRADA CHAR(32), NR CHAR(32), PAR DECIMAL(12,0), IMPAR DECIMAL(12,0)"));
    {
        // The columns are read by position below: 0 the street, 1 the locality, 2 the house
        // number.
        sql::Dataset rows = db.select(QStringLiteral("SELECT I.STRADA1, V.LOCALIT, I.NR1 %1 UNION ALL SELECT I.STRADA3, V.LOCALIT, I.NR3 %2")
                                          .arg(PositionsOf(context, QStringLiteral("1, 2")), PositionsOf(context, QStringLiteral("3"))));
        // One step for each 100 rows, so 250 rows give a maximum of 2.
        progress.Restart(QStringLiteral("Caut numerele..."), rows.recordCount() / 100);
        sql::Batch batch(db);
        int n = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            // "15A" gives 15, stored as PAR 0 and IMPAR 15; "8" gives PAR 8 and IMPAR 0. A number
            // without digits gives 0 in both and falls out at the ranges.
            const qint32 v = HouseNumberValue(rows.value(2).toString());
            // The work table has the locality first and the select the street first, hence value 1
            // before value 0.
            db.execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(houses.Name()),
                       {rows.value(1), rows.value(0), rows.value(2), v % 2 == 0 ? v : 0, v % 2 != 0 ? v : 0});
            if (++n % 100 == 0)
                progress.Step();
        }
    }
    // The block has ended, so the dataset and the batch are gone before the table they filled is
    // changed.
    progress.Restart(QStringLiteral("Creez Nomenclatorul..."), 3);
    progress.Step();
    UpperCase(houses);
    progress.Step();
    WorkTable ranges(context, QStringLiteral("NomStrT"), QStringLiteral(".dbf"),
                     QStringLiteral("LOCALIT CHAR(40), STRADA CHAR(32), PMIN DECIMAL(12,0), PMAX DECIMAL(12,0), IMIN DECIMAL(12,0), "
                                    "IMAX DECIMAL(12,0)"));
    // PAR > 0 skips the zeros that stand for odd or unreadable numbers; with them MIN would be 0
    // for nearly any street. The odd half is set to 0 for the merge at the end.
    db.execute(QStringLiteral("INSERT INTO %1 SELECT LOCALIT, STRADA, MIN(PAR), MAX(PAR), 0, 0 FROM %2 WHERE PAR > 0 AND STRADA IS NOT NULL "
                              "GROUP BY LOCALIT, STRADA")
                   .arg(ranges.Name(), houses.Name()));
    // The mirror of the step above; a street with both parities now has two rows, one with even
    // numbers alone its other row is missing.
    db.execute(QStringLiteral("INSERT INTO %1 SELECT LOCALIT, STRADA, 0, 0, MIN(IMPAR), MAX(IMPAR) FROM %2 WHERE IMPAR > 0 AND STRADA IS NOT NULL "
                              "GROUP BY LOCALIT, STRADA")
                   .arg(ranges.Name(), houses.Name()));
    progress.Step();
    progress.Finish();
    ReportTemplate model(context, filler, QStringLiteral("NOMSTRADAL3"), QStringLiteral("NomStr3"));
    filler.ReplaceMarker(QStringLiteral("[UAT]"), commune);
    // MAX picks the real value over the 0 of the other row, also for the minimums, which are
    // already worked out. A street with odd numbers alone shows 0 for PMIN and PMAX; one without
    // any usable number does not appear.
    return FillAndFinish(model, filler, db,
                         QStringLiteral("SELECT LOCALIT, STRADA, MAX(PMIN) AS PMIN, MAX(PMAX) AS PMAX, MAX(IMIN) AS IMIN, MAX(IMAX) AS IMAX "
                                        "FROM %1 GROUP BY LOCALIT, STRADA ORDER BY LOCALIT, STRADA")
                             .arg(ranges.Name()),
                         {}, open);
}

Statement StreetsGalatiSelect(const reg::RegisterContext &context)
{
    // A household is listed with the members of the year that are alive, and only with some; a
    // position without street and number is left out.
    const QString households = QStringLiteral(
        "SELECT UPPER(V.LOCALIT) AS LOCALIT, V.TIPRA AS TIPRA, V.VOLUM AS VOLUM, I.POZ AS POZ, I.NUME1 AS NUMEPF, "
        "NULL AS NUMEPJ, UPPER(I.STRADA1) AS STRADA, I.NR1 AS NR, COUNT(*) AS NRPERS, I.CNP1 AS CNP "
        "FROM %1 I JOIN %2 V ON I.IDVOL = V.IDVOL JOIN %3 C ON C.IDID = I.IDID WHERE V.TIPRA IN (1, 2) "
        "AND COALESCE(I.ANULAT, '') <> 'DA' AND C.ANUL = ? AND COALESCE(C.DECEDAT, '') <> 'DA' "
        "GROUP BY I.IDID, V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.NUME1, I.STRADA1, I.NR1, I.CNP1")
        .arg(RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), RegisterTable(context, "Cap1"));
    // Matched to the households by position, so the order must stay the same: NULL falls under
    // NUMEPF, 0 under NRPERS and CUIR under CNP.
    const QString entities = QStringLiteral("SELECT UPPER(V.LOCALIT), V.TIPRA, V.VOLUM, I.POZ, NULL, I.NUME3, UPPER(I.STRADA3), I.NR3, 0, "
                                            "I.CUIR %1")
                                 .arg(PositionsOf(context, QStringLiteral("3, 4")));
    // COALESCE keeps a position with a number but no street, since joining NULL to a text gives
    // NULL. The one bound value is the year for C.ANUL in the households half.
    return {QStringLiteral("SELECT NUMEPF, NUMEPJ, CNP, NRPERS, STRADA, NR, LOCALIT, TIPRA, VOLUM, POZ FROM (%1 UNION ALL %2) "
                           "WHERE TRIM(COALESCE(STRADA, '') || COALESCE(NR, '')) <> '' ORDER BY LOCALIT COLLATE RO, TIPRA, VOLUM, POZ")
                .arg(households, entities),
            {context.YearInWork}};
}

QString StreetsGalatiFormat(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open)
{
    return StreetsReadAsMade(context, filler, commune, open, StreetsGalatiSelect(context), "NOMSTRADAL4", "NomStr");
}

// Counts twice: first the members of each household of type 1 in the year in work, then the
// households of each size. In one locality, households with 3, 3 and 5 members give the rows 3
// with NRFAM 2 and 5 with NRFAM 1.
QString FamilySizeSummary(const reg::RegisterContext &context, TExportXLSModel &filler, bool open)
{
    sql::Database &db = Db(context);
    WorkTable sizes(context, QStringLiteral("NM"), QStringLiteral(".dbf"), QStringLiteral("LOCALIT CHAR(40), IDID DECIMAL(10,0), NRM DECIMAL(6,0)"));
    // Grouping by IDID gives one row for each household. The inner join leaves out a household
    // without members in that year, so there is no size 0.
    db.execute(QStringLiteral("INSERT INTO %1 SELECT V.LOCALIT, I.IDID, COUNT(*) FROM %2 I JOIN %3 V ON I.IDVOL = V.IDVOL "
                              "JOIN %4 C ON C.IDID = I.IDID WHERE V.TIPRA = 1 AND C.ANUL = ? GROUP BY I.IDID, V.LOCALIT")
                   .arg(sizes.Name(), RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), RegisterTable(context, "Cap1")),
               {context.YearInWork});
    ReportTemplate model(context, filler, QStringLiteral("NRMEM"), QStringLiteral("NrMem"));
    filler.ReplaceMarker(QStringLiteral("#ANULX"), QStringLiteral("anul %1").arg(context.YearInWork));
    return FillAndFinish(model, filler, db,
                         QStringLiteral("SELECT LOCALIT, NRM, COUNT(*) AS NRFAM FROM %1 GROUP BY LOCALIT, NRM ORDER BY LOCALIT, NRM").arg(sizes.Name()),
                         {}, open);
}

// Lists each household of type 1 with its address in one text and its number of living members in
// the year in work, smallest first. The address is put together here row by row, which is why the
// groups pass through a work table before the template.
QString HouseholdsByMemberCount(const reg::RegisterContext &context, TExportXLSModel &filler, bool open)
{
    sql::Database &db = Db(context);
    WorkTable households(context, QStringLiteral("LNrM"), QStringLiteral(".dbf"),
                         QStringLiteral("NUME CHAR(68), CNP CHAR(13), ADRESA CHAR(250), NRMEMBRI DECIMAL(6,0)"));
    // The loop reads by position: 0 the name, 1 to 6 the address parts, 7 the CNP, 8 the locality,
    // 9 the count. The grouping is by these fields and not by IDID, so positions alike in all of
    // them make one row with their members added up.
    sql::Dataset groups = db.select(
        QStringLiteral("SELECT I.NUME1, I.STRADA1, I.NR1, I.BLOC1, I.SCARA1, I.ETAJ1, I.APART1, I.CNP1, V.LOCALIT, COUNT(*) AS NRP "
                       "FROM %1 I JOIN %2 V ON I.IDVOL = V.IDVOL JOIN %3 C ON C.IDID = I.IDID WHERE V.TIPRA = 1 "
                       "AND COALESCE(I.ANULAT, '') <> 'DA' AND C.ANUL = ? AND COALESCE(C.DECEDAT, '') <> 'DA' "
                       "GROUP BY I.NUME1, I.STRADA1, I.NR1, I.BLOC1, I.SCARA1, I.ETAJ1, I.APART1, I.CNP1, V.LOCALIT")
            .arg(RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), RegisterTable(context, "Cap1")),
        {context.YearInWork});
    ReportProgress progress(QStringLiteral("Creez lista..."), groups.recordCount() / 100);
    {
        // In the order of the select's columns 1 to 6; a part moved in one has to move in the
        // other.
        static const char *const labels[] = {", str.", " nr.", " bl.", " sc.", " et.", " ap."};
        sql::Batch batch(db);
        int n = 0;
        for (groups.first(); !groups.eof(); groups.next()) {
            QString address = groups.value(8).toString();
            for (int part = 0; part < 6; ++part) {
                // NULL turns into an empty text, so a missing part is skipped with its label:
                // locality "Mare", street "Florilor" and number "5" give "Mare, str.Florilor
                // nr.5".
                const QString text = groups.value(1 + part).toString().trimmed();
                if (!text.isEmpty())
                    address += QString::fromLatin1(labels[part]) + text;
            }
            db.execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(households.Name()),
                       {groups.value(0), groups.value(7), address, groups.value(9)});
            if (++n % 100 == 0)
                progress.Step();
        }
    }
    // The groups are no longer needed once the work table is filled, and are closed before it is
    // read for the template.
    groups.close();
    progress.Finish();
    ReportTemplate model(context, filler, QStringLiteral("LISTANRMEMBRI"), QStringLiteral("ListaNrMembri"));
    return FillAndFinish(model, filler, db, QStringLiteral("SELECT * FROM %1 ORDER BY NRMEMBRI, NUME").arg(households.Name()), {}, open);
}

} // namespace reports
