/*
 * Reads one register position from the database and turns it into the flat list of values for the
 * page's slots. build() loads the position's own row, then calls one method per chapter, and each
 * appends to the same list. A value's place in the list is its only link to its slot, so each
 * group has to append its full count even when the table has no rows, filling up with dashes or
 * blanks. Rows beyond what the page can hold go to the annex lists or are counted as left out.
 */
#include "documents/page/PageValues.h"

#include "core/helpers/FormatFloat.h"
#include "core/helpers/Vocab.h"
#include "documents/model/RaModelLayout.h"
#include "documents/page/PageFormats.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "records/mentions/MentionsText.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace documents::page {

namespace {

using namespace documents::ramodel;

const QByteArray Dash = "-";
// Dash stands in a place with no record or no meaning for this position; Blank leaves the place
// empty, as for parcel lines not used.
const QByteArray Blank;
const QByteArray CarryOver = "Report din oficiu";
constexpr int MostGridValues = 8; // chapter 10b's values per row and year
// yearGrid() keeps the results of one chapter row in arrays of this size, so a grid with more
// values has to fail the build and not write past them.
static_assert(std::all_of(YearGrids.begin(), YearGrids.end(),
                          [](const YearGrid &grid) { return grid.values <= MostGridValues; }));

QString tableOf(const PageSettings &settings, const char *name)
{
    // A table name can't be bound to a "?" in SQL, so the path to the .dbf goes into the query
    // text through sql::table().
    return sql::table(QDir(settings.dataFolder).filePath(QLatin1String(name) + QStringLiteral(".dbf")));
}

QString text(const sql::Dataset &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    // Null becomes an empty string, so callers can trim, join and compare without a test of their
    // own.
    return v.isNull() ? QString() : v.toString();
}

double number(const sql::Dataset &row, const QString &column)
{
    // Null or text that is no number gives 0.
    return row.value(column).toDouble();
}

double number(const sql::Dataset &row, const char *column)
{
    return number(row, QLatin1String(column));
}

QByteArray clerk(const sql::Dataset &row, const char *column)
{
    return clerkText(row.value(QLatin1String(column)));
}

QByteArray clerkJoined(const sql::Dataset &row, std::initializer_list<std::pair<const char *, const char *>> parts)
{
    // The parts are joined before clerkText() so that blanks are tidied over the whole text. A
    // label is written even when its column is empty: a street and number with nothing else still
    // end in "bl. sc. et. ap.".
    QString joined;
    for (const auto &[label, column] : parts)
        joined += QLatin1String(label) + text(row, column);
    return clerkText(joined);
}

void repeat(QList<QByteArray> &values, int count, const QByteArray &value)
{
    // A count of zero or less appends nothing, so callers may pass a plain difference.
    for (int i = 0; i < count; ++i)
        values.append(value);
}

// Serves one position and one call of build(), which moves the result out. It keeps references to
// the settings and the callback, so both have to outlive it.
class Builder {
public:
    Builder(sql::Database &db, const PageSettings &settings, qint64 idid, const PartStarted &partStarted)
        : db_(db), settings_(settings), idid_(idid), partStarted_(partStarted)
    {
    }

