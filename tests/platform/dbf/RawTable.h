#pragma once

#include <QByteArray>
#include <QList>

// Builds table files byte by byte, the way other dBase programs write them, so that tests can
// shape foreign and damaged files exactly.
namespace rawdbf {

struct Field {
    QByteArray name;
    char type;
    int width;
    int decimals = 0;
};

struct Options {
    unsigned char version = 0x03;
    bool level7 = false;
    bool endMarker = true;
    int countDelta = 0;           // added to the true record count in the header
    unsigned char mdxFlag = 0;
    QByteArray afterEnd;          // bytes after the end marker
    int headerPadding = 0;        // zero bytes after the field terminator, counted in the header
};

inline void put16(QByteArray &b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

inline void put32(QByteArray &b, int at, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// records: each one's bytes, the deleted mark first.
inline QByteArray build(const QList<Field> &fields, const QList<QByteArray> &records, const Options &o = {})
{
    const int start = o.level7 ? 68 : 32;
    const int size = o.level7 ? 48 : 32;
    const int nameLen = o.level7 ? 32 : 11;
    const int headerLength = start + size * int(fields.size()) + 1 + o.headerPadding;
    int recordLength = 1;
    for (const Field &f : fields)
        recordLength += f.width;
    QByteArray b(headerLength, '\0');
    b[0] = char(o.version);
    b[1] = char(124);
    b[2] = char(5);
    b[3] = char(17);
    put32(b, 4, records.size() + o.countDelta);
    put16(b, 8, headerLength);
    put16(b, 10, recordLength);
    b[28] = char(o.mdxFlag);
    b[29] = char(0xC8);
    int at = start;
    for (const Field &f : fields) {
        for (int i = 0; i < f.name.size() && i < nameLen; ++i)
            b[at + i] = f.name[i];
        const int widthAt = o.level7 ? 33 : 16;
        b[at + nameLen] = f.type;
        b[at + widthAt] = char(f.width);
        b[at + widthAt + 1] = char(f.decimals);
        at += size;
    }
    b[at] = 0x0D;
    for (const QByteArray &r : records)
        b += r;
    if (o.endMarker)
        b += char(0x1A);
    b += o.afterEnd;
    return b;
}

} // namespace rawdbf
