#include "documents/annex/OverflowTables.h"

#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "platform/base/Error.h"
#include "platform/dbf/KeyIndex.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QFile>

namespace documents::annex {

namespace {

QString tableName(const reg::RegisterContext &context, const QString &prefix)
{
    const QString file = context.TempFileName(prefix, QStringLiteral(".dbf"));
    if (file.isEmpty())
        throw platform::Error(QStringLiteral("\rNu pot scrie pe harddisk!\rNu gasesc un nume liber pentru tabela ")
                              + prefix + QStringLiteral("."));
    return file;
}

// A work table of this run alone, written straight through the table layer: no other program
// reads it and it goes with the page, so it needs neither the SQL layer's redo log and journals
// nor a flush to disk.
void writeTable(const QString &file, const dbf::Columns &columns, const QList<QVariantList> &rows)
{
    dbf::Table table = dbf::Table::create(file, columns, false);
    table.appendMany(rows);
}

QVariant dateOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

OverflowTable::~OverflowTable() { drop(); }

OverflowTable::OverflowTable(OverflowTable &&other) noexcept
    : db_(other.db_), file_(std::exchange(other.file_, QString()))
{
}

OverflowTable &OverflowTable::operator=(OverflowTable &&other) noexcept
{
    if (this != &other) {
        drop();
        db_ = other.db_;
        file_ = std::exchange(other.file_, QString());
    }
    return *this;
}

void OverflowTable::drop()
{
    if (file_.isEmpty())
        return;
    // Ours alone (no other program opens it): forgotten by the database and removed with the
    // index file a read may have built, without the locks and folder search of a DROP TABLE.
    try {
        if (db_)
            db_->release(file_);
    } catch (const platform::Error &) {
        // Nothing of it is written any more: only the database's memory of it is left.
    }
    QFile::remove(file_);
    dbf::keyindex::Remove(file_);
    file_.clear();
}

OverflowTable ParcelLinesTable(const reg::RegisterContext &context, const QList<page::ParcelLine> &lines)
{
    if (lines.isEmpty())
        return {};
    sql::Database &db = context.Database(QStringLiteral("Alonja Cap.2b nu poate fi facuta"));
    // Wide enough for what a line receives: "T." + tarla + " P." + parcel, a 30-character
    // cadastral number, the act text with its number and date.
    OverflowTable table(db, tableName(context, QStringLiteral("Alonja")));
    using dbf::Column;
    const dbf::Columns columns{Column::decimal("NRCRT", 6),     Column::character("TARLA", 40),
                               Column::character("RAND", 4),    Column::decimal("BHI", 6),
                               Column::decimal("BAI", 6, 2),    Column::decimal("BHE", 6),
                               Column::decimal("BAE", 6, 2),    Column::character("NRTARLA", 85),
                               Column::character("NRCAD", 30),  Column::character("CATEG", 32),
                               Column::character("BLOCF", 20),  Column::character("MENTIUNI", 100),
                               Column::character("TITULARI", 240)};
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const page::ParcelLine &line : lines) {
        const qint64 insideHa = line.inside / 10000, outsideHa = line.outside / 10000;
        rows.append({line.number, line.tarla, line.rand, insideHa, double(line.inside - insideHa * 10000) / 100,
                     outsideHa, double(line.outside - outsideHa * 10000) / 100, line.tarlaParcel, line.cadastral,
                     line.category, line.physicalBlock, line.act, line.holders});
    }
    writeTable(table.file(), columns, rows);
    return table;
}

OverflowTable ContractsTable(const reg::RegisterContext &context, const QList<page::ContractLine> &lines, bool leases)
{
    if (lines.isEmpty())
        return {};
    sql::Database &db = context.Database(QStringLiteral("Alonja Cap.15 nu poate fi facuta"));
    OverflowTable table(db, tableName(context, leases ? QStringLiteral("Alj15a") : QStringLiteral("Alj15b")));
    // The chapter's shape with the three columns added at its end, as an ALTER TABLE ... ADD of
    // them would leave it, made in one go.
    dbf::Columns columns = schema::shapeOf(leases ? QStringLiteral("Cap15A") : QStringLiteral("Cap15B"));
    columns << dbf::Column::decimal(QStringLiteral("NRC"), 6) << dbf::Column::decimal(QStringLiteral("SUPRAF"), 12, 4)
            << dbf::Column::character(QStringLiteral("CATEGS"), 60);
    auto at = [&columns](const char *name) {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].name == QLatin1String(name))
                return i;
        throw platform::Error(QStringLiteral("Tabela Cap.15 nu are coloana ") + QLatin1String(name));
    };
    const int nrc = at("NRC"), name = at("NUME"), contract = at("NRCON"), concluded = at("DATACON"), from = at("PER0"),
              to = at("PER1"), surface = at("SUPRAF"), category = at("CATEGS"), block = at("BLOCF");
    const int fee = leases ? at("REDEVENTA") : -1;
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const page::ContractLine &line : lines) {
        QVariantList row(columns.size());
        row[nrc] = line.number;
        row[name] = line.name;
        row[contract] = line.contract;
        row[concluded] = dateOrNull(line.concluded);
        row[from] = dateOrNull(line.from);
        row[to] = dateOrNull(line.to);
        row[surface] = line.surface;
        row[category] = line.category;
        row[block] = line.physicalBlock;
        if (fee >= 0)
            row[fee] = line.fee;
        rows.append(row);
    }
    writeTable(table.file(), columns, rows);
    return table;
}

} // namespace documents::annex
