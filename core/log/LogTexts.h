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

namespace logbook {

// The middle of the record writers' texts: "SAT TIP 1 Vol.3 Poz.12".
QString RecordAtPositionText(const PositionRef &at);

enum class BuildingAction { Added, Changed, Annulled, Deleted };

// "Adaugare Constructie Cap.11 loc.SAT TIP 1 Vol.3 Poz.12 Cod rand 4 ROL: 77" (and "Modificare",
// "Stergere"); the annulment has no "loc.": "Anulare Constructie Cap.11 SAT TIP 1 ...".
QString BuildingLogText(BuildingAction action, const PositionRef &at, qint64 code, const QString &rol);

// "Alegere Poza Constructie Cap.11 SAT TIP 1 Vol.3 Poz.12" or "Stergere Poza Cap.11 ...": no row code.
QString BuildingPhotoLogText(bool chosen, const PositionRef &at);

// "Recalculare Cap.2a) si 3, loc.SAT TIP 1 Vol.3 Pozitia 7."; the parts may be choice texts.
QString LandRecalcLogText(const PositionRef &at);

} // namespace logbook

namespace logbook {

enum class ParcelAction { Added, Changed, Deleted, Renumbered, PhotoChosen, PhotoDeleted };

// "Adaugare Parcela Cap.2 b) SAT TIP 1 Vol.3 Poz.12 Rand 5"; the deletion names no row (rand < 0).
QString ParcelLogText(ParcelAction action, const PositionRef &at, qint64 rand);
// "Mutare Parcela Cap.2 b) <from> Rand 5 la <to> Rand 1".
QString ParcelMoveLogText(const PositionRef &from, qint64 rand, const PositionRef &to, qint64 newRand);

// "Adaugare Contract Cap.15 a) SAT TIP 1 Vol.3 Poz.12 Nr.contract 4" (letter "b" for concessions).
QString ContractLogText(LogAction action, const QString &letter, const PositionRef &at, const QString &number);

} // namespace logbook
