/*
 * Fills the main window's own reports and opens the annexes. A report copies its template to a
 * temp file, opens it in the filler of its ReportPlace, replaces the bracketed markers, fills in
 * the rows of a query and finishes the workbook. The census form S1 differs: it reads the houses
 * first, lets StreetLines turn them into number runs and writes the cells itself. The annexes use
 * the same template copy but go straight to the shell. Errors are thrown to the caller, and
 * progress goes through the shared Contor, which may be null.
 */
#include "reports/OwnReports.h"

#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "core/ui/Unit7.h"
#include "platform/base/Error.h"
#include "platform/shell/Shell.h"
#include "platform/sql/Database.h"

#include <QProgressBar>

#include <algorithm>
#include <tuple>
#include <vector>

namespace reports {

namespace {

// Gives the table's file in the data folder in the form the statements below put into their text.
QString table(const ReportPlace &place, const char *name)
{
    return sql::table(schema::tableFile(place.context.DataFolder, QString::fromLatin1(name)));
}

// Shared by the two ways a template can fail: the copy can't be written, or the filler can't open
// the copy.
platform::Error TemplateNotWritten(const QString &type)
{
    return platform::Error(QStringLiteral("Nu pot scrie modelul ") + type + QStringLiteral(" in folderul temporar!"));
}

// The template copied into a numbered temp file and opened in the filler.
void OpenTemplate(const ReportPlace &place, const QString &type, const QString &prefix)
{
    if (!place.filler.OpenWorkbook(WriteTemplate(place.context, type, prefix, QStringLiteral(".xls")), false))
        throw TemplateNotWritten(type);
}

// Lets the reports run without a progress window, when Contor is null.
void Step()
{
    if (Contor)
        Contor->Step();
}

QString Today(const QDate &today)
{
    return today.toString(QStringLiteral("dd.MM.yyyy"));
}

// The leading decimal digits of a house number and the rest of it, trimmed.
std::pair<qint64, QString> SplitNumber(const QString &number)
{
    // "12A" gives 12 and "A", "12 bis" gives 12 and "bis", and "A5" or an empty text gives 0 with
    // the text itself as the rest.
    qsizetype digits = 0;
    while (digits < number.size() && number[digits] >= u'0' && number[digits] <= u'9')
        ++digits;
    // Twelve digits at most are converted, so toLongLong can't overflow on a long number typed by
    // mistake.
    return {digits == 0 ? 0 : number.left(std::min<qsizetype>(digits, 12)).toLongLong(), number.mid(digits).trimmed()};
}

} // namespace

QString WriteTemplate(const reg::RegisterContext &context, const QString &type, const QString &prefix,
                      const QString &extension)
{
    // An empty name from TemplateCopy means failure; it becomes an exception here, so callers can
    // use the returned name without a test.
    const QString file = resources::TemplateCopy(type, context.TempFileName(prefix, extension));
    if (file.isEmpty())
        throw TemplateNotWritten(type);
    return file;
}

bool OpenAnnex(const reg::RegisterContext &context, const QString &caption)
{
    struct Annex {
        const char *caption;
        const char *type;
        const char *prefix;
        const char *extension;
    };
    // The declaration is an rtf document under the ".doc" name word processors open.
    static const Annex annexes[] = {
        {"Anexa 1 - Declaratia", "ANEXA1", "Declaratie", ".doc"},
        {"Anexa 3 - Chestionar cu Productia vegetala", "ANEXA3", "Anexa3", ".xls"},
        {"Anexa 4 - Chestionar cu Productia animala", "ANEXA4", "Anexa4", ".xls"},
    };
    // The caption is compared exactly, case included. The first match is written and opened, and a
    // caption outside the table writes no file.
    for (const Annex &annex : annexes) {
        if (caption != QLatin1String(annex.caption))
            continue;
        const QString file = WriteTemplate(context, QString::fromLatin1(annex.type), QString::fromLatin1(annex.prefix),
            QString::fromLatin1(annex.extension));
        shell::desktop().open(file);
        return true;
    }
    return false;
}

void HouseholdTypeList(const ReportPlace &place, const QString &uat)
{
    OpenTemplate(place, QStringLiteral("TIPGOSP"), QStringLiteral("_TipGosp"));
    // Three is the number of Step calls below; a step added there needs a higher maximum.
    if (Contor)
        Contor->Bar->setMaximum(3);
    // COALESCE keeps the positions whose ANULAT is null: NULL <> 'DA' is not true in SQL, so
    // without it they would drop out of the list.
    sql::Dataset rows = place.context.Database(QStringLiteral("Raportul nu poate fi facut")).select(
        QStringLiteral("SELECT A.NUME1, A.CNP1, B.LOCALIT FROM %1 A JOIN %2 B ON A.IDVOL = B.IDVOL "
                       "WHERE COALESCE(A.ANULAT, '') <> ? AND A.TIPGOSP = ? AND B.TIPRA IN (1, 2) ORDER BY B.LOCALIT, A.NUME1")
            .arg(table(place, "Identificare"), table(place, "Volume")),
        {QStringLiteral("DA"), QStringLiteral("X")});
    Step();
    place.filler.ReplaceText(QStringLiteral("[UAT]"), QStringLiteral("U.A.T. ") + uat);
    Step();
    place.filler.FillFromQuery(rows);
    Step();
    place.filler.FinishWorkbook(true);
}

void ApiaSummary(const ReportPlace &place, int year)
{
    OpenTemplate(place, QStringLiteral("CENAPIA"), QStringLiteral("CenAPIA"));
    // Builds the columns S1 to S17 under their own names, divided by 10000 to turn square metres
    // into hectares: 12500 becomes 1.25. The decimal divisor keeps the fraction, which a
    // whole-number division could lose.
    QStringList hectares;
    for (int n = 1; n <= 17; ++n)
        hectares << QStringLiteral("D.S%1 / 10000.0 AS S%1").arg(n);
    // The date range is half open, from 1 January up to but not including 1 January of the next
    // year, so a time of day on 31 December can't drop a certificate. The joins are inner ones,
    // and a certificate is repeated for each matching row of Cap3.
    sql::Dataset rows = place.context.Database(QStringLiteral("Raportul nu poate fi facut")).select(
        QStringLiteral("SELECT A.LOCALIT, A.TIPRA, A.VOLUM, B.POZ, B.TELEFON, C.NRA, C.DATAA, C.BENEF, %5 "
                       "FROM %1 A JOIN %2 B ON B.IDVOL = A.IDVOL JOIN %3 C ON C.IDID = B.IDID JOIN %4 D ON D.IDID = B.IDID "
                       "WHERE C.TIPADEV LIKE ? AND C.DATAA >= ? AND C.DATAA < ? AND D.ANUL = ? "
                       "ORDER BY A.LOCALIT, A.TIPRA, A.VOLUM, B.POZ")
            .arg(table(place, "Volume"), table(place, "Identificare"), table(place, "AdevElib"), table(place, "Cap3"),
                hectares.join(QStringLiteral(", "))),
        {QStringLiteral("A.P.I.A.%"), QDate(year, 1, 1), QDate(year + 1, 1, 1), year});
    place.filler.ReplaceText(QStringLiteral("[ANUL]"), QString::number(year));
    place.filler.FillFromQuery(rows);
    place.filler.FinishWorkbook(true);
}

void CensusC1(const ReportPlace &place, const CensusIdentity &identity, const QDate &today)
{
    OpenTemplate(place, QStringLiteral("C1"), QStringLiteral("C1"));
    // The grouping gives each locality once, however many volumes it has.
    sql::Dataset rows = place.context.Database(QStringLiteral("Raportul nu poate fi facut")).select(
        QStringLiteral("SELECT LOCALIT FROM %1 GROUP BY LOCALIT ORDER BY LOCALIT").arg(table(place, "Volume")));
    place.filler.ReplaceText(QStringLiteral("[COMUNA]"), identity.commune);
    place.filler.ReplaceText(QStringLiteral("[JUDET]"), identity.county);
    place.filler.ReplaceText(QStringLiteral("[DATA]"), Today(today));
    place.filler.FillFromQuery(rows);
    place.filler.FinishWorkbook(true);
}

// Sorts the houses so that equal streets and consecutive numbers become neighbours, then walks
// them once, keeping the open run u..v and the text of the current street. A run is written when a
// gap or a new street ends it.
QList<StreetLine> StreetLines(QList<House> houses)
{
    struct Sorted {
        QString locality;
        QString street;
        qint64 nri;
        QString nrs;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(houses.size());
    for (const House &h : houses) {
        const auto [nri, nrs] = SplitNumber(h.number.trimmed());
        // The street is put in capitals before the sort, so spellings that differ only in case
        // fall together within a locality.
        sorted.push_back({h.locality, h.street.toUpper(), nri, nrs});
    }
    // The leading number is compared as a number, so 9 comes before 10, where a comparison of
    // texts would put it after.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted &a, const Sorted &b) {
        return std::tie(a.locality, a.street, a.nri, a.nrs) < std::tie(b.locality, b.street, b.nri, b.nrs);
    });

