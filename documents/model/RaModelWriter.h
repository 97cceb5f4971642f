#pragma once

#include <QByteArray>

// Writes the register page model: an RTF document of CR LF lines in Windows-1250, A4 landscape,
// whose "#" from the second line on are the slots of the page's value list, in its order.
namespace documents::ramodel {

QByteArray writeModel();

} // namespace documents::ramodel
