/*
 * Builds remote requests from text lines and attachment paths, then checks the bytes that
 * RequestStream delivers through its read calls. The expected text is the lines, a header for each
 * file found, then the closing line, with the file contents after it in the same order.
 */
#include "maintenance/remote/RemoteRequest.h"

#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace remote;

namespace {

QByteArray ReadAll(RequestStream &stream, qint64 block) {
    QByteArray out;
    // An empty read ends the loop, so the block size sets how many calls are made but must not
    // change the joined result.
    for (QByteArray bytes = stream.read(block); !bytes.isEmpty(); bytes = stream.read(block))
        out += bytes;
    return out;
}

} // namespace

TEST(RemoteRequest, LinesOnly) {
    RequestStream stream({{QStringLiteral("/CHECKCOD 000042"), QStringLiteral("/INFO")}, {}});
    EXPECT_EQ(ReadAll(stream, 5), QByteArray("/CHECKCOD 000042\r\n/INFO\r\n/END\r\n"));
    // 18 + 7 + 6 bytes, counting the CR LF after each line.
    EXPECT_EQ(stream.size(), 31);
}

TEST(RemoteRequest, AttachmentsStreamedFromTheirFilesInOrder) {
    QTemporaryDir dir;
    QByteArray srv;
    // The cast wraps at 256, so the content includes zero and line-end bytes that text handling
    // would spoil.
    for (int i = 0; i < 1000; ++i)
        srv += char(i * 7);
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("Srv"), srv));
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("Gol"), {}));
    // Lipsa is never created and gets no header, while the empty Gol is still announced with size
    // 0.
    RequestStream stream({{QStringLiteral("/PUT_FILE ***")},
                          {dir.filePath("Srv"), dir.filePath("Lipsa"), dir.filePath("Gol"), dir.filePath("Srv")}});
    const QByteArray head = "/PUT_FILE ***\r\n#ATTACH Srv : 1000\r\n#ATTACH Gol : 0\r\n#ATTACH Srv : 1000\r\n/END\r\n";
    EXPECT_EQ(stream.head(), head);
    EXPECT_EQ(stream.size(), head.size() + 2000);
    EXPECT_EQ(ReadAll(stream, 333), head + srv + srv);
}

TEST(RemoteRequest, AttachmentShrunkWhileSentIsAnError) {
    QTemporaryDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("Srv"), QByteArray(100, 'a')));
    RequestStream stream({{QStringLiteral("/PUT_FILE x")}, {dir.filePath("Srv")}});
    // The stream was built while the file held 100 bytes, so its announced length can no longer be
    // met.
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("Srv"), QByteArray(10, 'a')));
    EXPECT_ANY_THROW(ReadAll(stream, 1000));
}
