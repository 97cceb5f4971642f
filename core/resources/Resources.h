#pragma once

#include <QString>

// The program's own resources, found by type and name without regard to case.
namespace resources {

// The resource's path in the program (":/res/<TYPE>/<NAME>"); it may not exist.
QString resourcePath(const QString &type, const QString &name);
bool exists(const QString &type, const QString &name);

// Writes the resource of that type and name (without regard to case) to the file, created or
// replaced; false on any error (no such resource, a file that cannot be written). A working copy
// that is thrown away after the run (flushed false) is written in place without the flush.
bool ExtractResource(const QString &resType, const QString &resName, const QString &fileName, bool flushed = true);
// The template <type>/MODEL written to file (a numbered temp file, not flushed), ready to fill:
// file, or empty when it could not be written (also when file is empty, no temp name being free).
QString TemplateCopy(const QString &type, const QString &file);
// The icon in programFolder and the models of dataFolder, at every start.
void ExtractResources(const QString &programFolder, const QString &dataFolder);
// The data folder's model fileName ("Alonja.xls"), one of those the start writes there: written
// from its resource first when it is missing; a clerk's copy is used as it is. Its path, or empty
// when it is missing and cannot be written.
QString EditableModel(const QString &dataFolder, const QString &fileName);

} // namespace resources
