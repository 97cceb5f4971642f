/*
 * Follows a register page from the RTF model to the written file. RepeatModelRow first copies the
 * marked member row so there is a row for each member, then PourValues replaces each # with the
 * next value; the order matters, since the copies bring slots of their own. The first tests run
 * these two steps on short texts and on the shipped model. The fixture tests then write whole
 * pages and, where the outside programs are installed, convert them to see what a reader sees.
 */
#include "core/fillers/rtf/RTFReplace.h"
#include "documents/model/RaModel.h"
#include "documents/page/PagePour.h"
#include "documents/page/RegisterPage.h"
#include "documents/page/RepeatModelRow.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using namespace documents::page;

// Puts a line break after each line, the last one included.
QByteArray joined(const QList<QByteArray> &lines)
{
    return lines.join("\r\n") + "\r\n";
}

// What the repeat makes of a text, as one text.
QByteArray repeated(const QByteArray &text, int rowNumber, int copies, bool *done = nullptr)
{
    TextPieces pieces;
    // The pieces hold the whole text even when the repeat fails, so a failed case can be compared
    // with its input.
    const bool ok = RepeatModelRowPieces(text, "[tabel1]", "#", rowNumber, copies, pieces);
    if (done)
        *done = ok;
    return JoinPieces(pieces);
}

// A member table as the model lays it out: one row per line, the marked row 4 between 3 and 5.
const QByteArray MemberTable = joined({"{\\rtf1", "\\trowd\\irow3\\cellx1 #\\cell\\row",
                                       "\\trowd\\irow4\\cellx1 [tabel1]\\cell\\row", "\\trowd\\irow5\\cellx1 #\\cell\\row",
                                       "\\pard after\\par", "}"});

TEST(RepeatModelRow, RepeatsTheMarkedRowFromItsMarkToTheNextRowsMark)
{
    bool done = false;
    // Two copies and the original make three rows 4. A copy runs from one row mark to the next, so
    // it takes along the \trowd that opens the following row. Line breaks move to the cuts, which
    // is harmless because RTF readers skip them.
    EXPECT_EQ(repeated(MemberTable, 4, 2, &done),
              joined({"{\\rtf1", "\\trowd\\irow3\\cellx1 #\\cell\\row\\trowd", "\\irow4\\cellx1 #\\cell\\row", "\\trowd",
                      "\\irow4\\cellx1 #\\cell\\row", "\\trowd", "\\irow4\\cellx1 #\\cell\\row", "\\trowd",
                      "\\irow5\\cellx1 #\\cell\\row\\pard after\\par", "}"}));
    EXPECT_TRUE(done);
    QTemporaryDir dir;
    const QString file = dir.filePath("model.rtf");
    testsupport::writeFile(file, MemberTable);
    ASSERT_TRUE(RepeatModelRow(file, "[tabel1]", "#", 4, 2));
    EXPECT_EQ(testsupport::readFile(file), repeated(MemberTable, 4, 2)) << "the file rewritten in place";
    // Both marks on the marker's own line, the text around them kept in place.
    EXPECT_EQ(repeated(joined({"{", "a\\irow4 [tabel1] \\irow5 b", "}"}), 4, 1),
              joined({"{a", "\\irow4 # ", "\\irow4 # ", "\\irow5 b}"}));
}

TEST(RepeatModelRow, LeavesTheTextAloneWhenAMarkIsMissing)
{
    // A row mark counts only when its whole number matches, so \irow50 is not row 5 and \irow40 is
    // not row 4. Marks on the first or last line are not found either. In each failing case the
    // text must come back unchanged, marker included; with 0 copies the repeat still succeeds and
    // turns the marker into a slot.
    const struct {
        const char *name;
        QByteArray text;
        int copies;
        bool done;
    } cases[] = {
        {"no marker", joined({"{", "\\irow4 #", "\\irow5", "}"}), 1, false},
        {"no row mark 5", joined({"{", "\\irow4 [tabel1]", "\\irow50", "}"}), 1, false},
        {"no row mark 4 (only 40)", joined({"{", "\\irow40 [tabel1]", "\\irow5", "}"}), 1, false},
        {"row mark 4 only on the first line", joined({"\\irow4 {", "[tabel1]", "\\irow5", "}"}), 1, false},
        {"row mark 5 only on the last line", joined({"{", "\\irow4 [tabel1]", "\\irow5 }"}), 1, false},
        {"no copies: only the marker changes", MemberTable, 0, true},
    };
    for (const auto &c : cases) {
        bool done = false;
        const QByteArray text = repeated(c.text, 4, c.copies, &done);
        EXPECT_EQ(done, c.done) << c.name;
        if (!c.done)
            EXPECT_EQ(text, c.text) << c.name;
        else
            EXPECT_EQ(text, QByteArray(c.text).replace("[tabel1]", "#")) << c.name;
    }
    // A file that cannot be read gives false, not an exception.
    EXPECT_FALSE(RepeatModelRow(QStringLiteral("/nonexistent/model.rtf"), "[tabel1]", "#", 4, 1));
}

