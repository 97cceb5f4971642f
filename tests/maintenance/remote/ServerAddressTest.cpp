/*
 * Checks which server addresses count as reachable for remote backup, and that a failed address
 * download leaves nothing behind.
 */
#include "maintenance/remote/ServerAddress.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace remote;

TEST(ServerAddress, OnlyAnHttpsWebServerIsAsked) {
    const struct {
        const char *server;
        // The scheme must be https and a host must follow it; a closing slash is accepted.
        bool reachable;
    } cases[] = {
        {"", false}, {"http://www.halmex.ro", false}, {"ftp://www.halmex.ro", false},
        {"https://", false}, {"https://www.halmex.ro", true}, {"https://www.halmex.ro/", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoteBackupReachable(QString::fromLatin1(c.server)), c.reachable) << c.server;

    QTemporaryDir dir;
    const QString temp = dir.filePath("Down0.txt");
    // Failure is reported as an empty result, not an exception.
    EXPECT_TRUE(FetchServerAddress(QStringLiteral("http://127.0.0.1:9"), temp).isEmpty());
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_TRUE(BackupAuthorities().isEmpty()); // this build names no authority of its own
}
