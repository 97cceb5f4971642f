#include "core/fillers/rtf/RTFReplace.h"
#include "core/fillers/rtf/RtfText.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/shell/InUse.h"
#include "platform/shell/RecordingShell.h"
#include "platform/text/Cp1250.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A model of the given lines (CR LF), filled by a test through the filler.
class RtfFill : public ::testing::Test {
protected:
    QTemporaryDir dir;
    reg::RegisterContext context;
    TRTFReplace rtf{context};

    void model(const QList<QByteArray> &lines)
    {
        rtf.RTFSursa = dir.filePath("model.rtf");
        rtf.RTFDest = dir.filePath("out.rtf");
        ASSERT_TRUE(testsupport::writeFile(rtf.RTFSursa, lines.join("\r\n") + "\r\n"));
    }
    // The output's lines, without the header's.
    QList<QByteArray> output() const
    {
        QList<QByteArray> lines = testsupport::readFile(rtf.RTFDest).split('\n');
        for (QByteArray &line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // One body line filled with the pairs.
    QList<QByteArray> fillLine(const QByteArray &line, const QList<QPair<QString, QString>> &pairs)
    {
        model({"{\\rtf1", "\\pard", line, "}"});
        EXPECT_TRUE(rtf.StartDocument());
        for (const auto &pair : pairs)
            rtf.AddPair(pair.first, pair.second);
        rtf.AppendBody(1);
        QList<QByteArray> lines = output();
        EXPECT_GE(lines.size(), 2);
        return lines.mid(2); // after "{\rtf1" and "\pard"
    }
};

} // namespace

TEST_F(RtfFill, HeaderEndsAtTheFirstPard)
{
    // The part of the line before "\pard" still belongs to the header.
    model({"{\\rtf1\\ansi", "{\\*\\g x;}  \\pard\\f0 A\\par", "B\\par", "}"});
    ASSERT_TRUE(rtf.StartDocument());
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1\\ansi", "{\\*\\g x;}"}));
    rtf.AppendBody(1);
    rtf.Finish();
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1\\ansi", "{\\*\\g x;}", "\\pard\\f0 A\\par", "B\\par", "}"}));

    // A line that begins with "\pard" gives the header nothing.
    model({"{\\rtf1", "\\pard A\\par", "}"});
    ASSERT_TRUE(rtf.StartDocument());
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1"}));
}

TEST_F(RtfFill, StartFailsWithoutAUsableModel)
{
    struct Case { const char *name; QByteArray content; };
    const Case cases[] = {
        {"no \\pard", "{\\rtf1\r\nText\\par\r\n}\r\n"},
        {"empty", ""},
    };
    for (const Case &c : cases) {
        rtf.RTFSursa = dir.filePath("model.rtf");
        rtf.RTFDest = dir.filePath("out.rtf");
        ASSERT_TRUE(testsupport::writeFile(rtf.RTFSursa, c.content));
        EXPECT_FALSE(rtf.StartDocument()) << c.name;
        EXPECT_FALSE(QFile::exists(rtf.RTFDest)) << c.name;
    }
    rtf.RTFSursa.clear();
    EXPECT_FALSE(rtf.StartDocument());
    rtf.RTFSursa = dir.filePath("absent.rtf");
    EXPECT_FALSE(rtf.StartDocument());

    // An output that is its own model would destroy the model.
    model({"{\\rtf1", "\\pard A", "}"});
    rtf.RTFDest = rtf.RTFSursa;
    EXPECT_FALSE(rtf.StartDocument());
    EXPECT_TRUE(testsupport::readFile(rtf.RTFSursa).contains("\\pard A"));
    // An output folder that does not exist.
    rtf.RTFDest = dir.filePath("none/out.rtf");
    EXPECT_FALSE(rtf.StartDocument());
}

