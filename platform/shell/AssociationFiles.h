#pragma once

#include "platform/shell/Shell.h"

#include <QByteArray>
#include <QString>

// The backup archive's file type on a freedesktop desktop: a MIME type for the extension and a
// desktop entry that opens such files with the program, both in the user's data folder.
namespace shell {

struct AssociationFiles {
    QString mimeType;         // application/x-halmex-<extension>
    QString mimePackagePath;  // <dataHome>/mime/packages/halmex-<extension>.xml
    QByteArray mimePackage;
    QString desktopEntryPath; // <dataHome>/applications/halmex-<extension>.desktop
    QByteArray desktopEntry;
};

AssociationFiles associationFiles(const Association &association, const QString &dataHome);

// One argument of a desktop entry's Exec line, quoted and escaped so that the launcher hands
// the program exactly this text.
QString desktopExecArgument(const QString &argument);

enum class AssociationWrite {
    Unchanged, // both files already say what they should
    Written,   // written anew (absent, or naming another program path)
    Failed,    // a file could not be written
};

// Writes the two files unless they already hold what associationFiles() gives.
AssociationWrite writeAssociationFiles(const Association &association, const QString &dataHome);

} // namespace shell
