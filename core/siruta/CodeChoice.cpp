/*
 * Turns the picker's choices into filter texts, lists the entries a filter leaves, and looks up a
 * field by code. The filters nest, county inside UAT inside locality, each built on the one
 * before. Nothing here opens a dataset or sets its filter: the caller does both, and the row
 * functions then move its cursor.
 */
#include "core/siruta/CodeChoice.h"

#include "platform/sql/Dataset.h"

#include <QSet>

namespace siruta {

// Built on the first call and shared afterwards. The picker puts the chosen text into countyFilter
// as it stands, so each name has to be spelled as in the JUDET column.
const QStringList &counties()
{
    static const QStringList names{
        QStringLiteral("ALBA"),      QStringLiteral("ARAD"),          QStringLiteral("ARGES"),
        QStringLiteral("BACAU"),     QStringLiteral("BIHOR"),         QStringLiteral("BISTRITA-NASAUD"),
        QStringLiteral("BOTOSANI"),  QStringLiteral("BRAILA"),        QStringLiteral("BRASOV"),
        QStringLiteral("BUZAU"),     QStringLiteral("CALARASI"),      QStringLiteral("CARAS-SEVERIN"),
        QStringLiteral("CLUJ"),      QStringLiteral("CONSTANTA"),     QStringLiteral("COVASNA"),
        QStringLiteral("DAMBOVITA"), QStringLiteral("DOLJ"),          QStringLiteral("GALATI"),
        QStringLiteral("GIURGIU"),   QStringLiteral("GORJ"),          QStringLiteral("HARGHITA"),
        QStringLiteral("HUNEDOARA"), QStringLiteral("IALOMITA"),      QStringLiteral("IASI"),
        QStringLiteral("ILFOV"),     QStringLiteral("MARAMURES"),     QStringLiteral("MEHEDINTI"),
        QStringLiteral("MURES"),     QStringLiteral("NEAMT"),         QStringLiteral("OLT"),
        QStringLiteral("PRAHOVA"),   QStringLiteral("SALAJ"),         QStringLiteral("SATU MARE"),
        QStringLiteral("SIBIU"),     QStringLiteral("SUCEAVA"),       QStringLiteral("TELEORMAN"),
        QStringLiteral("TIMIS"),     QStringLiteral("TULCEA"),        QStringLiteral("VALCEA"),
        QStringLiteral("VASLUI"),    QStringLiteral("VRANCEA"),       QStringLiteral("BUCURESTI")};
    return names;
}

QString usableCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    // Both bounds are usable: 3 and 6 characters pass, while 2 or 7 give the empty text that
    // valueForCode answers without a search.
    return trimmed.size() < 3 || trimmed.size() > 6 ? QString() : trimmed;
}

QString countyFilter(const QString &county)
{
    return QStringLiteral("(JUDET=%1)").arg(sql::Dataset::filterLiteral(county));
}

QString uatFilter(const QString &county, const QString &uat)
{
    // The county part stays in, so a UAT name found in two counties matches only in the chosen
    // one.
    return countyFilter(county) + QStringLiteral(" AND (UAT=%1)").arg(sql::Dataset::filterLiteral(uat));
}

QString localityFilter(const QString &county, const QString &uat, const QString &locality)
{
    return uatFilter(county, uat) + QStringLiteral(" AND (LOC=%1)").arg(sql::Dataset::filterLiteral(locality));
}

QStringList distinctValues(sql::Dataset &rows, const QString &field)
{
    QStringList values;
    QSet<QString> seen;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString value = rows.value(field).toString();
        // Trimming serves only the blank test; the value is kept as read, so it can go back into
        // an equality filter. Rows A, A, blank, B give A, B.
        if (!value.trimmed().isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            values.append(value);
        }
    }
    return values;
}

QString valueForCode(sql::Dataset &rows, const QString &code, const QString &field, bool alsoUat)
{
    // Stops an empty code before it could be compared with rows whose code field is blank.
    if (code.isEmpty())
        return {};
    if (rows.locate(QStringLiteral("SLOC"), code) || (alsoUat && rows.locate(QStringLiteral("SUAT"), code)))
        return rows.value(field).toString();
    return {};
}

} // namespace siruta
