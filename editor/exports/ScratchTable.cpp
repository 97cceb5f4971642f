#include "editor/exports/ScratchTable.h"

#include "platform/base/Error.h"

#include <QFile>
#include <QStringList>

namespace exports {

ScratchTable::ScratchTable(const reg::RegisterContext &context, const QString &prefix, const QString &columns)
    : db_(context.Database(QStringLiteral("Lista nu poate fi facuta"))),
      file_(context.TempFileName(prefix, QStringLiteral(".dbf")))
{
    // Commas inside DECIMAL(p,s) do not part columns.
    int depth = 0;
    columnCount_ = 1;
    for (QChar c : columns) {
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        columnCount_ += c == u',' && depth == 0 ? 1 : 0;
    }
    db_.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(sql::table(file_), columns));
}

ScratchTable::~ScratchTable()
{
    try {
        db_.execute(QStringLiteral("DROP TABLE %1").arg(sql::table(file_)));
    } catch (const platform::Error &) {
        // A work table left behind goes with the temp folder.
    }
    QFile::remove(file_);
}

void ScratchTable::append(const QVariantList &values)
{
    QStringList marks;
    for (int i = 0; i < columnCount_; ++i)
        marks << QStringLiteral("?");
    db_.execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(sql::table(file_), marks.join(u',')), values);
}

sql::Dataset ScratchTable::select(const QString &orderBy)
{
    return db_.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(sql::table(file_), orderBy));
}

} // namespace exports
