#include "core/Unit1.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(ChoiceLists, SelectComboTextFindsTheItemWithoutRegardToCase)
{
    QComboBox combo;
    combo.addItems({"Alba", "ARAD", "Bihor"});
    TForm1::SelectComboText(&combo, "arad");
    EXPECT_EQ(combo.currentIndex(), 1);
    TForm1::SelectComboText(&combo, "Cluj");
    EXPECT_EQ(combo.currentIndex(), -1);
    TForm1::SelectComboText(&combo, "BIHOR");
    EXPECT_EQ(combo.currentIndex(), 2);
}

} // namespace
