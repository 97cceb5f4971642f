#include "updater/UpdaterArguments.h"

#include <QRegularExpression>
#include <cmath>

namespace upgrade {

Version parseVersion(const QString &text)
{
    // Digits with "." only: no thousands separators, exponents or words such as "inf".
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return 0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 9.0e14)
        return 0;
    return Version(std::llround(value * 10000.0));
}

QString formatVersion(Version version)
{
    const Version magnitude = version < 0 ? -version : version;
    return QStringLiteral("%1%2.%3")
        .arg(version < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

QString shortVersionText(Version version)
{
    QString text = formatVersion(version);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

std::optional<UpdaterArguments> readArguments(const QStringList &arguments)
{
    if (arguments.size() < 5)
        return std::nullopt;
    UpdaterArguments read;
    read.productCode = arguments.at(0);
    read.version = parseVersion(arguments.at(1));
    read.county = arguments.at(2);
    read.commune = arguments.at(3);
    read.remark = arguments.at(4);
    return read;
}

} // namespace upgrade