// Sixty members on the shipped model: 57 copies, every line still balanced, 60 member rows.
TEST(RepeatModelRow, TheShippedModelTakesSixtyMembers)
{
    const QByteArray model = documents::ramodel::modelBytes();
    bool done = false;
    const QByteArray text = repeated(model, 4, 57, &done);
    ASSERT_TRUE(done);
    int rows4 = 0, depth = 0;
    for (const QByteArray &line : text.split('\n')) {
        // The closing backslash keeps \irow40 and its like out of the count.
        rows4 += int(line.count("\\irow4\\"));
        // Summed over the lines, so a brace lost or doubled by the copying leaves a depth other
        // than 0.
        depth += TRTFReplace::BraceBalance(line);
    }
    // The original row 4 and its 57 copies.
    EXPECT_EQ(rows4, 58);
    EXPECT_EQ(depth, 0);
    // Each copy adds six slots, one for each value of a member, so 57 copies add 342.
    EXPECT_EQ(text.count('#'), 8551 + 57 * 6);
}

TEST(PourValues, AValueHoldingAHashDoesNotShiftTheNext)
{
    const QByteArray text = "# header #\r\na # b # c\r\n#\r\n# # left";
    qsizetype lines = 0;
    // The cut at 16 falls inside the second line, just after its first #, so a line may be spread
    // over two pieces. The hashes of the first line are left alone. The # inside x#y is not taken
    // for a slot: 2 goes to the next slot of the model. The values run out at 4, so the last #
    // stays.
    EXPECT_EQ(PourValues({text.first(16), text.sliced(16)}, {"x#y", "2", "3", "4"}, [&](qsizetype) { ++lines; }),
              "# header #\r\na x#y b 2 c\r\n3\r\n4 # left");
    EXPECT_EQ(lines, 2) << "the lines that end while values remain";
}

// Sets up a register with one household, IDID 5, whose street and Cap16 note hold slashes,
// backslashes and braces, the characters that could be misread as RTF.
class RegisterPage : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    PageSettings settings;

    RegisterPage()
    {
        settings.dataFolder = reg.dataFolder();
        settings.county = QStringLiteral("CLUJ");
        settings.commune = QStringLiteral("FLORESTI");
        settings.yearInWork = 2023;
        settings.now = QDateTime(QDate(2023, 9, 1), QTime(10, 30));
        exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM, SIRUTA) VALUES (1, 'SAT', 1, 2, '1234')", "Volume");
        exec("INSERT INTO %1 (IDID, IDVOL, POZ, ANULIN, NUME1, STRADA1) VALUES (5, 1, 12, 2020, 'POPESCU ION', "
             "'nr. 12/b bl. 3')",
             "Identificare");
        // The date and the note are bound as parameters, so the backslash and braces reach the
        // table exactly as written here.
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, DATAM, NRMENT, RAND, OBS) VALUES (5, ?, 1, 1, ?)")
                           .arg(reg.table("Cap16")),
                       {QDate(2022, 1, 2), QStringLiteral("C:\\v {x}")});
    }

    void exec(const char *statement, const char *table)
    {
        // The statement names its table as %1, which is replaced by the name the test register
        // uses.
        reg.db.execute(QString::fromLatin1(statement).arg(reg.table(QLatin1String(table))));
    }

    // The office suite's conversion of the page; empty when it is not installed.
    QString convert(const QString &page, const QString &format, const QString &extension)
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            return {};
        const QString out = reg.root.filePath(QStringLiteral("out"));
        // The office suite gets a profile inside the test's folder, so it neither touches the
        // user's settings nor meets an instance that is already running.
        const auto run = testsupport::runProgram(
            soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(reg.root.filePath("profile")).toString(),
                      "--headless", "--norestore", "--convert-to", format, "--outdir", out, page},
            120000);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The converter names its output after the input file, with the new extension.
        return QDir(out).filePath(QFileInfo(page).completeBaseName() + extension);
    }
};

