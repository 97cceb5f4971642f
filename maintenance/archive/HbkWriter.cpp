#include "maintenance/archive/HbkArchive.h"
#include "maintenance/archive/BlockDeflate.h"
#include "maintenance/archive/SpillBuffer.h"
#include "maintenance/archive/ZStream.h"

#include "platform/base/Error.h"
#include "platform/base/ReplacingFile.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace hbk {

namespace {

using detail::BlockSize;
using detail::ChunkSize;
using detail::DictionarySize;
using detail::WholeUpTo;

// Compressed entries kept in memory at once, over all threads; the rest wait in temp files.
constexpr std::int64_t MemoryBudget = 32 * 1024 * 1024;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

platform::Error readError(const QString &path)
{
    return platform::Error(QStringLiteral("Nu pot citi fisierul %1.").arg(native(path)));
}

struct Entry {
    Entry(QString p, std::atomic<std::int64_t> &budget, const QString &tempFolder)
        : path(std::move(p)), data(budget, tempFolder) {}
    QString path;
    std::int64_t listedSize = 0;
    std::uint32_t size = 0;     // bytes compressed (a file is below 4 GiB)
    detail::SpillBuffer data;   // its zlib stream
    std::int64_t blocks = 0;    // 0 when compressed whole

    // The blocks are appended in order by whichever thread finishes the next one.
    std::mutex assembly;
    std::int64_t assembled = 0;
    std::map<std::int64_t, detail::CompressedBlock> ahead;
    uLong adler = 1;

    bool done = false;          // under the compressors' lock
};

// One zlib stream of the whole file at level 9, fed in chunks; zlib's output does not depend on
// how the input is cut, so it is the stream of a one-shot compression of the same bytes.
void compressEntry(Entry &entry, const std::atomic<bool> &cancelled)
{
    QFile in(entry.path);
    if (!in.open(QIODevice::ReadOnly))
        throw readError(entry.path);
    detail::Deflater deflater;
    z_stream &z = deflater.stream();
    std::vector<char> input(ChunkSize);
    std::vector<unsigned char> output(ChunkSize);
    std::uint64_t total = 0;
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        if (cancelled.load(std::memory_order_relaxed))
            return;
        const qint64 n = in.read(input.data(), qint64(input.size()));
        if (n < 0)
            throw readError(entry.path);
        total += std::uint64_t(n);
        if (total > 0xFFFFFFFFull)
            throw platform::Error(QStringLiteral("Fisierul %1 este prea mare pentru arhiva.").arg(native(entry.path)));
        flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = reinterpret_cast<Bytef *>(input.data());
        z.avail_in = unsigned(n);
        int rc = Z_OK;
        do {
            z.next_out = output.data();
            z.avail_out = unsigned(output.size());
            rc = deflate(&z, flush);
            if (rc == Z_STREAM_ERROR)
                throw platform::Error(QStringLiteral("Compresia fisierului %1 a esuat.").arg(native(entry.path)));
            entry.data.append(reinterpret_cast<const char *>(output.data()), output.size() - z.avail_out);
        } while (z.avail_out == 0);
        if (flush == Z_FINISH && rc != Z_STREAM_END)
            throw platform::Error(QStringLiteral("Compresia fisierului %1 a esuat.").arg(native(entry.path)));
    }
    entry.size = std::uint32_t(total);
}

// What one thread keeps from block to block: its raw deflater, its input buffer and the file
// it last read.
class BlockWorker {
public:
    BlockWorker() : input_(std::size_t(DictionarySize + BlockSize)) {}

    // Block k of the entry, compressed; the bytes come from the listed size, so a file that
    // shrank since is a read error and one that grew is taken as listed.
    detail::CompressedBlock compress(const Entry &entry, std::int64_t k)
    {
        const std::int64_t start = k * BlockSize;
        const std::int64_t length = std::min(BlockSize, entry.listedSize - start);
        const std::int64_t dictionary = std::min(DictionarySize, start);
        read(entry.path, start - dictionary, dictionary + length);
        return detail::deflateBlock(raw_, input_.data() + dictionary, std::size_t(length),
                                    std::size_t(dictionary), k == entry.blocks - 1);
    }

private:
    void read(const QString &path, std::int64_t offset, std::int64_t length)
    {
        if (!file_.isOpen() || file_.fileName() != path) {
            file_.close();
            file_.setFileName(path);
            if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                throw readError(path);
        }
        if (!file_.seek(offset))
            throw readError(path);
        for (std::int64_t got = 0; got < length;) {
            const qint64 n = file_.read(input_.data() + got, length - got);
            if (n <= 0)
                throw readError(path);
            got += n;
        }
    }