TEST_F(RtfFill, ValuesByPlaceholderCase)
{
    struct Case { QByteArray line; QString placeholder; QString value; QByteArray expected; };
    const Case cases[] = {
        // Capitals and longer than four characters: the value in capitals (a-z only).
        {"#LOCALITATEA,", "#localitatea", QString::fromUtf8("ion şi ana"), "ION \\'baI ANA,"},
        // The same placeholder written with a small letter keeps the value.
        {"#Localitatea,", "#LOCALITATEA", "ion", "ion,"},
        // Four characters in capitals keep the value's case.
        {"nr. [NR]", "[nr]", "12a", "nr. 12a"},
        {"a #NUME b", "#NUME", QString(), "a .......... b"},
        // Braces become parentheses; what RTF reads as formatting is written as text.
        {"#OBS", "#Obs", "x {\\b y} \\par z", "x (\\\\b y) \\\\par z"},
        {"#OBSER", "#Obser", "x {\\b y}", "X (\\\\B Y)"},
        {"#Obs", "#Obs", QString::fromUtf8("Şerban Ţică ăîâ\\"), "\\'aaerban \\'deic\\'e3 \\'e3\\'ee\\'e2\\\\"},
        {"#Obs", "#Obs", "rand 1\r\nrand 2\ttab", "rand 1\\line rand 2\\tab tab"},
        // A value holding its placeholder (or another one) is inserted once, as it stands.
        {"#Nume #Nume", "#Nume", "#Nume", "#Nume #Nume"},
        // A placeholder with no value stays as written.
        {"[DATA]", "#Nume", "x", "[DATA]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fillLine(c.line, {{c.placeholder, c.value}}), QList<QByteArray>{c.expected}) << c.line.constData();

    EXPECT_EQ(fillLine("#Nume / #Prenume", {{"#Nume", "#Prenume"}, {"#Prenume", "Ana"}}),
              QList<QByteArray>{"#Prenume / Ana"});
    // Pairs are tried in the order given: a shorter key added first wins.
    EXPECT_EQ(fillLine("#NR2", {{"#NR", "7"}, {"#NR2", "9"}}), QList<QByteArray>{"72"});
    // An empty placeholder matches nothing.
    EXPECT_EQ(fillLine("abc", {{QString(), "x"}}), QList<QByteArray>{"abc"});
}

TEST_F(RtfFill, RunOfOnePlaceholderRepeatsItsLine)
{
    EXPECT_EQ(fillLine("\\tab [M] #Nume\\par", {{"#Nume", "Pop"}, {"[M]", "a"}, {"[M]", "b"}, {"[M]", "c"}}),
              (QList<QByteArray>{"\\tab a Pop\\par", "\\tab b Pop\\par", "\\tab c Pop\\par"}));
    // Two occurrences on one line take successive values.
    EXPECT_EQ(fillLine("[M] [M]", {{"[M]", "a"}, {"[M]", "b"}, {"[M]", "c"}}),
              (QList<QByteArray>{"a b", "c c"}));
    // A run does not carry over to the next line.
    model({"{\\rtf1", "\\pard [M]", "then [M]", "}"});
    ASSERT_TRUE(rtf.StartDocument());
    rtf.AddPair("[M]", "a");
    rtf.AddPair("[M]", "b");
    rtf.AppendBody(1);
    EXPECT_EQ(output().mid(1), (QList<QByteArray>{"\\pard a", "\\pard b", "then a", "then b"}));
}

TEST_F(RtfFill, TwoRunsOnOneLineEnd)
{
    const QList<QByteArray> lines =
        fillLine("[A] [B]", {{"[A]", "a1"}, {"[A]", "a2"}, {"[B]", "b1"}, {"[B]", "b2"}});
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LE(lines.size(), 4);
    EXPECT_EQ(lines.first(), "a1 b1");
}

TEST_F(RtfFill, CopiesPageBreaksAndTheEnd)
{
    model({"{\\rtf1", "\\pard #Nume\\par", "", "{\\b x}\\par }"});
    ASSERT_TRUE(rtf.StartDocument());
    rtf.AddPair("#Nume", "A");
    rtf.AppendBody(2);
    EXPECT_EQ(rtf.PairCount(), 0);
    rtf.AddPair("#Nume", "B");
    rtf.AppendBody(0); // nothing written, the pairs are cleared
    EXPECT_EQ(rtf.PairCount(), 0);
    rtf.AppendPageBreak();
    rtf.AddPair("#Nume", "C");
    rtf.AppendBody(1);
    rtf.Finish();
    // Empty model lines are dropped; the closing line loses its brace.
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1",
                                           "\\pard A\\par", "{\\b x}\\par ",
                                           "\\page",
                                           "\\pard A\\par", "{\\b x}\\par ",
                                           " \\par \\page ",
                                           "\\pard C\\par", "{\\b x}\\par ",
                                           "}"}));
}