TEST_F(RegisterPage, WritesThePageAndItsTextPrintsAsTyped)
{
    QStringList captions;
    PageProgress progress;
    // Opening and later captions go into one list, so their order can be checked from first to
    // last.
    progress.start = [&](const QString &caption, int) { captions << caption; };
    progress.caption = [&](const QString &caption) { captions << caption; };
    bool finished = false;
    progress.finish = [&] { finished = true; };
    const WrittenPage page = WriteRegisterPage(reg.context, settings, 5, 1, progress);
    ASSERT_FALSE(page.file.isEmpty());
    EXPECT_EQ(QFileInfo(page.file).fileName(), "POZ0.rtf");
    EXPECT_TRUE(finished);
    EXPECT_EQ(captions.first(), "Pregatesc datele...");
    EXPECT_EQ(captions.mid(1, 3), (QStringList{"Cap.1...", "Cap.2a)...", "Cap.2b)..."}));
    EXPECT_EQ(captions.last(), "Completez documentul...");
    EXPECT_EQ(QDir(reg.context.TempFolder + "/TmpRA").entryList({"RAModel*"}, QDir::Files).size(), 0)
        << "no model copy is left in the temp folder";

    // The conversion reads the RTF as a word processor would, so an escape that went wrong would
    // show as missing or altered text. Everything checked above this point holds without the
    // office suite.
    const QString text = convert(page.file, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral(".txt"));
    if (text.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    const QString written = QString::fromUtf8(testsupport::readFile(text));
    EXPECT_TRUE(written.contains("Strada: nr. 12/b bl. 3")) << written.left(2000).toStdString();
    EXPECT_TRUE(written.contains("02.01.2022: C:\\v {x}"));
    EXPECT_TRUE(written.contains("Pozitia nr.: 012"));
    EXPECT_TRUE(written.contains("POPESCU ION"));
    // None of the texts entered has a #, so one found here would be a slot left unfilled.
    EXPECT_FALSE(written.contains('#')) << "every slot is filled";
}

// Every page is A4 landscape and every page of a year-grid chapter shows its year labels.
TEST_F(RegisterPage, EveryPageIsA4LandscapeWithTheYearLabels)
{
    const WrittenPage page = WriteRegisterPage(reg.context, settings, 5, 1);
    ASSERT_FALSE(page.file.isEmpty());
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (apt-get install poppler-utils)";
    const QString pdf = convert(page.file, QStringLiteral("pdf"), QStringLiteral(".pdf"));
    if (pdf.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    // Given a page range, pdfinfo prints a size line for each page; 999 is simply more than the
    // page has.
    const auto info = testsupport::runProgram(pdfinfo, {"-f", "1", "-l", "999", pdf}, 30000);
    const QRegularExpression size(QStringLiteral(R"(Page +\d+ size: +([\d.]+) x ([\d.]+) pts)"));
    int pages = 0;
    for (auto it = size.globalMatch(QString::fromUtf8(info.out)); it.hasNext(); ++pages) {
        const auto m = it.next();
        // A4 landscape is 297 by 210 mm, or 841.9 by 595.3 points; one point either way allows for
        // rounding.
        EXPECT_NEAR(m.captured(1).toDouble(), 841.9, 1) << "page " << pages + 1;
        EXPECT_NEAR(m.captured(2).toDouble(), 595.3, 1) << "page " << pages + 1;
    }
    // Guards against a pattern that matches nothing, which would let the size checks pass without
    // a single page.
    ASSERT_GT(pages, 10);
    // The year labels are required from the page that shows Cap. 2 a) up to the one before Cap.
    // 11, whose own page is not checked.
    bool inGrids = false;
    for (int p = 1; p <= pages; ++p) {
        const auto run = testsupport::runProgram(
            pdftotext, {"-layout", "-f", QString::number(p), "-l", QString::number(p), pdf, "-"}, 30000);
        const QString text = QString::fromUtf8(run.out);
        if (text.contains("Cap. 2 a)"))
            inGrids = true;
        if (text.contains("Cap. 11 "))
            break;
        if (!inGrids)
            continue;
        for (int year = 2020; year <= 2024; ++year)
            EXPECT_TRUE(text.contains(QStringLiteral("Anul %1").arg(year))) << "page " << p << " year " << year;
    }
    // Without this, a chapter title that is never found would skip every label check and still
    // pass.
    EXPECT_TRUE(inGrids);
}

TEST_F(RegisterPage, NoFreeTempNameWritesNoPage)
{
    QDir().mkpath(reg.context.TempFolder);
    QFile blocker(reg.context.TempFolder + "/TmpRA");
    // The file takes the folder's name, so no temp file can be created there and the result has an
    // empty file name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the temp folder should be
    blocker.close();
    EXPECT_TRUE(WriteRegisterPage(reg.context, settings, 5, 1).file.isEmpty());
}

} // namespace
