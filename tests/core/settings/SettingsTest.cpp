/*
 * Checks how a RegisterContext reads and writes its three settings files: the machine's, the
 * shared one in the data folder and the local one in the program folder. Values go in through the
 * context and are compared with the raw bytes on disk, or bytes are written first and read back
 * through the context. The folder fields decide which file is reached, so several tests change
 * them midway on the same context. Reads of something missing give an empty text or zero, while
 * refused writes throw platform::Error, which the last test carries on to the message box.
 */
#include "core/register/RegisterContext.h"
#include "core/ui/StandardError.h"
#include "core/ui/ScriptedAnswers.h"
#include "platform/base/Error.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Lays out a machine folder, a program folder and a data folder inside it, all under one temporary
// root, so that no test touches the settings of the real machine.
struct Folders {
    QTemporaryDir root;
    reg::RegisterContext context;
    Folders()
    {
        context.WindowsFolder = root.filePath(QStringLiteral("windows"));
        context.ProgramFolder = root.filePath(QStringLiteral("program"));
        context.DataFolder = root.filePath(QStringLiteral("program/Data"));
        context.LocalDataFolder = context.DataFolder;
        // Makes program and program/Data in one go. The windows folder is left out, so the first
        // machine setting is written where no folder exists yet.
        QDir().mkpath(context.DataFolder);
    }
    // Reads the bytes past the context, so that encoding, line ends and section headers are
    // checked as they are on disk.
    QByteArray file(const QString &relative) const { return testsupport::readFile(root.filePath(relative)); }
};

} // namespace

TEST(Settings, EachHelperReachesItsOwnFileAndSection)
{
    Folders f;
    // A missing file reads as an empty text, not as an error.
    EXPECT_EQ(f.context.ReadMachineSetting(QStringLiteral("CALE")), QString()); // no Kvx.dII yet
    f.context.WriteMachineSetting(QStringLiteral("CALE"), f.context.ProgramFolder);
    f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA"), QString::fromUtf16(u"Bârlad"));
    f.context.WriteLocalSetting(QStringLiteral("CONST"), QStringLiteral("EM"), QStringLiteral("086x"));

    EXPECT_EQ(f.file(QStringLiteral("windows/Kvx.dII")), "[86]\r\nCALE=" + f.context.ProgramFolder.toUtf8() + "\r\n");
    // The â is stored as the single byte E2, not as the two bytes of UTF-8. The escape in the
    // literal ends before the r, which is no hex digit.
    EXPECT_EQ(f.file(QStringLiteral("program/Data/Halmex.set")), QByteArray("[CONST]\r\nCOMUNA=B\xE2rlad\r\n"));
    // The local file lies in the program folder itself, not in LocalDataFolder, which the fixture
    // sets to program/Data.
    EXPECT_EQ(f.file(QStringLiteral("program/Local.set")), QByteArray("[CONST]\r\nEM=086x\r\n"));
    // Section and key are found whatever their case; the file keeps the case they were written in.
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("const"), QStringLiteral("comuna")), QString::fromUtf16(u"Bârlad"));
    EXPECT_EQ(f.context.ReadLocalSetting(QStringLiteral("CONST"), QStringLiteral("EM")), QStringLiteral("086x"));
    EXPECT_EQ(f.context.ReadMachineSetting(QStringLiteral("cale")), f.context.ProgramFolder);
}

TEST(Settings, Numbers)
{
    Folders f;
    ASSERT_TRUE(testsupport::writeFile(f.context.SettingsFile(),
                                       "[CONST]\r\nINDEXARE=DA\r\nANUL=12\r\nX=1.234567\r\n"));
    // Text that is no number reads as zero, just like the absent key below, so a caller can't tell
    // the two apart from the result.
    EXPECT_EQ(f.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("INDEXARE")), Currency());
    EXPECT_EQ(f.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("ANUL")), Currency::fromInt(12));
    // A Currency counts ten-thousandths: 1.234567 is 12345.67 units and is rounded to 12346.
    EXPECT_EQ(f.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("X")).units(), 12346);
    EXPECT_EQ(f.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("ABSENT")), Currency());

    f.context.WriteSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTINDEX"), Currency::fromInt(46000));
    // 10183 units are written as 1.0183, while the whole number above is written without decimals.
    f.context.WriteSettingNumber(QStringLiteral("86"), QStringLiteral("VER"), Currency::fromUnits(10183));
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("LASTINDEX")), QStringLiteral("46000"));
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("86"), QStringLiteral("VER")), QStringLiteral("1.0183"));
}

