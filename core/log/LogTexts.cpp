/*
 * Builds the Romanian sentences that describe a change to the register, from an action and the
 * locality, type, volume and position it concerns. The functions only join strings and keep no
 * state; storing the result is left to the caller. Several share PersonAtPositionText or
 * RecordAtPositionText for the part that names the place, and put a heading before it and row or
 * contract details after it. Spacing, letter case and abbreviations differ between the families,
 * so merging them would change texts that are read back later.
 */
#include "core/log/LogTexts.h"

namespace logbook {
namespace {

// Any value other than Added or Changed falls through to "Stergere", so a new LogAction needs its
// own branch here or it is logged as a deletion.
QString verb(LogAction action)
{
    return action == LogAction::Added     ? QStringLiteral("Adaugare")
           : action == LogAction::Changed ? QStringLiteral("Modificare")
                                          : QStringLiteral("Stergere");
}

} // namespace

QString PositionLogText(LogAction action, const PositionRef &at)
{
    return verb(action) + QStringLiteral(" Pozitie ") + at.position + QStringLiteral(" Tip ") + at.type + QStringLiteral(" Vol.")
           + at.volume + QStringLiteral(" loc.") + at.locality;
}

// Writes "vol." and "poz." in lower case, where RecordAtPositionText has "Vol." and "Poz."; the
// two can't stand in for each other.
QString PersonAtPositionText(const QString &name, const PositionRef &at)
{
    return name + QStringLiteral(", loc.") + at.locality + QStringLiteral(" TIP ") + at.type + QStringLiteral(" vol.")
           + at.volume + QStringLiteral(" poz.") + at.position;
}

QString MemberLogText(LogAction action, const QString &name, const PositionRef &at)
{
    return verb(action) + QStringLiteral(" persoana Cap.1: ") + PersonAtPositionText(name, at);
}

// Ends right after the role number with no space, so the caller brings the separator before
// whatever it appends.
QString ChapterCellLogPrefix(const PositionRef &at, const QString &rol)
{
    return QStringLiteral("Modificare la loc.") + at.locality + QStringLiteral(" TIP ") + at.type + QStringLiteral(" Vol.")
           + at.volume + QStringLiteral(" Poz.") + at.position + QStringLiteral(" ROL ") + rol;
}

} // namespace logbook

namespace logbook {

QString RecordAtPositionText(const PositionRef &at)
{
    return at.locality + QStringLiteral(" TIP ") + at.type + QStringLiteral(" Vol.") + at.volume + QStringLiteral(" Poz.")
           + at.position;
}

QString BuildingLogText(BuildingAction action, const PositionRef &at, qint64 code, const QString &rol)
{
    // The " loc." belongs to the heading because RecordAtPositionText starts directly with the
    // locality; the annulment heading ends in a space instead.
    const QString head = action == BuildingAction::Annulled ? QStringLiteral("Anulare Constructie Cap.11 ")
                         : action == BuildingAction::Added  ? QStringLiteral("Adaugare Constructie Cap.11 loc.")
                         : action == BuildingAction::Changed ? QStringLiteral("Modificare Constructie Cap.11 loc.")
                                                             : QStringLiteral("Stergere Constructie Cap.11 loc.");
    return head + RecordAtPositionText(at) + QStringLiteral(" Cod rand ") + QString::number(code) + QStringLiteral(" ROL: ")
           + rol;
}

QString BuildingPhotoLogText(bool chosen, const PositionRef &at)
{
    return (chosen ? QStringLiteral("Alegere Poza Constructie Cap.11 ") : QStringLiteral("Stergere Poza Cap.11 "))
           + RecordAtPositionText(at);
}

// Spelled out in full because this text has "Pozitia" and a closing full stop, which
// RecordAtPositionText doesn't give.
QString LandRecalcLogText(const PositionRef &at)
{
    return QStringLiteral("Recalculare Cap.2a) si 3, loc.") + at.locality + QStringLiteral(" TIP ") + at.type
           + QStringLiteral(" Vol.") + at.volume + QStringLiteral(" Pozitia ") + at.position + u'.';
}

} // namespace logbook

namespace logbook {

QString ParcelLogText(ParcelAction action, const PositionRef &at, qint64 rand)
{
    // Indexed by the numeric value of ParcelAction, so the order must match the enum: Renumbered
    // is 3 and picks "Renumerotare Cod rand Cap.2 b) ". A new action needs a heading at the same
    // place, or the index runs past the array.
    static const char *const heads[] = {"Adaugare Parcela Cap.2 b) ",        "Modificare Parcela Cap.2 b) ",
                                        "Stergere Parcela Cap.2 b) ",        "Renumerotare Cod rand Cap.2 b) ",
                                        "Alegere Poza Parcela Cap.2 b) ",    "Stergere Poza Parcela Cap.2 b) "};
    QString text = QLatin1String(heads[int(action)]) + RecordAtPositionText(at);
    // Row 0 is still printed as " Rand 0"; a negative number leaves the whole ending out.
    if (rand >= 0)
        text += QStringLiteral(" Rand ") + QString::number(rand);
    return text;
}

// Both row numbers are printed whatever their value; the negative "no row" convention of
// ParcelLogText doesn't apply here.
QString ParcelMoveLogText(const PositionRef &from, qint64 rand, const PositionRef &to, qint64 newRand)
{
    return QStringLiteral("Mutare Parcela Cap.2 b) ") + RecordAtPositionText(from) + QStringLiteral(" Rand ")
           + QString::number(rand) + QStringLiteral(" la ") + RecordAtPositionText(to) + QStringLiteral(" Rand ")
           + QString::number(newRand);
}

// The letter comes bare and the bracket is added here: "a" gives "Cap.15 a) ".
QString ContractLogText(LogAction action, const QString &letter, const PositionRef &at, const QString &number)
{
    return verb(action) + QStringLiteral(" Contract Cap.15 ") + letter + QStringLiteral(") ") + RecordAtPositionText(at)
           + QStringLiteral(" Nr.contract ") + number;
}

} // namespace logbook
