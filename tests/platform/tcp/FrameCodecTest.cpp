/*
 * Pins down the byte layout the encoder and payload helpers write, then feeds such bytes to
 * FrameReader in pieces and in damaged form. A frame is a type byte, a four-byte big-endian length
 * and the payload. The caller appends whatever has arrived and calls next() until it gives
 * nothing.
 */
#include "platform/tcp/FrameCodec.h"

#include <QList>
#include <gtest/gtest.h>

using namespace tcp;

TEST(FrameCodec, EncodesHeaderLoginAndStream) {
    EXPECT_EQ(EncodeFrame(Frame::More), QByteArray("\x08\0\0\0\0", 5));
    // Each text follows a two-byte big-endian length counted in encoded bytes: 9 for the name, 1
    // for the single byte 0xDE. The arrays need explicit sizes because they contain zero bytes.
    EXPECT_EQ(LoginPayload(QStringLiteral("086a@b.ro"), QStringLiteral("Ţ")),
              QByteArray("\0\x09" "086a@b.ro" "\0\x01\xDE", 14));
    const QByteArray stream = StreamPayload(0x0102030405LL, QStringLiteral("\"trimit\""));
    EXPECT_EQ(stream.left(8), QByteArray("\0\0\0\x01\x02\x03\x04\x05", 8));
    const auto back = ReadStreamPayload(stream);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size, 0x0102030405LL);
    EXPECT_EQ(back->dataText, QStringLiteral("\"trimit\""));
    EXPECT_FALSE(ReadStreamPayload(QByteArray(7, '\0')));
}

TEST(FrameCodec, ReaderCutsFramesAsBytesCome) {
    const QByteArray bytes = EncodeFrame(Frame::Accept) + EncodeFrame(Frame::Data, QByteArray(MaxPacket, 'z'))
                             + EncodeFrame(Frame::Received);
    FrameReader reader;
    QList<FrameReader::Item> items;
    for (qsizetype at = 0; at < bytes.size(); at += 1000) {
        reader.append(bytes.mid(at, 1000));
        // One piece can complete several frames, so the reader is drained before more is appended.
        while (auto item = reader.next())
            items << *item;
    }
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].type, Frame::Accept);
    EXPECT_EQ(items[1].payload, QByteArray(MaxPacket, 'z'));
    EXPECT_EQ(items[2].type, Frame::Received);
    EXPECT_FALSE(reader.failed());
}

TEST(FrameCodec, ReaderFailsOnUnknownTypeOrOversize) {
    struct Case {
        const char *name;
        QByteArray bytes;
        bool fails;
    };
    const Case cases[] = {
        {"unknown type", QByteArray("\x63\0\0\0\0", 5), true},
        {"type zero", QByteArray("\0\0\0\0\0", 5), true},
        {"far above", QByteArray("\x07\x7F\xFF\xFF\xFF", 5), true},
        {"at limit header", EncodeFrame(Frame::Data, QByteArray(MaxPayload, 'a')).left(5), false},
        {"one above", QByteArray("\x07\0\x01\0\x40", 5), true},
    };
    for (const Case &c : cases) {
        FrameReader reader;
        reader.append(c.bytes);
        // next() is empty in every case, so only failed() tells a broken stream from one still
        // waiting for its payload.
        EXPECT_FALSE(reader.next()) << c.name;
        EXPECT_EQ(reader.failed(), c.fails) << c.name;
    }
}
