#pragma once

#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace sqltest {

// A temp folder with a database whose tables live in it.
struct Folder {
    QTemporaryDir dir;
    std::unique_ptr<sql::Database> db = std::make_unique<sql::Database>(dir.filePath(QStringLiteral("engine")));

    QString path(const QString &name) const { return dir.filePath(name); }
    QString table(const QString &name) const { return sql::table(path(name)); }
};

inline std::string str(const QString &s) { return s.toStdString(); }

// Runs a statement that is expected to fail; returns the message.
template <typename F>
QString errorOf(F &&f)
{
    try {
        f();
    } catch (const platform::Error &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace sqltest
