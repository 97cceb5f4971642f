/*
 * Returns the template types that TemplateTypes.inc lists at compile time.
 */
#include "templates/Templates.h"

namespace templates {

QStringList xlsTemplateTypes()
{
    return {
#include "TemplateTypes.inc"
    };
}

} // namespace templates
