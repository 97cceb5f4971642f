#pragma once

#include "platform/dbf/Column.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading statement texts: where they name table files, and the statements on files that the
// layer runs itself (CREATE / ALTER / DROP TABLE, CREATE / DROP INDEX on a .dbf).
namespace sql::text {

// A double-quoted name in a statement: its place (the quotes included) and its text.
struct QuotedName {
    qsizetype start = 0;
    qsizetype length = 0;
    QString name;
};

// The double-quoted names that end in ".dbf" (any case), outside literals and comments.
QList<QuotedName> tableFileNames(const QString &statement);

// The name in double quotes for a statement (quotes inside doubled).
QString quoted(const QString &name);

// A statement on a table file that the engine does not run itself.
struct FileStatement {
    enum class Kind { CreateTable, AlterTable, DropTable, CreateIndex, DropIndex };
    Kind kind = Kind::CreateTable;
    QString file;                // the path as written
    dbf::Columns columns;        // CREATE TABLE: the columns; ALTER TABLE: the columns added
    QStringList dropped;         // ALTER TABLE: the columns dropped
    bool ifExists = false;       // DROP TABLE IF EXISTS
    bool work = false;           // CREATE TEMP (TEMPORARY) TABLE: a work table of the connection
};

// Recognises such a statement; std::nullopt for any other. A statement of those kinds whose
// text does not parse is a platform::Error naming what is wrong.
std::optional<FileStatement> parseFileStatement(const QString &statement);

} // namespace sql::text
