#include "documents/annex/OverflowTables.h"

#include "core/register/RegisterContext.h"
#include "core/schema/CreateTables.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QFile>
#include <QStringList>

namespace documents::annex {

namespace {

// Bound values per INSERT: well below SQLite's limit, few statements for a long list.
constexpr int ValuesPerStatement = 2000;

QString tableName(const reg::RegisterContext &context, const QString &prefix)
{
    const QString file = context.TempFileName(prefix, QStringLiteral(".dbf"));
    if (file.isEmpty())
        throw platform::Error(QStringLiteral("\rNu pot scrie pe harddisk!\rNu gasesc un nume liber pentru tabela ")
                              + prefix + QStringLiteral("."));
    return file;
}

// The rows in as few statements as the bound values allow.
void insertRows(sql::Database &db, const QString &file, const QString &columns, const QList<QVariantList> &rows)
{
    if (rows.isEmpty())
        return;
    const int width = int(rows.first().size());
    QStringList marks;
    for (int i = 0; i < width; ++i)
        marks << QStringLiteral("?");
    const QString oneRow = u'(' + marks.join(u',') + u')';
    const int perStatement = std::max(1, ValuesPerStatement / width);
    sql::Batch batch(db);
    for (qsizetype first = 0; first < rows.size(); first += perStatement) {
        const qsizetype count = std::min<qsizetype>(perStatement, rows.size() - first);
        QStringList groups;
        QVariantList values;
        for (qsizetype i = first; i < first + count; ++i) {
            groups << oneRow;
            values += rows[i];
        }
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(sql::table(file), columns, groups.join(u',')),
                   values);
    }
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
    try {
        if (db_)
            db_->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(sql::table(file_)));
    } catch (const platform::Error &) {
        // What the drop could not take goes with the temp folder.
    }
    QFile::remove(file_);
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
    db.execute(QStringLiteral("CREATE TABLE %1 (NRCRT DECIMAL(6,0), TARLA CHAR(40), RAND CHAR(4), BHI DECIMAL(6,0), "
                              "BAI DECIMAL(6,2), BHE DECIMAL(6,0), BAE DECIMAL(6,2), NRTARLA CHAR(85), NRCAD CHAR(30), "
                              "CATEG CHAR(32), BLOCF CHAR(20), MENTIUNI CHAR(100), TITULARI CHAR(240))")
                   .arg(sql::table(table.file())));
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const page::ParcelLine &line : lines) {
        const qint64 insideHa = line.inside / 10000, outsideHa = line.outside / 10000;
        rows.append({line.number, line.tarla, line.rand, insideHa, double(line.inside - insideHa * 10000) / 100,
                     outsideHa, double(line.outside - outsideHa * 10000) / 100, line.tarlaParcel, line.cadastral,
                     line.category, line.physicalBlock, line.act, line.holders});
    }
    insertRows(db, table.file(),
               QStringLiteral("NRCRT, TARLA, RAND, BHI, BAI, BHE, BAE, NRTARLA, NRCAD, CATEG, BLOCF, MENTIUNI, TITULARI"),
               rows);
    return table;
}

OverflowTable ContractsTable(const reg::RegisterContext &context, const QList<page::ContractLine> &lines, bool leases)
{
    if (lines.isEmpty())
        return {};
    sql::Database &db = context.Database(QStringLiteral("Alonja Cap.15 nu poate fi facuta"));
    OverflowTable table(db, tableName(context, leases ? QStringLiteral("Alj15a") : QStringLiteral("Alj15b")));
    if (leases)
        schema::CreateCap15ATable(table.file());
    else
        schema::CreateCap15BTable(table.file());
    db.execute(QStringLiteral("ALTER TABLE %1 ADD NRC DECIMAL(6,0), ADD SUPRAF DECIMAL(12,4), ADD CATEGS CHAR(60)")
                   .arg(sql::table(table.file())));
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const page::ContractLine &line : lines) {
        QVariantList row{line.number,        line.name,    line.contract,     dateOrNull(line.concluded),
                         dateOrNull(line.from), dateOrNull(line.to), line.surface, line.category,
                         line.physicalBlock};
        if (leases)
            row << line.fee;
        rows.append(row);
    }
    insertRows(db, table.file(),
               QStringLiteral("NRC, NUME, NRCON, DATACON, PER0, PER1, SUPRAF, CATEGS, BLOCF")
                   + (leases ? QStringLiteral(", REDEVENTA") : QString()),
               rows);
    return table;
}

} // namespace documents::annex