    QList<StreetLine> lines;
    // Marks that no street is open yet. It can't equal a real key, since each of those contains
    // "---".
    const QString none = QStringLiteral("???");
    QString key = none;
    QString locality;
    QString street;
    // A start below 1 makes the first closeRun write nothing, as there is no run before the first
    // house.
    qint64 u = -1;
    qint64 v = 0;
    QString numbers;
    // Adds the run u..v to the text. From 1 to 5 the difference is 4 and the result is "de la 1
    // pana la 5; "; from 1 to 4 the numbers are listed as "1; 2; 3; 4; ".
    const auto closeRun = [&] {
        if (u < 1)
            return;
        if (v - u >= 4) {
            numbers += QStringLiteral("de la %1 pana la %2; ").arg(u).arg(v);
            return;
        }
        for (qint64 n = u; n <= v; ++n)
            numbers += QString::number(n) + QStringLiteral("; ");
    };
    // Only the text written is cut to 250 characters; the key keeps the whole street, so two long
    // names with the same beginning stay separate lines.
    const auto writeLine = [&] { lines.append({locality, street.left(250), numbers}); };
    for (const Sorted &row : sorted) {
        const QString rowKey = row.locality.toUpper() + QStringLiteral("---") + row.street;
        if (rowKey != key) {
            // The old street's last run and line must be written before the variables are reset,
            // because both lambdas read them by reference.
            closeRun();
            if (key != none)
                writeLine();
            key = rowKey;
            locality = row.locality.toUpper();
            street = row.street;
            // The new run starts at this very house, so the test below takes its first branch and
            // doesn't close anything.
            u = v = row.nri;
            numbers.clear();
        }
        // A repeated number, as in 12A and 12B, stays in the run without being counted twice. The
        // numbers 1, 2, 2, 3, 7 give "1; 2; 3; 7; ".
        if (row.nri == v || row.nri == v + 1) {
            v = row.nri;
        } else {
            closeRun();
            u = v = row.nri;
        }
    }
    // No later row closes the last street, so it is done here. With no houses the key is still the
    // marker and the list stays empty.
    if (key != none) {
        closeRun();
        writeLine();
    }
    return lines;
}