    detail::Deflater raw_{detail::Deflater::Framing::Raw};
    std::vector<char> input_;
    QFile file_;
};

void putUint32(QByteArray &out, std::uint32_t v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
    out.append(char((v >> 16) & 0xff));
    out.append(char((v >> 24) & 0xff));
}

// The compressing threads. They take the work in archive order, a large entry block by block,
// so the archive is written behind them while they go on and little waits in memory. Blocks
// finished ahead of the next one of their entry are held in memory; a thread takes no more work
// while too many are held. Joined on every way out.
class Compressors {
public:
    Compressors(std::vector<std::unique_ptr<Entry>> &entries, unsigned threads, bool inBlocks)
        : entries_(entries)
    {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry &entry = *entries_[i];
            if (inBlocks && entry.listedSize > WholeUpTo) {
                entry.blocks = (entry.listedSize + BlockSize - 1) / BlockSize;
                entry.size = std::uint32_t(entry.listedSize);
                for (std::int64_t k = 0; k < entry.blocks; ++k)
                    jobs_.push_back({i, k});
            } else {
                jobs_.push_back({i, -1});
            }
        }
        threads = std::min<unsigned>(threads, unsigned(jobs_.size()));
        maxAhead_ = 2 * std::int64_t(threads);
        for (unsigned i = 0; i < threads; ++i)
            threads_.emplace_back([this] { run(); });
    }
    ~Compressors()
    {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        room_.notify_all();
        for (auto &t : threads_)
            t.join();
    }

    // Waits until entry i is compressed, calling tick between short waits; raises the first
    // error of any thread.
    template <typename Tick>
    Entry &wait(std::size_t i, Tick tick)
    {
        std::unique_lock lock(mutex_);
        const auto ready = [&] { return entries_[i]->done || !error_.isEmpty(); };
        while (!ready()) {
            if (!done_.wait_for(lock, std::chrono::milliseconds(100), ready)) {
                lock.unlock();
                tick();
                lock.lock();
            }
        }
        if (!error_.isEmpty())
            throw platform::Error(error_);
        return *entries_[i];
    }

