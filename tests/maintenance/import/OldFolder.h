#pragma once

#include "platform/sql/Database.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

// A previous generation's program folder for the import's tests: <root>/Tirnak with its data
// folder DATA, every register table under a file name in capitals and Tirnak.set.
struct OldFolder {
    OldFolder(const QString &root, sql::Database &db);

    QString program; // what Kvx.dII's CALE names
    QString data;
    sql::Database &db;

    QString table(const QString &name) const; // statement text of <data>/<NAME>.DBF
    void insert(const QString &table, const QVariantMap &values);
    // Done writing: the files whole and closed, as the old program leaves them.
    void close() { db.releaseAll(); }
};

// Every file directly in the folder, by name, with its bytes.
QMap<QString, QByteArray> FilesOf(const QString &folder);
