#include "maintenance/archive/BlockDeflate.h"

#include "platform/base/Error.h"

#include <QString>

namespace hbk::detail {

CompressedBlock deflateBlock(Deflater &raw, const char *data, std::size_t length,
                             std::size_t dictionaryLength, bool last)
{
    const auto failed = [] { return platform::Error(QStringLiteral("Compresia datelor a esuat.")); };
    z_stream &z = raw.stream();
    if (deflateReset(&z) != Z_OK)
        throw failed();
    if (dictionaryLength > 0
        && deflateSetDictionary(&z, reinterpret_cast<const Bytef *>(data - dictionaryLength),
                                uInt(dictionaryLength)) != Z_OK)
        throw failed();

    CompressedBlock block;
    block.length = std::int64_t(length);
    block.adler = adler32(1, reinterpret_cast<const Bytef *>(data), uInt(length));
    // The bound of a finished stream, and room for the empty stored block of the sync flush.
    block.bytes.resize(qsizetype(deflateBound(&z, uLong(length)) + 16));
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    z.avail_in = uInt(length);
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    std::size_t produced = 0;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef *>(block.bytes.data()) + produced;
        z.avail_out = uInt(std::size_t(block.bytes.size()) - produced);
        const int rc = deflate(&z, flush);
        produced = std::size_t(block.bytes.size()) - z.avail_out;
        if (rc == Z_STREAM_ERROR)
            throw failed();
        if (last ? rc == Z_STREAM_END : z.avail_out > 0)
            break;
        if (z.avail_out > 0)
            throw failed(); // Z_FINISH stopped short of the end with room left
        block.bytes.resize(block.bytes.size() * 2);
    }
    block.bytes.resize(qsizetype(produced));
    block.bytes.squeeze(); // held until its turn: only what it holds, not the bound
    return block;
}

QByteArray zlibHeader()
{
    // Deflate with a 32 KB window, level 9 flagged, no dictionary; a multiple of 31.
    return QByteArray("\x78\xda", 2);
}

QByteArray zlibTrailer(uLong adler)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((adler >> (24 - 8 * i)) & 0xff);
    return out;
}

} // namespace hbk::detail
