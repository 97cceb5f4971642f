/*
 * Builds archive bytes piece by piece: le32 makes the number fields, zlibStream the compressed
 * content, entry joins them and archive puts the count in front. Nothing is checked for
 * consistency, so a caller can declare a count or size that the content does not bear out. The
 * Python script reads the same layout without using the archive code under test, and tableLike
 * supplies repeatable content of a chosen size.
 */
#include "tests/maintenance/archive/ArchiveFixtures.h"

#include <zlib.h>

#include <random>

namespace archivefixtures {

// A reader of its own, from the format alone: each stream inflated by Python's zlib to its end,
// the next entry right behind it; prints the count. Arguments: the archive, the output folder.
const char *const PythonReader = R"(
import os, struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
count, = struct.unpack_from('<i', data, 0)
p = 4
for i in range(count):
    length, = struct.unpack_from('<I', data, p); p += 4
    name = data[p:p + length].decode('cp1250'); p += length
    size, = struct.unpack_from('<I', data, p); p += 4
    d = zlib.decompressobj()
    content = d.decompress(data[p:])
    assert d.eof, name
    assert len(content) == size, name
    p = len(data) - len(d.unused_data)
    open(os.path.join(sys.argv[2], name), 'wb').write(content)
assert p == len(data), 'bytes after the last entry'
print(count)
)";

// Lowest byte first, whatever the machine's byte order: 0x12345678 becomes 78 56 34 12.
QByteArray le32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

QByteArray zlibStream(const QByteArray &data, int level)
{
    // compressBound gives the worst-case length for the buffer; compress2 then overwrites length
    // with the bytes really used, and the resize cuts the rest off.
    uLongf length = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &length,
              reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), level);
    out.resize(qsizetype(length));
    return out;
}

QByteArray entry(const QByteArray &name, std::uint32_t size, const QByteArray &stream)
{
    return le32(std::uint32_t(name.size())) + name + le32(size) + stream;
}

QByteArray entry(const QByteArray &name, const QByteArray &content)
{
    return entry(name, std::uint32_t(content.size()), zlibStream(content));
}

QByteArray archive(std::int32_t count, const QByteArray &entries)
{
    return le32(std::uint32_t(count)) + entries;
}

// The result is 32 + records * recordLength + 1 bytes long, and tests rely on that sum when they
// cut it to an exact size.
QByteArray tableLike(int records, int recordLength, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray out;
    out.reserve(32 + records * recordLength);
    out.append(char(0x03));
    out.append(QByteArray(31, '\0'));
    static const char *const names[] = {"POPESCU ION", "IONESCU MARIA", "VASILE GHEORGHE", "DUMITRU ANA"};
    for (int r = 0; r < records; ++r) {
        QByteArray rec = " " + QByteArray(names[rng() % 4]).leftJustified(30, ' ')
                         + QByteArray::number(rng() % 100000).rightJustified(10, ' ');
        // Fields of 10 bytes follow the first 41 until the record is long enough: for 300 it grows
        // to 301 and is cut back. About one field in five is random, so the content compresses
        // well but not to nothing.
        while (rec.size() < recordLength)
            rec += (rng() % 5 == 0) ? QByteArray::number(rng() % 1000).rightJustified(10, ' ')
                                    : QByteArray("         0");
        out.append(rec.left(recordLength));
    }
    out.append(char(0x1a));
    return out;
}

} // namespace archivefixtures
