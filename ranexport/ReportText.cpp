/*
 * Narrows one working text step by step: each marker found, in the order name, state, reason, cuts
 * off what stands before it, so the next is sought only in the rest. A marker not found skips its
 * cut.
 */
#include "ranexport/ReportText.h"

#include "core/helpers/Texts.h"

namespace ranexport {

namespace {

const QString NameMarker = QStringLiteral("Denumire fisier: ");
const QString StateMarker = QStringLiteral("Stare registru: ");
const QString ReasonMarker = QStringLiteral("Motiv:");

} // namespace

ReportReason ReadReportText(const QByteArray &page)
{
    QString text = QString::fromUtf8(page);
    ReportReason result;
    qsizetype at = text.indexOf(NameMarker);
    if (at >= 0) {
        text = text.mid(at + NameMarker.size());
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            result.chapter = helpers::SqlSafe(text.left(slash)).left(8);
    }
    at = text.indexOf(StateMarker);
    if (at >= 0) {
        text = text.mid(at);
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        // Steps over the colon and the blank that end StateMarker.
        text = text.mid(colon + 2);
    }
    at = text.indexOf(ReasonMarker);
    if (at >= 0)
        text = text.mid(at);
    text.replace(QStringLiteral("<br/>"), QStringLiteral(" "));
    text.remove(QStringLiteral("cvc-pattern-valid:"));
    text.remove(ReasonMarker);
    // The page's own tags say nothing to the clerk.
    for (qsizetype open = text.indexOf(QLatin1Char('<')); open >= 0; open = text.indexOf(QLatin1Char('<'), open)) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), open);
        // A '<' that is never closed stays as text and ends the loop.
        if (close < 0)
            break;
        // The blank keeps the words on both sides apart, and the search can go on from open
        // because no '<' is left there.
        text.replace(open, close - open + 1, QStringLiteral(" "));
    }
    // One line: the page's own line breaks and other control characters become blanks.
    for (QChar &c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    result.reason = helpers::SqlSafe(text).left(254);
    return result;
}

} // namespace ranexport
