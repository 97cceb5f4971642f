/*
 * Turns the stored county and locality-kind numbers into names, and a code list's type letter into
 * a kind number; each list is built on its first call and shared by reference afterwards.
 */
#include "core/admin/AdminCodes.h"

namespace admin {

const QStringList &CountyNames()
{
    // Not quite alphabetical: BRASOV is index 7 and BRAILA 8, VASLUI stands before VALCEA, and
    // BUCURESTI closes the list at 41. Sorting it would make stored indexes name other counties.
    static const QStringList names{
        QStringLiteral("ALBA"), QStringLiteral("ARAD"), QStringLiteral("ARGES"), QStringLiteral("BACAU"),
        QStringLiteral("BIHOR"), QStringLiteral("BISTRITA-NASAUD"), QStringLiteral("BOTOSANI"),
        QStringLiteral("BRASOV"), QStringLiteral("BRAILA"), QStringLiteral("BUZAU"), QStringLiteral("CALARASI"),
        QStringLiteral("CARAS-SEVERIN"), QStringLiteral("CLUJ"), QStringLiteral("CONSTANTA"),
        QStringLiteral("COVASNA"), QStringLiteral("DAMBOVITA"), QStringLiteral("DOLJ"), QStringLiteral("GALATI"),
        QStringLiteral("GIURGIU"), QStringLiteral("GORJ"), QStringLiteral("HARGHITA"), QStringLiteral("HUNEDOARA"),
        QStringLiteral("IALOMITA"), QStringLiteral("IASI"), QStringLiteral("ILFOV"), QStringLiteral("MARAMURES"),
        QStringLiteral("MEHEDINTI"), QStringLiteral("MURES"), QStringLiteral("NEAMT"), QStringLiteral("OLT"),
        QStringLiteral("PRAHOVA"), QStringLiteral("SALAJ"), QStringLiteral("SATU MARE"), QStringLiteral("SIBIU"),
        QStringLiteral("SUCEAVA"), QStringLiteral("TELEORMAN"), QStringLiteral("TIMIS"), QStringLiteral("TULCEA"),
        QStringLiteral("VASLUI"), QStringLiteral("VALCEA"), QStringLiteral("VRANCEA"), QStringLiteral("BUCURESTI"),
    };
    return names;
}

const QStringList &LocalityKinds()
{
    static const QStringList kinds{QStringLiteral("COMUNA"), QStringLiteral("ORASUL"), QStringLiteral("MUNICIPIUL")};
    return kinds;
}

int LocalityKindIndex(const QString &typeLetter)
{
    // Only the first letter after trimming counts, so " oras" gives 1, while "M" and an empty text
    // both give 2.
    const QString letter = typeLetter.trimmed().left(1).toUpper();
    if (letter == QLatin1String("C"))
        return 0;
    if (letter == QLatin1String("O"))
        return 1;
    return 2;
}

} // namespace admin
