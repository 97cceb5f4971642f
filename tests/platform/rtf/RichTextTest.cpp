/*
 * Checks the RTF reader and writer in memory, without a text box or an office program. The reader
 * tests put small bodies behind one common header and compare runs or plain text, then feed in
 * damaged input that must still give some text. The writer test turns a document into RTF, checks
 * which characters it uses, and parses it again. Parse may refuse a text, while Load gives a
 * document in each case tried here.
 */
#include "platform/rtf/RichText.h"

#include <gtest/gtest.h>

namespace {

using richtext::Document;
using TextRun = richtext::Run;

// The defaults stand for "not set": no colour means the automatic one, and 0 half-points leaves
// the size to the writer, which then puts out 16.
TextRun run(const QString &text, bool bold = false, bool italic = false, bool underline = false,
            std::optional<quint32> color = {}, int halfPoints = 0)
{
    TextRun r;
    r.text = text;
    r.bold = bold;
    r.italic = italic;
    r.underline = underline;
    r.color = color;
    r.halfPoints = halfPoints;
    return r;
}

// The first entry of the colour table is empty, so \cf0 is automatic, \cf1 red and \cf2 blue. The
// group stays open for the body, and the space at the end closes \pard so that the first letter of
// the body does not become part of that word.
const QString Head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}"
                                    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\pard ");

Document read(const QString &body)
{
    const std::optional<Document> doc = richtext::Parse(Head + body + "}");
    EXPECT_TRUE(doc.has_value()) << body.toStdString();
    // A refused text is reported above and then read as an empty document, so the caller does not
    // dereference an empty optional.
    return doc.value_or(Document{});
}

TEST(RtfReader, TheMentionsSubsetBecomesParagraphsOfFormattedRuns)
{
    // One space after a control word belongs to the word, and a second one is text. That is why
    // "\b0  \i" leaves a run holding a single space, which makes eight runs in the first
    // paragraph. The line break in the source is not text, and the last \par opens no third
    // paragraph.
    const Document doc = read("Text \\b gros\\b0  \\i\\cf1 rosu\\cf0\\i0 |\\ul sub\\ulnone |\\fs28 mare\\par\r\n"
                              "doi\\line trei\\tab x\\par");
    ASSERT_EQ(doc.paragraphs.size(), 2);
    const QList<TextRun> &runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 8);
    EXPECT_EQ(runs[0].text, "Text ");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].text, "gros");
    EXPECT_FALSE(runs[2].bold);
    EXPECT_TRUE(runs[3].italic);
    EXPECT_EQ(runs[3].color, 0xFF0000u);
    EXPECT_EQ(runs[3].text, "rosu");
    EXPECT_FALSE(runs[4].color.has_value()); // \cf0: the automatic entry
    EXPECT_FALSE(runs[4].italic);
    EXPECT_TRUE(runs[5].underline);
    EXPECT_EQ(runs[5].text, "sub");
    EXPECT_EQ(runs[7].halfPoints, 28);
    EXPECT_EQ(runs[7].text, "mare");
    EXPECT_EQ(doc.paragraphs[1].runs[0].text, "doi\ntrei\tx");
    // In plain text a \line inside a paragraph and the end of a paragraph both become "\r\n".
    EXPECT_EQ(richtext::PlainText(doc), "Text gros rosu|sub|mare\r\ndoi\r\ntrei\tx");
}

