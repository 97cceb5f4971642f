/*
 * Checks TCNPEdit from two sides: what its key filter lets the user type, and what its properties
 * read from the text. Keys arrive as real key events through typeKeys, while setText bypasses the
 * filter and can place text that typing would refuse, such as "12-4". The properties follow the
 * current text, however it got there.
 */
#include "KeyDriver.h"

#include "core/controls/CNPEdit.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace {

// One typing case: the text and selection to start from, the keys, then the text and caret
// position they must leave. With selLength 0, selStart is the caret.
struct KeyCase {
    const char *what;
    const char *start;
    int selStart;
    int selLength;
    const char *keys;
    const char *expected;
    int caret;
};

TEST(CNPEdit, TypingRules)
{
    // For example, "123456" with 3 characters selected from position 1 has "234" selected; typing
    // 9 gives "1956" with the caret at 2, behind the new digit.
    const KeyCase cases[] = {
        {"digits are typed", "", 0, 0, "1960113", "1960113", 7},
        {"a fourteenth digit changes nothing", "", 0, 0, "12345678901234", "1234567890123", 13},
        {"letters and signs change nothing", "12", 2, 0, "a-.+ ", "12", 2},
        {"a lone 0 is replaced", "0", 1, 0, "5", "5", 1},
        {"a selection is replaced", "123456", 1, 3, "9", "1956", 2},
        {"backspace at the start", "123", 0, 0, "\b", "123", 0},
        {"backspace before the caret", "123", 2, 0, "\b", "13", 1},
        {"backspace deletes only the selection", "123456", 1, 3, "\b", "156", 1},
        {"delete at the end", "123", 3, 0, "\x7f", "123", 3},
        {"delete after the caret", "123", 1, 0, "\x7f", "13", 1},
        {"delete deletes only the selection", "123456", 2, 2, "\x7f", "1256", 2},
        {"nothing in front of a dash", "12-4", 2, 0, "5", "12-4", 2},
        {"a digit at the front", "234", 0, 0, "1", "1234", 1},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        TCNPEdit edit;
        placeText(edit, QString::fromLatin1(c.start), c.selStart, c.selLength);
        typeKeys(edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(edit.cursorPosition(), c.caret);
    }
}

TEST(CNPEdit, KeypadDigitsCountAsDigits)
{
    TCNPEdit edit;
    QTest::keyClick(&edit, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(&edit, Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(edit.text(), "50");
}

TEST(CNPEdit, PastingAndEditingShortcutsChangeNothing)
{
    TCNPEdit edit;
    edit.setText("123");
    edit.setCursorPosition(3);
    // Digits that would fit and could be typed, so an unchanged text shows that pasting itself is
    // refused.
    QApplication::clipboard()->setText("4567");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), "123");
    // With everything selected, a cut that worked would leave the field empty.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "123");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "123");
    // moving the caret still works
    QTest::keyClick(&edit, Qt::Key_Home);
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(CNPEdit, PropertiesOfACodeSetByProgram)
{
    TCNPEdit edit;
    EXPECT_EQ(edit.maxLength(), 13);
    // An empty field is correct only while AcceptGol is set; its sex and birth date still have
    // fixed values.
    EXPECT_FALSE(edit.Corect());
    EXPECT_EQ(edit.Sex(), "masculin");
    EXPECT_EQ(edit.NascutLa(), QDate(1899, 12, 30));
    edit.AcceptGol = true;
    EXPECT_TRUE(edit.Corect());
    edit.AcceptGol = false;

    edit.setText("2960113123453");
    EXPECT_EQ(edit.Sex(), "feminin");
    EXPECT_EQ(edit.NascutLa(), QDate(1996, 1, 13));

    // 31 April does not exist, so the birth date becomes 1 January 1900, which differs from the 30
    // December 1899 of an empty field.
    edit.setText("1960431123456");
    EXPECT_FALSE(edit.Corect());
    EXPECT_EQ(edit.NascutLa(), QDate(1900, 1, 1));

    edit.setText("3960113123453");
    EXPECT_FALSE(edit.Corect());
    EXPECT_EQ(edit.Sex(), "feminin");
    edit.setText("7960113123453");
    EXPECT_EQ(edit.Sex(), "masculin");
}

TEST(CNPEdit, CorectFollowsTheCheckDigit)
{
    // 1960113 + county 12 + serial 345: weighted sum 2+63+54+0+4+6+9+5+16+6+28+45 = 238,
    // 238 mod 11 = 7.
    TCNPEdit edit;
    edit.setText("1960113123457");
    EXPECT_TRUE(edit.Corect());
    edit.setText("1960113123458");
    EXPECT_FALSE(edit.Corect());
    // setText leaves the caret at the end, so the two typed digits complete the same valid code
    // 1960113123457.
    edit.setText("19601131234");
    typeKeys(edit, "57");
    EXPECT_TRUE(edit.Corect());
}

} // namespace
