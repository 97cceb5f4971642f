/*
 * Makes room for more than ten parcels in an RTF model by cloning its tenth table row as raw
 * bytes. ExpandApiaModel reads the file, has GrowApiaTable do the cloning and writes the result to
 * a temp file.
 */
#include "documents/certissue/ApiaModel.h"

#include "platform/base/Error.h"

#include <QDir>
#include <QFile>

namespace documents::cert {

QByteArray GrowApiaTable(const QByteArray &model, int parcels)
{
    const QByteArray closing = "\\trowd \\irow11", tenth = "\\trowd \\irow10";
    const qsizetype p = model.indexOf(closing), q = model.indexOf(tenth);
    if (parcels <= 10 || p < 0 || q < 0 || q >= p)
        return model;
    // The byte just before the closing block is left out of the pattern; a row that then does not
    // end in a newline gets a line break below.
    const QByteArray pattern = model.mid(q, p - q - 1);
    QByteArray grown = model.left(p);
    for (int n = 11; n <= parcels; ++n) {
        QByteArray row = pattern;
        const QByteArray number = QByteArray::number(n);
        row.replace("\\irow10\\", "\\irow" + number + "\\");
        for (const char *key : {".h", ".a", ".c", ".b", ".t"})
            row.replace(QByteArray(key) + "10.", QByteArray(key) + number + ".");
        grown += row;
        if (!row.endsWith('\n'))
            grown += "\r\n";
    }
    QByteArray rest = model.mid(p);
    // With 12 parcels, rows 11 and 12 are inserted and the closing row's 11 becomes 13.
    rest.replace(closing.size() - 2, 2, QByteArray::number(parcels + 1));
    return grown + rest;
}

QString ExpandApiaModel(const QString &model, int parcels, const QString &tempFile)
{
    if (parcels <= 10)
        return model;
    QFile in(model);
    if (!in.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("\rModelul %1 nu poate fi citit!").arg(QDir::toNativeSeparators(model)));
    const QByteArray grown = GrowApiaTable(in.readAll(), parcels);
    QFile out(tempFile);
    // A short write counts as a failure too, so the path of a truncated model is not returned.
    if (tempFile.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(grown) != grown.size())
        throw platform::Error(QStringLiteral("\rNu pot scrie in folderul temporar!"));
    return tempFile;
}

} // namespace documents::cert
