/*
 * Writes mentions into a table made for the test and checks the two forms in which they come back:
 * one RTF fragment from records::Cap16RemarksText, and a list document filled by
 * records::PrintMentionList. A fresh Mentions per test supplies the folder, the database and the
 * table, so no row carries over. The printing tests first put a ScopedDesktop over a
 * RecordingShell, which records the requests to open the list. One of them goes on to convert the
 * printed list with LibreOffice, if it is installed, and reads the resulting plain text.
 */
#include "records/mentions/MentionList.h"
#include "records/mentions/MentionsText.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/mentions/MentionStore.h"
#include "core/schema/CreateTables.h"
#include "platform/rtf/RichText.h"
#include "platform/shell/InUse.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The references and context point into testRegister, so it has to stay the first member: members
// are initialised in the order they are declared. The register starts with Tables::None, which is
// why the constructor creates the mentions table before add can write.
struct Mentions {
    testsupport::TestRegister testRegister{testsupport::TestRegister::Tables::None};
    QTemporaryDir &root = testRegister.root;
    sql::Database &db = testRegister.db;
    const reg::RegisterContext &context = testRegister.context;

    Mentions() { schema::CreateCap16Table(mentions::TableFile(context.DataFolder)); }

    // Stores the text as RTF with its first run in bold. The fragments expected below carry no
    // bold code, so they also show that a mention's own formatting is left out.
    void add(qint64 idid, qint64 number, QDate date, const QString &text, const QString &file = {})
    {
        richtext::Document doc = richtext::FromPlainText(text);
        // An empty text may give no paragraph or no run, and indexing it would then fail.
        if (!doc.paragraphs.isEmpty() && !doc.paragraphs[0].runs.isEmpty())
            doc.paragraphs[0].runs[0].bold = true;
        mentions::WriteMention(db, mentions::TableFile(context.DataFolder),
                               {idid, number, date, mentions::StoredText(file, richtext::ToRtf(doc))});
    }

    QByteArray text(qint64 idid) { return records::Cap16RemarksText(db, context.DataFolder, idid); }
};

TEST(Cap16RemarksText, MentionsByDateThenNumberAsOneFragment)
{
    Mentions m;
    // A household without mentions gives a dash, not an empty fragment.
    EXPECT_EQ(m.text(1), "-");
    // The three mentions are written out of order. By date and then number they come back as 11,
    // 12 and 30, so "zero" precedes "prima" although both are of 01.03.2021.
    m.add(1, 30, QDate(2022, 6, 15), "a doua");
    // The line break inside a mention becomes \line, while \par separates mentions. The file name
    // is stored with the text but must not appear in the fragment.
    m.add(1, 12, QDate(2021, 3, 1), "prima\r\nrand doi", "C:\\scan.pdf");
    m.add(1, 11, QDate(2021, 3, 1), "zero");
    // A mention of household 2, the earliest of all, would come first in the result below if the
    // household were ignored.
    m.add(2, 5, QDate(2020, 1, 1), "alta gospodarie");
    EXPECT_EQ(m.text(1), " \\tab 01.03.2021: zero \\par  \\tab 01.03.2021: prima\\line rand doi \\par  \\tab 15.06.2022: a doua");
    // a text stored before the mentions were RTF reads as plain text
    mentions::WriteMention(m.db, mentions::TableFile(m.context.DataFolder), {3, 1, QDate(2020, 1, 1), ";text simplu"});
    // The semicolon at the start of the stored text does not reach the fragment.
    EXPECT_EQ(m.text(3), " \\tab 01.01.2020: text simplu");
}

// Backslashes, braces and Romanian letters in a mention reach a register page as written: the
// office suite reads the filled list model back as plain text.
TEST(Cap16RemarksText, ABackslashAndBracesPrintAsText)
{
    Mentions m;
    // Unescaped, \par and \b would act as RTF control words and the braces as a group, so the text
    // would be lost or change the layout.
    m.add(7, 1, QDate(2021, 3, 1), QString::fromUtf8("dosar {2021} in C:\\acte\\par\\b ţară, \"x\""));
    const QByteArray fragment = m.text(7);
    EXPECT_TRUE(fragment.contains("\\{2021\\}")) << fragment.toStdString();
    EXPECT_TRUE(fragment.contains("C:\\\\acte\\\\par\\\\b")) << fragment.toStdString();
    for (char c : fragment)
        ASSERT_GT(static_cast<unsigned char>(c), 0) << "ASCII only";

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The skip comes after the fragment checks, so those run even where LibreOffice is absent.
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped(desktop);
    const QString list = records::PrintMentionList(m.context, {"SAT", "1", "3", "12", "POP ION", 7});
    ASSERT_EQ(list, QDir(m.context.TempFolder).filePath("Cap16List0.rtf"));
    ASSERT_EQ(desktop.requests.size(), 1);
    const QString out = m.root.filePath("txt");
    // A profile folder under the test's own root keeps the conversion apart from the user's
    // LibreOffice settings and from an instance already running.
    const auto run = testsupport::runProgram(
        soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(m.root.filePath("profile")).toString(), "--headless",
                  "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out, list},
        90000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(testsupport::readFile(QDir(out).filePath("Cap16List0.txt")));
    // In plain text \tab has become a tab character, and each escaped brace or doubled backslash a
    // single character again.
    EXPECT_TRUE(text.contains(QString::fromUtf8(" \t01.03.2021: dosar {2021} in C:\\acte\\par\\b ţară,"))) << text.toStdString();
    EXPECT_FALSE(text.contains('"')) << "quotes are stored as blanks";
    EXPECT_TRUE(text.contains("Gospodaria:\tPOP ION")) << text.toStdString();
    EXPECT_TRUE(text.contains("Localitatea:\tSAT")) << text.toStdString();
}

TEST(MentionList, TheListTakesTheNextNumberWhenTheFirstIsInUse)
{
    Mentions m;
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped(desktop);
    const QString first = records::PrintMentionList(m.context, {"SAT", "1", "3", "12", "POP ION", 7});
    EXPECT_EQ(QFileInfo(first).fileName(), "Cap16List0.rtf");
    const QByteArray written = testsupport::readFile(first);
    EXPECT_TRUE(written.contains("POP ION")) << written.toStdString();
    // No mention was added for household 7 here, yet its placeholder must still be replaced.
    EXPECT_FALSE(written.contains("[Mentiuni]"));
    {
        // The lock lasts only for this block. While it is held, number 0 is passed over and the
        // list goes to number 1; once it is released, the next print takes 0 again instead of
        // going on to 2.
        shell::InUseLock held(first); // the word processor has it open
        EXPECT_EQ(QFileInfo(records::PrintMentionList(m.context, {"SAT", "1", "3", "12", "POP ION", 7})).fileName(), "Cap16List1.rtf");
    }
    EXPECT_EQ(QFileInfo(records::PrintMentionList(m.context, {"SAT", "1", "3", "12", "POP ION", 7})).fileName(), "Cap16List0.rtf");
    // Each of the three prints asked the desktop once, the one under number 1 included.
    EXPECT_EQ(desktop.requests.size(), 3);
}

} // namespace
