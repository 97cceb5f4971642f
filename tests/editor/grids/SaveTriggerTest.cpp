/*
 * Checks how TSaveTrigger gathers chapter edits and passes them to its callback. Edits to one
 * household and chapter that fall within 50 ms become a single save of the last one, while an edit
 * with another idid or chapter first sends out the one that waits. The tests run on real time,
 * with QTest::qWait turning the event loop so that the timer can fire.
 */
#include "editor/grids/SaveTrigger.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

ChapterEdit edit(const char *idid, int row, chapters::Chapter chapter = chapters::Chapter::Cap3)
{
    ChapterEdit e;
    e.idid = QLatin1String(idid);
    e.year = QStringLiteral("2022");
    e.chapter = chapter;
    e.column = 2;
    e.row = row;
    return e;
}

} // namespace

TEST(SaveTrigger, CellsWithinFiftyMillisecondsMakeOneSaveWithTheLastCell)
{
    QList<ChapterEdit> saved;
    TSaveTrigger trigger([&](const ChapterEdit &e) { saved.append(e); });
    EXPECT_FALSE(trigger.SaveTime->isActive());
    EXPECT_EQ(trigger.SaveTime->interval(), 50);
    trigger.Assigned(edit("7", 3));
    QTest::qWait(20);
    const int left = trigger.SaveTime->remainingTime();
    trigger.Assigned(edit("7", 5));
    // The second edit must not restart the timer, or the remaining time would jump back towards
    // 50.
    EXPECT_LE(trigger.SaveTime->remainingTime(), left);
    QTest::qWait(200);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].row, 5);
    EXPECT_FALSE(trigger.Pending());
}

TEST(SaveTrigger, FlushSavesAtOnceAndAnotherHouseholdsEditGoesFirst)
{
    QList<ChapterEdit> saved;
    TSaveTrigger trigger([&](const ChapterEdit &e) { saved.append(e); });
    trigger.Flush();
    EXPECT_TRUE(saved.isEmpty());
    trigger.Assigned(edit("7", 3));
    trigger.Flush();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_FALSE(trigger.SaveTime->isActive());
    trigger.Assigned(edit("7", 3));
    trigger.Assigned(edit("8", 4));
    ASSERT_EQ(saved.size(), 2);
    // Edit 8 pushed out the waiting 7 and now waits itself.
    EXPECT_EQ(saved[1].idid, QStringLiteral("7"));
    trigger.Assigned(edit("8", 4, chapters::Chapter::Cap2a));
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[2].chapter, chapters::Chapter::Cap3);
    QTest::qWait(200);
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved[3].chapter, chapters::Chapter::Cap2a);
}
