/*
 * Checks the numeric fields TNumericF and TNumeric, which share TNumericEdit's Beeped signal but
 * differ in their limits and in how they treat a selection. Tables of key cases go through
 * runCases, which gives each case a new field, types the keys and compares the text and the number
 * of beeps. The other tests cover the reading of masks and values, the fitting of a text, the
 * selection made on entering, and the alignment.
 */
#include "KeyDriver.h"

#include "core/controls/NumMeu.h"
#include "core/controls/NumarF.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// One typing case for either field. A mask of 0 sets no limit on the whole digits, and beeps
// counts the Beeped signals for the entire key script, not per key.
struct KeyCase {
    const char *what;
    double mask;   // TNumericF: MaskInt; TNumeric: Mask
    int maskZec;   // TNumericF only
    const char *start;
    int selStart;
    int selLength;
    const char *keys;
    const char *expected;
    int beeps;
};

template <class Edit>
void runCases(const KeyCase *cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const KeyCase &c = cases[i];
        SCOPED_TRACE(c.what);
        Edit edit;
        // The two fields have different mask members, so the branch must be chosen at compile
        // time; with a plain if, neither instantiation would compile.
        if constexpr (std::is_same_v<Edit, TNumericF>) {
            edit.MaskInt = int(c.mask);
            edit.MaskZec = c.maskZec;
        } else {
            edit.Mask = c.mask;
        }
        // Connected before the text is placed, so a beep caused by placing it would count too.
        QSignalSpy beeps(&edit, &TNumericEdit::Beeped);
        placeText(edit, QString::fromLatin1(c.start), c.selStart, c.selLength);
        typeKeys(edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(beeps.count(), c.beeps);
    }
}

TEST(NumericF, KeyFilter)
{
    // TNumericF deletes the selection before it judges the key: "1234" with "23" selected becomes
    // "14" even though the minus is then refused. Backspace is judged by its result: removing the
    // point from "12.3" would give three whole digits where two are allowed, so it is refused. The
    // length limit is silent, unlike the mask: the eleventh character is dropped without a beep.
    const KeyCase cases[] = {
        {"a digit replaces the lone 0", 0, 0, "0", 1, 0, "7", "7", 0},
        {"a minus replaces the lone 0", 0, 0, "0", 1, 0, "-", "-", 0},
        {"a minus refused with a positive MaskInt", 6, 0, "0", 1, 0, "-", "0", 1},
        {"a minus taken with a negative MaskInt", -6, 0, "12", 0, 0, "-", "-12", 0},
        {"a minus after the first character", 0, 0, "12", 2, 0, "-", "12", 1},
        {"a minus after a leading 0 empties the text", 0, 2, "0.5", 1, 0, "-", "-", 0},
        {"a second minus", 0, 0, "-1", 0, 0, "-", "-1", 1},
        {"no leading zero", 0, 0, "5", 0, 0, "0", "5", 1},
        {"a zero after the digit", 0, 0, "5", 1, 0, "0", "50", 0},
        {"no zero between minus and digit", 0, 0, "-5", 1, 0, "0", "-5", 1},
        {"nothing in front of a minus", 0, 0, "-5", 0, 0, "1", "-5", 1},
        {"six digits refuse a seventh", 6, 2, "123456", 6, 0, "7", "123456", 1},
        {"two decimals refuse a third", 6, 2, "1234.56", 7, 0, "7", "1234.56", 1},
        {"a separator inside 123", 6, 2, "123", 1, 0, ".", "1.23", 0},
        {"a separator too far right", 2, 2, "123", 3, 0, ".", "123.", 0},
        {"a second separator", 6, 2, "1.2", 3, 0, ".", "1.2", 1},
        {"no separator without decimals", 6, 0, "12", 2, 0, ".", "12", 1},
        {"no separator without any limit", 0, 0, "12", 2, 0, ".", "12", 1},
        {"a leading 00", 6, 2, "0.5", 0, 0, "0", "0.5", 1},
        {"a digit before the separator", 6, 2, ".5", 0, 0, "3", "3.5", 0},
        {"typed from 0 within the limit", 5, 2, "0", 1, 0, "12.5", "12.5", 0},
        {"letters are refused", 0, 0, "12", 2, 0, "a+,", "12", 3},
        {"backspace on one digit gives 0 and a beep", 0, 0, "5", 1, 0, "\b", "0", 1},
        {"backspace at the start", 0, 0, "5", 0, 0, "\b", "5", 0},
        {"backspace that would break the limit", 2, 2, "12.3", 3, 0, "\b", "12.3", 1},
        {"backspace on the whole selection empties", 0, 0, "123", 0, 3, "\b", "", 0},
        {"backspace inside", 0, 0, "123", 2, 0, "\b", "13", 0},
        {"the Delete key changes nothing", 0, 0, "123", 0, 0, "\x7f", "123", 0},
        {"a selection is deleted before the key", 6, 2, "1234", 1, 2, "9", "194", 0},
        {"a refused key still loses the selection", 6, 2, "1234", 1, 2, "-", "14", 1},
        {"at most 10 characters", 0, 0, "", 0, 0, "12345678901", "1234567890", 0},
    };
    runCases<TNumericF>(cases, std::size(cases));
}

