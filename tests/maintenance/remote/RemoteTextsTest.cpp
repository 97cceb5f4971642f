/*
 * Checks the small text conversions used around the remote service: reading a server address from
 * a downloaded file, and forming login, stored and upload texts. Inputs sit on both sides of each
 * limit.
 */
#include "maintenance/remote/RemoteTexts.h"

#include <gtest/gtest.h>

using namespace remote;

// An address is the first line, trimmed, and is accepted from 5 to 18 characters; otherwise the
// result is empty.
TEST(RemoteTexts, AddressFileBounds) {
    const struct {
        const char *name;
        QByteArray file;
        const char *address;
    } cases[] = {
        {"4 characters", "abcd", ""},
        {"5, the shortest", "abcde", "abcde"},
        {"7 with blanks around", "  b.ro.ab\r\n\r\n", "b.ro.ab"},
        {"two lines", "ab.ro\ncd", "ab.ro"},
        {"18, the longest", QByteArray(18, 'h'), "hhhhhhhhhhhhhhhhhh"},
        {"19 refused", QByteArray(19, 'h'), ""},
        {"21 refused", QByteArray(21, 'h'), ""},
        {"2000 refused", QByteArray(2000, 'h'), ""},
        {"binary", QByteArray("ab\0\x01" "cdef", 8), ""},
        {"empty", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ServerAddressFromText(c.file), QString::fromLatin1(c.address)) << c.name;
}

TEST(RemoteTexts, LoginAndStoredForms) {
    EXPECT_EQ(LoginUserName(QStringLiteral("a@b.ro")), QStringLiteral("086a@b.ro"));
    // The first 40 characters hold the padded first argument and the other 100 the trimmed
    // locality, " /" and the last argument.
    const QString room = LoginRoom(QStringLiteral("PAROLA"), QStringLiteral(" Ciorogarla "), QStringLiteral("Ilfov"));
    EXPECT_EQ(room.size(), 140);
    EXPECT_EQ(room.left(40), QStringLiteral("PAROLA").leftJustified(40));
    EXPECT_EQ(room.mid(40).trimmed(), QStringLiteral("Ciorogarla /Ilfov"));

    // Each character becomes its code in three digits, so A, code 65, gives 065.
    EXPECT_EQ(Codifica(QStringLiteral("AB")), QStringLiteral("065066"));
    EXPECT_EQ(Decodifica(QStringLiteral("065066")), QStringLiteral("AB"));
    EXPECT_EQ(Decodifica(Codifica(QStringLiteral("ion.pop@primarie.ro"))), QStringLiteral("ion.pop@primarie.ro"));
    // The groups are 065, 06x and 066; decoding stops at the bad one and drops the valid one after
    // it.
    EXPECT_EQ(Decodifica(QStringLiteral("06506x066")), QStringLiteral("A"));

    EXPECT_EQ(SixDigitCode(42), QStringLiteral("000042"));
    EXPECT_EQ(UploadRemark(QString()), QStringLiteral("***"));
    EXPECT_EQ(UploadRemark(QStringLiteral("  ")), QStringLiteral("***"));
    // A remark is cut to 120 characters, and a null or blank one becomes three asterisks.
    EXPECT_EQ(UploadRemark(QString(130, QLatin1Char('r'))).size(), 120);
    EXPECT_EQ(UploadRemark(QStringLiteral("copie \"luna\"")), QStringLiteral("copie 'luna'"));
}
