/*
 * Edits a dbf table record by record without SQL. rewrite hands a copy of each live record to a
 * callback, which changes it through put, copy and move, and a record whose bytes differ goes back
 * under its own number. Values are encoded by the table into a whole record, of which just the
 * wanted column's bytes are taken. rewrite closes the table, so one object serves one pass.
 */
#include "maintenance/import/InPlace.h"

#include "platform/base/Error.h"
#include "platform/dbf/Table.h"

#include <QFileInfo>
#include <QList>

#include <cstring>
#include <vector>

namespace importgen {

namespace {

// The records a block changes wait in memory and go to the file together.
constexpr qint64 kBlock = 2000;

} // namespace

InPlaceTable::InPlaceTable(const QString &file)
    : name_(QFileInfo(file).fileName()),
      table_(std::make_unique<dbf::Table>(dbf::Table::open(file, dbf::OpenMode::Exclusive)))
{
    table_->holdHeaderBumps();
}

InPlaceTable::~InPlaceTable() = default;

int InPlaceTable::column(const QString &name) const
{
    const int c = table_->columnIndex(name);
    if (c < 0)
        throw platform::Error(QStringLiteral("Tabelul %1 nu are campul %2!").arg(name_, name));
    return c;
}

int InPlaceTable::findColumn(const QString &name) const { return table_->columnIndex(name); }

int InPlaceTable::columnCount() const { return int(table_->columns().size()); }

QVariant InPlaceTable::decode(const char *record, int column) const { return table_->decode(record, column); }

QByteArray InPlaceTable::encode(const QVariantList &values) const
{
    try {
        return table_->encode(values);
    } catch (const platform::Error &e) {
        throw platform::Error(QStringLiteral("Tabelul %1: %2").arg(name_, e.message()));
    }
}

// All records of a table share one layout, so the same offset serves both sides; from must be a
// full record of this table.
void InPlaceTable::copy(QByteArray &record, int column, const QByteArray &from) const
{
    const int at = table_->fieldOffset(column);
    std::memcpy(record.data() + at, from.constData() + at, size_t(table_->columns()[column].width));
}

void InPlaceTable::put(QByteArray &record, int column, const QVariant &value) const
{
    // A pass puts few distinct numbers (volumes, positions, years): each is encoded once.
    const bool whole = value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
    // The key holds the value as qint64, so an Int and a LongLong of the same number share one
    // entry. Text, dates and nulls are encoded anew each time.
    if (whole) {
        const QPair<int, qint64> key{column, value.toLongLong()};
        auto it = numbers_.constFind(key);
        if (it == numbers_.constEnd()) {
            // The cached record is blank outside this column, which does no harm because copy
            // takes this column's bytes alone.
            QVariantList values(columnCount());
            values[column] = value;
            it = numbers_.insert(key, encode(values));
        }
        copy(record, column, *it);
        return;
    }
    QVariantList values(columnCount());
    values[column] = value;
    copy(record, column, encode(values));
}

void InPlaceTable::move(QByteArray &record, int to, int from) const
{
    const dbf::Column &a = table_->columns()[to];
    const dbf::Column &b = table_->columns()[from];
    // Equal type, width and decimals mean equal bytes for equal values. Otherwise the value is
    // decoded and encoded again for the target column.
    if (a.type == b.type && a.width == b.width && a.decimals == b.decimals) {
        std::memcpy(record.data() + table_->fieldOffset(to), record.constData() + table_->fieldOffset(from), size_t(a.width));
        return;
    }
    put(record, to, decode(record.constData(), from));
}

void InPlaceTable::rewrite(const std::function<bool(QByteArray &record)> &edit)
{
    const int length = table_->recordLength();
    std::vector<qint64> dropped;
    for (qint64 first = 0; first < table_->recordCount(); first += kBlock) {
        // Changed records are collected with their old bytes and written after the scan has ended,
        // so the file is not altered under the scan, and memory holds one block's changes at most.
        QList<std::pair<qint64, QByteArray>> before, after;
        table_->scan(
            [&](qint64 recno, const char *raw) {
                // The first round takes records 0 to 1999, the second starts at 2000.
                if (recno >= first + kBlock)
                    return false;
                if (dbf::Table::isDeleted(raw))
                    return true;
                QByteArray record(raw, length);
                // What edit did to the copy of a dropped record is discarded. A record left byte
                // for byte the same is not written.
                if (!edit(record))
                    dropped.push_back(recno);
                else if (std::memcmp(record.constData(), raw, size_t(length)) != 0) {
                    before.append({recno, QByteArray(raw, length)});
                    after.append({recno, record});
                }
                return true;
            },
            first);
        for (qsizetype i = 0; i < before.size(); ++i)
            table_->rewriteRecord(before[i].first, before[i].second, after[i].second);
        table_->flushHeader();
    }
    if (!dropped.empty())
        table_->setDeleted(dropped);
    table_->flushHeader();
    table_->close();
}

} // namespace importgen
