/*
 * Clicks and types into a TDateEdit in a real window to check which part of the date the keys
 * change. Entering the field starts at the day wherever the click lands, while a click in a field
 * that already has the focus picks the part under it.
 */
#include "core/controls/DateEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A date field beside another control, in an active window, so a click moves the focus.
struct DateWindow {
    // Declared first because the two controls below are created as its children; it also deletes
    // them.
    QWidget window;
    TDateEdit *date = new TDateEdit(QDate(2000, 1, 1), &window);
    QLineEdit *other = new QLineEdit(&window);

    DateWindow()
    {
        date->setGeometry(10, 10, 150, 24);
        other->setGeometry(10, 50, 150, 24);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void clickAt(int x) { QTest::mouseClick(date->findChild<QLineEdit *>(), Qt::LeftButton, {}, QPoint(x, 12)); }
    // Keys go to whatever has the focus, so a click that failed to enter the field shows up as an
    // unchanged date.
    void type(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
};

} // namespace

TEST(DateEdit, EnteredByAClickAnywhereTheTypedDateIsTaken)
{
    DateWindow w;
    const int width = w.date->findChild<QLineEdit *>()->width();
    for (int x : {2, width / 4, width / 2, width - 4}) {
        SCOPED_TRACE(x);
        // Resets the date, so the result of the previous position cannot pass for this one.
        w.date->setDate(QDate(2000, 1, 1));
        w.other->setFocus(Qt::MouseFocusReason);
        w.clickAt(x);
        ASSERT_EQ(QApplication::focusWidget(), w.date);
        w.type(QStringLiteral("15062023"));
        EXPECT_EQ(w.date->date(), QDate(2023, 6, 15));
    }
}

TEST(DateEdit, AClickInAnEnteredFieldRetypesThePartUnderIt)
{
    DateWindow w;
    w.other->setFocus(Qt::MouseFocusReason);
    w.clickAt(2);
    w.type(QStringLiteral("15062023"));
    // The month: the middle of the text "15.06.2023".
    const QLineEdit *text = w.date->findChild<QLineEdit *>();
    // Just past the width of "15.0", which falls on the second digit of the month.
    const int month = text->fontMetrics().horizontalAdvance(QStringLiteral("15.0")) + 2;
    w.clickAt(month);
    EXPECT_EQ(w.date->currentSection(), QDateTimeEdit::MonthSection);
    w.type(QStringLiteral("11"));
    EXPECT_EQ(w.date->date(), QDate(2023, 11, 15));

    // Tab selects the day, as always.
    w.other->setFocus();
    // The date field was created before the other control, so Tab from the last one wraps round to
    // it.
    QTest::keyClick(w.other, Qt::Key_Tab);
    w.type(QStringLiteral("01022021"));
    EXPECT_EQ(w.date->date(), QDate(2021, 2, 1));
}
