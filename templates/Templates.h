#pragma once

#include <QStringList>

// The xls templates the program carries, each as the resource <TYPE>/MODEL (":/res/<TYPE>/MODEL"),
// built from templates/xls/<TYPE>.xlt.
namespace templates {

QStringList xlsTemplateTypes();

} // namespace templates