    PageValues build()
    {
        // The position is joined with its volume, so a position whose volume row is gone gives no
        // row either and ends in the same error.
        sql::Dataset id = db_.select(QStringLiteral("SELECT I.*, V.LOCALIT, V.TIPRA, V.SIRUTA AS VSIRUTA, V.VOLUM "
                                                    "FROM %1 I, %2 V WHERE I.IDID = ? AND I.IDVOL = V.IDVOL")
                                         .arg(tableOf(settings_, "Identificare"), tableOf(settings_, "Volume")),
                                     {idid_});
        if (id.isEmpty())
            throw platform::Error(QStringLiteral("Pozitia nu mai exista in registru."));
        const int type = int(number(id, "TIPRA"));
        // Types 1 and 2 fill the household block and dash out the legal entity's; other types do
        // the reverse. Either way the blocks take 23 + 48 = 71 values, so what follows starts at
        // the same place.
        const bool household = type == 1 || type == 2;
        // Has to be set before identification() and declarations() run, as both compare it with
        // the year in work.
        anulIn_ = int(number(id, "ANULIN"));
        page_.description = QStringLiteral("localitatea : ") + text(id, "LOCALIT") + QStringLiteral(", tip ")
                          + QString::number(type) + QStringLiteral(", vol.") + QString::number(int(number(id, "VOLUM")))
                          + QStringLiteral(", poz.") + QString::number(int(number(id, "POZ")))
                          + QStringLiteral(", anul ") + QString::number(settings_.yearInWork);

        identification(id, type);
        if (household) {
            householdGroup(id, type);
            repeat(values(), LegalEntitySlots, Dash);
            part("Cap.1...");
            members();
        } else {
            // For a legal entity the first household slot still shows its name, and the other 22
            // get dashes.
            values().append(clerk(id, "NUME3"));
            repeat(values(), HouseholdSlots - 1, Dash);
            legalEntity(id);
            // Four rows of dashes: the three member rows of the model and the one copy asked for
            // on the next line. The two numbers have to change together.
            repeat(values(), 4 * MemberValues, Dash);
            page_.memberCopies = 1;
        }
        // The same list and the same detour for the parcels as in writeModel(), which keeps values
        // and slots aligned.
        for (const YearGrid &grid : YearGrids) {
            yearGrid(grid);
            if (grid.chapter == chapters::Chapter::Cap2a)
                parcels();
        }
        buildings();
        attestations();
        successions();
        preemptions();
        contracts("Cap.15 a)...", "Cap15A", "ID15A", true);
        contracts("Cap.15 b)...", "Cap15B", "ID15B", false);
        part("Cap.16...");
        values().append(records::Cap16RemarksText(db_, settings_.dataFolder, idid_));
        // The print time comes from the settings and not from the clock, so it agrees with the
        // date gridValues() uses for chapter 8.
        values().append(settings_.now.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toLatin1());
        // page_ is a member, so without the explicit move it would be copied; the builder is spent
        // afterwards.
        return std::move(page_);
    }

private:
    QList<QByteArray> &values() { return page_.values; }

    void part(const char *caption)
    {
        // The callback is optional; an empty one is skipped.
        if (partStarted_)
            partStarted_(QLatin1String(caption));
    }

    sql::Dataset rowsOf(const char *table, const QString &order, const QString &condition = {},
                        const QVariantList &more = {})
    {
        // The position is the first parameter, and those in more follow it. A condition is pasted
        // right behind "IDID = ?", so it has to begin with " AND" and hold one "?" for each extra
        // parameter.
        QVariantList params{idid_};
        params += more;
        // All three texts go into one arg() call, so a "%" sequence inside the path is not taken
        // for a later placeholder.
        return db_.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ?%2 ORDER BY %3")
                              .arg(tableOf(settings_, table), condition, order),
                          params);
    }

    void identification(const sql::Dataset &id, int type)
    {
        values() << clerkText(settings_.county) << clerkText(settings_.commune) << clerk(id, "LOCALIT")
                 << clerk(id, "VSIRUTA") << QByteArray::number(type)
                 << QByteArray::number(int(number(id, "VOLUM")));
        // Padded to three digits, 7 gives "007" and 1234 stays as it is. A position entered in the
        // year in work is marked as new.
        QString position = QString::number(int(number(id, "POZ"))).rightJustified(3, u'0');
        if (anulIn_ == settings_.yearInWork)
            position += QStringLiteral(" - Pozitie noua");
        values() << clerkText(position);
        const QString rol = text(id, "ROL").trimmed();
        // An empty or "0" number prints as a dotted line.
        values() << (rol.isEmpty() || rol == QStringLiteral("0") ? QByteArrayLiteral(".........") : clerkText(rol));
    }

    void householdGroup(const sql::Dataset &id, int type)
    {
        // 10 columns, 2 marks, 2 identifiers, 4 address values and 5 declarations make the 23
        // slots of the block, in the order of the labels in the model.
        for (const char *column : {"NUME1", "STRADA1", "NR1", "BLOC1", "SCARA1", "ETAJ1", "APART1", "TELEFON", "EMAIL",
                                   "CODEXPL1"})
            values() << clerk(id, column);
        const int holding = int(number(id, "TIPEXPLOAT"));
        values() << (holding == 1 ? QByteArrayLiteral("X") : Blank) << (holding == 2 ? QByteArrayLiteral("X") : Blank);
        values() << clerk(id, "NUI1") << clerk(id, "CNP1");
        // Only type 2 prints the second address; the dashes for the rest keep the count at four.
        if (type == 2) {
            values() << clerkJoined(id, {{"str.", "STRADA2"}, {" nr.", "NR2"}, {" bl.", "BLOC2"}, {" sc.", "SCARA2"},
                                         {" et.", "ETAJ2"}, {" ap.", "APART2"}})
                     << clerk(id, "JUD2") << clerk(id, "LOC2") << clerk(id, "SIRUTA2");
        } else {
            repeat(values(), 4, Dash);
        }
        declarations();
    }

