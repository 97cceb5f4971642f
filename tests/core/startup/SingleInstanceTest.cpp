#include "core/startup/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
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
    while (asked == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(asked, 1);

    // Another program folder is another installation.
    QTemporaryDir other;
    startup::SingleInstance elsewhere(other.path());
    EXPECT_NE(elsewhere.name(), first.name());
    EXPECT_TRUE(elsewhere.claim());
}
