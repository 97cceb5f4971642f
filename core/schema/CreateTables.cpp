// The register tables: the creators that also make temp tables of a register shape, and the
// creation of every missing table at start.
#include "core/schema/CreateTables.h"

#include "core/sirutatable/CodeTable.h"
#include "core/schema/TableShapes.h"
#include "platform/base/Error.h"
#include "platform/dbf/FileIo.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"

#include <QFile>

namespace {

// True when this call made the file (not another workstation, not an earlier start).
bool createShaped(const QString &fileName, const QString &table)
{
    return schema::createIfMissing(fileName, schema::shapeOf(table));
}

// One Declaratii row, with an empty NRDATA, for each Cap2A row of the folder.
void seedDeclarations(const QString &declarationsFile, const QString &cap2aFile)
{
    const dbf::Table cap2a = dbf::Table::open(cap2aFile, dbf::OpenMode::ReadOnly);
    const int idid = cap2a.columnIndex(QStringLiteral("IDID"));
    const int anul = cap2a.columnIndex(QStringLiteral("ANUL"));
    if (idid < 0 || anul < 0)
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu are coloanele IDID si ANUL; declaratiile nu pot fi "
                                             "completate din ea.")
                                  .arg(cap2a.path()));
    QList<QVariantList> rows;
    cap2a.scan([&](qint64, const char *raw) {
        if (!dbf::Table::isDeleted(raw))
            rows.append({cap2a.decode(raw, idid), cap2a.decode(raw, anul)});
        return true;
    });
    dbf::Table declarations = dbf::Table::open(declarationsFile, dbf::OpenMode::ReadWrite);
    declarations.appendMany(rows);
}

} // namespace

namespace schema {

void CreateCap2ATable(const QString &fileName) { createShaped(fileName, QStringLiteral("Cap2A")); }
void CreateCap2BTable(const QString &fileName) { createShaped(fileName, QStringLiteral("Cap2B")); }
void CreateCap15ATable(const QString &fileName) { createShaped(fileName, QStringLiteral("Cap15A")); }
void CreateCap15BTable(const QString &fileName) { createShaped(fileName, QStringLiteral("Cap15B")); }
void CreateCap16Table(const QString &fileName) { createShaped(fileName, QStringLiteral("Cap16")); }
void CreateLogTable(const QString &fileName) { createShaped(fileName, QStringLiteral("Log")); }

void CreateTables(const QString &dataFolder, const std::function<void()> &step)
{
    for (const QString &table : schema::creationOrder()) {
        const QString file = schema::tableFile(dataFolder, table);
        // The locality table holds nothing but the program's own list: a damaged one is made anew.
        if (table == u"Siruta" && dbf::isUnreadable(file))
            dbf::io::removeFile(dbf::findFile(file));
        if (dbf::tableExists(file))
            continue;
        if (table == u"Siruta") {
            siruta::buildCodeTableFromProgramList(file, step);
        } else if (createShaped(file, table) && table == u"Declaratii") {
            try {
                seedDeclarations(file, schema::tableFile(dataFolder, QStringLiteral("Cap2A")));
            } catch (const platform::Error &) {
                // Left empty, the table would never be seeded: the next start makes it again.
                QFile::remove(file);
                throw;
            }
        }
        if (step)
            step();
    }
}

} // namespace schema
