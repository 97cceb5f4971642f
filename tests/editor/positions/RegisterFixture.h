#pragma once

#include "editor/positions/Positions.h"
#include "editor/positions/RegisterStore.h"
#include "platform/sql/Database.h"
#include "tests/support/TestRegister.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

namespace positionstest {

// A data folder with every register table, empty, and a store over it.
struct Register {
    testsupport::TestRegister reg;
    QTemporaryDir &root = reg.root;
    sql::Database &db = reg.db;
    positions::RegisterStore store;

    Register();
    QString dataFolder() const { return reg.dataFolder(); }
    // The rows of the modification log as role|action, in the order written.
    QStringList logRows();
    QString tableFile(const QString &table) const;

    qint64 count(const QString &table, const QString &where = {}, const QVariantList &params = {});
    // Values of one column over the rows that match, in order of the column.
    QList<qint64> numbers(const QString &table, const QString &column, const QString &where = {},
                          const QVariantList &params = {});
    // The bytes of every table file, to show that an action changed nothing.
    QMap<QString, QByteArray> snapshot() const;

    // A volume made as the editor makes it; a row with its id.
    positions::VolumeRow addVolume(const QString &localit, int tipra, qint64 volum, qint64 nrfile,
                                   const QString &siruta = {});
    // A position at that number, entered in anulIn (the year before the register when 0).
    QString addPosition(const positions::VolumeRow &volume, qint64 poz, int anulIn = 0,
                        const QString &rol = QStringLiteral("0"));
    // Only an Identificare row: enough for the numbering actions.
    QString addBarePosition(const positions::VolumeRow &volume, qint64 poz);
    positions::PositionRow position(const QString &idId);
    // The IDID of the lowest-numbered position of the volume.
    QString firstPosition(const positions::VolumeRow &volume);
    // A contract between two positions, as its two mirrored rows.
    void addLease(const QString &giver, const QString &taker, qint64 id);
    // An issued certificate of the position, with its file in the certificates folder.
    QString addCertificate(const QString &idId, qint64 idAdevel);
};

} // namespace positionstest
