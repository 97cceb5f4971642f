/*
 * Passes the clearing of the index flag to the dbf layer.
 */
#include "core/schema/CreateTables.h"

#include "platform/dbf/Files.h"

void schema::ClearMdxFlag(const QString &tableFile)
{
    dbf::clearMdxFlag(tableFile);
}
