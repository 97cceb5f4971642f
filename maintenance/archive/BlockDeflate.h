#pragma once

#include "maintenance/archive/ZStream.h"

#include <QByteArray>

#include <cstdint>

// A large entry compressed in blocks on several cores, still as the one zlib stream the archive
// holds: each block is raw deflate primed with the 32 KB of input before it, ended on a byte
// boundary by a sync flush (the last one finished); laid end to end between the zlib header and
// the Adler-32 of the whole entry, the blocks are one deflate stream any inflater reads.
namespace hbk::detail {

// Input bytes per block.
inline constexpr std::int64_t BlockSize = 1024 * 1024;
// Entries up to this size compress whole, one per thread; larger ones in blocks on all threads.
inline constexpr std::int64_t WholeUpTo = 4 * BlockSize;
// The deflate window: the input before a block that its matches may reach back into.
inline constexpr std::int64_t DictionarySize = 32 * 1024;

struct CompressedBlock {
    QByteArray bytes;        // raw deflate, ending on a byte boundary
    uLong adler = 1;         // Adler-32 of the block's input alone
    std::int64_t length = 0; // input bytes
};

// Compresses length bytes at data, whose dictionaryLength bytes just before them (in the same
// buffer) are the end of the previous block. Raises platform::Error when deflate fails.
CompressedBlock deflateBlock(Deflater &raw, const char *data, std::size_t length,
                             std::size_t dictionaryLength, bool last);

// The two bytes that open a zlib stream of level 9 with the default window.
QByteArray zlibHeader();
// The Adler-32 that closes a zlib stream, most significant byte first.
QByteArray zlibTrailer(uLong adler);

} // namespace hbk::detail
