/*
 * Joins the parts of a position into the log texts, as given and without trimming or escaping. The
 * wordings differ in case and order: the position text has "Tip 1 Vol.3" with the locality last,
 * the member text "TIP 1 vol.3" with the locality first. Code that searches the log must match
 * each form exactly.
 */
#include "editor/logic/LogTexts.h"

namespace editor {

QString PositionLogText(bool added, const PositionRef &at)
{
    return (added ? QStringLiteral("Adaugare Pozitie ") : QStringLiteral("Modificare Pozitie ")) + at.position
           + QStringLiteral(" Tip ") + at.type + QStringLiteral(" Vol.") + at.volume + QStringLiteral(" loc.") + at.locality;
}

QString MemberLogText(MemberAction action, const QString &name, const PositionRef &at)
{
    // What is neither Added nor Changed reads as a deletion, so a new action needs its own branch
    // here.
    const QString verb = action == MemberAction::Added     ? QStringLiteral("Adaugare")
                         : action == MemberAction::Changed ? QStringLiteral("Modificare")
                                                           : QStringLiteral("Stergere");
    return verb + QStringLiteral(" persoana Cap.1: ") + name + QStringLiteral(", loc.") + at.locality + QStringLiteral(" TIP ")
           + at.type + QStringLiteral(" vol.") + at.volume + QStringLiteral(" poz.") + at.position;
}

QString ChapterCellLogPrefix(const PositionRef &at, const QString &rol)
{
    return QStringLiteral("Modificare la loc.") + at.locality + QStringLiteral(" TIP ") + at.type + QStringLiteral(" Vol.")
           + at.volume + QStringLiteral(" Poz.") + at.position + QStringLiteral(" ROL ") + rol;
}

} // namespace editor
