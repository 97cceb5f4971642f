#pragma once

#include <QString>

// The product's name as the user sees it: captions, the standard error box, the instance name.
inline QString ProductName()
{
    return QStringLiteral("Halmex");
}

// The product's code (the section of its settings) and the minor version of this build
// (also the schema version a data folder is brought to).
inline constexpr int kProductCode = 86;
inline constexpr int kMinorVersion = 183;
