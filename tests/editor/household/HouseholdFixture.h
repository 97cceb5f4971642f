#pragma once

#include "editor/household/HouseholdTables.h"
#include "editor/household/Members.h"
#include "platform/sql/Database.h"
#include "tests/support/TestRegister.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

// A small data folder with the register tables of the household pages, its database and the
// register context that the logic reaches them through.
struct HouseholdFixture {
    testsupport::TestRegister testRegister{testsupport::TestRegister::Tables::None};
    QTemporaryDir &root = testRegister.root;
    sql::Database &db = testRegister.db;
    reg::RegisterContext &context = testRegister.context;
    household::Register reg{&context};

    HouseholdFixture();

    void addVolume(qint64 idvol, const QString &locality, int type, int volume, const QString &siruta = {});
    // An Identificare row; extra holds further columns by name.
    void addPosition(qint64 idid, qint64 idvol, int poz, const QVariantMap &extra = {});
    void addMember(qint64 idid, int year, int rank, const QString &nume, const QString &prenume, const QString &cod,
                   const QString &cnp = {}, const QString &decedat = QStringLiteral("NU"));
    // A small code list in Siruta.dbf: SLOC codes with their county, UAT and locality.
    void addCodes(const QList<QStringList> &rows);

    household::MemberScope scope(qint64 idid, int year) const { return {reg, idid, year}; }
    // "rank:NUME:COD" of the household's members in rank order.
    QStringList members(qint64 idid, int year);
    QVariant identification(qint64 idid, const QString &column);
};

// Valid personal codes for the fixtures.
namespace codes {
QString valid(int serial); // a distinct valid code per serial
}
