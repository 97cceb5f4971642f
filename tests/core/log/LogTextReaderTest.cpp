#include "core/log/LogTextReader.h"

#include <gtest/gtest.h>

namespace {

using namespace logbook;
using Kind = ReadPosition::Kind;

struct Case {
    QString text;
    Kind kind;
    QString locality;
    qint64 type, volume, position;
};

// Each text as its writer makes it, then as the protocols read it back.
TEST(LogTextReader, ReadsBackEveryWriterText)
{
    const PositionRef at{"Sat Nou", "1", "3", "12"};
    const Case cases[] = {
        {PositionLogText(LogAction::Added, at), Kind::Read, "Sat Nou", 1, 3, 12},
        {PositionLogText(LogAction::Changed, at), Kind::Read, "Sat Nou", 1, 3, 12},
        {MemberLogText(LogAction::Changed, "POP I. Ana", at), Kind::Read, "Sat Nou", 1, 3, 12},
        {MemberLogText(LogAction::Deleted, "POPESCU ION", at), Kind::Read, "Sat Nou", 1, 3, 12},
        {ChapterCellLogPrefix(at, "77") + " CAP.2A, randul 3 coloana 2: 1.00 -> 2.00", Kind::Read, "Sat Nou", 1, 3, 12},
        {ChapterCellLogPrefix(at, "77") + " CAP.16. Mentiuni", Kind::Read, "Sat Nou", 1, 3, 12},
        {LandRecalcLogText({"Sat Nou", "1", "3", "7"}), Kind::Read, "Sat Nou", 1, 3, 7},
        {BuildingLogText(BuildingAction::Added, at, 2, "77"), Kind::Read, "Sat Nou", 1, 3, 12},
        {BuildingLogText(BuildingAction::Changed, at, 2, "77"), Kind::Read, "Sat Nou", 1, 3, 12},
        {BuildingLogText(BuildingAction::Deleted, at, 2, "77"), Kind::Read, "Sat Nou", 1, 3, 12},
        {BuildingLogText(BuildingAction::Annulled, at, 2, "77"), Kind::Read, "Sat Nou", 1, 3, 12},
        // The photo texts have no row code: position 0, a position that does not exist.
        {BuildingPhotoLogText(true, at), Kind::Read, "Sat Nou", 1, 3, 0},
        {BuildingPhotoLogText(false, at), Kind::Read, "Sat Nou", 1, 3, 0},
        // Parcels, contracts and chapter 3 name no protocol.
        {ParcelLogText(ParcelAction::Added, at, 5), Kind::NotUsed, "", 0, 0, 0},
        {ParcelMoveLogText(at, 5, {"DEALU", "1", "4", "2"}, 1), Kind::NotUsed, "", 0, 0, 0},
        {ContractLogText(LogAction::Deleted, "b", at, "4"), Kind::NotUsed, "", 0, 0, 0},
        {ChapterCellLogPrefix(at, "77") + " CAP.3, randul 2", Kind::NotUsed, "", 0, 0, 0},
        // A text of a position form without its markers, as an older version or another program wrote it.
        {"Modificare la CAP.2A", Kind::Unreadable, "", 0, 0, 0},
        {"Adaugare Pozitie noua", Kind::Unreadable, "", 0, 0, 0},
        // A marker missing at the end: the values read so far stay.
        {"Adaugare Pozitie 12 Tip 1 Vol.x loc.SAT", Kind::Read, "SAT", 1, 0, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ReadPosition read = ReadLogPosition(c.text);
        EXPECT_EQ(read.kind, c.kind);
        if (c.kind != Kind::Read)
            continue;
        EXPECT_EQ(read.locality, c.locality);
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.volume, c.volume);
        EXPECT_EQ(read.position, c.position);
    }
}

TEST(LogTextReader, TheRecordTextsKeepTheirWording)
{
    const PositionRef at{"Sat Nou", "1", "3", "12"};
    EXPECT_EQ(BuildingLogText(BuildingAction::Annulled, at, 2, "77"),
              "Anulare Constructie Cap.11 Sat Nou TIP 1 Vol.3 Poz.12 Cod rand 2 ROL: 77");
    EXPECT_EQ(BuildingLogText(BuildingAction::Added, at, 2, "77"),
              "Adaugare Constructie Cap.11 loc.Sat Nou TIP 1 Vol.3 Poz.12 Cod rand 2 ROL: 77");
    EXPECT_EQ(LandRecalcLogText({"Sat Nou", "1", "3", "7"}), "Recalculare Cap.2a) si 3, loc.Sat Nou TIP 1 Vol.3 Pozitia 7.");
    EXPECT_EQ(ParcelLogText(ParcelAction::Deleted, at, -1), "Stergere Parcela Cap.2 b) Sat Nou TIP 1 Vol.3 Poz.12");
    EXPECT_EQ(ContractLogText(LogAction::Added, "a", at, "4"),
              "Adaugare Contract Cap.15 a) Sat Nou TIP 1 Vol.3 Poz.12 Nr.contract 4");
}

} // namespace
