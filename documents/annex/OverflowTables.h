#pragma once

#include "documents/page/PageValues.h"

#include <QString>

namespace reg {
class RegisterContext;
}

// The temp dBase tables that an annex sheet is filled from, each named by the context's temp
// names and dropped when its object goes, so that none is left behind on any way out.
namespace documents::annex {

class OverflowTable {
public:
    OverflowTable() = default;
    OverflowTable(sql::Database &db, QString file) : db_(&db), file_(std::move(file)) {}
    ~OverflowTable();
    OverflowTable(OverflowTable &&other) noexcept;
    OverflowTable &operator=(OverflowTable &&other) noexcept;

    const QString &file() const { return file_; } // empty: no overflow, no table

private:
    void drop();
    sql::Database *db_ = nullptr;
    QString file_;
};

// "Alonja<n>.dbf": the parcel lines past the page's 22, NRCRT numbering them on from 23.
OverflowTable ParcelLinesTable(const reg::RegisterContext &context, const QList<page::ParcelLine> &lines);
// "Alj15a<n>.dbf" or "Alj15b<n>.dbf": the shape of Cap15A or Cap15B with NRC, SUPRAF and CATEGS
// added, one row per contract past the page's 14.
OverflowTable ContractsTable(const reg::RegisterContext &context, const QList<page::ContractLine> &lines,
                             bool leases);

} // namespace documents::annex
