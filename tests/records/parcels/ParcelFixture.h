#pragma once

#include "editor/positions/RegisterStore.h"
#include "platform/sql/Database.h"
#include "tests/support/TestRegister.h"
#include "records/parcels/ParcelActions.h"

#include <QStringList>
#include <QTemporaryDir>

namespace parcelstest {

inline constexpr int Year = 2022;

// A data folder with the tables the parcels touch and the log, and a store over it.
struct Register {
    testsupport::TestRegister reg{testsupport::TestRegister::Tables::None};
    QTemporaryDir &root = reg.root;
    sql::Database &db = reg.db;
    positions::RegisterStore store;

    Register();
    QString dataFolder() const { return reg.dataFolder(); }
    // The rows of the modification log as role|action, in the order written.
    QStringList logRows() { return testsupport::LogRows(db, reg.context); }

    // A household at that position of a volume, with its chapter 2a and 3 rows for Year.
    records::Household addHousehold(qint64 idid, qint64 poz, const QString &locality = QStringLiteral("SAT"),
                                    int type = 1, int volume = 1, bool annulled = false, bool withCap3 = true);
    // A parcel with the code, plot and numbers, the area inside or outside the built-up zone.
    void addParcel(qint64 idid, qint64 rand, qint64 categ = 1, qint64 supIn = 0, qint64 supEx = 0,
                   const QString &inLoc = QStringLiteral("DA"), const QString &nrParc = {});
    void addPhoto(qint64 idid, qint64 rand, const QString &path, int year = Year);
    QList<qint64> codes(qint64 idid);
    QVariant value(const QString &table, const QString &column, qint64 idid, const QString &where = {},
                   const QVariantList &params = {});
    qint64 count(const QString &table, const QString &where = {}, const QVariantList &params = {});
};

} // namespace parcelstest
