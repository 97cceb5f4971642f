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

// The version as the settings and the updater write it: "1.0183".
inline QString ProductVersionText()
{
    return QString::number(1.0 + kMinorVersion / 10000.0, 'f', 4);
}

// The installer package the updater leaves in the program folder.
inline QString UpdatePackageName()
{
    return QStringLiteral("UpHalmex.exe");
}
