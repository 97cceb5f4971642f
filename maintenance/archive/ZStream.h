#pragma once

#include <zlib.h>

// RAII owners of one zlib deflate or inflate state, with the archive's settings: level 9,
// default window and memory, zlib header and Adler-32 trailer (or none, for the blocks of an
// entry compressed in pieces).
namespace hbk::detail {

class Deflater {
public:
    enum class Framing { Zlib, Raw };
    explicit Deflater(Framing framing = Framing::Zlib);
    ~Deflater();
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;
    z_stream &stream() { return z_; }

private:
    z_stream z_{};
};

class Inflater {
public:
    Inflater();
    ~Inflater();
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;
    z_stream &stream() { return z_; }
    // Ready for the next entry's stream.
    void reset();

private:
    z_stream z_{};
};

// Buffer size of every streaming step.
inline constexpr unsigned ChunkSize = 64 * 1024;

} // namespace hbk::detail
