#include "core/log/LogTexts.h"

namespace logbook {
namespace {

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

QString PersonAtPositionText(const QString &name, const PositionRef &at)
{
    return name + QStringLiteral(", loc.") + at.locality + QStringLiteral(" TIP ") + at.type + QStringLiteral(" vol.")
           + at.volume + QStringLiteral(" poz.") + at.position;
}

QString MemberLogText(LogAction action, const QString &name, const PositionRef &at)
{
    return verb(action) + QStringLiteral(" persoana Cap.1: ") + PersonAtPositionText(name, at);
}

QString ChapterCellLogPrefix(const PositionRef &at, const QString &rol)
{
    return QStringLiteral("Modificare la loc.") + at.locality + QStringLiteral(" TIP ") + at.type + QStringLiteral(" Vol.")
           + at.volume + QStringLiteral(" Poz.") + at.position + QStringLiteral(" ROL ") + rol;
}

} // namespace logbook