// The houses are read and grouped before the template is opened, so a failing query leaves no
// half-filled workbook.
void CensusS1(const ReportPlace &place, const CensusIdentity &identity, const QDate &today)
{
    // Households give their own address, legal entities their seat's.
    sql::Dataset rows = place.context.Database(QStringLiteral("Raportul nu poate fi facut")).select(
        QStringLiteral("SELECT A.LOCALIT, CASE WHEN A.TIPRA IN (1, 2) THEN B.STRADA1 ELSE B.STRADA3 END AS STRADA, "
                       "CASE WHEN A.TIPRA IN (1, 2) THEN B.NR1 ELSE B.NR3 END AS NR "
                       "FROM %1 A JOIN %2 B ON B.IDVOL = A.IDVOL WHERE B.ANULAT = ? AND A.TIPRA IN (1, 2, 3, 4)")
            .arg(table(place, "Volume"), table(place, "Identificare")),
        {QStringLiteral("NU")});
    // One step for each 100 rows: 250 rows give 2. The minimum of 1 matters because a QProgressBar
    // with the range 0 to 0 shows a busy indicator.
    if (Contor)
        Contor->Bar->setMaximum(std::max(1, rows.recordCount() / 100));
    QList<House> houses;
    int n = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        houses.append({rows.value(QStringLiteral("LOCALIT")).toString(), rows.value(QStringLiteral("STRADA")).toString(),
            rows.value(QStringLiteral("NR")).toString()});
        if (++n % 100 == 0)
            Step();
    }
    const QList<StreetLine> lines = StreetLines(houses);

    OpenTemplate(place, QStringLiteral("S1"), QStringLiteral("S1"));
    place.filler.ReplaceText(QStringLiteral("[COMUNA]"), identity.commune);
    place.filler.ReplaceText(QStringLiteral("[JUDET]"), identity.county);
    place.filler.ReplaceText(QStringLiteral("[PRIMAR]"), identity.mayor);
    place.filler.ReplaceText(QStringLiteral("[SECRETAR]"), identity.secretary);
    place.filler.ReplaceText(QStringLiteral("[DATA]"), Today(today));
    // The sheet row of the template that the street lines start from; the running number in column
    // 1 is counted from it, so row 22 gets 1.
    constexpr int FirstRow = 22;
    // The bar now measures the writing, one step for 200 sheet rows instead of 100 houses.
    if (Contor)
        Contor->Bar->setMaximum(std::max(1, static_cast<int>(lines.size()) / 200));
    int row = FirstRow;
    for (const StreetLine &line : lines) {
        // Each street takes a copy of the template row, which moves down under it.
        place.filler.XCell.insertRowCopies(row, row, row, 1);
        place.filler.XCell.setValue(row, 1, row - FirstRow + 1);
        place.filler.XCell.setValue(row, 2, line.locality);
        place.filler.XCell.setValue(row, 3, line.street);
        place.filler.XCell.setValue(row, 4, line.numbers);
        // Goes by the sheet row, not by the lines written: the first step comes when row reaches
        // 200, after 178 lines.
        if (++row % 200 == 0)
            Step();
    }
    place.filler.FinishWorkbook(true);
}

