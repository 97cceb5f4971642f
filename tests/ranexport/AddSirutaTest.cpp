/*
 * Drives the locality correction dialog without a user: WhenShown queues an action, then
 * ChooseCode or Execute opens the dialog and returns the answer that the action led to.
 */
#include "ranexport/AddSirutaU.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QList<ranexport::CodeRow> Localities{{"VASLUI", "C", "37", "DELENI", "20297", "DELENI", "20301"},
                                           {"VASLUI", "C", "37", "DELENI", "20297", "FUNDU", "20302"}};

// Runs the action on the dialog once it shows.
void WhenShown(TAddSiruta &dialog, std::function<void()> action)
{
    // Must be queued before the blocking call, since it fires from the dialog's own event loop.
    // The reject afterwards ends a dialog the action left open, which would otherwise hold the
    // test.
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        ASSERT_TRUE(dialog.isVisible());
        action();
        if (dialog.isVisible())
            dialog.reject();
    });
}

} // namespace

TEST(AddSiruta, PreselectsTheLocalityOfTheSameNameAndCorrectsToItsCode)
{
    TAddSiruta dialog;
    EXPECT_EQ(dialog.windowTitle(), "Verificare");
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    WhenShown(dialog, [&] {
        EXPECT_EQ(dialog.LocOld->text(), "fundu");
        EXPECT_EQ(dialog.Loc->currentText(), "FUNDU");
        EXPECT_EQ(dialog.Siruta->currentText(), "20302");
        EXPECT_FALSE(dialog.Siruta->isEnabled());
        // The code follows the chosen locality and cannot be edited by itself: index 0 gives
        // 20301.
        dialog.Loc->setCurrentIndex(0);
        EXPECT_EQ(dialog.Siruta->currentText(), "20301");
        dialog.MemoBut->click();
    });
    EXPECT_EQ(dialog.ChooseCode("fundu", Localities), std::optional<QString>("20301"));
}

TEST(AddSiruta, UnknownNameChoosesNothingAndGivingUpReturnsFalse)
{
    TAddSiruta dialog;
    WhenShown(dialog, [&] {
        EXPECT_EQ(dialog.Loc->currentIndex(), -1);
        EXPECT_EQ(dialog.Siruta->currentIndex(), -1);
        // Nothing chosen: no correction.
        EXPECT_FALSE(dialog.MemoBut->isEnabled());
        dialog.MemoBut->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.CloseBut->click();
    });
    EXPECT_FALSE(dialog.Execute("SAT NOU", Localities));
    // Closing the window counts as giving up, even for a name that is on the list.
    WhenShown(dialog, [&] { dialog.close(); });
    EXPECT_EQ(dialog.ChooseCode("DELENI", Localities), std::nullopt);
}
