/*
 * Checks reading and writing of settings files on disk, with a fresh temporary folder for each
 * test or table case. The tests put raw bytes in place, act through the ini functions and compare
 * what the file holds afterwards, because lines that are not entries have to survive a write too.
 * They cover whole writes, updates through a callback that may throw, and in-place updates that
 * keep the same file. The test with two writers runs a helper program twice at once, so that
 * program must be built before it.
 */
#include "platform/base/Error.h"
#include "platform/ini/IniFile.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString writerChild()
{
    // An unset and an empty HALMEX_TEST_BIN count the same: the helper is then looked for beside
    // the running test binary.
    const QString dir = qEnvironmentVariableIsEmpty("HALMEX_TEST_BIN") ? QCoreApplication::applicationDirPath()
                                                                      : qEnvironmentVariable("HALMEX_TEST_BIN");
    return QDir(dir).filePath(QStringLiteral("platform_ini_writer_child"));
}

} // namespace

TEST(IniFile, MissingFileReadsAsDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kvx.dII"));
    // A null and an empty QString compare equal, so either passes here as the answer when the
    // caller gives no default.
    EXPECT_EQ(ini::read(path, QStringLiteral("86"), QStringLiteral("CALE")), QString());
    EXPECT_EQ(ini::read(path, QStringLiteral("86"), QStringLiteral("CALE"), QStringLiteral("x")), QStringLiteral("x"));
    // Asking for a value must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(IniFile, WriteCreatesFileAndKeepsEverythingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halmex.set"));
    ini::write(path, QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("Vaslui"));
    EXPECT_EQ(testsupport::readFile(path), QByteArray("[CONST]\r\nCOMUNA=Vaslui\r\n"));

    const QByteArray garbage = "\x01\x02 not an entry\r\n; comment\r\n[CONST]\r\nCOMUNA=Vaslui\r\n[INIT]\r\nWIN=1\r\n";
    ASSERT_TRUE(testsupport::writeFile(path, garbage));
    // The names differ from the file's only in case, so the existing line has to change. A second
    // [const] section or COMUNA line would show in the byte comparison below.
    ini::write(path, QStringLiteral("const"), QStringLiteral("comuna"), QStringLiteral("Husi"));
    // There is no [INDEX] yet, so this write has to append the section after the last line.
    ini::write(path, QStringLiteral("INDEX"), QStringLiteral("IDID"), QStringLiteral("5"));
    EXPECT_EQ(testsupport::readFile(path),
              QByteArray("\x01\x02 not an entry\r\n; comment\r\n[CONST]\r\nCOMUNA=Husi\r\n[INIT]\r\nWIN=1\r\n"
                         "[INDEX]\r\nIDID=5\r\n"));
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Halmex.set")});
}

TEST(IniFile, RefusedWritesRaiseAndChangeNothing)
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("absent/Halmex.set"));
    try {
        ini::write(missingFolder, QStringLiteral("CONST"), QStringLiteral("K"), QStringLiteral("v"));
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // sees only what the write raised.
        FAIL() << "a write into a missing folder must fail";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().contains(missingFolder));
        EXPECT_TRUE(e.message().contains(QStringLiteral("nu poate fi scris")));
    }

    const QString readOnly = dir.filePath(QStringLiteral("Halmex.set"));
    ASSERT_TRUE(testsupport::writeFile(readOnly, "[CONST]\r\nK=old\r\n"));
    // The folder itself stays writable, so the file system would still let a new file be renamed
    // over this one. The refusal must therefore come from the permissions of the file.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_THROW(ini::write(readOnly, QStringLiteral("CONST"), QStringLiteral("K"), QStringLiteral("new")), platform::Error);
    EXPECT_EQ(testsupport::readFile(readOnly), QByteArray("[CONST]\r\nK=old\r\n"));
    EXPECT_EQ(ini::read(readOnly, QStringLiteral("CONST"), QStringLiteral("K")), QStringLiteral("old"));
}

