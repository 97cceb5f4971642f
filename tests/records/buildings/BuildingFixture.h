#pragma once

#include "records/buildings/Buildings.h"
#include "tests/records/parcels/ParcelFixture.h"

#include <array>

namespace buildingstest {

// The parcels' register with the buildings table as well.
struct Register : parcelstest::Register {
    Register();

    // A Cap11 row with the five years' areas, the code and completion year of each year set.
    void addBuilding(qint64 idid, qint64 rand, const std::array<double, 5> &areas, const QString &address = {},
                     const QString &remarks = {}, const QString &photo = {});
    QList<qint64> buildingCodes(qint64 idid);
    records::Building building(qint64 idid, qint64 rand);
};

// Fields for the dialog's year: the area, code A.1.a. and completion year 1990.
records::BuildingFields fields(double area, const QString &address = QStringLiteral("STR. MARE 1"));

} // namespace buildingstest