QString PeriodText(const QDate &from, const QDate &to)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (from == to)
        return QStringLiteral("in data de ") + from.toString(format);
    return QStringLiteral("in data perioada ") + from.toString(format) + QStringLiteral(" - ") + to.toString(format);
}

void CertificatesOfPeriod(const ReportPlace &place, const QString &uat, const QDate &from, const QDate &to)
{
    OpenTemplate(place, QStringLiteral("ADEVLIST"), QStringLiteral("AdevList"));
    const QString certificates = table(place, "AdevElib");
    const QString period = PeriodText(from, to);
    // Shared by the three statements, each of which therefore takes the same two parameters, first
    // day then last day.
    const QString inPeriod = QStringLiteral(" WHERE DATAA >= ? AND DATAA <= ? ");
    // The order is that of the template's sheets: statement 0 fills sheet 1 with the certificates,
    // and the next two fill the counts by kind and by author.
    const QStringList statements = {
        QStringLiteral("SELECT * FROM %1") + inPeriod + QStringLiteral("ORDER BY DATAA, NRA"),
        QStringLiteral("SELECT TIPADEV, COUNT(*) AS BUC FROM %1") + inPeriod + QStringLiteral("GROUP BY TIPADEV ORDER BY TIPADEV"),
        QStringLiteral("SELECT AUTOR, COUNT(*) AS BUC FROM %1") + inPeriod + QStringLiteral("GROUP BY AUTOR ORDER BY AUTOR"),
    };
    for (int sheet = 1; sheet <= statements.size(); ++sheet) {
        // The sheet is made active before its markers and rows are filled, and the markers are
        // replaced anew on each pass.
        place.filler.XCell.setActiveSheet(sheet);
        sql::Dataset rows = place.context.Database(QStringLiteral("Raportul nu poate fi facut")).select(statements[sheet - 1].arg(certificates), {from, to});
        place.filler.ReplaceText(QStringLiteral("[UAT]"), uat);
        place.filler.ReplaceText(QStringLiteral("#perioada"), period);
        place.filler.FillFromQuery(rows);
    }
    // Goes back to the list, so that the workbook isn't left on the last sheet of counts.
    place.filler.XCell.setActiveSheet(1);
    place.filler.FinishWorkbook(true);
}

} // namespace reports
