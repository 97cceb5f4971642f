/*
 * Turns mentions into rows of fixed-width slices and back. For writing, StoredText makes the
 * stored text, and WriteMention deletes the old rows and lets InsertSlices write the new ones cut
 * by Slices. For reading, ReadMentions orders the rows, JoinSlices puts them together, and
 * fileName and text take the result apart through SplitStored. Both directions depend on the same
 * SliceWidth and on the separator rule, so a change to either has to keep existing rows readable.
 * Nothing is remembered between calls; the database and the table file come from the caller.
 */
#include "core/mentions/MentionStore.h"

#include "platform/sql/Database.h"

#include <QDir>

namespace mentions {

namespace {

constexpr QChar Separator = QLatin1Char(';');

// The position of the separator: the first ";" that is not part of a doubled one in the file name.
qsizetype separatorAt(const QString &stored)
{
    // Pairs are consumed from the left. In "a;;b;text" the pair at 1 and 2 is skipped and the
    // separator is found at 4; in "a;;;text", from a name that ends in ";", the pair is skipped
    // and the third ";" at 3 is the separator.
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] != Separator)
            continue;
        if (i + 1 < stored.size() && stored[i + 1] == Separator) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

} // namespace

QString TableFile(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("Cap16.dbf"));
}

QString StoredMention::fileName() const
{
    QString file;
    SplitStored(stored, &file, nullptr);
    return file;
}

QString StoredMention::text() const
{
    QString text;
    SplitStored(stored, nullptr, &text);
    return text;
}

QString StoredText(const QString &file, const QString &rtf)
{
    QString body = rtf;
    // Each quote is replaced by one blank, so the length of the RTF does not change.
    body.replace(QLatin1Char('"'), QLatin1Char(' ')).replace(QLatin1Char('\''), QLatin1Char(' '));
    QString name = file;
    // Only the name is doubled: file "a;b" with text "x" is stored as "a;;b;x". The search ends at
    // the separator, so a ";" further on in the body needs no mark.
    name.replace(QStringLiteral(";"), QStringLiteral(";;"));
    return name + Separator + body;
}

void SplitStored(const QString &stored, QString *file, QString *text)
{
    const qsizetype at = separatorAt(stored);
    if (file) {
        *file = at < 0 ? QString() : stored.left(at);
        // The doubled marks are undone after the cut, since the position found refers to the text
        // as stored.
        file->replace(QStringLiteral(";;"), QStringLiteral(";"));
    }
    if (text)
        *text = at < 0 ? stored : stored.mid(at + 1);
}

QStringList Slices(const QString &stored)
{
    QStringList slices;
    // mid stops at the end of the text: 250 characters give slices of 120, 120 and 10.
    for (qsizetype at = 0; at < stored.size(); at += SliceWidth)
        slices << stored.mid(at, SliceWidth);
    return slices;
}

QList<StoredMention> JoinSlices(sql::Dataset &rows)
{
    QList<StoredMention> list;
    for (rows.first(); !rows.eof(); rows.next()) {
        const qint64 number = rows.value(QStringLiteral("NRMENT")).toLongLong();
        // A row is compared only with the mention read last, which is why the rows must come
        // ordered. The household and the date are taken from the mention's first row.
        if (list.isEmpty() || list.last().number != number)
            list.append({rows.value(QStringLiteral("IDID")).toLongLong(), number, rows.value(QStringLiteral("DATAM")).toDate(), {}});
        // Each slice is padded to 120, or cut to it, before joining; without this, blanks lost at
        // the end of a slice would run two words together. The last slice is padded too, so a text
        // of 250 characters comes back as 360, with blanks at its end.
        list.last().stored += rows.value(QStringLiteral("OBS")).toString().leftJustified(SliceWidth, QLatin1Char(' '), true);
    }
    return list;
}

QList<StoredMention> ReadMentions(sql::Database &db, const QString &tableFile, qint64 idid)
{
    // The order is what JoinSlices relies on: NRMENT keeps the rows of a mention together within a
    // date, and RAND puts its slices in sequence.
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT * FROM %1 WHERE IDID = ? ORDER BY DATAM, NRMENT, RAND").arg(sql::table(tableFile)), {idid});
    return JoinSlices(rows);
}

void InsertSlices(sql::Database &db, const QString &tableFile, const StoredMention &mention,
                  const std::function<void()> &afterRow)
{
    // One query serves all the rows, so its bindings are cleared before each. The values must
    // follow the order of the column list, and RAND counts from 1 while k counts from 0.
    sql::Query insert(db, QStringLiteral("INSERT INTO %1 (IDID, DATAM, NRMENT, RAND, OBS) VALUES (?, ?, ?, ?, ?)")
                              .arg(sql::table(tableFile)));
    const QStringList slices = Slices(mention.stored);
    for (int k = 0; k < slices.size(); ++k) {
        insert.clearBindings();
        for (const QVariant &v : {QVariant(mention.idid), QVariant(mention.date), QVariant(mention.number), QVariant(k + 1),
                                  QVariant(slices[k])})
            insert.addBindValue(v);
        insert.exec();
        if (afterRow)
            afterRow();
    }
}

void WriteMention(sql::Database &db, const QString &tableFile, const StoredMention &mention,
                  const std::function<void()> &afterDelete, const std::function<void()> &afterRow)
{
    // The callbacks run inside the transaction, so an exception from one of them also leaves
    // before commit. A mention with an empty stored text has no slices: its old rows are deleted
    // and none are written.
    sql::Transaction transaction(db);
    DeleteMention(db, tableFile, mention.idid, mention.number);
    if (afterDelete)
        afterDelete();
    InsertSlices(db, tableFile, mention, afterRow);
    transaction.commit();
}

int DeleteMention(sql::Database &db, const QString &tableFile, qint64 idid, qint64 number)
{
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ? AND NRMENT = ?").arg(sql::table(tableFile)), {idid, number});
}

} // namespace mentions
