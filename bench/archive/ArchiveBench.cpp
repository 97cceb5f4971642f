// Save and restore of a register-sized data folder through the .hbk archive, beside gzip -9 and
// gunzip over the same files in the same run. Each measured step runs in a child process, so its
// peak memory is its own.
//
//   archive_bench [--data FOLDER | --households N --years Y] [--threads T] [--keep FOLDER]
//
// --data measures an existing data folder (the synthetic commune of bench/generator, a real
// one); without it a folder of the tables' shape is written, by default 2000 households with
// their five register years (about 160 MB of tables).
#include "bench/archive/BenchDataFolder.h"
#include "maintenance/archive/HbkArchive.h"

#include "platform/base/Error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Measure {
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

// Runs work in a forked child; the time is the parent's wall clock, the memory the child's peak.
Measure inChild(const std::function<bool()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        bool ok = false;
        try {
            ok = work();
        } catch (const platform::Error &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {timer.nsecsElapsed() / 1e9, usage.ru_maxrss, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

bool runProgram(const char *program, const std::vector<QByteArray> &args, const QString &cwd)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(QFile::encodeName(cwd).constData()) != 0)
            _exit(127);
        execvp(program, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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

void copyFolder(const QString &from, const QString &to, const QString &suffix = {})
{
    QDir().mkpath(to);
    QStringList files;
    hbk::ListFolderFiles(from, files);
    for (const QString &f : files)
        QFile::copy(f, QDir(to).filePath(QFileInfo(f).fileName() + suffix));
}

int intArg(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

void row(const char *what, const Measure &m, double reference)
{
    std::printf("%-34s %8.2f s %9.1f MB %7.2fx%s\n", what, m.seconds, m.peakKb / 1024.0,
                reference > 0 ? reference / m.seconds : 1.0, m.ok ? "" : "   FAILED");
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const int households = intArg(args, "--households", 2000);
    const int years = intArg(args, "--years", 5);
    const int threads = intArg(args, "--threads", 8);
    QTemporaryDir tmp;
    const QString root = args.contains("--keep") ? args[args.indexOf("--keep") + 1] : tmp.path();

    const bool given = args.contains("--data");
    const QString data = given ? args[args.indexOf("--data") + 1] : root + "/Data";
    if (!given)
        writeBenchDataFolder(data, households, years);
    QStringList files;
    hbk::ListFolderFiles(data, files);
    qint64 bytes = 0;
    for (const QString &f : files)
        bytes += QFileInfo(f).size();
    if (given)
        std::printf("data folder %s: ", qPrintable(data));
    else
        std::printf("data folder of %d households x %d years: ", households, years);
    std::printf("%lld files, %.1f MB; %d threads\n\n", qlonglong(files.size()), bytes / 1048576.0, threads);
    const QByteArray digest = folderDigest(data); // also warms the cache for every run below

    const auto save = [&](int n, const QString &archive) {
        return [=] {
            const QString copy = root + "/SaveRA" + QString::number(n);
            QDir().mkpath(copy);
            hbk::CopyFiles(files, copy, n);
            QStringList copied;
            hbk::ListFolderFiles(copy, copied);
            hbk::WriteOptions options;
            options.threads = n;
            options.tempFolder = root;
            hbk::WriteArchive(archive, copied, options);
            return QDir(copy).removeRecursively();
        };
    };
    const QString archive = root + "/Save.hbk";
    const Measure saveN = inChild(save(threads, archive));
    const Measure save1 = inChild(save(1, root + "/Save1.hbk"));

    const QString unpacked = root + "/Kvx0";
    QDir().mkpath(unpacked);
    const Measure restore = inChild([&] { return hbk::ReadArchive(archive, unpacked).code == 0; });
    const bool restoredWhole = folderDigest(unpacked) == digest;

    const QString gz = root + "/Gz";
    copyFolder(data, gz);
    std::vector<QByteArray> gzipArgs{"-9", "-k", "-f", "--"};
    std::vector<QByteArray> gunzipArgs{"-k", "-f", "--"};
    for (const QString &f : files) {
        gzipArgs.push_back(QFile::encodeName(QFileInfo(f).fileName()));
        gunzipArgs.push_back(QFile::encodeName(QFileInfo(f).fileName() + ".gz"));
    }
    const Measure gzip = inChild([&] { return runProgram("gzip", gzipArgs, gz); });
    const Measure gunzip = inChild([&] { return runProgram("gunzip", gunzipArgs, gz); });

    qint64 gzBytes = 0;
    for (const QString &f : files)
        gzBytes += QFileInfo(gz + "/" + QFileInfo(f).fileName() + ".gz").size();
    const auto fileDigest = [](const QString &path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&f);
        return hash.result();
    };
    const bool identical = fileDigest(archive) == fileDigest(root + "/Save1.hbk");
    std::printf("archive %.2f MB (the same bytes on 1 and %d threads: %s), gzip -9 files %.2f MB\n\n",
                QFileInfo(archive).size() / 1048576.0, threads, identical ? "yes" : "NO", gzBytes / 1048576.0);
    std::printf("%-34s %10s %12s %8s\n", "step", "time", "peak RSS", "vs gzip");
    row("gzip -9 (one process, all files)", gzip, gzip.seconds);
    row("save: copy + archive, 1 thread", save1, gzip.seconds);
    row("save: copy + archive, N threads", saveN, gzip.seconds);
    row("gunzip (one process, all files)", gunzip, gunzip.seconds);
    row("restore: unpack", restore, gunzip.seconds);
    std::printf("\nrestored folder equals the data folder: %s\n", restoredWhole ? "yes" : "NO");
    return identical && restoredWhole && saveN.ok && save1.ok && restore.ok && gzip.ok && gunzip.ok ? 0 : 1;
}
