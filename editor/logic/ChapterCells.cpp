/*
 * Turns the whole numbers of a chapter's year row into the texts of its grid cells.
 * ReadChapterCells fetches the row and wraps it in a lookup by column name; ChapterCells walks the
 * grid rows and the chapter's families, asks that lookup for each value and places the texts made
 * by ShownTexts. ShownOf picks the form from the family's stored unit. The digits are split with
 * integer arithmetic, so no binary rounding reaches the screen.
 */
#include "editor/logic/ChapterCells.h"

#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

#include <cmath>

namespace editor {
namespace {

// A whole number of units shown with `decimals` decimals: 1234 with 2 gives "12.34".
QString scaled(qint64 value, int decimals)
{
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
    // counterpart doesn't fit in a qint64.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / scale);
    // The remainder is padded with zeros to the full width: 1205 with 2 decimals gives "12.05",
    // not "12.5".
    if (decimals > 0)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % scale, decimals, 10, QLatin1Char('0'));
    return text;
}

QString nonZero(qint64 value, const QString &text)
{
    return value == 0 ? QString() : text;
}

} // namespace

Shown ShownOf(chapters::StoredUnit unit)
{
    switch (unit) {
    case chapters::StoredUnit::AreaPair: return Shown::HaAri;
    case chapters::StoredUnit::Hundredths: return Shown::Hundredths;
    case chapters::StoredUnit::Thousandths: return Shown::Thousandths;
    case chapters::StoredUnit::Whole: return Shown::Whole;
    }
    return Shown::Whole;
}

QStringList ShownTexts(qint64 stored, Shown shown)
{
    switch (shown) {
    case Shown::HaAri: {
        // The hectares of v / 10000 truncated, the rest in hundredths of an are.
        const qint64 hectares = stored / 10000;
        // 12345 gives hectares 1 and rest 2345, shown as "1" and "23.45"; 20000 gives "2" and an
        // empty cell. Both parts keep the sign of a negative value.
        const qint64 rest = stored % 10000;
        return {nonZero(hectares, QString::number(hectares)), nonZero(rest, scaled(rest, 2))};
    }
    case Shown::Hundredths:
        return {nonZero(stored, scaled(stored, 2))};
    case Shown::Thousandths:
        return {nonZero(stored, scaled(stored, 3))};
    case Shown::Whole:
        return {nonZero(stored, QString::number(stored))};
    }
    return {};
}

QList<QStringList> ChapterCells(const chapters::ChapterInfo &chapter, const std::function<qint64(const QString &column)> &stored)
{
    QList<QStringList> cells;
    cells.reserve(chapter.rowCount());
    for (int n = 1; n <= chapter.rowCount(); ++n) {
        // The grid's first two columns are left out, so grid column 2 is index 0 here.
        QStringList row(chapter.columnCount() - 2);
        for (const chapters::Family &f : chapter.families) {
            // The stored column is the family's prefix followed by the grid row number, counted
            // from 1. An AreaPair family returns two texts and so also fills the cell to the right
            // of its own column.
            const QStringList texts = ShownTexts(stored(QLatin1String(f.prefix) + QString::number(n)), ShownOf(f.unit));
            for (int k = 0; k < texts.size(); ++k)
                row[f.column - 2 + k] = texts[k];
        }
        cells.append(row);
    }
    return cells;
}

QList<QStringList> ReadChapterCells(sql::Database &db, const QString &dataFolder, const chapters::ChapterInfo &chapter,
                                    qint64 idid, int year)
{
    sql::Dataset record = db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?")
                                        .arg(sql::table(schema::tableFile(dataFolder, chapter.tableName()))),
                                    {idid, year});
    record.first();
    const bool found = !record.eof();
    // The lookup holds the dataset by reference, which is sound because ChapterCells calls it only
    // before returning. A missing row or column reads as 0 and ends up as an empty cell.
    return ChapterCells(chapter, [&](const QString &column) -> qint64 {
        if (!found || !record.hasField(column))
            return 0;
        const QVariant v = record.value(column);
        // The chapter columns are whole numbers; a real written by another program is rounded.
        return v.typeId() == QMetaType::Double ? qint64(std::llround(v.toDouble())) : v.toLongLong();
    });
}

} // namespace editor