    void legalEntity(const sql::Dataset &id)
    {
        // 34 columns in the order of the model's labels, then 9 marks and 5 declarations: 48
        // values.
        for (const char *column : {"NUME3", "JUD3", "LOC3", "SIRUTA3", "STRADA3", "NR3", "BLOC3", "SCARA3", "ETAJ3",
                                   "APART3", "TELEFON", "EMAIL", "NUMER", "JUD3", "LOCR", "SIRUTAR", "STRADAR", "NRR",
                                   "BLOCR", "SCARAR", "ETAJR", "APARTR", "NUME4", "JUD4", "LOC4", "STRADA4", "NR4",
                                   "BLOC4", "SCARA4", "ETAJ4", "APART4", "CODEXPL4", "NUIR", "CUIR"})
            values() << clerk(id, column);
        const int holding = int(number(id, "TIPEXPLOAT"));
        // Starts at 3 because codes 1 and 2 are the household marks; code t belongs to the holding
        // type at index t - 1.
        for (int t = 3; t <= 11; ++t)
            values() << (holding == t ? QByteArrayLiteral("X") : Blank);
        declarations();
    }

    // One value per year column, found by the row's year (a missing year is not a shift).
    void declarations()
    {
        // Gathered by year first and appended afterwards, as the rows may skip years. For a
        // position entered in 2021 with 2023 in work and no rows at all, the five values are a
        // dash, three times the carry-over text, and a dash.
        QByteArray byYear[YearCount];
        bool present[YearCount] = {};
        sql::Dataset rows = rowsOf("Declaratii", QStringLiteral("ANUL"));
        for (rows.first(); !rows.eof(); rows.next()) {
            const int column = int(number(rows, "ANUL")) - FirstYear;
            // Years outside the five columns are passed over, and of two rows for the same year
            // the first one counts.
            if (column < 0 || column >= YearCount || present[column])
                continue;
            const int year = FirstYear + column;
            present[column] = true;
            const QByteArray nrData = clerk(rows, "NRDATA");
            // A year before the position was entered or after the year in work shows a dash even
            // if its row has a text. Inside that span an empty text reads as carried over, the
            // same as a missing row.
            if (year < anulIn_ || year > settings_.yearInWork)
                byYear[column] = Dash;
            else
                byYear[column] = nrData.isEmpty() ? CarryOver : nrData;
        }
        for (int column = 0; column < YearCount; ++column) {
            const int year = FirstYear + column;
            if (!present[column])
                byYear[column] = (year >= anulIn_ && year <= settings_.yearInWork) ? CarryOver : Dash;
            values() << byYear[column];
        }
    }

