/*
 * Shortens a chapter row's caption for use in running certificate text. CertificateCaption first
 * cuts the tail its rule asks for and then passes the rest to RemoveCodeReferences, which takes
 * out bracketed codes standing inside the text.
 */
#include "documents/certtexts/CaptionRules.h"

#include "core/helpers/Texts.h"

namespace documents::cert {

namespace {

QString cutBefore(const QString &text, const QString &mark, Qt::CaseSensitivity cs)
{
    const int at = int(text.indexOf(mark, 0, cs));
    return at < 0 ? text : text.left(at);
}

void removeEach(QString &text, const QString &mark)
{
    // Each pass removes at least two characters from the mark on, so the loop ends. In "Grau (cod
    // 12) total" the mark is at 5 and the bracket at 12, so 8 characters go and both surrounding
    // spaces stay.
    for (int at = int(text.indexOf(mark)); at >= 0; at = int(text.indexOf(mark))) {
        const int close = int(text.indexOf(QLatin1Char(')')));
        const int length = close > at ? close - at + 1 : 5;
        text.remove(at, length);
    }
}

} // namespace

QString RemoveCodeReferences(const QString &text)
{
    QString result = text;
    removeEach(result, QStringLiteral("(cod"));
    removeEach(result, QStringLiteral("cod ("));
    return result == text ? text : result.trimmed();
}

QString CertificateCaption(const QString &caption, CaptionRule rule)
{
    QString c = caption;
    switch (rule) {
    case CaptionRule::A:
        c = helpers::CapitalizeFirst(cutBefore(cutBefore(c, QStringLiteral("("), Qt::CaseSensitive),
                                               QStringLiteral(" cod"), Qt::CaseSensitive));
        break;
    case CaptionRule::B:
    case CaptionRule::C:
        c = cutBefore(cutBefore(c, QStringLiteral(" COD"), Qt::CaseInsensitive), QStringLiteral(" CAP."),
                      Qt::CaseInsensitive);
        c = rule == CaptionRule::B ? helpers::CapitalizeFirst(c) : c.trimmed();
        break;
    case CaptionRule::D:
        c = cutBefore(c, QStringLiteral(" CAP."), Qt::CaseInsensitive).trimmed();
        break;
    }
    // Comes after the change of case because the marks are matched in small letters: under rule B
    // "GRAU (COD 5)" first becomes "Grau (cod 5)" and then "Grau".
    return RemoveCodeReferences(c).trimmed();
}

} // namespace documents::cert