TEST(IniFile, UpdateThatThrowsLeavesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halmex.set"));
    ASSERT_TRUE(testsupport::writeFile(path, "[INDEX]\r\nIDID=3\r\n"));
    // The callback changes its document before it throws: the value 4 exists in memory but must
    // not reach the disk, and the exception must come through to the caller.
    EXPECT_THROW(ini::update(path, [](ini::IniDocument &doc) -> bool {
                     doc.setValue(QStringLiteral("INDEX"), QStringLiteral("IDID"), QStringLiteral("4"));
                     throw platform::Error(QStringLiteral("stop"));
                 }),
                 platform::Error);
    EXPECT_EQ(testsupport::readFile(path), QByteArray("[INDEX]\r\nIDID=3\r\n"));

    // A file that was not there is not left behind, empty.
    const QString absent = dir.filePath(QStringLiteral("Local.set"));
    // The return type is written out because a body that only throws would otherwise be deduced as
    // void.
    EXPECT_THROW(ini::update(absent, [](ini::IniDocument &) -> bool { throw platform::Error(QStringLiteral("stop")); }),
                 platform::Error);
    EXPECT_FALSE(QFile::exists(absent));
}

TEST(IniFile, TwoProcessesWritingDifferentKeysLoseNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halmex.set"));
    ASSERT_TRUE(testsupport::writeFile(path, "; shared by two workstations\r\n[CONST]\r\nCOMUNA=Vaslui\r\n"));
    constexpr int kKeys = 150;
    // Real processes are used because a lock that works only between threads of one process would
    // not protect them. Each of the 300 writes changes one key of a shared file, so a writer
    // working from an outdated copy would drop a key the other had just added.
    QProcess a, b;
    // "CONST" and "const" name the same section, so both writers add their keys to one place.
    a.start(writerChild(), {path, QStringLiteral("CONST"), QStringLiteral("A"), QString::number(kKeys)});
    b.start(writerChild(), {path, QStringLiteral("const"), QStringLiteral("B"), QString::number(kKeys)});
    ASSERT_TRUE(a.waitForStarted(10000)) << writerChild().toStdString();
    ASSERT_TRUE(b.waitForStarted(10000));
    ASSERT_TRUE(a.waitForFinished(50000));
    ASSERT_TRUE(b.waitForFinished(50000));
    // The helper exits with 1 and a message on stderr after a platform::Error, and with 2 for a
    // wrong number of arguments.
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    const ini::IniDocument doc = ini::load(path);
    int found = 0;
    for (int i = 0; i < kKeys; ++i) {
        // A missing key gives an empty optional, which is unequal to any string and adds 0. With
        // keys A0 to A149 and B0 to B149 the full count is 300.
        found += doc.value(QStringLiteral("CONST"), QStringLiteral("A%1").arg(i)) == QString::number(i);
        found += doc.value(QStringLiteral("CONST"), QStringLiteral("B%1").arg(i)) == QString::number(i);
    }
    EXPECT_EQ(found, 2 * kKeys);
    EXPECT_EQ(doc.value(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QStringLiteral("Vaslui"));
    EXPECT_TRUE(testsupport::readFile(path).startsWith("; shared by two workstations\r\n"));
}

TEST(IniFile, OversizedFileIsNoSettingsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halmex.set"));
    QByteArray huge = "[CONST]\r\nCOMUNA=Husi\r\n";
    // The valid entry stands first and 17,825,792 semicolons follow it, so the size alone is the
    // reason to reject this file.
    huge.append(QByteArray(17 * 1024 * 1024, ';'));
    ASSERT_TRUE(testsupport::writeFile(path, huge));
    // Reading falls back to the default although the entry is there, while writing raises an
    // error. A write that went on from an empty document would wipe the file.
    EXPECT_EQ(ini::read(path, QStringLiteral("CONST"), QStringLiteral("COMUNA")), QString());
    EXPECT_THROW(ini::write(path, QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("x")), platform::Error);
    EXPECT_EQ(QFileInfo(path).size(), huge.size());
}

TEST(IniFile, UpdateInPlaceOnlyForAChangeOfTheSameLengthInsideOneSector)
{
    // "IDLOG=1299" placed so that its digits "12" end one 512-byte sector and "99" begin the next.
    const QByteArray padding = "; " + QByteArray(512 - 2 - 2 - 9 - 8, '-') + "\r\n";
    struct Case {
        const char *what;
        QByteArray before;
        const char *value;
        bool inPlace;
    };
    // The padding line takes 2 + 491 + 2 = 495 bytes, "[INDEX]" with its line break 9 and
    // "IDLOG=12" 8, which makes 512. Going from 1299 to 1300 changes the bytes at offsets 511 to
    // 513, on both sides of the boundary. The second case makes the same change inside one sector
    // and stays in place. In the last case the value keeps its length, yet the file is expected to
    // be replaced.
    const Case cases[] = {
        {"a digit changed", "[CONST]\r\nK=v\r\n[INDEX]\r\nIDLOG=1234\r\nIDID=7\r\n", "1235", true},
        {"several digits changed", "[INDEX]\r\nIDLOG=1299\r\n[INIT]\r\nWIN=1", "1300", true},
        {"a longer value", "[INDEX]\r\nIDLOG=999\r\n[CONST]\r\nK=v\r\n", "1000", false},
        {"a shorter value", "[INDEX]\r\nIDLOG=1000\r\n", "999", false},
        {"a change across a sector's end", padding + "[INDEX]\r\nIDLOG=1299\r\n", "1300", false},
        {"the entry's line rebuilt", "[INDEX]\r\nIDLOG = 12\r\n", "13", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Halmex.set"));
        ASSERT_TRUE(testsupport::writeFile(path, c.before));
        // The expected bytes come from the same setValue on a document in memory, so this test
        // judges only how the change gets to the disk.
        ini::IniDocument expected = ini::IniDocument::parse(c.before);
        expected.setValue(QStringLiteral("INDEX"), QStringLiteral("IDLOG"), QString::fromLatin1(c.value));
        const quint64 before = testsupport::fileNumber(path);

        ini::updateInPlace(path, [&](ini::IniDocument &doc) {
            return doc.setValue(QStringLiteral("INDEX"), QStringLiteral("IDLOG"), QString::fromLatin1(c.value));
        });
        EXPECT_EQ(testsupport::readFile(path), expected.toBytes());
        // The comparison works both ways: a replaced file fails the in-place cases, and an
        // in-place write fails the others.
        EXPECT_EQ(testsupport::fileNumber(path) == before, c.inPlace);
        // Neither way of writing may leave a helper file in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Halmex.set")});
    }
}

TEST(IniFile, UpdateInPlaceNoticesAnotherFileOnThePathAfterEarlierUpdates)
{
    // Earlier in-place updates leave the file open for the next; whatever happened to the path
    // since, the next update changes the file on the path, or refuses one marked read-only.
    const auto increment = [](const QString &path) {
        ini::updateInPlace(path, [](ini::IniDocument &doc) {
            // A missing file or key counts as 0, so the first increment gives 1; the "deleted"
            // case relies on this.
            const int value = doc.value(QStringLiteral("INDEX"), QStringLiteral("IDLOG")).value_or(QString()).toInt();
            return doc.setValue(QStringLiteral("INDEX"), QStringLiteral("IDLOG"), QString::number(value + 1));
        });
    };
    struct Case {
        const char *what;
        std::function<void(const QString &)> change;
        QByteArray after; // empty: the update is refused
    };
    // Two increments take 100 to 102 before the change, so 103 is right only if the path still
    // leads to the same file. In the other cases a handle kept from before would write to a file
    // that is no longer on the path, or past a read-only mark set after it was opened.
    const Case cases[] = {
        {"nothing", [](const QString &) {}, "[INDEX]\r\nIDLOG=103\r\n"},
        {"a file renamed over it",
         [](const QString &path) {
             ASSERT_TRUE(testsupport::writeFile(path + QStringLiteral(".new"), "[INDEX]\r\nIDLOG=500\r\n"));
             // QFile::rename does not overwrite an existing target, so the old file has to go
             // first.
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
         },
         "[INDEX]\r\nIDLOG=501\r\n"},
        {"moved away, a copy put back",
         [](const QString &path) {
             // Here the old file lives on under another name, so an update through an old handle
             // would succeed without any error and leave the path at 700.
             ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".old")));
             ASSERT_TRUE(testsupport::writeFile(path, "[INDEX]\r\nIDLOG=700\r\n"));
         },
         "[INDEX]\r\nIDLOG=701\r\n"},
        {"deleted", [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); }, "[INDEX]\r\nIDLOG=1\r\n"},
        {"marked read-only",
         [](const QString &path) { ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup)); },
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Halmex.set"));
        ASSERT_TRUE(testsupport::writeFile(path, "[INDEX]\r\nIDLOG=100\r\n"));
        increment(path);
        increment(path);
        c.change(path);
        if (c.after.isEmpty()) {
            EXPECT_THROW(increment(path), platform::Error);
            // The value is still 102: the two earlier updates are kept and the refused one left no
            // trace.
            EXPECT_EQ(testsupport::readFile(path), QByteArray("[INDEX]\r\nIDLOG=102\r\n"));
            continue;
        }
        increment(path);
        EXPECT_EQ(testsupport::readFile(path), c.after);
    }
}