TEST_F(RtfFill, BodyOnTheLineOfItsPard)
{
    model({"{\\rtf1 \\pard #Nume}"});
    ASSERT_TRUE(rtf.StartDocument());
    rtf.AddPair("#Nume", "A");
    rtf.AppendBody(1);
    rtf.Finish();
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1", "\\pard A", "}"}));
}

TEST(RtfBraces, EscapedBracesAreText)
{
    EXPECT_EQ(TRTFReplace::BraceBalance("{\\b x}{"), 1);
    EXPECT_EQ(TRTFReplace::BraceBalance("a \\{ b \\} c }"), -1);
    EXPECT_EQ(TRTFReplace::BraceBalance("\\\\{"), 1); // an escaped backslash, then a brace
    EXPECT_EQ(TRTFReplace::BraceBalance(""), 0);
}

TEST_F(RtfFill, EscapedBraceInTheModelKeepsTheBodyWhole)
{
    model({"{\\rtf1", "\\pard a \\} b\\par", "c\\par", "}"});
    ASSERT_TRUE(rtf.StartDocument());
    rtf.AppendBody(1);
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1", "\\pard a \\} b\\par", "c\\par"}));
}

TEST_F(RtfFill, PairsByPosition)
{
    rtf.AddPair("#A", "x{y}");
    rtf.AddRtfPair("[Mentiuni]", " \\tab 01.02.2020: text");
    ASSERT_EQ(rtf.PairCount(), 2);
    EXPECT_EQ(rtf.Placeholder(1), QStringLiteral("[Mentiuni]"));
    EXPECT_EQ(rtf.Value(0), QStringLiteral("x(y)"));
    EXPECT_EQ(rtf.Value(1), QStringLiteral(" \\tab 01.02.2020: text"));
    rtf.SetValue(0, "{z}");
    EXPECT_EQ(rtf.Value(0), QStringLiteral("(z)"));
    // A fragment written back stays a fragment: its control words are kept.
    rtf.SetValue(1, " \\tab 01.02.2020: text \\par ");
    EXPECT_EQ(rtf.Value(1), QStringLiteral(" \\tab 01.02.2020: text \\par "));
    EXPECT_EQ(rtf.Value(5), QString());
    rtf.SetValue(5, "ignored");
    EXPECT_EQ(rtf.PairCount(), 2);

    // An RTF fragment of the program goes in as it stands.
    model({"{\\rtf1", "\\pard [Mentiuni]", "}"});
    ASSERT_TRUE(rtf.StartDocument());
    rtf.AddPair("#Nume", "x");
    rtf.AddRtfPair("[Mentiuni]", " \\tab 01.02.2020: " + rtf::plainText("a\\b (cod 2+8)") + " \\par ");
    // A clean-up by position: the text cut out, the fragment's control words kept.
    rtf.SetValue(1, rtf.Value(1).remove(QStringLiteral(" (cod 2+8)")));
    rtf.AppendBody(1);
    EXPECT_EQ(output().last(), "\\pard  \\tab 01.02.2020: a\\\\b \\par ");

    // Under a placeholder written in capitals the fragment's text is in capitals, its control
    // words and escapes are not.
    model({"{\\rtf1", "\\pard [MENTIUNI]", "}"});
    ASSERT_TRUE(rtf.StartDocument());
    rtf.AddRtfPair("[Mentiuni]", " \\tab teren\\'e3 " + rtf::plainText("a\\b{c}") + "\\par\\b0 x\\fs19");
    rtf.AppendBody(1);
    EXPECT_EQ(output().last(), "\\pard  \\tab TEREN\\'e3 A\\\\B\\{C\\}\\par\\b0 X\\fs19");
}