TEST(Numeric, KeyFilter)
{
    // TNumeric judges a digit as if it were put in front of the selection: 4 over a selected "123"
    // is tested as 4123, which fails with mask 3 and leaves the text alone, but passes with mask 6
    // and then replaces the selection. Unlike TNumericF, it takes a separator when no decimals are
    // allowed and refuses only the digit after it.
    const KeyCase cases[] = {
        {"a separator without decimals, then no digit", 6, 0, "12", 2, 0, ".3", "12.", 1},
        {"whole part and decimals of 5.2", 5.2, 0, "", 0, 0, "12345.678", "12345.67", 1},
        {"a sixth digit with 5.2", 5.2, 0, "12345", 5, 0, "6", "12345", 1},
        {"a minus with a positive mask", 6, 0, "12", 0, 0, "-", "12", 1},
        {"a minus with no mask", 0, 0, "12", 0, 0, "-", "-12", 0},
        {"a minus with a negative mask", -6, 0, "0", 1, 0, "-", "-", 0},
        {"backspace on the whole selection gives 0 and a beep", 0, 0, "123", 0, 3, "\b", "0", 1},
        {"a digit over the selection is checked in front of it", 3, 0, "123", 0, 3, "4", "123", 1},
        {"and replaces it when that fits", 6, 0, "123", 0, 3, "4", "4", 0},
        {"at most 16 characters", 0, 0, "", 0, 0, "12345678901234567", "1234567890123456", 0},
        {"six digits of a SIRUTA code", 6, 0, "0", 1, 0, "1234567", "123456", 1},
        {"the Delete key changes nothing", 0, 0, "123", 1, 0, "\x7f", "123", 0},
    };
    runCases<TNumeric>(cases, std::size(cases));
}

TEST(Numeric, MaskGivesTheDigitsBeforeAndAfterTheSeparator)
{
    // The digits after the point are read as one whole number, so 5.12 means twelve decimals. As
    // 5.10 and 5.1 are the same double, a count ending in 0 cannot be written this way. The sign
    // only allows a minus: -6.2 has the same counts as 6.2.
    const struct {
        double mask;
        numeric::Limits limits;
    } cases[] = {
        {5.2, {false, 5, 2, false}},
        {5.12, {false, 5, 12, false}},
        {6, {false, 6, 0, false}},
        {-6.2, {false, 6, 2, true}},
        {0, {true, 0, 0, true}},
    };
    for (const auto &c : cases) {
        const numeric::Limits got = numeric::TwinLimits(c.mask);
        EXPECT_EQ(got.unlimited, c.limits.unlimited) << c.mask;
        EXPECT_EQ(got.integerDigits, c.limits.integerDigits) << c.mask;
        EXPECT_EQ(got.decimalDigits, c.limits.decimalDigits) << c.mask;
        EXPECT_EQ(got.minusAllowed, c.limits.minusAllowed) << c.mask;
    }
}

