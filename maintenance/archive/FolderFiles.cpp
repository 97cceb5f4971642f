/*
 * Lists, empties and fills one folder, taking only the files directly in it. Listing and emptying
 * share one directory scan, but only listing filters it, so emptying also deletes the empty,
 * temporary and table store files that listing leaves out. Copying threads draw files from a
 * shared counter, while the calling thread either copies too or reports progress. A failed copy
 * does not stop the others.
 */
#include "maintenance/archive/HbkArchive.h"

#include "platform/base/OwnTemp.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace hbk {

namespace {

QFileInfoList filesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System,
                                      QDir::Name | QDir::IgnoreCase);
}

// The table store's own files beside the tables (journals, their masters, the folder's redo log,
// change logs and index files) belong to no backup and are no data to move.
bool isTableStoreFile(const QFileInfo &info)
{
    // Only the text after the last dot counts, in either case: "stock.1.HXJ" gives "hxj" and
    // matches.
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("hxj") || suffix == QLatin1String("hxm") || suffix == QLatin1String("hxc")
           || suffix == QLatin1String("hxi") || suffix == QLatin1String("hxr");
}

} // namespace

bool ListFolderFiles(const QString &folder, QStringList &files)
{
    files.clear();
    for (const QFileInfo &info : filesOf(folder)) {
        // Our own temp files are half-written replacements, never data.
        if (info.isFile() && info.size() > 0 && !platform::owntemp::isOwnTemp(info.fileName())
            && !isTableStoreFile(info))
            files.append(info.absoluteFilePath());
    }
    return !files.isEmpty();
}

bool EmptyFolder(const QString &folder)
{
    // A file that cannot be removed only clears the flag; the loop goes on to the rest.
    bool all = true;
    QDir dir(folder);
    for (const QFileInfo &info : filesOf(folder)) {
        if (!dir.remove(info.fileName()))
            all = false;
    }
    return all;
}

QStringList CopyFiles(const QStringList &files, const QString &folder, int threads, ArchiveProgress *progress)
{
    namespace fs = std::filesystem;
    std::vector<qint64> sizes;
    for (const QString &f : files)
        sizes.push_back(QFileInfo(f).size());
    // Indexes into files, so that a failure can be noted by input position. Sizes 5, 90 and 40
    // give the order 1, 2, 0; a large file started last would keep one thread busy after the
    // others ran out of work.
    std::vector<qsizetype> order(std::size_t(files.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return sizes[std::size_t(a)] > sizes[std::size_t(b)];
    });

    // One char per file, not vector<bool>, whose packed bits would make threads write to the same
    // byte.
    std::vector<char> failed(order.size(), 0);
    std::atomic<std::size_t> next{0};
    std::mutex doneMutex;
    std::condition_variable oneDone;
    std::size_t done = 0;
    const fs::path target = fs::path(folder.toStdU16String());
    const auto work = [&] {
        for (std::size_t k; (k = next.fetch_add(1)) < order.size();) {
            const QString &from = files[order[k]];
            const fs::path source(from.toStdU16String());
            std::error_code ec;
            fs::copy_file(source, target / source.filename(), fs::copy_options::overwrite_existing, ec);
            failed[std::size_t(order[k])] = ec ? 1 : 0;
            {
                const std::lock_guard lock(doneMutex);
                ++done;
            }
            oneDone.notify_one();
        }
    };
    // hardware_concurrency() may return 0, hence the floor of one. An empty list makes n 0: no
    // thread starts and both branches below end at once.
    unsigned n = threads > 0 ? unsigned(threads) : std::max(1u, std::thread::hardware_concurrency());
    n = std::min<unsigned>(n, unsigned(order.size()));
    {
        std::vector<std::jthread> pool;
        // With progress to report, this thread only reports: the count of files copied, and a
        // pump at least every 100 ms while a large file is still being copied.
        for (unsigned i = progress ? 0 : 1; i < n; ++i)
            pool.emplace_back(work);
        if (!progress) {
            work();
        } else {
            progress->setMaximum(int(order.size()));
            std::unique_lock lock(doneMutex);
            for (;;) {
                const std::size_t copied = done;
                // Unlocked during the callbacks so that the copying threads can go on counting. A
                // file finished meanwhile is not missed: the wait compares done with copied before
                // it sleeps.
                lock.unlock();
                progress->setPosition(int(copied));
                progress->pump();
                lock.lock();
                if (copied == order.size())
                    break;
                oneDone.wait_for(lock, std::chrono::milliseconds(100), [&] { return done != copied; });
            }
        }
    }
    // The pool has been joined at the end of its scope, so every flag is final here.
    QStringList bad;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (failed[std::size_t(i)])
            bad.append(files[i]);
    }
    return bad;
}

} // namespace hbk
