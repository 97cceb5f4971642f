/*
 * Two claims on one program folder meet: the later one fails and calls the first holder forward,
 * while a claim on another folder succeeds alongside it. A second test feeds tooltip events to the
 * pause filter by hand.
 */
#include "core/startup/HintPause.h"
#include "core/startup/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SingleInstance, ALaterStartAsksTheRunningOneForwardAndGivesWay)
{
    QTemporaryDir folder;
    startup::SingleInstance first(folder.path());
    int asked = 0;
    first.onAnotherStart = [&] { ++asked; };
    ASSERT_TRUE(first.claim());

    startup::SingleInstance second(folder.path());
    EXPECT_EQ(second.name(), first.name());
    EXPECT_FALSE(second.claim());
    QElapsedTimer clock;
    clock.start();
    // Events are pumped so the callback can be delivered; the limit of five seconds keeps a lost
    // call from hanging the test.
    while (asked == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(asked, 1);

    // Another program folder is another installation.
    QTemporaryDir other;
    startup::SingleInstance elsewhere(other.path());
    EXPECT_NE(elsewhere.name(), first.name());
    EXPECT_TRUE(elsewhere.claim());
}

TEST(HintPause, HintsHideAfterTheProgramsPauseUnlessTheWidgetHasItsOwn)
{
    startup::HintPause pause(5000);
    QWidget plain;
    QWidget own;
    own.setToolTipDuration(1500);
    for (QWidget *w : {&plain, &own}) {
        w->setToolTip("Inchide programul.");
        QHelpEvent hint(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        pause.eventFilter(w, &hint);
    }
    // Qt's default duration is -1; the filter replaces that and leaves 1500 alone.
    EXPECT_EQ(plain.toolTipDuration(), 5000);
    EXPECT_EQ(own.toolTipDuration(), 1500);
}
