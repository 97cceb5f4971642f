// Chapter 16 of the two older layouts brought to the current one.
#include "core/upgrade/UpgradeSteps.h"

#include "core/register/RegisterContext.h"
#include "core/schema/CreateTables.h"
#include "core/schema/TableShapes.h"
#include "core/settings/IdCounters.h"
#include "core/upgrade/ColumnChanges.h"
#include "core/mentions/MentionStore.h"
#include "core/upgrade/MentionText.h"
#include "core/upgrade/TableReplace.h"
#include "core/upkeep/TableUse.h"
#include "platform/base/Error.h"


#include <algorithm>

namespace upgrade {

namespace {

const QString kBackupBase = QStringLiteral("Cap16Old");

// One stored piece of a mention. A table without NRMENT or DATAM leaves nrment at 0 and the date
// invalid.
struct OldRow {
    qint64 idid = 0;
    qint64 nrment = 0;
    qint64 rand = 0;
    QDate date;
    QString obs;
};

// The mentions as stored: their rows in order of position, mention and piece.
struct OldMention {
    QList<OldRow> rows;
    QString text() const
    {
        // The pieces are joined without a separator, since they are consecutive slices of one
        // text.
        QString joined;
        for (const OldRow &r : rows)
            joined += r.obs;
        return joined;
    }
};

// Gives the opened table to the caller, or raises platform::Error with the reason, so a conversion
// goes no further without it.
dbf::Table takeCap16(const reg::RegisterContext &context)
{
    QString why;
    std::optional<dbf::Table> table =
        upkeep::OpenForItself(context.Db, schema::tableFile(context.DataFolder, QStringLiteral("Cap16")), &why);
    if (!table)
        throw platform::Error(why);
    return std::move(*table);
}

int requiredColumn(const dbf::Table &table, const char *name)
{
    const int at = table.columnIndex(QLatin1String(name));
    if (at < 0)
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu are coloana %2 si nu poate fi actualizata.")
                                  .arg(table.path(), QLatin1String(name)));
    return at;
}

// Null counts as 0; a fraction is cut off, so 12.7 gives 12.
qint64 wholeOf(const QVariant &value)
{
    return value.isNull() ? 0 : qint64(value.toDouble());
}

// The rows not marked deleted, ordered by position, then mention (when the table has numbers),
// then piece; rows alike keep their order in the file. The OBS values come without trailing blanks.
QList<OldRow> readRows(const dbf::Table &table)
{
    const int idid = requiredColumn(table, "IDID");
    const int rand = requiredColumn(table, "RAND");
    const int obs = requiredColumn(table, "OBS");
    // These two columns may be absent, which gives -1 and the default values below.
    const int nrment = table.columnIndex(QStringLiteral("NRMENT"));
    const int datam = table.columnIndex(QStringLiteral("DATAM"));
    QList<OldRow> rows;
    table.scan([&](qint64, const char *raw) {
        if (dbf::Table::isDeleted(raw))
            return true;
        OldRow r;
        r.idid = wholeOf(table.decode(raw, idid));
        r.nrment = nrment < 0 ? 0 : wholeOf(table.decode(raw, nrment));
        r.rand = wholeOf(table.decode(raw, rand));
        r.date = datam < 0 ? QDate() : table.decode(raw, datam).toDate();
        r.obs = table.decode(raw, obs).toString();
        rows << r;
        return true;
    });
    // Compares position, mention and piece in that order: (5, 1, 2) comes before (5, 2, 1).
    // Grouping and joining both depend on this order.
    std::stable_sort(rows.begin(), rows.end(), [](const OldRow &a, const OldRow &b) {
        return std::tie(a.idid, a.nrment, a.rand) < std::tie(b.idid, b.nrment, b.rand);
    });
    return rows;
}

// Compares each row with the last group only, so the rows must arrive sorted; otherwise one
// mention would be split into several.
QList<OldMention> groupByMention(const QList<OldRow> &rows)
{
    QList<OldMention> mentions;
    for (const OldRow &r : rows) {
        if (mentions.isEmpty() || mentions.last().rows.first().idid != r.idid
            || mentions.last().rows.first().nrment != r.nrment)
            mentions.append(OldMention{});
        mentions.last().rows << r;
    }
    return mentions;
}

void appendSlices(QList<QVariantList> &out, qint64 idid, const QDate &date, qint64 number, const QString &text)
{
    // Pieces are numbered from 1 within a mention: a text cut in three gives three rows with the
    // same number and pieces 1, 2, 3. The values follow the column order position, date, mention,
    // piece, text.
    qint64 piece = 0;
    for (const QString &slice : mentions::Slices(text))
        out.append({idid, date, number, ++piece, slice});
}

// The old table kept in the program folder, then replaced by a Cap16 of the current shape
// holding the rows.
void replaceCap16(const reg::RegisterContext &context, dbf::Table &old, const QList<QVariantList> &rows)
{
    // Comes first, because a failed copy raises an error while the table is still untouched.
    KeepBackupCopy(old.path(), context.ProgramFolder, kBackupBase);
    TableBeside fresh(old.path());
    schema::CreateCap16Table(fresh.path());
    {
        // The block destroys the writing table object before the file is put in the old one's
        // place.
        dbf::Table out = dbf::Table::open(fresh.path(), dbf::OpenMode::ReadWrite);
        out.appendMany(rows);
    }
    fresh.replace(old);
}

} // namespace

