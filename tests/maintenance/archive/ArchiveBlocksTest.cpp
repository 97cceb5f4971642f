/*
 * Saves folders of generated files with several compression threads and checks that the result is
 * still a plain archive. The first test writes one file list with 1, 2, 7 and 16 threads, then
 * unpacks the parallel archives with both the Python reader and ReadArchive and compares every
 * file with its source. The second forks a child that saves over an existing archive, kills it in
 * mid-save and checks that the old archive is intact and can be replaced afterwards.
 */
#include "maintenance/archive/BlockDeflate.h"
#include "maintenance/archive/HbkArchive.h"
#include "tests/maintenance/archive/ArchiveFixtures.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace archivefixtures;
using hbk::detail::BlockSize;
using hbk::detail::WholeUpTo;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Keeps the low byte of each generator output, so a fixed seed gives the same bytes on every run
// and a failure can be repeated.
QByteArray randomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray out(size, '\0');
    for (char &c : out)
        c = char(rng());
    return out;
}

class ArchiveBlocks : public ::testing::Test {
protected:
    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }
    QStringList listed(const QString &dir) const
    {
        QStringList files;
        hbk::ListFolderFiles(dir, files);
        return files;
    }
    void write(const QStringList &files, const QString &archive, int threads) const
    {
        hbk::WriteOptions options;
        options.threads = threads;
        hbk::WriteArchive(archive, files, options);
    }

    QTemporaryDir tmp;
};

// Entries cut into many blocks, at the edges of the cut and between entries that stay whole.
TEST_F(ArchiveBlocks, LargeEntriesSavedInParallelReadBackThroughBothReaders)
{
    const QString data = path("Data");
    writeFile(data + "/Cap2B.dbf", tableLike(30000, 300, 7));                 // about 9 blocks
    // left() returns a shorter array unchanged, so the generated table must be longer than the
    // cut: 15000 * 300 + 33 = 4500033 bytes here. If WholeUpTo or BlockSize grows past what the
    // tables hold, these two lines stop testing the edge.
    writeFile(data + "/Cap4A.dbf", tableLike(15000, 300, 8).left(WholeUpTo + 1)); // one byte over whole
    writeFile(data + "/Cap7.dbf", tableLike(22000, 300, 10).left(6 * BlockSize)); // an exact multiple
    writeFile(data + "/Opis.xls", randomBytes(5 * BlockSize + 17, 11));            // incompressible
    writeFile(data + "/Cap1.dbf", tableLike(300, 200, 12));                       // whole
    writeFile(data + "/Halmex.set", "[CONST]\r\nCOMUNA=Tara\r\n");
    const QStringList files = listed(data);
    ASSERT_EQ(files.size(), 6);
    // The single-threaded archive is the yardstick for size: cutting into blocks may cost at most
    // 2 percent, so against 1000000 bytes a parallel save may take 1020000.
    write(files, path("one.hbk"), 1);

    for (int threads : {2, 7, 16}) {
        SCOPED_TRACE(threads);
        const QString archive = path(QStringLiteral("par%1.hbk").arg(threads));
        write(files, archive, threads);
        EXPECT_LE(QFileInfo(archive).size(), QFileInfo(path("one.hbk")).size() * 102 / 100);

        const QString theirs = path(QStringLiteral("Theirs%1").arg(threads));
        const QString ours = path(QStringLiteral("Ours%1").arg(threads));
        QDir().mkpath(theirs);
        QDir().mkpath(ours);
        const auto py = testsupport::runPython(PythonReader, {archive, theirs});
        ASSERT_EQ(py.exitCode, 0) << py.err.constData();
        EXPECT_EQ(py.out.trimmed(), "6");
        const hbk::ReadResult r = hbk::ReadArchive(archive, ours);
        EXPECT_EQ(r.code, 0) << r.reason.toStdString();
        EXPECT_EQ(r.entries, 6);
        for (const QString &f : files) {
            const QString name = QFileInfo(f).fileName();
            EXPECT_TRUE(readFile(theirs + "/" + name) == readFile(f)) << name.toStdString();
            EXPECT_TRUE(readFile(ours + "/" + name) == readFile(f)) << name.toStdString();
        }
    }
}

// The save is killed while its blocks compress: the archive of that name stays as it was.
TEST_F(ArchiveBlocks, KillDuringAParallelSaveLeavesTheOldArchiveWhole)
{
    const QString data = path("Data");
    writeFile(data + "/Cap2B.dbf", tableLike(150000, 300, 7)); // about 43 blocks
    writeFile(data + "/Cap1.dbf", tableLike(300, 200, 12));
    const QStringList files = listed(data);
    write(files, path("a.hbk"), 4);
    const QByteArray old = readFile(path("a.hbk"));
    // Changes one source after the first save. Without this the new archive could equal the old
    // one, and the comparison at the end could not tell whether the file had been replaced.
    writeFile(data + "/Cap1.dbf", tableLike(300, 200, 13));

    // The child tells through a pipe each time the save pumps while it waits for compression.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    if (child == 0) {
        class Pipe : public hbk::ArchiveProgress {
        public:
            explicit Pipe(int fd) : fd_(fd) {}
            // The leading :: is needed: inside the test body a bare write would find the fixture's
            // own write() and not the system call.
            void pump() override { (void)::write(fd_, "p", 1); }

        private:
            int fd_;
        } progress(pipeFds[1]);
        close(pipeFds[0]);
        hbk::WriteOptions options;
        options.threads = 4;
        try {
            hbk::WriteArchive(path("a.hbk"), files, options, &progress);
        } catch (...) {
            // _exit skips destructors and exit handlers. A normal exit path in the child could
            // remove the temp folder or run on into the test framework while the parent still
            // needs both.
            _exit(1);
        }
        _exit(0);
    }
    // The parent must drop its copy of the write end, or the read below would never see end of
    // file if the child ended early, and the test would hang.
    close(pipeFds[1]);
    char pumped = 0;
    // Waits for two pumps, which shows that the save is under way, or stops at end of file when
    // the child is already gone.
    for (int n = 0; n < 2 && read(pipeFds[0], &pumped, 1) == 1; ++n) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before it was killed";

    EXPECT_TRUE(readFile(path("a.hbk")) == old);
    write(files, path("a.hbk"), 4); // what the killed save left behind is in nobody's way
    const QString out = path("Out");
    QDir().mkpath(out);
    EXPECT_EQ(hbk::ReadArchive(path("a.hbk"), out).code, 0);
    EXPECT_TRUE(readFile(out + "/Cap1.dbf") == readFile(data + "/Cap1.dbf"));
}

} // namespace
