#pragma once

#include <QString>

// The product's name as the user sees it: captions, the standard error box, the instance name.
inline QString ProductName()
{
    return QStringLiteral("Halmex");
}
