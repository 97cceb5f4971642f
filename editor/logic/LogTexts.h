#pragma once

#include <QString>

// The action texts the editor writes into the modification log; the change history reads them back.
namespace editor {

struct PositionRef {
    QString locality, type, volume, position;
};

// "Adaugare Pozitie 12 Tip 1 Vol.3 loc.SAT" or "Modificare Pozitie ...".
QString PositionLogText(bool added, const PositionRef &at);

enum class MemberAction { Added, Changed, Deleted };
// "Adaugare persoana Cap.1: POPESCU ION, loc.SAT TIP 1 vol.3 poz.12" (and "Modificare", "Stergere").
QString MemberLogText(MemberAction action, const QString &name, const PositionRef &at);

// The start of every chapter-cell text: "Modificare la loc.SAT TIP 1 Vol.3 Poz.12 ROL 77".
QString ChapterCellLogPrefix(const PositionRef &at, const QString &rol);

} // namespace editor
