#pragma once

#include "platform/sql/Database.h"

#include <QTemporaryDir>
#include <QVariantMap>

// A data folder with every register table, empty, and the database over it.
struct EditorData {
    QTemporaryDir root;
    QString folder;
    sql::Database db;

    EditorData();
    QString table(const QString &name) const; // the quoted table of the data folder
    // Inserts one row of the named columns.
    void insert(const QString &tableName, const QVariantMap &values);
    // A volume and its id.
    qint64 addVolume(const QString &locality, int type, int volume, int positions = 150);
    // A position of a volume; extra columns of Identificare may be given.
    qint64 addPosition(qint64 idvol, int position, const QString &name, const QVariantMap &extra = {});
};
