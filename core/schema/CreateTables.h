#pragma once

#include <QString>

#include <functional>

// The creation of the register tables.
namespace schema {

// Each creator makes its table at fileName only when no file of that name exists (compared
// without regard to case), also for temp tables of the same shape; an existing file is left as
// it is. A table that cannot be made raises platform::Error.
void CreateCap2ATable(const QString &fileName);
void CreateCap2BTable(const QString &fileName);
void CreateCap15ATable(const QString &fileName);
void CreateCap15BTable(const QString &fileName);
void CreateCap16Table(const QString &fileName);
void CreateLogTable(const QString &fileName);
// Every missing table of dataFolder, in creation order; Siruta from the code list;
// Declaratii, when it is made, gets a row for each Cap2A row. step is called after each table and
// during a long one, so that a window can paint.
void CreateTables(const QString &dataFolder, const std::function<void()> &step = {});
// A table usable without its index file: production-index flag cleared, .mdx deleted; other
// names and files that cannot be opened are left alone.
void ClearMdxFlag(const QString &tableFile);

} // namespace schema
