/*
 * Builds six-character building codes out of a construction kind and a destination, and takes such
 * codes apart again into list indexes and report texts. A code is made of the leading characters
 * of two list entries and is looked up by those same characters, so the prefixes and the order of
 * both lists carry meaning. The functions that read a code pad it first, so a short or empty one
 * ends in -1, false or a fallback text.
 */
#include "records/buildings/BuildingCodes.h"

namespace records {
namespace {

// Codes are read at least 6 characters wide, blanks added.
QString padded(const QString &code)
{
    // A longer code comes back whole, because leftJustified does not truncate by default. The
    // result has at least 6 characters, which is what makes at(4) valid in BuildingTypeText.
    return code.leftJustified(6, u' ');
}

int firstStartingWith(const QStringList &items, const QString &start)
{
    // The match is case sensitive and the first hit wins. An empty start would match entry 0, but
    // padding guarantees the callers 4 or 2 characters.
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(start))
            return i;
    return -1;
}

} // namespace

const QStringList &ConstructionKinds()
{
    static const QString fired = QStringLiteral(
        "cu cadre din beton armat ori cu pereti exteriori de caramida arsa sau din orice alte materiale rezultate in "
        "urma unui tratament termic si/sau chimic; ");
    static const QString raw = QStringLiteral(
        "cu pereti exteriori din lemn, din piatra naturala, din caramida nearsa, din valatuci sau din orice alte "
        "materiale nesupuse unui tratament termic si/sau chimic; ");
    static const QString with = QStringLiteral("CU instalatii de apa, canalizare, electrice si incalzire, conditii cumulative.");
    static const QString without = QStringLiteral("FARA instalatii de apa, canalizare, electrice si incalzire.");
    static const QString building = QStringLiteral("Cladire ");
    static const QString annex = QStringLiteral("Cladire-anexa ");
    // BuildingMaterialText relies on this order: each half runs fired with, fired without, raw
    // with, raw without, the first half for buildings and the second for annexes.
    static const QStringList kinds = {
        QStringLiteral("A.1. - ") + building + fired + with, QStringLiteral("A.2. - ") + building + fired + without,
        QStringLiteral("B.1. - ") + building + raw + with,   QStringLiteral("B.2. - ") + building + raw + without,
        QStringLiteral("C.1. - ") + annex + fired + with,    QStringLiteral("C.2. - ") + annex + fired + without,
        QStringLiteral("D.1. - ") + annex + raw + with,      QStringLiteral("D.2. - ") + annex + raw + without,
    };
    return kinds;
}

const QStringList &Destinations()
{
    // The letters run from a to q without a gap, so an entry's index is its letter minus 'a', and
    // the name starts after the 5 characters of "a. - ".
    static const QStringList destinations = {
        QStringLiteral("a. - Locuinta"),
        QStringLiteral("b. - Locuinta convenabila"),
        QStringLiteral("c. - Locuinta sociala"),
        QStringLiteral("d. - Locuinta de serviciu"),
        QStringLiteral("e. - Locuinta de interventie"),
        QStringLiteral("f. - Locuinta de necesitate"),
        QStringLiteral("g. - Locuinta de protocol"),
        QStringLiteral("h. - Casa de vacanta"),
        QStringLiteral("i. - Grajd"),
        QStringLiteral("j. - Patul"),
        QStringLiteral("k. - Magazie / hambar pentru cereale"),
        QStringLiteral("l. - Sura / fanarie"),
        QStringLiteral("m. - Remiza / sopron"),
        QStringLiteral("n. - Garaj"),
        QStringLiteral("o. - Cladire sociala, de invatamant, de sanatate, de cultura, de administratie"),
        QStringLiteral("p. - Cladire industriala / socio-economica"),
        QStringLiteral("q. - Alte cladiri, neprevazute la lit. a.---p."),
    };
    return destinations;
}

QString BuildingCode(int kind, int destination)
{
    // BuildingCode(2, 13) gives "B.1." + "n." = "B.1.n.". An index outside its list adds an empty
    // part, since value() returns an empty string there.
    return ConstructionKinds().value(kind).left(4) + Destinations().value(destination).left(2);
}

int KindOfCode(const QString &code)
{
    return firstStartingWith(ConstructionKinds(), padded(code).left(4));
}

int DestinationOfCode(const QString &code)
{
    // "A.1.c." gives "c." and so index 2; a code with the kind alone gives two blanks and -1.
    return firstStartingWith(Destinations(), padded(code).mid(4, 2));
}

bool IsDwelling(const QString &code)
{
    return padded(code).mid(4, 2).toLower() == u"a.";
}

QString BuildingTypeText(const QString &code)
{
    // The fifth character alone decides. For "A.1.n." it is 'n', index 13, and the entry "n. -
    // Garaj" without its first 5 characters is "Garaj".
    const QChar c = padded(code).at(4).toLower();
    if (c >= u'a' && c <= u'p')
        return Destinations().at(c.unicode() - u'a').mid(5).trimmed();
    // The entry for q refers to the other letters of the list, so it gets a text that can stand
    // alone.
    if (c == u'q')
        return QStringLiteral("Alta cladire");
    return QStringLiteral("Constructie neidentificata");
}

QString BuildingMaterialText(const QString &code)
{
    static const QStringList materials = {
        QStringLiteral("din beton/caramida arsa, cu toate instalatiile"),
        QStringLiteral("din beton/caramida arsa, fara toate instalatiile"),
        QStringLiteral("din lemn/piatra/valatuci, cu toate instalatiile"),
        QStringLiteral("din lemn/piatra/valatuci, fara toate instalatiile"),
    };
    // "D.1." has index 6, and 6 % 4 = 2 picks the wood and stone text with all installations, the
    // same as for "B.1.".
    const int kind = firstStartingWith(ConstructionKinds(), padded(code).left(4).toUpper());
    return kind < 0 ? QStringLiteral("din material nespecificat") : materials.at(kind % 4);
}

} // namespace records