    void members()
    {
        // Only the members of the year in work are read, in the order of RAND.
        sql::Dataset rows = rowsOf("Cap1", QStringLiteral("RAND"), QStringLiteral(" AND ANUL = ?"),
                                   {settings_.yearInWork});
        int count = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            ++count;
            // Gives NUME, the first letter of INIT with a full stop, then PRENUME. If a part is
            // empty, clerkText() removes the blank left at the end.
            QString name = text(rows, "NUME").trimmed() + u' ';
            if (const QString init = text(rows, "INIT").trimmed(); !init.isEmpty())
                name += init.left(1) + QStringLiteral(". ");
            name += text(rows, "PRENUME").trimmed();
            // The printed number is the running count, 01, 02 and so on, and not the stored RAND.
            values() << clerkText(name) << QByteArray::number(count).rightJustified(2, '0') << clerk(rows, "CNP");
            const QString code = text(rows, "COD").trimmed();
            // Code 1 prints a fixed title and ignores DENUM.
            values() << (code == QStringLiteral("1")
                             ? QByteArrayLiteral("Cap gospodarie/Cap exploatatie agricola fara personalitate juridica")
                             : clerk(rows, "DENUM"));
            values() << clerkText(code) << memberLand(rows);
        }
        // One member leaves 2 * 6 = 12 dashes for the other two rows of the model.
        if (count < MemberRows)
            repeat(values(), (MemberRows - count) * MemberValues, Dash);
        // Five members need two rows more than the model's three. With three or fewer the result
        // is zero or negative: no extra row is called for.
        page_.memberCopies = count - MemberRows;
    }

    static QByteArray memberLand(const sql::Dataset &row)
    {
        QStringList items;
        for (int k = 1; k <= 11; ++k) {
            // Reads SUP1 to SUP11 and skips what is not above zero. The sixth is printed in ari
            // and the ninth in mp, both with two decimals, the rest in ha with four; the name
            // comes from index k - 1, so the three have to agree with the order of the category
            // list.
            const double value = number(row, QStringLiteral("SUP") + QString::number(k));
            if (value <= 0)
                continue;
            QString item;
            if (k == 6)
                item = FormatFloat(QStringLiteral("0.00"), value) + QStringLiteral(" ari ");
            else if (k == 9)
                item = FormatFloat(QStringLiteral("0.00"), value) + QStringLiteral(" mp ");
            else
                item = FormatFloat(QStringLiteral("0.0000"), value) + QStringLiteral(" ha ");
            items << item + LandCategoryShort().value(k - 1);
        }
        return items.isEmpty() ? Dash : clerkText(items.join(QStringLiteral(", ")));
    }

    // The columns a chapter row's values come from, by prefix in the order gridValues takes them.
    static QList<const char *> gridColumns(chapters::Chapter chapter)
    {
        using chapters::Chapter;
        // A prefix and the row number make the database column: row 3 of chapter 2a reads TOT3,
        // LOC3 and ALTE3. The number of prefixes is not the number of printed values, as one area
        // may print as two: three columns give six values in 2a, and two give three in 5b.
        switch (chapter) {
        case Chapter::Cap2a: return {"TOT", "LOC", "ALTE"};
        case Chapter::Cap5a: return {"R", "T"};
        case Chapter::Cap5b: return {"S", "N"};
        case Chapter::Cap7: case Chapter::Cap8: return {"SEMI", "SEMII"};
        case Chapter::Cap9: return {"N"};
        case Chapter::Cap10a: return {"S", "C"};
        case Chapter::Cap10b: return {"TS", "TC", "AZS", "AZC", "FOS", "FOC", "POS", "POC"};
        default: return {"S"};
        }
    }

    // The values of one chapter row and year, as the page prints them, from its columns' numbers.
    void gridValues(const YearGrid &grid, const double *v, int column, QByteArray *out) const
    {
        using chapters::Chapter;
        // The stored numbers count hundredths or thousandths: 1234 prints as "12.34" with the
        // first and "1.234" with the second. Zero prints blank.
        auto hundredths = [](double value) { return decimals(value / 100, 2, 2); };
        auto thousandths = [](double value) { return decimals(value / 1000, 3, 3); };
        switch (grid.chapter) {
        case Chapter::Cap2a:
            // Each area in square metres fills two places: 12345 gives "1" hectare and "23.45"
            // ares.
            for (int k = 0; k < 3; ++k) {
                out[2 * k] = hectares(qint64(v[k]));
                out[2 * k + 1] = ares(qint64(v[k]));
            }
            return;
        case Chapter::Cap3: case Chapter::Cap4a: case Chapter::Cap4a1: case Chapter::Cap5c: case Chapter::Cap5d:
        case Chapter::Cap6:
            out[0] = hectares(qint64(v[0]));
            out[1] = ares(qint64(v[0]));
            return;
        case Chapter::Cap4b1: case Chapter::Cap4b2: case Chapter::Cap4c:
            out[0] = hundredths(v[0]);
            return;
        case Chapter::Cap5a: case Chapter::Cap7:
            out[0] = whole(v[0]);
            out[1] = whole(v[1]);
            return;
        case Chapter::Cap5b:
            out[0] = hectares(qint64(v[0]));
            out[1] = wholeAres(qint64(v[0]));
            out[2] = whole(v[1]);
            return;
        case Chapter::Cap8: {
            const QDate today = settings_.now.date();
            // Through 1 July, when the year in work is the current year, the second value in that
            // year's column stays blank even if one is stored. On 2 July 2023 the column for 2023
            // shows both values again; the other years' columns are not touched by this.
            const bool firstHalf = today.year() == settings_.yearInWork && today <= QDate(today.year(), 7, 1);
            const bool blankSecond = firstHalf && FirstYear + column == today.year();
            out[0] = whole(v[0]);
            out[1] = blankSecond ? Blank : whole(v[1]);
            return;
        }
        case Chapter::Cap9:
            out[0] = whole(v[0]);
            return;
        case Chapter::Cap10a:
            out[0] = hundredths(v[0]);
            out[1] = thousandths(v[1]);
            return;
        case Chapter::Cap10b:
            // The eight columns alternate between hundredths and thousandths, so the order of the
            // prefixes in gridColumns() decides the scale.
            for (int k = 0; k < 8; ++k)
                out[k] = k % 2 == 0 ? hundredths(v[k]) : thousandths(v[k]);
            return;
        }
    }

    static const char *gridCaption(chapters::Chapter chapter)
    {
        using chapters::Chapter;
        // With no default, the build can warn about a chapter that has no caption here;
        // gridColumns() does have one and would quietly read "S".
        switch (chapter) {
        case Chapter::Cap2a: return "Cap.2a)...";
        case Chapter::Cap3: return "Cap.3...";
        case Chapter::Cap4a: return "Cap.4a)...";
        case Chapter::Cap4a1: return "Cap.4 a1)...";
        case Chapter::Cap4b1: return "Cap.4b1)...";
        case Chapter::Cap4b2: return "Cap.4b2)...";
        case Chapter::Cap4c: return "Cap.4C)...";
        case Chapter::Cap5a: return "Cap.5a)...";
        case Chapter::Cap5b: return "Cap.5b)...";
        case Chapter::Cap5c: return "Cap.5c)...";
        case Chapter::Cap5d: return "Cap.5d)...";
        case Chapter::Cap6: return "Cap.6...";
        case Chapter::Cap7: return "Cap.7...";
        case Chapter::Cap8: return "Cap.8...";
        case Chapter::Cap9: return "Cap.9...";
        case Chapter::Cap10a: return "Cap.10 a)...";
        case Chapter::Cap10b: return "Cap.10 b)...";
        }
        return "";
    }

    // Slots in the model's order: chapter row by chapter row, year by year; 10b as two tables.
    static int slotOf(const YearGrid &grid, int rows, int n, int column, int j)
    {
        // n counts from 1, column and j from 0. In a grid of 6 values, row 2, second year, fourth
        // value is 1 * 30 + 6 + 3 = 39.
        const int v = grid.values;
        if (grid.chapter != chapters::Chapter::Cap10b)
            return (n - 1) * YearCount * v + column * v + j;
        const int first = Cap10bFirstTableYears;
        if (column < first)
            return (n - 1) * first * v + column * v + j;
        // The second table starts after all rows of the first. If 10b had 10 rows, row 2, year
        // column 3, value 1 would be 10 * 16 + 1 * 24 + 1 * 8 + 1 = 193.
        return rows * first * v + (n - 1) * (YearCount - first) * v + (column - first) * v + j;
    }

    void yearGrid(const YearGrid &grid)
    {
        part(gridCaption(grid.chapter));
        const chapters::ChapterInfo &chapter = chapters::info(grid.chapter);
        const int rowCount = chapter.rowCount();
        // Starts as a full set of blanks, so a year without a row leaves its column empty and
        // shifts nothing.
        QList<QByteArray> slots(yearGridSlots(grid));
        sql::Dataset rows = db_.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL >= ? AND ANUL < ? "
                                                      "ORDER BY ANUL")
                                           .arg(tableOf(settings_, chapter.table)),
                                       {idid_, FirstYear, FirstYear + YearCount});
        // The columns are found once per chapter, not once per cell and year; the names are
        // upper-cased once, the first of a name winning, as a look-up by name finds it.
        const QList<const char *> prefixes = gridColumns(grid.chapter);
        QHash<QString, int> byName;
        // Runs from the last field to the first because insert() overwrites: the first field of a
        // name is the one that stays.
        for (int i = rows.fieldCount() - 1; i >= 0; --i)
            byName.insert(rows.fieldName(i).toUpper(), i);
        QList<int> columns;
        columns.reserve(rowCount * prefixes.size());
        for (int n = 1; n <= rowCount; ++n)
            for (const char *prefix : prefixes) {
                const QString name = QLatin1String(prefix) + QString::number(n);
                // A flat list, row after row: with three prefixes, the second column of row 2 is
                // at 1 * 3 + 1 = 4. A missing name is stored as -1, which the reading loop never
                // meets, since it needs at least one row and then the check below has already read
                // the name.
                columns.append(byName.value(name, -1));
                if (columns.last() < 0 && !rows.isEmpty())
                    rows.value(name); // a column the table lacks is an error, as on any read by name
            }
        const int year = rows.fieldIndex(QStringLiteral("ANUL"));
        bool filled[YearCount] = {};
        QByteArray row[MostGridValues];
        double numbers[MostGridValues];
        for (rows.first(); !rows.eof(); rows.next()) {
            const int column = int(rows.value(year).toDouble()) - FirstYear; // the year's own column
            // One row per year is used, the first that comes.
            if (column < 0 || column >= YearCount || filled[column])
                continue;
            filled[column] = true;
            for (int n = 1; n <= rowCount; ++n) {
                const int *fields = columns.constData() + (n - 1) * prefixes.size();
                for (qsizetype k = 0; k < prefixes.size(); ++k)
                    numbers[k] = rows.value(fields[k]).toDouble();
                gridValues(grid, numbers, column, row);
                // The array is used again for the next chapter row after its texts have been moved
                // out. This works because gridValues() sets all grid.values entries each time; a
                // new case there has to do the same.
                for (int j = 0; j < grid.values; ++j)
                    slots[slotOf(grid, rowCount, n, column, j)] = std::move(row[j]);
            }
        }
        values() += slots;
    }

    void parcels()
    {
        part("Cap.2b)...");
        QList<ParcelLine> lines;
        sql::Dataset rows = rowsOf("Cap2B", QStringLiteral("ANUL, RAND"));
        // counter numbers all lines, headings included, while parcel starts again at 1 with each
        // year.
        int counter = 0, parcel = 0, year = 0;
        const QDate noDate(1908, 3, 18);
        for (rows.first(); !rows.eof(); rows.next()) {
            const int rowYear = int(number(rows, "ANUL"));
            // A change of year puts in a heading line, which takes one of the page's 22 lines. The
            // test for an empty list gives the first row its heading even if its year is 0, the
            // starting value.
            if (lines.isEmpty() || rowYear != year) {
                year = rowYear;
                parcel = 0;
                ParcelLine heading;
                heading.number = ++counter;
                heading.heading = true;
                heading.tarla = QStringLiteral("ANUL ") + QString::number(year);
                lines << heading;
            }
            ParcelLine line;
            line.number = ++counter;
            line.rand = QString::number(++parcel).rightJustified(2, u'0');
            line.tarla = text(rows, "TARLA");
            line.inside = qint64(number(rows, "SUPIN"));
            line.outside = qint64(number(rows, "SUPEX"));
            const QString nrTarla = text(rows, "NRTARLA").trimmed(), nrParc = text(rows, "NRPARC").trimmed();
            // Gives "T.12 P.3", or either half alone; a leading blank before "P." goes when
            // clerkText() prints the line.
            if (!nrTarla.isEmpty())
                line.tarlaParcel = QStringLiteral("T.") + nrTarla;
            if (!nrParc.isEmpty())
                line.tarlaParcel += QStringLiteral(" P.") + nrParc;
            const QString nrAct = text(rows, "NRACT").trimmed();
            const int category = int(number(rows, "CATEG"));
            // A category outside the list gives an empty name; longer names are cut to 26
            // characters.
            line.category = LandCategories().value(category - 1).left(26);
            line.physicalBlock = text(rows, "BLOCF");
            line.holders = text(rows, "TITULARI");
            // With this setting the cadastral column falls back to the act's number when its own
            // is empty or "0", and the act column shows a dash. Otherwise the act is put together
            // as its name, " nr." and number, "/" and issue date, leaving out the number or date
            // that is missing.
            if (settings_.satuMare) {
                const QString cadastral = text(rows, "NRCAD").trimmed();
                line.cadastral = (cadastral.isEmpty() || cadastral == QStringLiteral("0")) ? nrAct : cadastral;
                line.act = QStringLiteral("-");
            } else {
                line.cadastral = text(rows, "NRCAD");
                line.act = text(rows, "ACT").trimmed();
                if (!nrAct.isEmpty())
                    line.act += QStringLiteral(" nr.") + nrAct;
                if (const QDate issued = rows.value(QStringLiteral("DATAELIB")).toDate(); issued.isValid() && issued > noDate)
                    line.act += u'/' + issued.toString(QStringLiteral("dd.MM.yyyy"));
            }
            lines << line;
        }
        // Always appends 22 lines of 12 values, whatever the number of parcels; lines not used are
        // blank and not dashed.
        for (int i = 0; i < Cap2bLines; ++i) {
            if (i >= lines.size()) {
                repeat(values(), Cap2bValues, Blank);
                continue;
            }
            const ParcelLine &line = lines[i];
            if (line.heading) {
                // The bold switches are added after clerkText(), which would otherwise escape them
                // and print them as text.
                values() << "\\b " + clerkText(line.tarla) + "\\b0 ";
                repeat(values(), Cap2bValues - 1, Blank);
                continue;
            }
            values() << clerkText(line.tarla) << clerkText(line.rand) << whole(double(line.inside / 10000))
                     << ares(line.inside) << whole(double(line.outside / 10000)) << ares(line.outside)
                     << clerkText(line.tarlaParcel) << clerkText(line.cadastral) << clerkText(line.category)
                     << clerkText(line.physicalBlock) << clerkText(line.act) << clerkText(line.holders);
        }
        // Two years of 15 parcels make 32 lines with their headings; the last 10 go to the annex.
        // The cut may fall inside a year, and no heading is repeated there.
        if (lines.size() > Cap2bLines)
            page_.annexParcels = lines.mid(Cap2bLines);
    }

    void buildings()
    {
        part("Cap.11...");
        sql::Dataset rows = rowsOf("Cap11", QStringLiteral("RAND"));
        int count = 0;
        for (rows.first(); !rows.eof(); rows.next(), ++count) {
            // The eighth building and those after it go to the annex as records and add nothing to
            // the page's values.
            if (count >= Cap11Buildings) {
                page_.annexBuildings.append(records::BuildingFromRow(rows));
                continue;
            }
            values() << clerk(rows, "ADRESA") << clerk(rows, "ZONA");
            // Up to two decimals without trailing zeros: 85.50 prints as "85.5" and 120 as "120".
            for (int k = 1; k <= YearCount; ++k)
                values() << decimals(number(rows, QStringLiteral("SUPRAF") + QString::number(k)), 2, 0);
            for (int k = 1; k <= YearCount; ++k)
                values() << clerkText(rows.value(QStringLiteral("TIP") + QString::number(k)));
            for (int k = 1; k <= YearCount; ++k)
                values() << whole(number(rows, QStringLiteral("ANULT") + QString::number(k)));
        }
        // Three buildings leave 4 * 17 = 68 dashes; more than seven would make the difference
        // negative, so it is held at zero.
        repeat(values(), std::max(Cap11Buildings - count, 0) * Cap11Values, Dash);
    }

    // Up to the page's rows of a record chapter; the rest is counted as left out.
    // overflow, when given, takes each row past them with its number (15, 16, ...).
    template <typename RowValues>
    void recordChapter(const char *caption, const char *table, const char *order, int perRow, const char *leftOutName,
                       RowValues rowValues, const std::function<void(const sql::Dataset &, int)> &overflow = {})
    {
        // rowValues has to append exactly perRow values for each row it is given, as the dashes
        // for missing rows are counted on that basis.
        part(caption);
        sql::Dataset rows = rowsOf(table, QLatin1String(order));
        int count = 0;
        // The count goes on past the 14 rows of the page, since the annex numbers and the left-out
        // total depend on it.
        for (rows.first(); !rows.eof(); rows.next(), ++count)
            if (count < RecordRows)
                rowValues(rows);
            else if (overflow)
                overflow(rows, count + 1);
        repeat(values(), (RecordRows - std::min(count, RecordRows)) * perRow, Dash);
        // With 17 rows, 3 are noted as left out. A chapter that sends its extra rows to an annex
        // passes a null name and is not listed.
        if (leftOutName && count > RecordRows)
            page_.leftOut.append({QLatin1String(leftOutName), count - RecordRows});
    }

    void attestations()
    {
        recordChapter("Cap.12...", "Cap12", "ID12", Cap12Values, "12", [this](const sql::Dataset &r) {
            values() << clerk(r, "AVIZNR") << date(r.value(QStringLiteral("AVIZDATA")));
            for (const char *column : {"PROD1", "PROD2", "PROD3", "PROD4"})
                values() << clerk(r, column);
            // Without its number the certificate prints as dashes, date included; the booklet
            // below does the same with its three values. Each branch appends the same count, which
            // keeps the row at 11.
            if (text(r, "ATESTNR").trimmed().isEmpty())
                repeat(values(), 2, Dash);
            else
                values() << clerk(r, "ATESTNR") << date(r.value(QStringLiteral("ATESTDATA")));
            if (text(r, "CARSERIA").trimmed().isEmpty())
                repeat(values(), 3, Dash);
            else
                values() << clerk(r, "CARSERIA") << clerk(r, "CARNR") << date(r.value(QStringLiteral("CARDATA")));
        });
    }

    void successions()
    {
        recordChapter("Cap.13...", "Cap13", "ID13", Cap13Values, "13", [this](const sql::Dataset &r) {
            values() << clerk(r, "NUMED") << date(r.value(QStringLiteral("DATAD"))) << clerk(r, "NUMES")
                     << clerk(r, "LOCS") << clerk(r, "STRNR") << clerk(r, "NRINREG")
                     << date(r.value(QStringLiteral("DATAINREG"))) << clerk(r, "SPN");
        });
    }

    void preemptions()
    {
        recordChapter("Cap.14...", "Cap14", "ID14", Cap14Values, "14", [this](const sql::Dataset &r) {
            values() << clerk(r, "NRO") << date(r.value(QStringLiteral("DATAO")))
                     << decimals(number(r, "SUPRAF"), 4, 4) << clerk(r, "CARTE");
            // The date is looked at only when there is a number: an empty number stays blank and
            // its date becomes a dash.
            const bool aviz = !text(r, "NRAVIZ").trimmed().isEmpty();
            values() << clerk(r, "NRAVIZ") << (aviz ? date(r.value(QStringLiteral("DATAAVIZ"))) : Dash);
            const bool adev = !text(r, "NRADEV").trimmed().isEmpty();
            values() << clerk(r, "NRADEV") << (adev ? date(r.value(QStringLiteral("DATAADEV"))) : Dash);
            values() << clerk(r, "NUMEC") << storedNumber(r, "PRET");
        });
    }

    // The stored value as text.
    static QByteArray storedNumber(const sql::Dataset &r, const char *column)
    {
        const QVariant v = r.value(QLatin1String(column));
        // Up to 15 significant digits with no trailing zeros, so 1250.5 stays "1250.5". Unlike the
        // other number formats, a stored 0 prints as "0" and only null is blank.
        return v.isNull() ? QByteArray() : QByteArray::number(v.toDouble(), 'g', 15);
    }

    void contracts(const char *caption, const char *table, const char *order, bool withFee)
    {
        // Both kinds of contract share eight values; the fee is the ninth and last, so leaving it
        // out moves nothing within the row.
        const int perRow = withFee ? Cap15aValues : Cap15bValues;
        recordChapter(caption, table, order, perRow, nullptr, [this, withFee](const sql::Dataset &r) {
            values() << clerk(r, "NUME") << clerk(r, "NRCON") << date(r.value(QStringLiteral("DATACON")))
                     << date(r.value(QStringLiteral("PER0"))) << date(r.value(QStringLiteral("PER1")))
                     << decimals(number(r, "SUPDATA") + number(r, "SUPPRIM"), 4, 4)
                     << clerkText(LandCategories().value(int(number(r, "CATEG")) - 1)) << clerk(r, "BLOCF");
            if (withFee)
                values() << storedNumber(r, "REDEVENTA");
        }, [this, withFee](const sql::Dataset &r, int rank) {
            // The annex line keeps dates and numbers as such and texts unescaped, so it still has
            // to be formatted where it is printed.
            ContractLine line;
            line.number = rank;
            line.name = text(r, "NUME");
            line.contract = text(r, "NRCON");
            line.concluded = r.value(QStringLiteral("DATACON")).toDate();
            line.from = r.value(QStringLiteral("PER0")).toDate();
            line.to = r.value(QStringLiteral("PER1")).toDate();
            line.surface = number(r, "SUPDATA") + number(r, "SUPPRIM");
            line.category = LandCategories().value(int(number(r, "CATEG")) - 1);
            line.physicalBlock = text(r, "BLOCF");
            // Also picks the list: contracts with a fee go to the leases, the others to the
            // concessions.
            if (withFee) {
                line.fee = number(r, "REDEVENTA");
                page_.annexLeases.append(line);
            } else {
                page_.annexConcessions.append(line);
            }
        });
    }

    sql::Database &db_;
    const PageSettings &settings_;
    qint64 idid_;
    const PartStarted &partStarted_;
    int anulIn_ = 0;
    PageValues page_;
};

} // namespace

PageValues BuildPageValues(sql::Database &db, const PageSettings &settings, qint64 idid, const PartStarted &partStarted)
{
    // The builder lives only for this statement, so its references to the arguments hold until the
    // result has been moved out.
    return Builder(db, settings, idid, partStarted).build();
}

} // namespace documents::page
