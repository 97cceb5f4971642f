/*
 * Checks that formatted text survives the trip between richtext::Document and a QTextDocument, and
 * between our RTF and that of LibreOffice. The first test stays in memory: it loads a document
 * into a box and reads it back. The second lets soffice turn HTML into RTF, passes that through
 * Parse, LoadInto, FromBox and ToRtf, and has soffice turn the result back into HTML. It is
 * skipped where soffice is not installed.
 */
#include "platform/rtf/RichBox.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The office suite converts one file into a format; the converted file's text.
QString convert(const QString &soffice, QTemporaryDir &dir, const QString &file, const QStringList &how, const QString &outName)
{
    // Results go to a folder of their own, apart from the source files in the temporary folder.
    const QString out = dir.filePath("out");
    // A private profile keeps the run away from the user's settings and from an office instance
    // that is already open.
    QStringList args = {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(), "--headless",
                        "--norestore"};
    args << how << "--outdir" << out << file;
    const auto run = testsupport::runProgram(soffice, args, 90000);
    // This is EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns a QString.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QString::fromUtf8(testsupport::readFile(QDir(out).filePath(outName)));
}

// Finds the first run that holds the whole text; a phrase split over two runs is not found. The
// pointer leads into the caller's document, so that must outlive it and stay unchanged.
const richtext::Run *runWith(const richtext::Document &doc, const QString &text)
{
    for (const richtext::Paragraph &p : doc.paragraphs)
        for (const richtext::Run &r : p.runs)
            if (r.text.contains(text))
                return &r;
    return nullptr;
}

TEST(RichBox, TheBoxKeepsWhatTheDocumentSays)
{
    richtext::Document doc;
    richtext::Run plain, bold, slanted;
    plain.text = "unu ";
    bold.text = "gros";
    bold.bold = true;
    bold.color = 0xFF0000u;
    bold.halfPoints = 28;
    slanted.text = "doi\ntrei";
    slanted.italic = slanted.underline = true;
    doc.paragraphs = {richtext::Paragraph{{plain, bold}}, richtext::Paragraph{{slanted}}};
    QTextDocument box;
    richtext::LoadInto(box, doc);
    // toPlainText gives "\n" both for a new paragraph and for a line break inside one, so this
    // check cannot tell them apart. The next one can: the break in "doi\ntrei" must be a
    // LineSeparator within a single block.
    EXPECT_EQ(box.toPlainText(), "unu gros\ndoi\ntrei");
    EXPECT_EQ(box.lastBlock().text(), QString("doi") + QChar::LineSeparator + "trei");
    const richtext::Document back = richtext::FromBox(box);
    ASSERT_EQ(back.paragraphs.size(), 2);
    ASSERT_EQ(back.paragraphs[0].runs.size(), 2);
    // Compares bold, colour and size together with the run that went in; 28 half-points are 14 pt.
    EXPECT_TRUE(back.paragraphs[0].runs[1].sameFormat(doc.paragraphs[0].runs[1]));
    EXPECT_EQ(back.paragraphs[1].runs[0].text, "doi\ntrei");
    EXPECT_TRUE(back.paragraphs[1].runs[0].italic && back.paragraphs[1].runs[0].underline);
}

// A text written by the office suite is read into a box and written back; the suite reads what
// we wrote with its colours, bold, sizes and Romanian letters.
TEST(RichBox, OfficeSuiteTextsGoThroughTheBoxWhole)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    QTemporaryDir dir;
    const QString html = dir.filePath("m.html");
    // The sample is spelled with cedilla letters because ToRtf writes comma-below letters as
    // cedilla ones, so the other spelling would not come back equal.
    ASSERT_TRUE(testsupport::writeFile(html, QString::fromUtf8(
        "<html><head><meta charset=\"utf-8\"></head><body>"
        "<p>Teren <b>arendat</b> la <font color=\"#ff0000\">Ştefan Ţurcanu-Păun</font></p>"
        "<p><i>înscris</i> <span style=\"font-size:14pt\">cartea mare</span> şi ă â î</p></body></html>").toUtf8()));
    const QString written = convert(soffice, dir, html, {"--infilter=HTML (StarWriter)", "--convert-to", "rtf"}, "m.rtf");
    ASSERT_TRUE(richtext::IsRtf(written)) << written.left(200).toStdString();

    const std::optional<richtext::Document> read = richtext::Parse(written);
    ASSERT_TRUE(read);
    QTextDocument box;
    richtext::LoadInto(box, *read);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("Teren arendat la Ştefan Ţurcanu-Păun\nînscris cartea mare şi ă â î"));
    const richtext::Document held = richtext::FromBox(box);
    // The null check is an ASSERT because the next line dereferences the pointer.
    ASSERT_NE(runWith(held, "arendat"), nullptr);
    EXPECT_TRUE(runWith(held, "arendat")->bold);
    ASSERT_NE(runWith(held, QString::fromUtf8("Ştefan")), nullptr);
    EXPECT_EQ(runWith(held, QString::fromUtf8("Ştefan"))->color, 0xFF0000u);
    EXPECT_TRUE(runWith(held, QString::fromUtf8("înscris"))->italic);
    // The 14pt of the HTML comes back as 28, since RTF counts sizes in half-points.
    EXPECT_EQ(runWith(held, "cartea mare")->halfPoints, 28);

    const QString ours = dir.filePath("ours.rtf");
    // toLatin1 loses nothing here, because ToRtf writes letters outside ASCII as escapes.
    ASSERT_TRUE(testsupport::writeFile(ours, richtext::ToRtf(held).toLatin1()));
    // simplified() turns line breaks into single spaces; otherwise a phrase wrapped in the HTML
    // source would not be found.
    const QString back = convert(soffice, dir, ours, {"--convert-to", "html"}, "ours.html").simplified();
    EXPECT_TRUE(back.contains(QString::fromUtf8("Ştefan Ţurcanu-Păun"))) << back.toStdString();
    EXPECT_TRUE(back.contains(QString::fromUtf8("şi ă â î"))) << back.toStdString();
    EXPECT_TRUE(back.contains("<b>arendat</b>")) << back.toStdString();
    EXPECT_TRUE(back.contains("#ff0000", Qt::CaseInsensitive)) << back.toStdString();
    // The size may come out as a CSS style or as the older font size attribute, and either one is
    // accepted.
    EXPECT_TRUE(back.contains("font-size: 14pt") || back.contains("size=\"4\"")) << back.toStdString();
}

} // namespace
