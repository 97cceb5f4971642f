#include "tests/maintenance/archive/ArchiveFixtures.h"

#include <zlib.h>

#include <random>

namespace archivefixtures {

QByteArray le32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

QByteArray zlibStream(const QByteArray &data, int level)
{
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
        while (rec.size() < recordLength)
            rec += (rng() % 5 == 0) ? QByteArray::number(rng() % 1000).rightJustified(10, ' ')
                                    : QByteArray("         0");
        out.append(rec.left(recordLength));
    }
    out.append(char(0x1a));
    return out;
}

} // namespace archivefixtures
