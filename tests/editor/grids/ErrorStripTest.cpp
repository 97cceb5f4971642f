/*
 * Checks the strip that shows an error message over a page: it beeps three times per message and
 * hides by a timer that starts with the first one. The test runs in real time and takes a little
 * over five seconds.
 */
#include "editor/grids/ErrorStrip.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ErrorStrip, ShowsWithThreeBeepsAndHidesFiveSecondsAfterItShowed)
{
    QWidget page;
    TErrorStrip strip(&page);
    page.show();
    EXPECT_FALSE(strip.isVisible());
    QSignalSpy beeps(&strip, &TErrorStrip::Beeped);
    strip.ShowEditorError(QStringLiteral("Randul 17 este incorect!!"));
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(strip.EroText->text(), QStringLiteral("Randul 17 este incorect!!"));
    EXPECT_EQ(beeps.count(), 3);
    EXPECT_EQ(strip.height(), 41);
    // The wait makes the two messages differ in time: a timer restarted by the second would have
    // close to 5000 ms left, above the 4900 allowed below.
    QTest::qWait(300);
    // A later message replaces the text and beeps again, but the strip still goes at 5 s.
    strip.ShowEditorError(QStringLiteral("Aceasta linie/coloana se calculeaza automat !!"));
    EXPECT_EQ(beeps.count(), 6);
    EXPECT_EQ(strip.EroText->text(), QStringLiteral("Aceasta linie/coloana se calculeaza automat !!"));
    EXPECT_LE(strip.StopErori->remainingTime(), 4900);
    // The extra 200 ms lets the timer fire and the strip hide before it is checked.
    QTest::qWait(strip.StopErori->remainingTime() + 200);
    EXPECT_FALSE(strip.isVisible());
    EXPECT_FALSE(strip.StopErori->isActive());
}
