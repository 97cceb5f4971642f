/*
 * Drives two modal dialogs through their own buttons: one accepts a number of positions from 50 to
 * 100, the other keeps a check box as a setting. A callback given to whenShown plays the user
 * while the Execute call is still running, so it has to be set up before that call.
 */
#include "core/startup/Unit1.h"
#include "core/settings/RegisterSettings.h"
#include "editor/dialogs/PreluareModU.h"
#include "editor/dialogs/RecalcSelectU.h"
#include "core/controls/NumarF.h"
#include "tests/support/WindowSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace hs = settings::halmexset;
using testsupport::whenShown;

TEST(PreluareMod, FiftyToAHundredPositionsPerVolume)
{
    TForm1 form;
    TPreluareMod dialog;
    EXPECT_EQ(dialog.NrPoz->text(), "50");
    EXPECT_TRUE(dialog.CuReordonare->isChecked());
    EXPECT_EQ(dialog.Criteriu->currentIndex(), 0);
    for (const auto &[typed, accepted] : QList<std::pair<QString, bool>>{{"49", false}, {"50", true}, {"100", true}, {"101", false}}) {
        bool stayedOpen = false;
        // With 49 the confirm click leaves the dialog open, so the callback closes it and Execute
        // returns false; with 50 that click already ends it. Without the extra close a refused
        // value would keep Execute waiting.
        whenShown(dialog, [&, typed] {
            dialog.NrPoz->setText(typed);
            dialog.MemoBut->click();
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                dialog.CloseBut->click();
        });
        EXPECT_EQ(dialog.Execute(), accepted) << typed.toStdString();
        EXPECT_EQ(stayedOpen, !accepted) << typed.toStdString();
    }
}

TEST(RecalcSelect, TheBoxIsKeptOnlyWhenConfirmed)
{
    QTemporaryDir root;
    TForm1 form;
    form.Context.DataFolder = root.path();
    TRecalcSelect dialog;
    EXPECT_EQ(dialog.Tip->count(), 5);

    whenShown(dialog, [&] {
        EXPECT_FALSE(dialog.SiAlte->isChecked()); // a missing key counts as "NU"
        dialog.SiAlte->setChecked(true);
        dialog.CloseBut->click();
    });
    EXPECT_FALSE(dialog.ExecuteRecalcSelection());
    // Cancelling writes nothing, so the key is still missing and reads as empty, although the box
    // was ticked.
    EXPECT_EQ(form.ReadSetting(hs::Const, hs::SiAlte), "");

    whenShown(dialog, [&] {
        dialog.SiAlte->setChecked(true);
        dialog.MemoBut->click();
    });
    EXPECT_TRUE(dialog.ExecuteRecalcSelection());
    EXPECT_EQ(form.ReadSetting(hs::Const, hs::SiAlte), "DA");

    whenShown(dialog, [&] {
        EXPECT_TRUE(dialog.SiAlte->isChecked());
        dialog.reject();
    });
    EXPECT_FALSE(dialog.ExecuteRecalcSelection());
}

} // namespace
