#include "core/Unit1.h"

#include "platform/dbf/Files.h"

void TForm1::ClearMdxFlag(const QString &TableFile)
{
    dbf::clearMdxFlag(TableFile);
}
