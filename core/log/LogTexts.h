#pragma once

#include <QString>

// The action texts the editor writes into the modification log; the change history reads them back.
namespace logbook {

struct PositionRef {
    QString locality, type, volume, position;
};

enum class LogAction { Added, Changed, Deleted };

// "Adaugare Pozitie 12 Tip 1 Vol.3 loc.SAT" (and "Modificare", "Stergere").
QString PositionLogText(LogAction action, const PositionRef &at);

// The ending of the texts that name a person at a position: "POPESCU ION, loc.SAT TIP 1 vol.3 poz.12".
QString PersonAtPositionText(const QString &name, const PositionRef &at);

// "Adaugare persoana Cap.1: POPESCU ION, loc.SAT TIP 1 vol.3 poz.12" (and "Modificare", "Stergere").
QString MemberLogText(LogAction action, const QString &name, const PositionRef &at);

// The start of every chapter-cell text: "Modificare la loc.SAT TIP 1 Vol.3 Poz.12 ROL 77".
QString ChapterCellLogPrefix(const PositionRef &at, const QString &rol);

} // namespace logbook
