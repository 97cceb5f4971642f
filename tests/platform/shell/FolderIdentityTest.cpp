/*
 * Checks by examples that different spellings of a folder path reduce to one form without a
 * closing separator, and that two spellings of the same folder compare as equal.
 */
#include "platform/shell/FolderIdentity.h"

#include <QDir>
#include <QList>

#include <gtest/gtest.h>

TEST(FolderIdentity, OneFolderNamedInDifferentWays)
{
    const QList<std::pair<QString, QString>> kept = {
        {"/srv/date/", "/srv/date"},   {"/srv//date///", "/srv/date"}, {"/", "/"},
        {"/srv/./date/../date", "/srv/date"},
    };
    for (const auto &[named, expected] : kept)
        EXPECT_EQ(shell::WithoutTrailingSeparator(named), expected) << named.toStdString();

    EXPECT_TRUE(shell::SameFolder("/home/x/Data", "/HOME/X/data/"));
    EXPECT_TRUE(shell::SameFolder(QDir::toNativeSeparators("/Halmex/Data"), "/halmex/data//"));
    // U+0162 and U+0163 are the capital and small form of one letter, so ignoring case must reach
    // beyond ASCII.
    EXPECT_TRUE(shell::SameFolder(QString::fromUtf8("/d/\u0162ARA"), QString::fromUtf8("/d/\u0163ara")));
    EXPECT_FALSE(shell::SameFolder("/home/x/Data", "/home/x/Data2"));
    EXPECT_FALSE(shell::SameFolder("/home/x/Data", "/home/x"));
}