TEST_F(RtfFill, WorkingCopyOfTheModel)
{
    model({"{\\rtf1", "\\pard old", "}"});
    const QString copy = dir.filePath("work/copy.rtf");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("work")));
    rtf.WorkingCopyName = [&] { return copy; };
    ASSERT_TRUE(rtf.StartDocument(true));
    EXPECT_TRUE(QFile::exists(copy));
    // The model may change while the document is made.
    ASSERT_TRUE(testsupport::writeFile(rtf.RTFSursa, "{\\rtf1\r\n\\pard new\r\n}\r\n"));
    rtf.AppendBody(1);
    rtf.Finish();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1", "\\pard old", "}"}));
}

TEST_F(RtfFill, WorkingCopyIsATempFileOfTheProgram)
{
    context.ProgramFolder = dir.filePath("program");
    model({"{\\rtf1", "\\pard A", "}"});
    ASSERT_TRUE(rtf.StartDocument(true));
    const QString copy = dir.filePath("program/Temp/TmpRA/RTFModel0.rtf");
    EXPECT_EQ(testsupport::readFile(copy), testsupport::readFile(rtf.RTFSursa));
    rtf.AppendBody(1);
    rtf.Finish();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(output(), (QList<QByteArray>{"{\\rtf1", "\\pard A", "}"}));
}

TEST_F(RtfFill, AppendingToAnUnwritableOutputRaisesAnError)
{
    model({"{\\rtf1", "\\pard A", "}"});
    ASSERT_TRUE(rtf.StartDocument());
    ASSERT_TRUE(QFile::remove(rtf.RTFDest));
    ASSERT_TRUE(QDir().mkpath(rtf.RTFDest)); // a folder in its place
    EXPECT_THROW(rtf.AppendBody(1), platform::Error);
    EXPECT_THROW(rtf.Finish(), platform::Error);

    // An output that is gone (or was never started) is not begun again without its header.
    ASSERT_TRUE(QDir().rmdir(rtf.RTFDest));
    EXPECT_THROW(rtf.AppendBody(1), platform::Error);
    EXPECT_THROW(rtf.AppendPageBreak(), platform::Error);
    EXPECT_THROW(rtf.Finish(), platform::Error);
    EXPECT_FALSE(QFile::exists(rtf.RTFDest));
}

TEST(RtfNumberedDest, FirstNameNotInUse)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("Adev");
    TRTFReplace rtf;
    ASSERT_TRUE(testsupport::writeFile(base + "0.rtf", "old"));
    {
        // Held by another program: the next number, which is absent.
        shell::InUseLock held(base + "0.rtf");
        ASSERT_TRUE(rtf.NumberedDest(base));
        EXPECT_EQ(rtf.RTFDest, base + "1.rtf");
        EXPECT_TRUE(QFile::exists(base + "0.rtf"));
    }
    // Free again: the old output is deleted and its name reused.
    ASSERT_TRUE(rtf.NumberedDest(base));
    EXPECT_EQ(rtf.RTFDest, base + "0.rtf");
    EXPECT_FALSE(QFile::exists(base + "0.rtf"));

    // All hundred names open in the word processor.
    for (int n = 0; n <= 99; ++n) {
        ASSERT_TRUE(testsupport::writeFile(base + QString::number(n) + ".rtf", "x"));
        ASSERT_TRUE(testsupport::writeFile(dir.filePath(QStringLiteral(".~lock.Adev%1.rtf#").arg(n)), "x"));
    }
    rtf.RTFDest = QStringLiteral("kept");
    EXPECT_FALSE(rtf.NumberedDest(base));
    EXPECT_EQ(rtf.RTFDest, QStringLiteral("kept"));
}

