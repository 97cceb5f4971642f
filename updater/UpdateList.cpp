#include "updater/UpdateList.h"

#include "platform/text/Cp1250.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace upgrade {

QString statusText(int result)
{
    switch (result) {
    case NewerVersion:
        return QStringLiteral("Actualizare program...");
    case UpToDate:
        return QStringLiteral("Aveti deja ultima versiune a programului.");
    case NoConnection:
        return QStringLiteral("Eroare de conectare.");
    case WriteError:
        return QStringLiteral("Eroare scriere fisier.");
    case Stopped:
        return QStringLiteral("Oprire fortata.");
    }
    return QString();
}

namespace {

// The value after a key such as "VER=", matched without regard to case.
std::optional<QString> valueOf(const QString &line, QLatin1StringView key)
{
    if (!line.startsWith(key, Qt::CaseInsensitive))
        return std::nullopt;
    return line.mid(key.size()).trimmed();
}

} // namespace

UpdateList readUpdateList(const QString &text, const QString &productCode, Version running)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    const QString sectionStart = QLatin1Char('[') + productCode + QLatin1Char(']');

    UpdateList list;
    qsizetype i = 0;
    while (i < lines.size() && !lines.at(i).trimmed().startsWith(sectionStart, Qt::CaseInsensitive))
        ++i;
    ++i; // the section's first line
    if (i >= lines.size())
        return list;

    list.sectionRead = true;
    list.verOld = formatVersion(running);
    for (; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (const auto ver = valueOf(line, QLatin1StringView("VER="))) {
            const Version listed = parseVersion(*ver);
            if (list.verNou.isEmpty())
                list.verNou = formatVersion(listed);
            if (running >= listed)
                break;
            list.result = NewerVersion;
        } else if (line.startsWith(QLatin1StringView("//"))) {
            list.changes.append(line.mid(2).trimmed());
        } else if (const auto file = valueOf(line, QLatin1StringView("FILE="))) {
            list.installerUrl = *file;
        } else if (const auto size = valueOf(line, QLatin1StringView("SIZE="))) {
            bool ok = false;
            const int kilobytes = size->toInt(&ok);
            list.barMaximum = ok ? kilobytes : 10000;
            list.listedKilobytes = ok && kilobytes > 0 ? std::optional<int>(kilobytes) : std::nullopt;
        } else if (line.startsWith(QLatin1Char('['))) {
            break;
        }
    }
    return list;
}

QString decodeListText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(bytes);
    if (utf8.hasError())
        return text::fromCp1250(bytes);
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    return decoded;
}

bool looksLikeErrorPage(QByteArrayView firstBytes)
{
    const QString text = decodeListText(firstBytes);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return text.left(end).trimmed().startsWith(QLatin1StringView("<!"));
}

QUrl updateListUrl(const QUrl &server, const UpdaterArguments &arguments)
{
    const auto value = [](const QString &text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    QUrl url = server;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/demo/UpList.php"));
    url.setQuery(QStringLiteral("pr=") + value(arguments.productCode)
                     + QStringLiteral("&nj=") + value(arguments.county)
                     + QStringLiteral("&lc=") + value(arguments.commune)
                     + QStringLiteral("&ver=") + value(shortVersionText(arguments.version))
                     + QStringLiteral("&obs=") + value(arguments.remark),
                 QUrl::StrictMode);
    return url;
}

bool IsErrorPage(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (!looksLikeErrorPage(file.read(4096)))
        return false;
    file.close();
    file.remove();
    return true;
}

} // namespace upgrade
