/*
 * Draws names and streets from fixed lists and composes personal codes, with the caller's random
 * generator as the only source of chance. The lists are built on first use and shared by later
 * calls; the public functions return copies of their entries. Because each draw advances the
 * generator, the order of calls, and the order and length of the lists, decide what a given seed
 * yields. Locality names are the exception: they follow from the index alone.
 */
#include "bench/generator/People.h"

#include "core/helpers/PersonalCode.h"

#include <QStringList>

namespace generator {
namespace {

// Ş and Ţ are written with the cedilla here and in the lists below, as cp1250 has no comma-below
// forms; those would not survive in tables of that encoding.
const QStringList &families()
{
    static const QStringList names = {
        QStringLiteral("POPESCU"),   QStringLiteral("IONESCU"),  QStringLiteral("POPA"),     QStringLiteral("RADU"),
        QStringLiteral("DUMITRU"),   QStringLiteral("STOICA"),   QStringLiteral("STAN"),     QStringLiteral("GHEORGHE"),
        QStringLiteral("MATEI"),     QStringLiteral("CIOBANU"),  QStringLiteral("CONSTANTIN"), QStringLiteral("ŞERBAN"),
        QStringLiteral("NEAGU"),     QStringLiteral("TUDOR"),    QStringLiteral("BĂLAN"),    QStringLiteral("MUREŞAN"),
        QStringLiteral("LUPU"),      QStringLiteral("CRĂCIUN"),  QStringLiteral("ŢÂRLEA"),   QStringLiteral("VLĂDUŢ"),
        QStringLiteral("BÂRSAN"),    QStringLiteral("MOLDOVAN"), QStringLiteral("OPREA"),    QStringLiteral("NIŢĂ"),
        QStringLiteral("ŞTEFĂNESCU"), QStringLiteral("PĂUN"),    QStringLiteral("COMAN"),    QStringLiteral("DRĂGHICI"),
        QStringLiteral("MĂRGINEANU"), QStringLiteral("ISTRATE"), QStringLiteral("ANDREI"),   QStringLiteral("MIHĂILĂ"),
    };
    return names;
}

const QStringList &men()
{
    static const QStringList names = {
        QStringLiteral("Ion"),    QStringLiteral("Gheorghe"), QStringLiteral("Vasile"),  QStringLiteral("Ştefan"),
        QStringLiteral("Mihai"),  QStringLiteral("Constantin"), QStringLiteral("Nicolae"), QStringLiteral("Dumitru"),
        QStringLiteral("Petru"),  QStringLiteral("Ilie"),     QStringLiteral("Costică"), QStringLiteral("Răzvan"),
        QStringLiteral("Andrei"), QStringLiteral("Florin"),   QStringLiteral("Tănase"),  QStringLiteral("Aurel"),
    };
    return names;
}

const QStringList &women()
{
    static const QStringList names = {
        QStringLiteral("Maria"),  QStringLiteral("Elena"),   QStringLiteral("Ioana"),   QStringLiteral("Ana"),
        QStringLiteral("Mihaela"), QStringLiteral("Ştefania"), QStringLiteral("Florica"), QStringLiteral("Viorica"),
        QStringLiteral("Rodica"), QStringLiteral("Tudora"),  QStringLiteral("Lăcrămioara"), QStringLiteral("Gabriela"),
        QStringLiteral("Aurelia"), QStringLiteral("Ileana"), QStringLiteral("Smaranda"), QStringLiteral("Cătălina"),
    };
    return names;
}

const QStringList &streets()
{
    static const QStringList names = {
        QStringLiteral("Principală"), QStringLiteral("Şcolii"),   QStringLiteral("Bisericii"), QStringLiteral("Morii"),
        QStringLiteral("Ţarinei"),    QStringLiteral("Livezii"),  QStringLiteral("Pădurii"),   QStringLiteral("Izvorului"),
        QStringLiteral("Primăverii"), QStringLiteral("Viilor"),   QStringLiteral("Câmpului"),  QStringLiteral("Florilor"),
    };
    return names;
}

// The length of this list sets where localityName starts numbering, so a change to it also changes
// the range of distinct names given in the header.
const QStringList &localities()
{
    static const QStringList names = {
        QStringLiteral("VALEA MARE"), QStringLiteral("SĂLIŞTE"),    QStringLiteral("TÂRNAVA"),   QStringLiteral("BÂRSĂU"),
        QStringLiteral("POIANA"),     QStringLiteral("ŢIGĂNEŞTI"),  QStringLiteral("DEALU MIC"), QStringLiteral("LUNCA"),
        QStringLiteral("BRĂDET"),     QStringLiteral("FÂNTÂNELE"),  QStringLiteral("MĂGURA"),    QStringLiteral("ŞIRNEA"),
    };
    return names;
}

// bounded leaves out its upper limit, so the index runs from 0 to size - 1 and the list must not
// be empty. The reference points into a static list and stays valid after the call.
const QString &pick(QRandomGenerator &rng, const QStringList &list)
{
    return list[int(rng.bounded(quint32(list.size())))];
}

} // namespace

QString familyName(QRandomGenerator &rng) { return pick(rng, families()); }
QString givenName(QRandomGenerator &rng, bool male) { return pick(rng, male ? men() : women()); }
QString streetName(QRandomGenerator &rng) { return pick(rng, streets()); }

QString localityName(int index)
{
    const QStringList &names = localities();
    // Index 11 gives the last listed name and index 12 gives "SAT 13", numbered from one. The
    // index must not be negative, as only the upper end is tested.
    return index < names.size() ? names[index] : QStringLiteral("SAT %1").arg(index + 1);
}

QString personalCode(QRandomGenerator &rng, const QDate &birth, bool male, int county)
{
    // Births from 2000 on take 5 or 6, earlier ones 1 or 2. The year keeps only its last two
    // digits, so this digit is what tells 1905 from 2005.
    const int century = birth.year() >= 2000 ? (male ? 5 : 6) : (male ? 1 : 2);
    // A man born on 7 March 1985, with county 12 and serial 45, gives 1 85 03 07 12 045, or
    // 185030712045. Zero padding keeps the parts at fixed places, but the width is only a minimum,
    // so a county above 99 would make the text too long. The serial runs from 1 to 999, never 000.
    const QString twelve = QStringLiteral("%1%2%3%4%5%6")
                               .arg(century)
                               .arg(birth.year() % 100, 2, 10, QLatin1Char('0'))
                               .arg(birth.month(), 2, 10, QLatin1Char('0'))
                               .arg(birth.day(), 2, 10, QLatin1Char('0'))
                               .arg(county, 2, 10, QLatin1Char('0'))
                               .arg(1 + rng.bounded(999), 3, 10, QLatin1Char('0'));
    // The check digit is computed over the twelve digits, so it comes last and completes the code
    // to thirteen.
    return twelve + cnp::CheckDigit(twelve);
}

} // namespace generator