TEST(RtfReader, EscapesAndCharactersReadAsText)
{
    const struct {
        const char *body;
        const char *text; // UTF-8
    } cases[] = {
        {"C:\\\\acte\\{1\\}", "C:\\acte{1}"},
        {"\\'aa\\'ba\\'de\\'fe \\'e3\\'e2\\'ee", "ŞşŢţ ăâî"},
        {"\\u537?\\u539?x", "șțx"},               // one fallback character skipped after each
        {"\\uc2\\u537\\'3f\\'3fx", "șx"},         // two skipped
        {"\\u-3913?", "\xef\x82\xb7"},            // negative values count from 65536
        {"a\\~b\\_c\\-d", "a\xc2\xa0" "b-cd"},
        {"\\ldblquote x\\rdblquote  \\endash ", "“x” –"},
        {"{\\*\\necunoscut ascuns {adanc}}vizibil", "vizibil"},
        {"{\\fonttbl{\\f1 Arial;}}{\\info{\\title t}}{\\field{\\*\\fldinst HYPERLINK}{\\fldrslt legat}}", "legat"},
        {"a\\necunoscut12 b", "ab"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(richtext::PlainText(read(QString::fromUtf8(c.body))), QString::fromUtf8(c.text)) << c.body;
}

TEST(RtfReader, ADamagedTextShowsAsPlainText)
{
    // Five thousand open groups are more than the reader accepts: Parse gives nothing, and Load
    // then shows the source itself as plain text.
    const QString nested = "{\\rtf1 " + QString(5000, '{') + "x";
    const QString cases[] = {
        "{\\rtf1 unu} } doi",  // text after the end is not read, but reads
        "{\\rtf1 a}}",
        nested,
        "{\\rtf1 \\'",
        "{\\rtf1 \\u",
        "{\\rtf1 \\",
        "{\\rtf1 \\fs99999999999999999999 x",
        "{\\rtf1 {\\colortbl ;\\red300\\green-5\\blue9999999999;}\\cf1 x\\cf7 y",
    };
    // This loop compares nothing; it fails only if a text makes the reader crash, throw or hang.
    for (const QString &text : cases)
        (void)richtext::PlainText(richtext::Load(text)); // reads, whatever it finds
    EXPECT_EQ(richtext::PlainText(richtext::Load(cases[0])), "unu");
    // Colour values out of range and the index 7, which is not in the table, must not cost any
    // text.
    EXPECT_EQ(richtext::PlainText(richtext::Load(cases[7])), "xy");
    EXPECT_FALSE(richtext::Parse(nested).has_value());
    EXPECT_EQ(richtext::PlainText(richtext::Load(nested)), nested);
    // a truncated text (its closing brace lost) still reads
    EXPECT_EQ(richtext::PlainText(richtext::Load("{\\rtf1\\pard scurt\\par")), "scurt");
    // plain text is plain text, line by line
    EXPECT_EQ(richtext::Load("unu\r\ndoi").paragraphs.size(), 2);
    // The RTF mark must come first, with nothing but white space before it.
    EXPECT_FALSE(richtext::IsRtf("  text {\\rtf1"));
    EXPECT_TRUE(richtext::IsRtf("\r\n {\\rtf1 x}"));
}

TEST(RtfWriter, WhatIsWrittenReadsBackTheSame)
{
    Document doc;
    // The samples hold what needs escaping: braces, a backslash, a tab, a line break, and Ω, which
    // Windows-1250 does not have. The empty paragraph in the middle must survive as well.
    const TextRun bold = run(QString::fromUtf8("Ştefan {ţ} C:\\a"), true);
    const TextRun red = run(QString::fromUtf8("ăâî „x” €"), false, true, true, 0x00AA00u, 24);
    const TextRun other = run(QString::fromUtf8("Ω\tunu\ndoi"), false, false, false, 0x0000FFu);
    doc.paragraphs = {richtext::Paragraph{{bold, red}}, richtext::Paragraph{}, richtext::Paragraph{{other}}};
    const QString rtf = richtext::ToRtf(doc);
    for (QChar c : rtf) {
        ASSERT_LT(c.unicode(), 128) << rtf.toStdString();
        ASSERT_NE(c, QLatin1Char('\'')) << "a stored mention blanks apostrophes";
    }
    const std::optional<Document> back = richtext::Parse(rtf);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->paragraphs.size(), 3);
    ASSERT_EQ(back->paragraphs[0].runs.size(), 2);
    const TextRun &b = back->paragraphs[0].runs[0];
    EXPECT_EQ(b.text, bold.text);
    EXPECT_TRUE(b.bold);
    EXPECT_EQ(b.halfPoints, 16); // the box's default, written out
    const TextRun &r = back->paragraphs[0].runs[1];
    EXPECT_EQ(r.text, red.text);
    EXPECT_TRUE(r.italic && r.underline && !r.bold);
    EXPECT_EQ(r.color, 0x00AA00u);
    EXPECT_EQ(r.halfPoints, 24);
    EXPECT_TRUE(back->paragraphs[1].runs.isEmpty());
    EXPECT_EQ(back->paragraphs[2].runs[0].text, other.text);
    EXPECT_EQ(back->paragraphs[2].runs[0].color, 0x0000FFu);
    // comma-below letters are written as the system's cedilla letters
    Document comma;
    // This change goes one way: ș is written as ş and reads back as ş, so such a text does not
    // return as it was.
    comma.paragraphs = {richtext::Paragraph{{run(QString::fromUtf8("șț"))}}};
    EXPECT_EQ(richtext::PlainText(*richtext::Parse(richtext::ToRtf(comma))), QString::fromUtf8("şţ"));
}

} // namespace
