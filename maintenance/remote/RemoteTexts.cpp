/*
 * Builds and checks the short texts exchanged with the backup server. The functions keep no state;
 * what they share is fixed widths, which the other side or the matching function counts on.
 */
#include "maintenance/remote/RemoteTexts.h"

#include "core/helpers/Texts.h"
#include "platform/text/Cp1250.h"

#include <QRegularExpression>
#include <QStringList>

namespace remote {

QString ServerAddressFromText(const QByteArray &file) {
    for (const char byte : file) {
        // The cast is needed because char may be signed: a Cp1250 letter above 0x7F would then be
        // negative and be taken for a control character.
        const uchar c = uchar(byte);
        if (c < 0x20 && c != '\r' && c != '\n' && c != '\t')
            return {};
    }
    const QString text = text::fromCp1250(file).trimmed();
    if (text.isEmpty())
        return {};
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QString joined;
    for (const QString &line : lines)
        joined += line + QStringLiteral("\r\n");
    if (joined.size() < 7 || joined.size() > 20)
        return {};
    return lines.first().trimmed();
}

QString LoginUserName(const QString &email) {
    return QStringLiteral("086") + email;
}

QString LoginRoom(const QString &password, const QString &commune, const QString &county) {
    const QString place = helpers::SqlSafe(commune + QLatin1Char('/') + county);
    // The last argument cuts as well as pads: a password over 40 characters is shortened, so the
    // place always starts at offset 40 and has 100 characters left.
    return (password.leftJustified(40, QLatin1Char(' '), true) + place).leftJustified(140, QLatin1Char(' '), true);
}

QString Codifica(const QString &text) {
    QString out;
    for (const QChar ch : text)
        out += QStringLiteral("%1").arg(ch.unicode(), 3, 10, QLatin1Char('0'));
    return out;
}

QString Decodifica(const QString &text) {
    QString out;
    // "065066" gives "AB"; one or two digits left over at the end are ignored.
    for (qsizetype at = 0; at + 3 <= text.size(); at += 3) {
        bool ok = false;
        const uint code = text.mid(at, 3).toUInt(&ok);
        if (!ok)
            break;
        out += QChar(char16_t(code));
    }
    return out;
}

QString SixDigitCode(qint64 code) {
    return QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0'));
}

QString UploadRemark(const QString &typed) {
    // Cleaning comes before the test, so a remark that SqlSafe leaves empty is sent as "***" too.
    const QString remark = helpers::SqlSafe(typed);
    return remark.isEmpty() ? QStringLiteral("***") : remark.left(120);
}

} // namespace remote
