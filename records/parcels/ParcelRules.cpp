/*
 * Plain calculations on the values of a parcel row: each function works from its arguments alone,
 * without database or shared state. CodeTaken relies on the ";" endings that CodesText writes, and
 * HolderLines on those of JoinHolders.
 */
#include "records/parcels/ParcelRules.h"

#include "core/helpers/Vocab.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace records {

qint64 ProposedCode(const QList<qint64> &codes)
{
    // Gaps are not reused: codes 1, 2, 5 propose 6.
    return codes.isEmpty() ? 1 : *std::max_element(codes.begin(), codes.end()) + 1;
}

QString CodesText(const QList<qint64> &codes)
{
    QString text;
    for (qint64 code : codes)
        text += QString::number(code) + u';';
    return text;
}

bool CodeTaken(qint64 code, const QString &codesText)
{
    // The added ";" on both sides makes whole codes match: 1 is not found in "12;".
    return (u';' + codesText).contains(u';' + QString::number(code) + u';');
}

QString JoinHolders(const QStringList &lines)
{
    QString joined;
    for (const QString &line : lines) {
        const QString holder = line.trimmed();
        if (!holder.isEmpty())
            joined += u' ' + holder + u';';
    }
    return joined.trimmed();
}

QStringList HolderLines(const QString &stored)
{
    QStringList pieces = stored.split(u';');
    // split gives at least one piece even for an empty text, so there is one to remove.
    pieces.removeLast(); // what follows the last ";"
    for (QString &piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

double AreaSquareMetres(double ha, double ari, double mp)
{
    // 1 ha, 2 ares and 3.5 square metres give 10203.5.
    return std::round((ha * 10000 + ari * 100 + mp) * 10000) / 10000;
}

AreaParts SplitArea(qint64 squareMetres)
{
    // 12345 gives 1 ha, 23 ares, 45 square metres.
    return {squareMetres / 10000, squareMetres % 10000 / 100, squareMetres % 100};
}

QString HectaresText(qint64 squareMetres)
{
    return QString::number(squareMetres / 10000.0, 'f', 4);
}

QDate NoDocumentDate()
{
    // DocumentDateText shows this date as "-", since it lies before 1901.
    return QDate(1899, 12, 30);
}

QString DocumentDateText(const QDate &date)
{
    return date.isValid() && date >= QDate(1901, 1, 1) ? date.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("-");
}

int Cap2aRowOfCategory(qint64 category)
{
    static const int rows[CategoryCount] = {1, 2, 3, 4, 7, 9, 11, 13, 14, 15, 16};
    return category >= 1 && category <= CategoryCount ? rows[category - 1] : 0;
}

QString CategoryText(qint64 category)
{
    const QStringList &names = LandCategories();
    if (category >= 1 && category <= names.size())
        return names.at(int(category - 1));
    return u'(' + QString::number(category) + u')';
}

bool ParcelNumberMatches(const QString &parcelNumber, const QString &typed)
{
    // An empty typed text matches every number.
    return parcelNumber.startsWith(typed);
}

} // namespace records
