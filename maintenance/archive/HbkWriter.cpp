#include "maintenance/archive/HbkArchive.h"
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
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace hbk {

namespace {

using detail::ChunkSize;

// Compressed entries kept in memory at once, over all threads; the rest wait in temp files.
constexpr std::int64_t MemoryBudget = 32 * 1024 * 1024;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

struct Entry {
    Entry(QString p, std::atomic<std::int64_t> &budget, const QString &tempFolder)
        : path(std::move(p)), data(budget, tempFolder) {}
    QString path;
    std::int64_t listedSize = 0;
    std::uint32_t size = 0;     // bytes compressed (a file is below 4 GiB)
    detail::SpillBuffer data;   // its zlib stream
    QString error;
    bool done = false;
};

// One zlib stream of the whole file at level 9, fed in chunks; zlib's output does not depend on
// how the input is cut, so it is the stream of a one-shot compression of the same bytes.
void compressEntry(Entry &entry, const std::atomic<bool> &cancelled)
{
    QFile in(entry.path);
    if (!in.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Nu pot citi fisierul %1.").arg(native(entry.path)));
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
            throw platform::Error(QStringLiteral("Nu pot citi fisierul %1.").arg(native(entry.path)));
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

void putUint32(QByteArray &out, std::uint32_t v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
    out.append(char((v >> 16) & 0xff));
    out.append(char((v >> 24) & 0xff));
}

// The compressing threads: each takes the largest entry not yet taken, so the long ones start
// first and the cores stay busy to the end. Joined on every way out.
class Compressors {
public:
    Compressors(std::vector<std::unique_ptr<Entry>> &entries, int threads)
        : entries_(entries), order_(entries.size())
    {
        std::iota(order_.begin(), order_.end(), std::size_t(0));
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return entries_[a]->listedSize > entries_[b]->listedSize;
        });
        for (int i = 0; i < threads; ++i)
            threads_.emplace_back([this] { run(); });
    }
    ~Compressors()
    {
        cancelled_ = true;
        for (auto &t : threads_)
            t.join();
    }

    // Waits until entry i is compressed, calling tick between short waits.
    template <typename Tick>
    Entry &wait(std::size_t i, Tick tick)
    {
        std::unique_lock lock(mutex_);
        while (!entries_[i]->done) {
            if (!done_.wait_for(lock, std::chrono::milliseconds(100), [&] { return entries_[i]->done; })) {
                lock.unlock();
                tick();
                lock.lock();
            }
        }
        return *entries_[i];
    }

private:
    void run()
    {
        for (;;) {
            const std::size_t k = next_.fetch_add(1);
            if (k >= order_.size() || cancelled_)
                return;
            Entry &entry = *entries_[order_[k]];
            QString error;
            try {
                compressEntry(entry, cancelled_);
            } catch (const platform::Error &e) {
                error = e.message();
            } catch (const std::exception &e) {
                error = QStringLiteral("Compresia fisierului %1 a esuat: %2").arg(native(entry.path), QString::fromLocal8Bit(e.what()));
            }
            {
                std::lock_guard lock(mutex_);
                entry.error = error;
                entry.done = true;
            }
            done_.notify_all();
        }
    }

    std::vector<std::unique_ptr<Entry>> &entries_;
    std::vector<std::size_t> order_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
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

    unsigned threads = options.threads > 0 ? unsigned(options.threads) : std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, unsigned(entries.size()));
    Compressors compressors(entries, int(threads));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (progress) {
            progress->setPosition(int(i));
            progress->pump();
        }
        Entry &entry = compressors.wait(i, [&] { if (progress) progress->pump(); });
        if (!entry.error.isEmpty())
            throw platform::Error(entry.error);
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