TEST(RtfOpenResult, OpensOnlyAnExistingFileWithAFolder)
{
    QTemporaryDir dir;
    shell::RecordingShell fake;
    shell::ScopedDesktop scope(fake);
    TRTFReplace rtf;
    rtf.OpenResult(); // no output named
    rtf.RTFDest = dir.filePath("absent.rtf");
    rtf.OpenResult();
    rtf.RTFDest = QStringLiteral("relative.rtf");
    rtf.OpenResult();
    EXPECT_TRUE(fake.requests.isEmpty());
    rtf.RTFDest = dir.filePath("out.rtf");
    ASSERT_TRUE(testsupport::writeFile(rtf.RTFDest, "{\\rtf1 }"));
    rtf.OpenResult(true);
    ASSERT_EQ(fake.requests.size(), 1);
    EXPECT_EQ(fake.requests[0].action, QStringLiteral("open"));
    EXPECT_EQ(fake.requests[0].path, rtf.RTFDest);
}

// The filled fixture read back by the office suite as plain text.
TEST(RtfReadBack, OfficeSuiteShowsEveryValueAsText)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    QTemporaryDir dir;
    TRTFReplace rtf;
    rtf.RTFSursa = testsupport::fixture(QStringLiteral("rtf/Adeverinta.rtf"));
    ASSERT_TRUE(rtf.NumberedDest(dir.filePath("Adev")));
    ASSERT_TRUE(rtf.StartDocument());
    for (int person = 0; person < 2; ++person) {
        if (person > 0)
            rtf.AppendPageBreak();
        rtf.AddPair("#LOCALITATEA", QString::fromUtf8("Bucureşti"));
        rtf.AddPair("#Comuna", QString::fromUtf8("Ţăndărei"));
        rtf.AddPair("[NR]", QString::number(12 + person));
        rtf.AddPair("[DATA]", "01.03.2021");
        rtf.AddPair("#Nume", person == 0 ? QString::fromUtf8("Ştefan Ţurcanu-Păun") : QStringLiteral("Ion } Pop"));
        rtf.AddPair("[Mentiuni]", QString::fromUtf8("teren în arendă"));
        rtf.AddPair("[Mentiuni]", "dosar {2020}");
        rtf.AddPair("[Mentiuni]", "C:\\date\\par\\b");
        rtf.AddPair("[OBS]", QString());
        rtf.AppendBody(1);
    }
    rtf.Finish();

    const QString out = dir.filePath("txt");
    const auto run = testsupport::runProgram(
        soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                  "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out, rtf.RTFDest},
        60000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QString text = QString::fromUtf8(testsupport::readFile(QDir(out).filePath("Adev0.txt")));
    text.remove(QChar(0xFEFF));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto has = [&](const QString &line) { return lines.contains(line) || lines.contains(line + QLatin1Char('\r')); };
    EXPECT_TRUE(has(QString::fromUtf8("PRIMĂRIA BUCUREşTI"))) << text.toStdString();
    EXPECT_TRUE(has(QString::fromUtf8("Primăria comunei Ţăndărei"))) << text.toStdString();
    EXPECT_TRUE(has("Adeverinta nr. 12 din 01.03.2021"));
    EXPECT_TRUE(has("Adeverinta nr. 13 din 01.03.2021"));
    EXPECT_TRUE(has(QString::fromUtf8("Se adevereste ca Ştefan Ţurcanu-Păun figureaza in registrul agricol.")));
    EXPECT_TRUE(has("Se adevereste ca Ion ) Pop figureaza in registrul agricol."));
    EXPECT_TRUE(has(QString::fromUtf8("\tteren în arendă"))) << text.toStdString();
    EXPECT_TRUE(has("\tdosar (2020)"));
    EXPECT_TRUE(has("\tC:\\date\\par\\b"));
    EXPECT_TRUE(has("Observatii: .........."));
    EXPECT_EQ(text.count(QStringLiteral("Mentiuni:")), 2);
}