private:
    struct Job {
        std::size_t entry;
        std::int64_t block; // -1: the whole entry
    };

    void run()
    {
        std::optional<BlockWorker> worker;
        for (;;) {
            Job job{};
            {
                std::unique_lock lock(mutex_);
                room_.wait(lock, [&] { return cancelled_ || ahead_ < maxAhead_; });
                if (cancelled_ || next_ == jobs_.size())
                    return;
                job = jobs_[next_++];
            }
            Entry &entry = *entries_[job.entry];
            try {
                if (job.block < 0) {
                    compressEntry(entry, cancelled_);
                    settle(&entry, 0);
                } else {
                    if (!worker)
                        worker.emplace();
                    assemble(entry, job.block, worker->compress(entry, job.block));
                }
            } catch (const platform::Error &e) {
                fail(e.message());
            } catch (const std::exception &e) {
                fail(QStringLiteral("Compresia fisierului %1 a esuat: %2").arg(native(entry.path), QString::fromLocal8Bit(e.what())));
            }
        }
    }

    void append(Entry &entry, const detail::CompressedBlock &block)
    {
        if (entry.assembled == 0)
            entry.data.append(detail::zlibHeader().constData(), 2);
        entry.data.append(block.bytes.constData(), std::size_t(block.bytes.size()));
        entry.adler = entry.assembled == 0 ? block.adler : adler32_combine(entry.adler, block.adler, block.length);
        ++entry.assembled;
    }

    void assemble(Entry &entry, std::int64_t k, detail::CompressedBlock block)
    {
        std::int64_t heldChange = 0; // blocks held ahead, after less before
        bool whole = false;
        {
            std::lock_guard lock(entry.assembly);
            if (k != entry.assembled) {
                entry.ahead.emplace(k, std::move(block));
                heldChange = 1;
            } else {
                append(entry, block);
                for (auto it = entry.ahead.begin(); it != entry.ahead.end() && it->first == entry.assembled;
                     it = entry.ahead.erase(it)) {
                    append(entry, it->second);
                    --heldChange;
                }
                whole = entry.assembled == entry.blocks;
                if (whole)
                    entry.data.append(detail::zlibTrailer(entry.adler).constData(), 4);
            }
        }
        settle(whole ? &entry : nullptr, heldChange);
    }

    // Counts the blocks held and marks the entry (when given) compressed.
    void settle(Entry *entry, std::int64_t heldChange)
    {
        {
            std::lock_guard lock(mutex_);
            ahead_ += heldChange;
            if (entry)
                entry->done = true;
        }
        room_.notify_all();
        if (entry)
            done_.notify_all();
    }

    void fail(const QString &message)
    {
        {
            std::lock_guard lock(mutex_);
            if (error_.isEmpty())
                error_ = message;
            cancelled_ = true;
        }
        room_.notify_all();
        done_.notify_all();
    }

    std::vector<std::unique_ptr<Entry>> &entries_;
    std::vector<Job> jobs_;
    std::size_t next_ = 0;
    std::int64_t ahead_ = 0;     // blocks held ahead of their entry's next one
    std::int64_t maxAhead_ = 0;
    QString error_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::condition_variable room_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
};

} // namespace

void WriteArchive(const QString &archiveFile, const QStringList &files, const WriteOptions &options,
                  ArchiveProgress *progress)
{
    if (files.isEmpty())
        return;
    const QString tempFolder = options.tempFolder.isEmpty() ? QFileInfo(archiveFile).absolutePath()
                                                            : options.tempFolder;
    std::atomic<std::int64_t> budget{MemoryBudget};
    std::vector<std::unique_ptr<Entry>> entries;
    entries.reserve(std::size_t(files.size()));
    std::vector<QByteArray> names;
    for (const QString &path : files) {
        QFileInfo info(path);
        QByteArray name = text::toCp1250(info.fileName());
        if (name.size() > qsizetype(MaxNameLength) || !IsBareFileName(info.fileName()))
            throw platform::Error(QStringLiteral("Numele fisierului %1 nu poate fi arhivat.").arg(native(path)));
        if (info.size() > qint64(0xFFFFFFFFll))
            throw platform::Error(QStringLiteral("Fisierul %1 este prea mare pentru arhiva.").arg(native(path)));
        names.push_back(std::move(name));
        entries.push_back(std::make_unique<Entry>(path, budget, tempFolder));
        entries.back()->listedSize = info.size();
    }

    platform::ReplacingFile out(archiveFile);
    if (!out.begin())
        throw platform::Error(QStringLiteral("Nu pot crea arhiva %1.").arg(native(archiveFile)));
    const auto writeError = [&] {
        return platform::Error(QStringLiteral("Nu pot scrie arhiva %1.").arg(native(archiveFile)));
    };
    if (progress)
        progress->setMaximum(int(entries.size()));
    QByteArray header;
    putUint32(header, std::uint32_t(entries.size()));
    if (out.write(header) != header.size())
        throw writeError();

    const unsigned threads = options.threads > 0 ? unsigned(options.threads)
                                                 : std::max(1u, std::thread::hardware_concurrency());
    Compressors compressors(entries, threads, threads > 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (progress) {
            progress->setPosition(int(i));
            progress->pump();
        }
        Entry &entry = compressors.wait(i, [&] { if (progress) progress->pump(); });
        header.clear();
        putUint32(header, std::uint32_t(names[i].size()));
        header.append(names[i]);
        putUint32(header, entry.size);
        if (out.write(header) != header.size())
            throw writeError();
        entry.data.copyTo(out, archiveFile);
        entry.data.release();
    }
    if (!out.commit())
        throw writeError();
}

} // namespace hbk
