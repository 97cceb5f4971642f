/*
 * Fills a totals workbook for the year in work, over all positions or those of a chosen locality
 * or type. The run first stores the IDID of each chosen position in a work table; the chapter sums
 * and the building counts then select through that table, while the summary applies the same
 * condition directly. Chapter sums reach the sheets by name: the alias a column gets in the sum
 * statement is also the marker looked for in the template. The sheets are filled in template order
 * with one running number.
 */
#include "reports/ChapterTotals.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QtMath>

namespace reports {

namespace {

// The positions chosen: not annulled, of the locality and type when chosen.
Statement ChosenPositions(const TotalsChoice &choice)
{
    Statement s{QStringLiteral("I.IDVOL = V.IDVOL AND COALESCE(I.ANULAT, '') <> 'DA'"), {}};
    if (!choice.locality.isEmpty()) {
        s.text += QStringLiteral(" AND V.LOCALIT = ?");
        s.params << choice.locality;
    }
    if (!choice.type.isEmpty()) {
        s.text += QStringLiteral(" AND V.TIPRA = ?");
        s.params << choice.type.toInt();
    }
    return s;
}

} // namespace

// The name shared by the statement and the template. For row 3 the prefix TOT gives TOT3 and the
// marker #TOT3, while a prefix X gives XT3 and #XT3. A change here needs the same change in the
// template's markers.
QString TotalsAlias(const chapters::Family &family)
{
    const QString prefix = QString::fromLatin1(family.prefix);
    if (prefix == QLatin1String("TOT") || prefix == QLatin1String("ALTE"))
        return prefix;
    return prefix + u'T';
}

// What turns a stored sum into the unit shown: an area pair sum of 12345 becomes 1.2345, a sum of
// 250 hundredths becomes 2.5, and whole numbers stay as they are.
int TotalsDivisor(const chapters::Family &family)
{
    switch (family.unit) {
    case chapters::StoredUnit::AreaPair:
        return 10000;
    case chapters::StoredUnit::Hundredths:
        return 100;
    case chapters::StoredUnit::Thousandths:
        return 1000;
    case chapters::StoredUnit::Whole:
        break;
    }
    return 1;
}

// Without a GROUP BY the statement yields exactly one row even when no household is chosen; its
// sums are then NULL, which ChapterMarkers reads as zero. The household table must be filled
// before this runs.
Statement ChapterSumStatement(const reg::RegisterContext &context, const chapters::ChapterInfo &chapter,
                              const QString &householdTable)
{
    QStringList sums;
    for (int n = 1; n <= chapter.rowCount(); ++n)
        for (const chapters::Family &f : chapter.families)
            sums << QStringLiteral("SUM(%1%2) AS %3%2").arg(QString::fromLatin1(f.prefix), QString::number(n), TotalsAlias(f));
    return {QStringLiteral("SELECT %1 FROM %2 WHERE ANUL = ? AND IDID IN (SELECT IDID FROM %3)")
                .arg(sums.join(QStringLiteral(", ")), RegisterTable(context, chapter.tableName()), householdTable),
            {context.YearInWork}};
}

QList<MarkerValue> ChapterMarkers(const chapters::ChapterInfo &chapter, sql::Database &db, const Statement &statement)
{
    sql::Dataset sums = db.select(statement.text, statement.params);
    QList<MarkerValue> markers;
    for (int n = 1; n <= chapter.rowCount(); ++n)
        for (const chapters::Family &f : chapter.families) {
            const QString name = TotalsAlias(f) + QString::number(n);
            // The stored columns hold whole numbers of their unit: divided once, at the end.
            const qint64 sum = qRound64(sums.value(name).toDouble());
            // A zero sum is passed on without a value, so that MakeTotals puts a blank in the cell
            // instead of a 0.
            markers.append({u'#' + name, sum == 0 ? std::nullopt : std::optional<double>(double(sum) / TotalsDivisor(f))});
        }
    return markers;
}

QString MakeTotals(const reg::RegisterContext &context, TExportXLSModel &filler, const TotalsChoice &choice,
                   const QString &commune, const QString &county, bool open)
{
    const int yearSet = YearColumnSet(context);
    const QString year = QString::number(context.YearInWork);
    ReportTemplate workbook(context, filler, QStringLiteral("OPIS"), QStringLiteral("TotalXLS"), QStringLiteral("MODELT"));
    WorkTable households(context, QStringLiteral("Total"), QStringLiteral(".dbf"), QStringLiteral("IDID DECIMAL(10,0)"));
    sql::Database &db = households.Db();

    filler.SelectTemplateSheet(1);
    filler.ReplaceMarker(QStringLiteral("[Primaria]"), commune);
    filler.ReplaceMarker(QStringLiteral("[Judetul]"), QStringLiteral("JUDETUL ") + county);
    filler.ReplaceMarker(QStringLiteral("[ANUL]"), year);
    // A blank replaces the marker when nothing was chosen; otherwise the marker text itself would
    // stay on the sheet.
    filler.ReplaceMarker(QStringLiteral("[LOCALITATEA]"),
                         choice.locality.isEmpty() ? QStringLiteral(" ") : QStringLiteral("Localitatea ") + choice.locality);
    filler.ReplaceMarker(QStringLiteral("[TIPRA]"),
                         choice.type.isEmpty() ? QStringLiteral(" ") : QStringLiteral("TIP ") + choice.type);

    // The fixed 15 stands against one step for the summary and one for each chapter, so it has to
    // follow a change in the number of chapters.
    ReportProgress progress(QStringLiteral("Calculez Rezumatul ..."), 15);
    const Statement chosen = ChosenPositions(choice);
    const QString volumes = RegisterTable(context, QStringLiteral("Volume"));
    const QString positions = RegisterTable(context, QStringLiteral("Identificare"));
    // COUNT runs over the joined rows, so a volume whose positions are all annulled is missing
    // from the summary rather than listed with 0.
    sql::Dataset summary = db.select(QStringLiteral("SELECT V.LOCALIT, V.TIPRA, V.VOLUM, COUNT(I.POZ) AS NRPOZ FROM %1 V, %2 I "
                                                    "WHERE %3 GROUP BY V.LOCALIT, V.TIPRA, V.VOLUM "
                                                    "ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM")
                                         .arg(volumes, positions, chosen.text),
                                     chosen.params);
    filler.FillFromDataset(summary);
    progress.Step();

    // Has to come before the chapter loop: the later statements know the choice just through this
    // table.
    db.execute(QStringLiteral("INSERT INTO %1 (IDID) SELECT I.IDID FROM %2 I, %3 V WHERE %4")
                   .arg(households.Name(), positions, volumes, chosen.text),
               chosen.params);

    int sheet = 1;
    for (const chapters::ChapterInfo &chapter : chapters::all()) {
        // Raised before use, so the first chapter lands on sheet 2 and the order of
        // chapters::all() must match the template's sheets. The two lists after the loop carry the
        // number on.
        filler.SelectTemplateSheet(++sheet);
        for (const MarkerValue &m : ChapterMarkers(chapter, db, ChapterSumStatement(context, chapter, households.Name()))) {
            if (m.value)
                filler.ReplaceMarkerNumber(m.marker, *m.value);
            else
                filler.ReplaceMarker(m.marker, QStringLiteral(" "));
        }
        if (chapter.id != chapters::Chapter::Cap2a)
            filler.ReplaceMarker(QStringLiteral("[ANUL]"), year);
        progress.Step();
    }

    progress.Finish();
    ReportProgress closing(QStringLiteral("Finalizare total..."), 2);
    filler.SelectTemplateSheet(++sheet);
    // There is no test on ANUL here: the year is picked by the column set, so a yearSet of 2 reads
    // TIP2 and SUPRAF2. Rows with a zero or NULL area fall out of both the count and the sum.
    sql::Dataset buildings =
        db.select(QStringLiteral("SELECT TIP%1 AS TIP, COUNT(*) AS T1, SUM(SUPRAF%1) AS S1 FROM %2 "
                                 "WHERE SUPRAF%1 > 0 AND IDID IN (SELECT IDID FROM %3) GROUP BY TIP%1 ORDER BY TIP%1")
                      .arg(yearSet)
                      .arg(RegisterTable(context, QStringLiteral("Cap11")), households.Name()));
    filler.FillFromDataset(buildings);
    closing.Step();

    // The whole attestation list, whatever the choice, the year or an annulment.
    filler.SelectTemplateSheet(++sheet);
    sql::Dataset attestations = db.select(
        QStringLiteral("SELECT * FROM %1 ORDER BY ATESTDATA, ATESTNR").arg(RegisterTable(context, QStringLiteral("Cap12"))));
    filler.FillFromDataset(attestations);
    closing.Step();

    filler.SelectTemplateSheet(1);
    // Dropped after the buildings query, the last one that selects through it.
    households.Drop();
    closing.Finish();
    return workbook.Finish(open);
}

} // namespace reports