TEST(Settings, PathsFollowTheFolderFields)
{
    Folders f;
    f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("local"));
    // Archive mode: the working copy's files.
    f.context.ProgramFolder = f.root.filePath(QStringLiteral("program/TMPReg/DIR1"));
    f.context.DataFolder = f.context.ProgramFolder + QStringLiteral("/Data");
    QDir().mkpath(f.context.DataFolder);
    // The new folder has no settings file yet, so the value is empty. Getting "local" here would
    // mean that the path or the values of the first folder were kept.
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QString());
    f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("copie"));
    f.context.WriteLocalSetting(QStringLiteral("CONST"), QStringLiteral("EM"), QStringLiteral("a"));
    EXPECT_TRUE(QFile::exists(f.root.filePath(QStringLiteral("program/TMPReg/DIR1/Data/Halmex.set"))));
    EXPECT_TRUE(QFile::exists(f.root.filePath(QStringLiteral("program/TMPReg/DIR1/Local.set"))));
    // Writing COMUNA in the working copy must leave the file of the first folder as it was.
    EXPECT_EQ(f.file(QStringLiteral("program/Data/Halmex.set")), QByteArray("[CONST]\r\nCOMUNA=local\r\n"));
}

TEST(Settings, FileNamedInAnotherCaseIsTheSameFile)
{
    Folders f;
    const QString upper = QDir(f.context.DataFolder).filePath(QStringLiteral("HALMEX.SET"));
    ASSERT_TRUE(testsupport::writeFile(upper, "[CONST]\r\nCOMUNA=Husi\r\n"));
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QStringLiteral("Husi"));
    f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("JUDET"), QStringLiteral("38"));
    // One name in the listing shows that the write went into the existing file. On a file system
    // that tells case apart, a second file could otherwise appear beside it.
    EXPECT_EQ(QDir(f.context.DataFolder).entryList(QDir::Files), QStringList{QStringLiteral("HALMEX.SET")});
}

TEST(Settings, GarbageLinesAreKeptAndIgnored)
{
    Folders f;
    // The header without its closing bracket opens no section, so COMUNA==x below it is not the
    // value found; the one under the proper [CONST] is.
    const QByteArray garbage = "\xFF\xFE junk\r\n[CONST\r\nCOMUNA==x\r\n[CONST]\r\nCOMUNA=Husi\r\n\x00\x01\r\n";
    ASSERT_TRUE(testsupport::writeFile(f.context.SettingsFile(), garbage));
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QStringLiteral("Husi"));
    f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("Vaslui"));
    QByteArray expected = garbage;
    // The text replaced doesn't match the line with two equals signs, so exactly one line differs
    // between the two contents.
    expected.replace("COMUNA=Husi", "COMUNA=Vaslui");
    EXPECT_EQ(f.file(QStringLiteral("program/Data/Halmex.set")), expected);
}

TEST(Settings, RefusedWritesReachTheCaller)
{
    Folders f;
    f.context.DataFolder = f.root.filePath(QStringLiteral("unreachable"));
    // In a folder that doesn't exist a read still gives an empty text, but a write throws and must
    // not create the folder.
    EXPECT_EQ(f.context.ReadSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QString());
    EXPECT_THROW(f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("x")),
                 platform::Error);
    EXPECT_FALSE(QFile::exists(f.context.DataFolder));

    // An empty folder field must be refused too, so that no settings file lands in whatever
    // directory is current.
    f.context.DataFolder.clear();
    EXPECT_THROW(f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("x")),
                 platform::Error);

    // This folder exists, so the refusal below comes from the file's permissions and not from a
    // missing path.
    f.context.ProgramFolder = f.root.path();
    ASSERT_TRUE(testsupport::writeFile(f.context.LocalSettingsFile(), "[CONST]\r\nEM=a\r\n"));
    QFile::setPermissions(f.context.LocalSettingsFile(), QFile::ReadOwner);
    try {
        f.context.WriteLocalSetting(QStringLiteral("CONST"), QStringLiteral("EM"), QStringLiteral("b"));
        FAIL() << "a read-only file must refuse the write";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("protejat la scriere"))) << e.what();
    }
    // After the refusal the file must still hold the old value.
    EXPECT_EQ(f.context.ReadLocalSetting(QStringLiteral("CONST"), QStringLiteral("EM")), QStringLiteral("a"));
}

TEST(Settings, UncaughtRefusalShowsInTheStandardErrorBox)
{
    Folders f;
    f.context.DataFolder = f.root.filePath(QStringLiteral("unreachable"));
    TErori box;
    // One OK is queued as the answer, so the box returns without a user and its content is
    // recorded.
    TScriptedAnswers answers(box, {TErori::ResultOK});
    try {
        f.context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA"), QStringLiteral("x"));
        FAIL() << "the write must be refused";
    } catch (const platform::Error &e) {
        ShowStandardError(e);
    }
    // Has to stop the test when no box was shown, since the lines below index the first entry.
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Kind, TErori::Error);
    EXPECT_EQ(answers.shown()[0].Buttons, TErori::OK);
    EXPECT_TRUE(answers.shown()[0].Text.contains(f.context.DataFolder));
    EXPECT_TRUE(answers.shown()[0].Text.contains(QStringLiteral("nu poate fi scris")));
}