TEST(NumericF, ValueOfTheText)
{
    // Text that is not wholly a number gives 0, not its leading part: "12a" is 0, not 12. A
    // missing digit on either side of the point is accepted.
    const std::pair<const char *, double> cases[] = {
        {"", 0}, {"-", 0}, {"12a", 0}, {".25", 0.25}, {"-.5", -0.5}, {"1234.5", 1234.5},
        {"-3", -3}, {"0", 0}, {"5.", 5},
    };
    TNumericF edit;
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.maxLength(), 10);
    EXPECT_TRUE(edit.Alignment() & Qt::AlignRight);
    for (const auto &[text, value] : cases) {
        // setText goes round the key filter, which is how "12a" gets into the field.
        edit.setText(QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(edit.Value(), value) << text;
    }
    TNumeric twin;
    EXPECT_EQ(twin.maxLength(), 16);
    twin.setText(".5");
    EXPECT_DOUBLE_EQ(twin.Value(), 0.5);
}

TEST(NumericF, FitsMask)
{
    TNumericF edit;
    edit.MaskInt = 3;
    edit.MaskZec = 1;
    // The minus is not counted as a digit, so "-123" fits three, and it fits although MaskInt is
    // positive. A doubled leading zero is refused whatever its length, while the single one in
    // "0.5" is accepted.
    const std::pair<const char *, bool> cases[] = {
        {"", true}, {"123", true}, {"1234", false}, {"-123", true}, {"123.4", true},
        {"123.45", false}, {"1234.5", false}, {"00", false}, {"-00", false}, {"0.5", true},
    };
    for (const auto &[text, fits] : cases)
        EXPECT_EQ(edit.FitsMask(QString::fromLatin1(text)), fits) << text;
}

// Entering the control selects its text, so the first digit typed meets the selection.
template <class Edit>
QString typeAfterEntering(Edit &edit, const QString &start, const QString &keys)
{
    QWidget window;
    QLineEdit other(&window);
    edit.setParent(&window);
    edit.move(0, 40);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus must start elsewhere, or setFocus on the field would not count as entering it.
    other.setFocus();
    // Set before the field is entered, since it is the entering that selects the text.
    edit.setText(start);
    edit.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(edit.selectedText(), start);
    typeKeys(edit, keys);
    const QString result = edit.text();
    // The field belongs to the caller, but a window deletes its children when it is destroyed.
    // Without this the field would be destroyed twice.
    edit.setParent(nullptr);
    return result;
}

TEST(NumericF, EnteringSelectsTheWholeText)
{
    TNumericF edit;
    EXPECT_EQ(typeAfterEntering(edit, "123", "4"), "4");
    TNumeric narrow;
    narrow.Mask = 3;
    EXPECT_EQ(typeAfterEntering(narrow, "123", "4"), "123"); // 4123 does not fit 3 digits
    TNumeric wide;
    // Here 4123 fits in six digits, so the 4 is taken and replaces the selected text.
    wide.Mask = 6;
    EXPECT_EQ(typeAfterEntering(wide, "123", "4"), "4");
}

TEST(NumericF, AlignmentCanChange)
{
    TNumericF edit;
    edit.SetAlignment(Qt::AlignCenter);
    // AlignCenter combines horizontal and vertical centring; only the horizontal part is checked.
    EXPECT_TRUE(edit.Alignment() & Qt::AlignHCenter);
    edit.SetAlignment(Qt::AlignLeft);
    EXPECT_TRUE(edit.Alignment() & Qt::AlignLeft);
}

} // namespace
