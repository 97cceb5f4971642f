// Reads fuzzer bytes as a .hbk archive: every input must end in a result (never a crash, a read
// past the end or an allocation beyond the input's reach), and an entry that reads whole must
// have given exactly its size.
#include "maintenance/archive/HbkArchive.h"

#include "platform/base/Error.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class MemorySource : public hbk::ByteSource {
public:
    MemorySource(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::size_t read(char *out, std::size_t length) override
    {
        const std::size_t n = std::min(length, size_ - pos_);
        if (n > 0)
            std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return n;
    }
    std::uint64_t remaining() const override { return size_ - pos_; }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

class CountingSink : public hbk::EntrySink {
public:
    explicit CountingSink(std::uint64_t limit) : limit_(limit) {}
    void begin(const QString &name, std::uint32_t size) override
    {
        if (!hbk::IsBareFileName(name))
            std::abort();
        expected_ = size;
        got_ = 0;
    }
    void write(const char *, std::size_t length) override
    {
        got_ += length;
        total_ += length;
        if (got_ > expected_ || total_ > limit_)
            std::abort();
    }
    void end() override { lastWhole_ = got_ == expected_; }
    bool lastWhole() const { return lastWhole_; }

private:
    std::uint64_t limit_;
    std::uint64_t expected_ = 0;
    std::uint64_t got_ = 0;
    std::uint64_t total_ = 0;
    bool lastWhole_ = true;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > (1u << 20))
        return 0;
    MemorySource source(data, size);
    // What any archive of this length can inflate to, at most.
    CountingSink sink(std::uint64_t(size) * hbk::MaxInflateRatio);
    try {
        const hbk::ReadResult r = hbk::ReadEntries(source, sink, nullptr);
        if (r.code == 0 && !sink.lastWhole())
            std::abort();
    } catch (const platform::Error &) {
    }
    return 0;
}
