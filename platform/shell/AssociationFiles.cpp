/*
 * Builds the two files that tie an archive extension to the program, and brings them up to date on
 * disk. associationFiles() only computes paths and bytes and touches nothing.
 * writeAssociationFiles() compares those bytes with the disk and writes both files when either
 * differs. The program path passes through two escapers on its way into the Exec line, first the
 * argument quoting and then the escapes of a desktop entry value.
 */
#include "platform/shell/AssociationFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace shell {
namespace {

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A value of a desktop entry: backslashes and line breaks written as its escapes.
QString desktopValue(const QString &text)
{
    QString out;
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += ch;
        }
    }
    return out;
}

// A file that is absent or cannot be opened counts as different, so it gets written.
bool holds(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == content;
}

bool writeWhole(const QString &path, const QByteArray &content)
{
    // The subfolder may not exist yet in the data folder, and QSaveFile does not create it.
    // QSaveFile replaces the target only at commit(), so a failed write leaves the old content in
    // place.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

QString desktopExecArgument(const QString &argument)
{
    // Inside double quotes the launcher takes \" \` \$ \\ as the character itself; a percent
    // sign is doubled so it is not read as a field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : argument) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (ch == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += ch;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

AssociationFiles associationFiles(const Association &association, const QString &dataHome)
{
    // Lower case makes "HBK" and "hbk" share one type, application/x-halmex-hbk, and one pair of
    // files.
    const QString ext = association.extension.toLower();
    AssociationFiles files;
    files.mimeType = QStringLiteral("application/x-halmex-") + ext;
    const QDir home(dataHome);
    files.mimePackagePath = home.filePath(QStringLiteral("mime/packages/halmex-%1.xml").arg(ext));
    files.desktopEntryPath = home.filePath(QStringLiteral("applications/halmex-%1.desktop").arg(ext));

    files.mimePackage = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"%1\">\n"
        "    <comment>Salvare Halmex</comment>\n"
        "    <glob pattern=\"*.%2\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n")
        .arg(xmlEscaped(files.mimeType), xmlEscaped(ext)).toUtf8();

    // The program's menu entry, which also opens the archives.
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Halmex\n"
                                   "GenericName=Registrul agricol\n"
                                   "Comment=Registrul agricol al primariei; deschide si salvarile Halmex\n");
    // The reader undoes the two layers in reverse order, so the quoting must come first. A dollar
    // sign in the path becomes \$ by the quoting and \\$ by desktopValue(). The %f is added
    // afterwards, outside the quotes, because it must stay a field code.
    entry += QStringLiteral("Exec=") + desktopValue(desktopExecArgument(QDir::toNativeSeparators(association.programPath)))
             + QStringLiteral(" %f\n");
    if (!association.iconPath.isEmpty())
        entry += QStringLiteral("Icon=") + desktopValue(association.iconPath) + QLatin1Char('\n');
    entry += QStringLiteral("MimeType=") + files.mimeType + QStringLiteral(";\n"
             "Categories=Office;\n"
             "Terminal=false\n");
    files.desktopEntry = entry.toUtf8();
    return files;
}

AssociationWrite writeAssociationFiles(const Association &association, const QString &dataHome)
{
    const AssociationFiles files = associationFiles(association, dataHome);
    if (holds(files.mimePackagePath, files.mimePackage) && holds(files.desktopEntryPath, files.desktopEntry))
        return AssociationWrite::Unchanged;
    // When the second write fails the first file stays written; a later call compares both again
    // and so retries.
    if (!writeWhole(files.mimePackagePath, files.mimePackage) || !writeWhole(files.desktopEntryPath, files.desktopEntry))
        return AssociationWrite::Failed;
    return AssociationWrite::Written;
}

} // namespace shell