// Turns one text per position into numbered mentions with a date, still as plain text;
// ConvertMentionsLayout2 makes RTF of them, so it has to run afterwards.
void ConvertMentionsLayout1(const reg::RegisterContext &context)
{
    dbf::Table old = takeCap16(context);
    // A table with mention numbers is past this layout, which also makes a second run do nothing.
    if (old.columnIndex(QStringLiteral("NRMENT")) >= 0)
        return;
    QList<std::pair<qint64, QString>> texts;
    for (const OldMention &position : groupByMention(readRows(old))) {
        const QString joined = position.text();
        // The leading separator stands for an empty file part. Without it, a text such as "a;b"
        // would later be read as file "a" with text "b".
        if (!joined.trimmed().isEmpty())
            texts.append({position.rows.first().idid, u';' + joined});
    }
    // Numbers taken at once, before the table changes: a workstation taking one meanwhile gets another.
    qint64 number = texts.isEmpty() ? 0
                                    : settings::takeIds(context.SettingsFile(), QStringLiteral("NRMENT"), texts.size()).whole();
    QList<QVariantList> rows;
    for (const auto &[idid, text] : std::as_const(texts))
        appendSlices(rows, idid, Layout1Date(), number++, text);
    // Done even with no rows left, so that the table gets the current columns.
    replaceCap16(context, old, rows);
}

// No column tells this layout from the current one, so each mention is judged by its text: RTF is
// kept, plain text converted. A table whose texts are all RTF is left alone.
void ConvertMentionsLayout2(const reg::RegisterContext &context)
{
    dbf::Table old = takeCap16(context);
    bool changed = false;
    QList<QVariantList> rows;
    for (const OldMention &mention : groupByMention(readRows(old))) {
        const QString text = mention.text();
        // Blank mentions are left out of the new rows but do not by themselves cause a rewrite.
        if (text.trimmed().isEmpty())
            continue;
        const OldRow &first = mention.rows.first();
        if (HasRtfBody(text)) {
            // Copied with their own pieces and numbers, because the rewrite replaces the whole
            // table and has to include the unchanged mentions.
            for (const OldRow &r : mention.rows)
                rows.append({r.idid, r.date, r.nrment, r.rand, r.obs});
            continue;
        }
        changed = true;
        appendSlices(rows, first.idid, first.date, first.nrment, Layout2ToCurrent(text));
    }
    if (changed)
        replaceCap16(context, old, rows);
}

} // namespace upgrade
