// Save and restore of a register-sized data folder through the .hbk archive, beside gzip -9,
// pigz -9 on the same number of threads and gunzip over the same files in the same run. Each
// measured step runs in a child process, whole process against whole process, so its time and
// peak memory are its own.
//
//   archive_bench [--data FOLDER | --households N] [--threads T,T,...] [--runs R] [--keep FOLDER]
//
// --data measures an existing data folder (a real one, or one of bench/generator); without it
// the synthetic commune of bench/generator is made, by default of 10000 households. --threads
// lists the thread counts of the parallel save (by default 2, 4, 8 and one per core); --runs
// measures each step R times and keeps the fastest, for a machine that is busy with other work.
#include "bench/generator/CommuneGenerator.h"
#include "maintenance/archive/HbkArchive.h"

#include "platform/base/Error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The result of one step. The defaults describe a failure, and peakKb is in kilobytes, as Linux
// reports ru_maxrss.
struct Measure {
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

// Runs work in a forked child; the time is the parent's wall clock, the memory the child's peak.
Measure inChildOnce(const std::function<bool()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        bool ok = false;
        // The error is caught inside the child, because an exception cannot cross into the parent;
        // there it arrives as exit code 1.
        try {
            ok = work();
        } catch (const platform::Error &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        }
        // Ends the child at once. A plain return would let it carry on with the rest of main as a
        // second benchmark, and exit would run the exit handlers inherited from the parent.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child. On Linux that includes processes the child has
    // itself waited for, so the peak of a gzip started by runProgram is counted too.
    wait4(pid, &status, 0, &usage);
    // A child ended by a signal has no exit code and counts as failed, as does any code other than
    // 0.
    return {timer.nsecsElapsed() / 1e9, usage.ru_maxrss, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// The fastest of the runs; failed when any run failed.
Measure inChild(const std::function<bool()> &work, int runs)
{
    // The first run stands outside the loop, so there is a result even when runs is 1.
    Measure best = inChildOnce(work);
    for (int i = 1; i < runs; ++i) {
        const Measure m = inChildOnce(work);
        // Time and peak come from the same run, while ok gathers all of them. Runs of 3.0 s, 2.5 s
        // failed and 2.8 s give 2.5 s with its own peak, marked as failed.
        if (m.seconds < best.seconds)
            best = {m.seconds, m.peakKb, best.ok && m.ok};
        else
            best.ok = best.ok && m.ok;
    }
    return best;
}

// Runs a program in the folder cwd and waits for it; true means that it ended by itself with code
// 0.
bool runProgram(const char *program, const std::vector<QByteArray> &args, const QString &cwd)
{
    // Holds pointers into program and args without copying the text, so both must live until
    // execvp. The list ends with a null pointer, as execvp requires.
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Changed in the child alone, so the benchmark keeps its own working folder and relative
        // paths such as a given --keep still hold.
        if (chdir(QFile::encodeName(cwd).constData()) != 0)
            _exit(127);
        // Looks the program up in PATH and returns only on failure; code 127 then makes the step
        // fail.
        execvp(program, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Hashes each file's bare name and then its content, so two folders at different paths can be
// equal. The files enter in the order ListFolderFiles gives, which must be the same for both
// folders.
QByteArray folderDigest(const QString &folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList files;
    hbk::ListFolderFiles(folder, files);
    for (const QString &f : files) {
        hash.addData(QFileInfo(f).fileName().toUtf8());
        QFile in(f);
        in.open(QIODevice::ReadOnly);
        hash.addData(&in);
    }
    return hash.result().toHex();
}

// Copies the listed files side by side under their bare names. QFile::copy does not overwrite, so
// a file already present in the target stays as it is.
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QStringList files;
    hbk::ListFolderFiles(from, files);
    for (const QString &f : files)
        QFile::copy(f, QDir(to).filePath(QFileInfo(f).fileName()));
}

// Returns the word after the name. When the name is absent, or is the last word, the fallback is
// returned.
QString textArg(const QStringList &args, const QString &name, const QString &fallback = {})
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // Keeps the first three fields, the averages: "0.52 0.58 0.59 1/389 1234" becomes "0.52 0.58
    // 0.59".
    return QString::fromLatin1(f.readLine()).section(u' ', 0, 2);
}

// The ratio is time over reference, so 0.50x means half the reference's time; a reference of zero
// prints 1.00x.
void row(const QString &what, const Measure &m, double reference, const char *against)
{
    std::printf("%-36s %8.2f s %9.1f MB   %5.2fx %s%s\n", qPrintable(what), m.seconds, m.peakKb / 1024.0,
                reference > 0 ? m.seconds / reference : 1.0, against, m.ok ? "" : "   FAILED");
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line as it is measured, also into a file
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const int households = textArg(args, "--households", "10000").toInt();
    const int runs = std::max(1, textArg(args, "--runs", "1").toInt());
    const auto measure = [runs](const std::function<bool()> &work) { return inChild(work, runs); };
    // hardware_concurrency may return 0 when the number is not known, hence the lower bound.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<int> threadCounts;
    // Counts below 2, and text that is no number, become 2, so "1,4" gives 2 and 4. This also
    // keeps the loop below from overwriting Save1.hbk, the archive that sizes are compared with.
    for (const QString &t : textArg(args, "--threads", QStringLiteral("2,4,8,%1").arg(cores)).split(u','))
        threadCounts.push_back(std::max(2, t.toInt()));
    QTemporaryDir tmp;
    // Without --keep everything goes into the temporary folder, which QTemporaryDir removes at the
    // end of main.
    const QString root = args.contains("--keep") ? textArg(args, "--keep") : tmp.path();
    QDir().mkpath(root);

    const bool given = args.contains("--data");
    const QString data = given ? textArg(args, "--data") : root + "/Data";
    if (!given) {
        generator::Options options;
        options.folder = data;
        options.households = households;
        generator::generateCommune(options);
    }
    QStringList files;
    hbk::ListFolderFiles(data, files);
    qint64 bytes = 0;
    for (const QString &f : files)
        bytes += QFileInfo(f).size();
    if (given)
        std::printf("data folder %s: ", qPrintable(data));
    else
        std::printf("generated commune of %d households: ", households);
    std::printf("%lld files, %.1f MB; %u cores, load average %s at the start; fastest of %d run(s)\n",
                qlonglong(files.size()), bytes / 1048576.0, cores, qPrintable(loadAverage()), runs);
    const QByteArray digest = folderDigest(data); // also warms the cache for every run below

    // The save as the program does it: a copy of the data folder, then the archive of the copy.
    const auto save = [&](int n, const QString &archive, bool copyFirst) {
        // Captures by copy, because n, archive and copyFirst are parameters that are gone by the
        // time the step runs.
        return [=] {
            QStringList source = files;
            const QString copy = root + "/SaveRA" + QString::number(n);
            if (copyFirst) {
                QDir().mkpath(copy);
                hbk::CopyFiles(files, copy, n);
                hbk::ListFolderFiles(copy, source);
            }
            hbk::WriteOptions options;
            options.threads = n;
            options.tempFolder = root;
            hbk::WriteArchive(archive, source, options);
            // Removing the copy belongs to the timed step, and its failure fails the step. It also
            // lets the next run start without leftovers.
            return !copyFirst || QDir(copy).removeRecursively();
        };
    };
    const auto archiveSize = [&](int n) { return QFileInfo(root + "/Save" + QString::number(n) + ".hbk").size(); };

    const QString gz = root + "/Gz";
    // The compressors work on a copy, so their .gz files never land in the data folder.
    copyFolder(data, gz);
    std::vector<QByteArray> names;
    for (const QString &f : files)
        names.push_back(QFile::encodeName(QFileInfo(f).fileName()));
    const auto compressor = [&](const char *program, std::vector<QByteArray> options) {
        // -k keeps the originals for the next run, -f replaces the .gz files of the previous one,
        // and -- lets a file name begin with a dash.
        options.insert(options.end(), {"-k", "-f", "--"});
        options.insert(options.end(), names.begin(), names.end());
        return measure([=] { return runProgram(program, options, gz); });
    };
    const auto gzBytes = [&] {
        qint64 total = 0;
        for (const QByteArray &name : names)
            total += QFileInfo(gz + "/" + QFile::decodeName(name) + ".gz").size();
        return total;
    };

    const Measure gzip = compressor("gzip", {"-9"});
    // Read at once, because pigz later writes its output under the same names.
    const qint64 gzipBytes = gzBytes();
    const Measure save1 = measure(save(1, root + "/Save1.hbk", true));
    std::printf("\n%-36s %10s %12s %9s\n", "step", "time", "peak RSS", "ratio");
    row("gzip -9 (one process, all files)", gzip, gzip.seconds, "of gzip -9");
    row("save: copy + archive, 1 thread", save1, gzip.seconds, "of gzip -9");

    const bool havePigz = !QStandardPaths::findExecutable("pigz").isEmpty();
    if (!havePigz)
        std::printf("pigz is not installed (apt-get install pigz, or tools/deps.sh bench): "
                    "the saves on several threads are measured alone\n");
    bool allOk = gzip.ok && save1.ok;
    qint64 pigzBytes = 0;
    for (int n : threadCounts) {
        const Measure saveN = measure(save(n, root + "/Save" + QString::number(n) + ".hbk", true));
        // Writes the same Save file again, this time straight from the data folder; archiveSize
        // below therefore measures this second archive.
        const Measure archiveN = measure(save(n, root + "/Save" + QString::number(n) + ".hbk", false));
        allOk = allOk && saveN.ok && archiveN.ok;
        std::printf("\n");
        if (havePigz) {
            const Measure pigz = compressor("pigz", {"-9", "-p", QByteArray::number(n)});
            // Overwritten at each thread count, so the summary at the end shows the sizes of the
            // last one.
            pigzBytes = gzBytes();
            allOk = allOk && pigz.ok;
            row(QStringLiteral("pigz -9 -p %1 (all files)").arg(n), pigz, pigz.seconds, "of pigz");
            row(QStringLiteral("save: copy + archive, %1 threads").arg(n), saveN, pigz.seconds, "of pigz");
            row(QStringLiteral("archive alone, %1 threads").arg(n), archiveN, pigz.seconds, "of pigz");
        } else {
            row(QStringLiteral("save: copy + archive, %1 threads").arg(n), saveN, save1.seconds, "of 1 thread");
            row(QStringLiteral("archive alone, %1 threads").arg(n), archiveN, save1.seconds, "of 1 thread");
        }
        std::printf("%-36s %.4fx of the 1-thread archive\n", "  archive size", double(archiveSize(n)) / archiveSize(1));
    }

    // The count listed last; its archive is the one restored below.
    const int most = threadCounts.back();
    const QString unpacked = root + "/Kvx0";
    QDir().mkpath(unpacked);
    const Measure restore = measure([&] {
        return hbk::ReadArchive(root + "/Save" + QString::number(most) + ".hbk", unpacked).code == 0;
    });
    // Checked in the parent after the timing, from the files the child left on disk, so hashing
    // does not add to the restore time.
    const bool restoredWhole = folderDigest(unpacked) == digest;
    // -f is needed because the originals are still beside the .gz files. What is unpacked is the
    // output of the last compressor: pigz when installed, otherwise gzip.
    std::vector<QByteArray> gunzipArgs{"-k", "-f", "--"};
    for (const QByteArray &name : names)
        gunzipArgs.push_back(name + ".gz");
    const Measure gunzip = measure([&] { return runProgram("gunzip", gunzipArgs, gz); });
    std::printf("\n");
    row("gunzip (one process, all files)", gunzip, gunzip.seconds, "of gunzip");
    row(QStringLiteral("restore: unpack (%1-thread archive)").arg(most), restore, gunzip.seconds, "of gunzip");

    std::printf("\narchive on 1 thread %.2f MB, gzip -9 files %.2f MB", archiveSize(1) / 1048576.0, gzipBytes / 1048576.0);
    if (havePigz)
        std::printf(", pigz -9 files %.2f MB", pigzBytes / 1048576.0);
    std::printf("\nrestored folder equals the data folder: %s\nload average %s at the end\n",
                restoredWhole ? "yes" : "NO", qPrintable(loadAverage()));
    // The exit code is 0 only if every measured step succeeded and the restored folder matches; a
    // missing pigz is no failure.
    return allOk && restoredWhole && restore.ok && gunzip.ok ? 0 : 1;
}
