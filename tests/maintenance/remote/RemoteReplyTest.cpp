/*
 * Checks how a reply is read as command lines up to /END, and how the bytes after it are cut into
 * attachment files. The reader gives the list of names and sizes, and the writer uses it on the
 * saved reply file.
 */
#include "maintenance/remote/RemoteReply.h"

#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace remote;

namespace {

// The data is set before opening, since QBuffer does not accept new data while open.
Reply Read(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadReplyLines(buffer);
}

} // namespace

TEST(RemoteReply, LinesAndTheirEffects) {
    // Commands match in either case and texts are trimmed, but a leading space makes a line no
    // command. Lines after /end are ignored.
    const Reply info = Read("/CODCONF NO\r\n/DATAIN 12.03.2024\r\n/msg_dlg   Bine ati venit  \r\n /MSG_DLG cheie goala\r\nFARA\r\n/end  \r\n/MSG_DLG dupa\r\n");
    EXPECT_EQ(info.codeConfirmed, false);
    EXPECT_EQ(info.dataIn, QStringLiteral("12.03.2024"));
    EXPECT_EQ(info.messages, QStringList{QStringLiteral("Bine ati venit")});
    EXPECT_FALSE(info.passRefused);

    const Reply refused = Read("/pass no\r\n/MSG_DLG Nu se arata\r\n/END\r\n");
    EXPECT_TRUE(refused.passRefused);
    EXPECT_TRUE(refused.messages.isEmpty());

    // Only a capital NO means unconfirmed; a missing line leaves the value unset.
    EXPECT_EQ(Read("/CODCONF no\r\n/END\r\n").codeConfirmed, true);
    EXPECT_EQ(Read("/CODCONF\r\n/END\r\n").codeConfirmed, true);
    EXPECT_FALSE(Read("/END\r\n").codeConfirmed.has_value());
    // Without "/END" the last line is not read.
    EXPECT_TRUE(Read("/MSG_DLG a\r\n/MSG_DLG b").messages == QStringList{QStringLiteral("a")});
    // A long text is cut: 1500 characters become 1000.
    EXPECT_EQ(Read("/MSG_DLG " + QByteArray(1500, 'm') + "\r\n/END\r\n").messages.value(0).size(), 1000);
}

TEST(RemoteReply, AttachmentsWrittenIntoTheEmptiedFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Temp");
    // An old file shows whether the folder is emptied before writing.
    ASSERT_TRUE(testsupport::writeFile(folder + "/vechi.txt", "x"));
    const QByteArray file = "/MSG_DLG ok\r\n#ATTACH Stoc.dbf : 3\r\n#ATTACH gol : 0\r\n/END\r\nabc";
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("Primit0.cmd"), file));
    const Reply reply = Read(file);
    ASSERT_EQ(reply.attachments.size(), 2);
    WriteReplyAttachments(dir.filePath("Primit0.cmd"), reply, folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), QStringList({"gol", "Stoc.dbf"}));
    EXPECT_EQ(testsupport::readFile(folder + "/Stoc.dbf"), "abc");
    EXPECT_EQ(QFileInfo(folder + "/gol").size(), 0);
}

TEST(RemoteReply, BadNamesAndOversizeListsNotWritten) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Temp");
    ASSERT_TRUE(testsupport::writeFile(folder + "/pastrat", "x"));
    // The bad name is skipped but its two bytes still count: zz is passed over and bun gets ok.
    const QByteArray badName = "#ATTACH ../afara : 2\r\n#ATTACH bun : 2\r\n/END\r\nzzok";
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("a.cmd"), badName));
    WriteReplyAttachments(dir.filePath("a.cmd"), Read(badName), folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"bun"});
    EXPECT_EQ(testsupport::readFile(folder + "/bun"), "ok");
    EXPECT_FALSE(QFile::exists(dir.filePath("afara")));

    // One bad size rejects the whole list before the folder is emptied, so bun remains from above.
    // In the second list -5 + 9 = 4 equals the bytes present, so checking the sum alone would not
    // be enough.
    for (const QByteArray &file : {QByteArray("#ATTACH mare : 500\r\n/END\r\nabc"),
                                   QByteArray("#ATTACH a : -5\r\n#ATTACH b : 9\r\n/END\r\nabcd"),
                                   QByteArray("#ATTACH fara marime\r\n#ATTACH b : 1\r\n/END\r\na")}) {
        ASSERT_TRUE(testsupport::writeFile(dir.filePath("b.cmd"), file));
        WriteReplyAttachments(dir.filePath("b.cmd"), Read(file), folder);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"bun"}) << file.constData();
    }
}
