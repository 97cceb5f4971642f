// The statements on table files that the layer runs itself: CREATE, ALTER and DROP TABLE,
// CREATE and DROP INDEX.
#include "platform/sql/DatabaseImpl.h"

#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/KeyIndex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sql {

// Where a table file is made, altered or deleted, sources and holdFiles let go of its path first,
// before the file is touched. Each kind that succeeds returns 0, and failures leave as exceptions.
int Database::Impl::runFileStatement(const text::FileStatement &s)
{
    using Kind = text::FileStatement::Kind;
    switch (s.kind) {
    case Kind::CreateTable: {
        // The path is built from the name itself, since there is no file yet to resolve. It is
        // also the key under which workTables remembers the table.
        const QString path = QDir::cleanPath(QFileInfo(s.file).absoluteFilePath());
        if (dbf::tableExists(path))
            throw platform::Error(QStringLiteral("Tabela \"%1\" exista deja.").arg(s.file));
        sources->drop(path);
        holdFiles.forget(path);
        // A work table needs no flush: a killed run's is thrown away with the temp folder.
        dbf::Table::create(path, s.columns, !s.work).close();
        // The set is corrected both ways: an ordinary table made where a work table once stood
        // must not take the short way out in DROP TABLE.
        if (s.work)
            workTables.insert(path);
        else
            workTables.remove(path);
        return 0;
    }
    case Kind::AlterTable: {
        const QString real = resolve(s.file);
        sources->drop(real);
        holdFiles.forget(real);
        dbf::Table handle = dbf::Table::open(real, dbf::OpenMode::Exclusive);
        // The changes are made on this copy and reach the file only in restructure, so a check
        // that fails below leaves the table as it was.
        dbf::Columns columns = handle.columns();
        for (const QString &name : s.dropped) {
            // The name is sought among the table's columns as opened, so naming a column twice
            // passes here and the second removal finds nothing.
            const int at = handle.columnIndex(name);
            if (at < 0)
                throw platform::Error(QStringLiteral("Coloana \"%1\" nu exista in tabela \"%2\".").arg(name, real));
            columns.removeIf([&](const dbf::Column &c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
        }
        // Additions follow the drops, so one statement can replace a column: from A, B, dropping B
        // and adding b gives A, b. Columns already appended are compared too, which catches a name
        // added twice.
        for (const dbf::Column &c : s.columns) {
            for (const dbf::Column &existing : std::as_const(columns))
                if (existing.name.compare(c.name, Qt::CaseInsensitive) == 0)
                    throw platform::Error(
                        QStringLiteral("Coloana \"%1\" exista deja in tabela \"%2\".").arg(c.name, real));
            columns.append(c);
        }
        // Checked after both loops, so a statement may drop every old column as long as it adds a
        // new one.
        if (columns.isEmpty())
            throw platform::Error(QStringLiteral("Tabela \"%1\" nu poate ramane fara coloane.").arg(real));
        handle.restructure(columns);
        return 0;
    }
    case Kind::DropTable: {
        const QString absolute = QDir::cleanPath(QFileInfo(s.file).absoluteFilePath());
        // Looked for before resolve, so that IF EXISTS can end quietly when there is no such
        // table.
        if (dbf::findFile(absolute).isEmpty()) {
            if (s.ifExists)
                return 0;
            throw platform::Error(QStringLiteral("Tabela \"%1\" nu exista.").arg(s.file));
        }
        const QString real = resolve(s.file);
        sources->drop(real);
        holdFiles.forget(real);
        // A work table was entered under the path as it was asked for, which may differ from the
        // resolved one, so both are tried.
        if (workTables.remove(real) || workTables.remove(absolute)) {
            // Ours alone, made without an index file beside it unless a read built one.
            if (!QFile::remove(real))
                throw platform::Error(QStringLiteral("Tabela \"%1\" nu poate fi stearsa.").arg(real));
            dbf::keyindex::Remove(real);
            return 0;
        }
        // Fails, with its message, while another program has the table open.
        dbf::Table::open(real, dbf::OpenMode::Exclusive).close();
        // The exclusive handle was closed just before, because some systems refuse to delete an
        // open file.
        if (!QFile::remove(real))
            throw platform::Error(QStringLiteral("Tabela \"%1\" nu poate fi stearsa.").arg(real));
        dbf::keyindex::Remove(real);
        const QFileInfo info(real);
        // Only the last suffix is replaced: a.b.dbf leads to a.b.mdx.
        const QString index = dbf::findFile(info.dir().filePath(info.completeBaseName() + QStringLiteral(".mdx")));
        if (!index.isEmpty())
            QFile::remove(index);
        return 0;
    }
    // No index is built or deleted here; the table's name is resolved and nothing more is done.
    case Kind::CreateIndex:
    case Kind::DropIndex:
        resolve(s.file);
        return 0;
    }
    return 0;
}

} // namespace sql
