#pragma once

#include <QString>

// The program's own resources, found by type and name without regard to case.
namespace resources {

// The resource's path in the program (":/res/<TYPE>/<NAME>"); it may not exist.
QString resourcePath(const QString &type, const QString &name);
bool exists(const QString &type, const QString &name);

// The template <type>/MODEL written to a numbered temp file named from prefix, ready to fill; empty
// when it could not be written.
QString TemplateCopy(const QString &type, const QString &prefix, const QString &extension = QStringLiteral(".xls"));

} // namespace resources
