/*
 * Turns kinship texts into codes, land areas into display text and kinship codes into new ranks,
 * from its arguments and fixed lists alone. The member dialog's kinship text becomes the code that
 * Members.cpp stores as COD, and a renumbering feeds those codes back in to get the ranks.
 */
#include "editor/household/MemberRules.h"

#include "core/helpers/FormatFloat.h"
#include "core/helpers/Vocab.h"

#include <array>

namespace household {

const QStringList &KinshipTexts()
{
    static const QStringList texts{
        QStringLiteral("cap de gospodarie"), QStringLiteral("sot/sotie"),        QStringLiteral("fiu/fiica"),
        QStringLiteral("frate/sora"),        QStringLiteral("ginere/nora"),      QStringLiteral("mama/tata"),
        QStringLiteral("nepot/nepoata"),     QStringLiteral("socru/soacra"),     QStringLiteral("stranepot/stranepoata"),
        QStringLiteral("unchi/matusa"),      QStringLiteral("var/vara"),         QStringLiteral("alte rude"),
        QStringLiteral("concubin/concubina"), QStringLiteral("neinrudit")};
    return texts;
}

int KinshipCode(const QString &text)
{
    // Parallel to KinshipTexts(), so a text added or moved there needs the same change here:
    // "nepot/nepoata" at index 6 gives 4, "neinrudit" at index 13 gives 5.
    static constexpr std::array<int, 14> codes{1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5};
    const qsizetype i = KinshipTexts().indexOf(text);
    return i < 0 ? 0 : codes[size_t(i)];
}

QString SurfaceUnitSuffix(int category)
{
    if (category == 6)
        return QStringLiteral(" ari ");
    if (category == 9)
        return QStringLiteral(" mp ");
    return QStringLiteral(" ha ");
}

QString LandText(const QList<double> &land)
{
    QString text;
    for (int i = 0; i < LandCategoryCount && i < land.size(); ++i) {
        if (!(land.at(i) > 0))
            continue;
        const int category = i + 1;
        const bool hundredths = category == 6 || category == 9;
        text += QStringLiteral(", ")
                + FormatFloat(hundredths ? QStringLiteral("0.00") : QStringLiteral("0.0000"), land.at(i))
                + SurfaceUnitSuffix(category) + LandCategoryShort().value(i);
    }
    // Drops the leading ", " and leaves an empty text empty.
    return text.mid(2);
}

// A stable counting sort that returns ranks instead of sorting. For the codes 4, 1, 3, 3 the
// counters start at 0 for code 1, 1 for code 3 and 3 for code 4, which gives the ranks 4, 1, 2, 3.
// The result holds every rank from 1 to the number of members once.
QList<int> RanksByKinship(const QStringList &codes)
{
    auto codeOf = [](const QString &text) {
        bool ok = false;
        const int code = text.trimmed().toInt(&ok);
        return ok && code >= 1 && code <= 5 ? code : 5;
    };
    std::array<int, 6> count{};
    for (const QString &c : codes)
        ++count[size_t(codeOf(c))];
    std::array<int, 6> next{};
    int before = 0;
    for (int code = 1; code <= 5; ++code) {
        next[size_t(code)] = before;
        before += count[size_t(code)];
    }
    QList<int> ranks;
    for (const QString &c : codes)
        ranks.append(++next[size_t(codeOf(c))]);
    return ranks;
}

} // namespace household
