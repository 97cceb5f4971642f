#pragma once

#include "core/register/RegisterContext.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "platform/xls/Workbook.h"
#include "tests/platform/xls/XlsTestSupport.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A program folder, a members table and a shell that only notes what it was asked.
class FillerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        context_.ProgramFolder = dir_.path();
        db_ = std::make_unique<sql::Database>(dir_.filePath(QStringLiteral("engine")));
        members_ = sql::table(dir_.filePath(QStringLiteral("Membri.dbf")));
        db_->execute(QStringLiteral("CREATE TABLE %1 (NUME CHAR(30), RAND DECIMAL(3,0), CNP CHAR(13), "
                                    "SUPRAF DECIMAL(10,2), DATAN DATE, ZERO DECIMAL(5,0))").arg(members_));
        const QList<QVariantList> rows{
            {QStringLiteral("Popescu Ion"), 1, QStringLiteral("1700101123456"), 1.5, QDate(1970, 1, 1), 0},
            {QStringLiteral("Popescu Maria"), 2, QStringLiteral("0"), 0.25, QDate(1972, 3, 4), 0},
            {QStringLiteral("Popescu Ştefan"), 5, QVariant(), QVariant(), QVariant(), 0},
        };
        for (const QVariantList &r : rows)
            db_->execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?)").arg(members_), r);
    }
    void TearDown() override
    {
        desktop_.reset();
        db_.reset();
    }

    sql::Dataset members(const QString &where = QString())
    {
        return db_->select(QStringLiteral("SELECT * FROM %1 %2 ORDER BY RAND").arg(members_, where));
    }

    // A template built with the workbook layer.
    QString saveTemplate(const xls::Workbook &book, const QString &name = QStringLiteral("model.xls"))
    {
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        book.save(path);
        return path;
    }

    // The template resource written to a file, as the callers do.
    QString resourceTemplate(const QString &type)
    {
        QFile res(QStringLiteral(":/res/%1/MODEL").arg(type));
        EXPECT_TRUE(res.open(QIODevice::ReadOnly)) << type.toStdString();
        const QString path = dir_.filePath(type + QStringLiteral(".xls"));
        EXPECT_TRUE(testsupport::writeFile(path, res.readAll()));
        return path;
    }

    QString programFile(const QString &name) const { return dir_.filePath(name); }
    // The temp names of the program, as the windows give them to the filler.
    QString xlsTempName() const { return context_.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); }

    QTemporaryDir dir_;
    reg::RegisterContext context_;
    std::unique_ptr<sql::Database> db_;
    QString members_;
    shell::RecordingShell shell_;
    std::unique_ptr<shell::ScopedDesktop> desktop_ = std::make_unique<shell::ScopedDesktop>(shell_);
};
