#pragma once

#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QString>
#include <QVariantList>

// A work table in the register's temp folder for rows that a filler reads as a dataset; the
// table is dropped when the object goes.
namespace exports {

class ScratchTable {
public:
    // columns: the column list of CREATE TABLE, "NUMEAF CHAR(100), POZ DECIMAL(6,0)".
    // The context's database; platform::Error when it is not open.
    ScratchTable(const reg::RegisterContext &context, const QString &prefix, const QString &columns);
    ~ScratchTable();
    ScratchTable(const ScratchTable &) = delete;
    ScratchTable &operator=(const ScratchTable &) = delete;

    void append(const QVariantList &values);
    sql::Dataset select(const QString &orderBy);

private:
    sql::Database &db_;
    QString file_;
    int columnCount_ = 0;
};

} // namespace exports
