/*
 * Pins the exact Romanian texts written to the log for a position, a person and a chapter cell,
 * since a changed word, space or capital would fail these comparisons.
 */
#include "core/log/LogTexts.h"

#include <gtest/gtest.h>

namespace {

using logbook::LogAction;

TEST(LogTexts, TheTextsTheHistoryReadsBack)
{
    // The fields are locality, type, volume and position in this order, so 12 comes last here but
    // first in the text.
    const logbook::PositionRef at{"SAT", "1", "3", "12"};
    EXPECT_EQ(logbook::PositionLogText(LogAction::Added, at), "Adaugare Pozitie 12 Tip 1 Vol.3 loc.SAT");
    EXPECT_EQ(logbook::PositionLogText(LogAction::Changed, at), "Modificare Pozitie 12 Tip 1 Vol.3 loc.SAT");
    EXPECT_EQ(logbook::PositionLogText(LogAction::Deleted, at), "Stergere Pozitie 12 Tip 1 Vol.3 loc.SAT");
    EXPECT_EQ(logbook::MemberLogText(LogAction::Deleted, "POPESCU ION", at),
              "Stergere persoana Cap.1: POPESCU ION, loc.SAT TIP 1 vol.3 poz.12");
    EXPECT_EQ(logbook::MemberLogText(LogAction::Changed, "POP I. Ana", {"DEALU", "1", "3", "7"}),
              "Modificare persoana Cap.1: POP I. Ana, loc.DEALU TIP 1 vol.3 poz.7");
    EXPECT_EQ(logbook::ChapterCellLogPrefix(at, "77"), "Modificare la loc.SAT TIP 1 Vol.3 Poz.12 ROL 77");
}

} // namespace
