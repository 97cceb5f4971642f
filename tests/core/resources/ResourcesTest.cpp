/*
 * Covers writing the program's carried resources to disk: extracting one by type and name, laying
 * down the model files at start, and making numbered working copies of templates. The tests build
 * a temporary tree through Folders, run the resources functions on it and compare the resulting
 * bytes with what resource() reads directly, so no model content is repeated here. What happens to
 * a file that is already there (kept, renewed, deleted or refused) is the main rule under test,
 * and holdInOffice plays the other program that has one open.
 */
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An unopenable resource gives an empty array, so an empty result also serves the tests as "this
// model is not carried".
QByteArray resource(const char *type, const char *name)
{
    QFile f(resources::resourcePath(QString::fromLatin1(type), QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Data lies inside the program folder, which is itself one level below the temporary root, so the
// root stays free for extraction targets outside the program.
struct Folders {
    QTemporaryDir root;
    reg::RegisterContext context;
    Folders()
    {
        context.ProgramFolder = root.filePath(QStringLiteral("program"));
        context.DataFolder = context.ProgramFolder + QStringLiteral("/Data");
        // One call makes both folders, because mkpath creates missing parents.
        QDir().mkpath(context.DataFolder);
    }
    QString data(const char *name) const { return QDir(context.DataFolder).filePath(QString::fromLatin1(name)); }
};

// Makes the file look open in an office program.
void holdInOffice(const QString &path)
{
    // For "out.bin" this makes ".~lock.out.bin#" in the same folder; the held file itself is not
    // touched.
    const QFileInfo info(path);
    // A failing ASSERT leaves this helper but not the calling test, which would go on without the
    // lock.
    ASSERT_TRUE(testsupport::writeFile(info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#')), "x"));
}

} // namespace

// Both ways of writing: a kept file (flushed) and a working copy thrown away after the run.
TEST(Resources, ExtractByTypeAndNameWithoutCase)
{
    for (const bool flushed : {true, false}) {
        SCOPED_TRACE(flushed ? "flushed" : "working copy");
        Folders f;
        const QString target = f.root.filePath(QStringLiteral("icon.ico"));
        // Without this check an empty target would match an empty resource further down.
        ASSERT_FALSE(resource("ICO", "POZA").isEmpty());
        EXPECT_TRUE(resources::ExtractResource(QStringLiteral("ico"), QStringLiteral("Poza"), target, flushed));
        EXPECT_EQ(testsupport::readFile(target), resource("ICO", "POZA"));
        // Replaced when it exists, also by a shorter resource.
        ASSERT_TRUE(testsupport::writeFile(target, "old" + QByteArray(100000, 'x')));
        // The old content is over 100000 bytes long, so a writer that did not truncate would leave
        // a tail of x and break the comparison.
        EXPECT_TRUE(resources::ExtractResource(QStringLiteral("ICO"), QStringLiteral("POZA"), target, flushed));
        EXPECT_EQ(testsupport::readFile(target), resource("ICO", "POZA"));
    }
}

// Failure is reported by a false result in both ways of writing, and the target stays as it was:
// absent if it was absent, with its old bytes if it existed.
TEST(Resources, ExtractFailsWithoutRaising)
{
    for (const bool flushed : {true, false}) {
        SCOPED_TRACE(flushed ? "flushed" : "working copy");
        Folders f;
        const QString target = f.root.filePath(QStringLiteral("out.bin"));
        EXPECT_FALSE(resources::ExtractResource(QStringLiteral("NOSUCH"), QStringLiteral("MODEL"), target, flushed));
        // The resource has to be found before the target is created, or an empty out.bin would be
        // left here.
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(resources::ExtractResource(QStringLiteral("ICO"), QStringLiteral("POZA"),
                                                f.root.filePath(QStringLiteral("absent/x.ico")), flushed));

        ASSERT_TRUE(testsupport::writeFile(target, "held"));
        holdInOffice(target);
        EXPECT_FALSE(resources::ExtractResource(QStringLiteral("ICO"), QStringLiteral("POZA"), target, flushed));
        EXPECT_EQ(testsupport::readFile(target), QByteArray("held"));

        // With write permission taken away, the file must be refused rather than replaced by a new
        // one of the same name.
        const QString readOnly = f.root.filePath(QStringLiteral("ro.ico"));
        ASSERT_TRUE(testsupport::writeFile(readOnly, "ro"));
        QFile::setPermissions(readOnly, QFile::ReadOwner);
        EXPECT_FALSE(resources::ExtractResource(QStringLiteral("ICO"), QStringLiteral("POZA"), readOnly, flushed));
        EXPECT_EQ(testsupport::readFile(readOnly), QByteArray("ro"));
    }
}

// Start treats files by three rules: the listed old models are deleted, user models such as
// Adv.rtf and Opis.xls are written when missing, and Alonja.xls is written again at each start
// unless it is held.
TEST(Resources, StartupWritesModelsByTheirRules)
{
    Folders f;
    for (const char *obsolete : {"RapC1.xls", "RapC2b.xls", "EviPop.xls", "ListaPers.xls"})
        ASSERT_TRUE(testsupport::writeFile(f.data(obsolete), "obsolete"));
    resources::ExtractResources(f.context.ProgramFolder, f.context.DataFolder);

    // The icon goes to the program folder itself, the models to Data.
    EXPECT_EQ(testsupport::readFile(QDir(f.context.ProgramFolder).filePath(QStringLiteral("ico1.ico"))), resource("ICO", "POZA"));
    EXPECT_EQ(testsupport::readFile(f.data("Alonja.xls")), resource("ALONJA", "MODEL"));
    EXPECT_EQ(testsupport::readFile(f.data("Adv.rtf")), resource("ADV", "MODEL"));
    EXPECT_EQ(testsupport::readFile(f.data("Opis.xls")), resource("OPIS", "MODEL"));
    for (const char *obsolete : {"RapC1.xls", "RapC2b.xls", "EviPop.xls", "ListaPers.xls"})
        EXPECT_FALSE(QFile::exists(f.data(obsolete))) << obsolete;

    // The user's models survive a restart; the annex model is renewed.
    ASSERT_TRUE(testsupport::writeFile(f.data("Adv.rtf"), "edited adv"));
    ASSERT_TRUE(testsupport::writeFile(f.data("Opis.xls"), "edited opis"));
    ASSERT_TRUE(testsupport::writeFile(f.data("Alonja.xls"), "edited alonja"));
    resources::ExtractResources(f.context.ProgramFolder, f.context.DataFolder);
    EXPECT_EQ(testsupport::readFile(f.data("Adv.rtf")), QByteArray("edited adv"));
    EXPECT_EQ(testsupport::readFile(f.data("Opis.xls")), QByteArray("edited opis"));
    EXPECT_EQ(testsupport::readFile(f.data("Alonja.xls")), resource("ALONJA", "MODEL"));

    // A deleted model comes back; an annex model held by another program stays as it is.
    QFile::remove(f.data("Adv.rtf"));
    ASSERT_TRUE(testsupport::writeFile(f.data("Alonja.xls"), "open elsewhere"));
    holdInOffice(f.data("Alonja.xls"));
    resources::ExtractResources(f.context.ProgramFolder, f.context.DataFolder);
    EXPECT_EQ(testsupport::readFile(f.data("Adv.rtf")), resource("ADV", "MODEL"));
    EXPECT_EQ(testsupport::readFile(f.data("Alonja.xls")), QByteArray("open elsewhere"));
}

TEST(Resources, RenewedModelWithoutItsResourceIsKept)
{
    // The lease and concession annex models may not be carried yet; an existing file is then
    // the only copy and must survive the start. Once carried, it is renewed.
    Folders f;
    for (const auto &[file, type] : {std::pair{"Alonja15a.xls", "ALONJA15A"}, std::pair{"Alonja15b.xls", "ALONJA15B"}})
        ASSERT_TRUE(testsupport::writeFile(f.data(file), "user copy"));
    resources::ExtractResources(f.context.ProgramFolder, f.context.DataFolder);
    for (const auto &[file, type] : {std::pair{"Alonja15a.xls", "ALONJA15A"}, std::pair{"Alonja15b.xls", "ALONJA15B"}}) {
        // The expected content follows from what the program carries, so the test holds both with
        // and without these two models.
        const QByteArray carried = resource(type, "MODEL");
        EXPECT_EQ(testsupport::readFile(f.data(file)), carried.isEmpty() ? QByteArray("user copy") : carried) << file;
    }
}

// On a case-sensitive file system Adv.rtf would be a second file beside ADV.RTF, so start has to
// look for an existing model without regard to case.
TEST(Resources, ModelNamedInAnotherCaseIsKept)
{
    Folders f;
    ASSERT_TRUE(testsupport::writeFile(f.data("ADV.RTF"), "from windows"));
    resources::ExtractResources(f.context.ProgramFolder, f.context.DataFolder);
    EXPECT_FALSE(QFile::exists(f.data("Adv.rtf")));
    EXPECT_EQ(testsupport::readFile(f.data("ADV.RTF")), QByteArray("from windows"));
}

TEST(Resources, TemplateCopyIsANumberedTempFileOrEmpty)
{
    Folders f;
    const auto temp = [&](const char *prefix) { return f.context.TempFileName(QLatin1String(prefix), QStringLiteral(".rtf")); };
    const QString copy = resources::TemplateCopy(QStringLiteral("ANEXA1"), temp("Anexa1"));
    // The name is the prefix "Anexa1" followed by the number 0, not an annex number ten.
    EXPECT_EQ(copy, f.root.filePath(QStringLiteral("program/Temp/TmpRA/Anexa10.rtf")));
    ASSERT_FALSE(resource("ANEXA1", "MODEL").isEmpty());
    EXPECT_EQ(testsupport::readFile(copy), resource("ANEXA1", "MODEL"));
    EXPECT_TRUE(resources::TemplateCopy(QStringLiteral("NOSUCH"), temp("X")).isEmpty());
    // Without a program folder TempFileName gives an empty name, and TemplateCopy has to pass that
    // on as an empty result.
    f.context.ProgramFolder.clear(); // no temp folder to write in
    EXPECT_TRUE(resources::TemplateCopy(QStringLiteral("ANEXA1"), temp("Anexa1")).isEmpty());
}
