/*
 * Checks the XML that RanDocument produces, from the single call up to the saved file. Random
 * sequences of calls are run in step on RanDocument and on a reference built over
 * QXmlStreamWriter, and the bytes must agree. A literal document fixes the skeleton of header,
 * household, year and chapter, and the chapter list is saved to disk to check folder and file
 * names. The last test covers the correction of Romanian letters and a save that fails. The tests
 * share one fixed header, so its values reappear in the expected texts.
 */
#include "ranexport/Chapters.h"
#include "ranexport/RanDocument.h"

#include "platform/base/Error.h"
#include "tests/ranexport/XmlCheck.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <gtest/gtest.h>

using namespace ranexport;

namespace {

// The time, unit code and year are repeated as literals in StreamDocument and in the expected
// skeleton, so a change here has to be made there too.
DocumentHeader Header()
{
    return {QStringLiteral("00000000-0000-4202-9745-356512345679"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)),
            QStringLiteral("20297"), 2024};
}

// A file that cannot be opened gives an empty array, so the contains() checks on it fail in the
// ordinary way.
QByteArray ReadAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same document through Qt's stream writer, the skeleton as the document writes it.
class StreamDocument {
public:
    // Leaves the start tag of the chapter element open, so the caller's first call may still add
    // an attribute to it. The XML declaration is placed in the text beforehand, and the writer
    // appends after it.
    StreamDocument(const RanChapter &chapter, const DocumentHeader &header, qint64 idid, const QString &semester)
        : text_(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")), writer_(&text_)
    {
        writer_.setAutoFormatting(true);
        writer_.setAutoFormattingIndent(2);
        writer_.writeStartElement("DOCUMENT_RAN");
        writer_.writeStartElement("HEADER");
        Value("codXml", header.codXml);
        writer_.writeTextElement("dataExport", "2024-03-05T14:07:09");
        writer_.writeTextElement("indicativ", "ADAUGA_SI_INLOCUIESTE");
        writer_.writeTextElement("sirutaUAT", header.sirutaUat);
        writer_.writeEndElement();
        writer_.writeStartElement("BODY");
        writer_.writeStartElement("gospodarie");
        writer_.writeAttribute("identificator", QString::number(idid));
        // The year element exists only for chapters that ask for it, which puts their chapter
        // element one level deeper.
        if (chapter.yearWrapped) {
            writer_.writeStartElement("anRaportare");
            writer_.writeAttribute("an", QString::number(header.year));
        }
        writer_.writeStartElement(chapter.element);
        // The semester is written before codCapitol, because attribute order counts in a byte
        // comparison. Chapters without a semester ignore the argument.
        if (chapter.semester)
            writer_.writeAttribute("semestru", semester);
        writer_.writeAttribute("codCapitol", chapter.code);
        writer_.writeAttribute("denumire", chapter.title);
    }
    // Puts the value in an attribute of an empty element, as in <codRand value="01"/>, unlike
    // writeTextElement, which puts it between two tags.
    void Value(const QString &name, const QString &value)
    {
        writer_.writeEmptyElement(name);
        writer_.writeAttribute("value", value);
    }
    QXmlStreamWriter &writer() { return writer_; }
    // writeEndDocument closes every element still open, so the caller need not balance its start
    // elements first.
    QByteArray Finish()
    {
        writer_.writeEndDocument();
        return text_.toUtf8();
    }

private:
    // Must stay declared before writer_, which is constructed with a pointer to it and writes into
    // it.
    QString text_;
    QXmlStreamWriter writer_;
};

} // namespace

TEST(RanDocument, WritesTheBytesOfQtsStreamWriter)
{
    // Markup, white space, control characters, letters of one to three bytes, surrogate pairs
    // and strays, and the two non-characters.
    const QList<QString> texts{
        QString(), "a", "<&>\"'", "\t\n\r x", QString::fromUtf8("\x01\x0b\x0c\x1f\x7f"),
        QString::fromUtf8("ş î ă ª º Þ þ Ã ã ©"), QString::fromUtf8("ࠀ߿€ 𝄞 end"), QString(QChar(0xD834)) + "x",
        "x" + QString(QChar(0xDD1E)), QString(QChar(0xFFFE)) + QChar(0xFFFF) + QChar(0xFFFD), QString(QChar(0xD834)),
    };
    const QList<QString> names{"rand", "nrHA", "a1", "codNomenclator"};
    // The fixed seed repeats the same sequences in each run, so a round number from a failure can
    // be reproduced.
    QRandomGenerator random(40);
    for (int round = 0; round < 200; ++round) {
        const RanChapter &chapter = Chapters()[random.bounded(int(Chapters().size()))];
        const DocumentHeader header = Header();
        RanDocument ours(chapter, header, round, "2");
        StreamDocument theirs(chapter, header, round, "2");
        // Counts only the elements the loop has opened. End is skipped at zero, so the chapter and
        // the skeleton around it are never closed early.
        int depth = 0;
        // True while the latest start tag can still take attributes: at first for the chapter
        // element, then after each Begin. End, Text and Value clear it, because each of them
        // finishes the tag.
        bool startOpen = true;
        for (int op = 0; op < 30; ++op) {
            const QString name = names[random.bounded(int(names.size()))];
            const QString text = texts[random.bounded(int(texts.size()))];
            switch (random.bounded(5)) {
            case 0:
                ours.Begin(name);
                theirs.writer().writeStartElement(name);
                ++depth;
                startOpen = true;
                break;
            case 1:
                if (depth > 0) {
                    ours.End();
                    theirs.writer().writeEndElement();
                    --depth;
                    startOpen = false;
                }
                break;
            case 2:
                ours.Text(name, text);
                theirs.writer().writeTextElement(name, text);
                startOpen = false;
                break;
            case 3:
                ours.Value(name, text);
                theirs.Value(name, text);
                startOpen = false;
                break;
            // The flag stays set, so several attributes can follow one another on the same
            // element.
            case 4:
                if (startOpen) {
                    ours.Attribute(name, text);
                    theirs.writer().writeAttribute(name, text);
                }
                break;
            }
        }
        // Elements may still be open here, so this also compares how both sides close them. The
        // texts include ª and Þ, which Qt's writer leaves alone, so Finish() must not turn them
        // into Romanian letters.
        ASSERT_EQ(ours.Finish().toStdString(), theirs.Finish().toStdString()) << "round " << round;
    }
}

TEST(RanDocument, SkeletonOfAChapterInsideItsYear)
{
    RanDocument document(Chapter("CAP2a"), Header(), 1532);
    // End closes only this row; Finish() closes the chapter, the year and the rest of the
    // skeleton.
    document.Begin("rand");
    document.Value("codRand", "01");
    document.Text("nrHA", "2");
    document.End();
    const QByteArray expected = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<DOCUMENT_RAN>\n"
        "  <HEADER>\n"
        "    <codXml value=\"00000000-0000-4202-9745-356512345679\"/>\n"
        "    <dataExport>2024-03-05T14:07:09</dataExport>\n"
        "    <indicativ>ADAUGA_SI_INLOCUIESTE</indicativ>\n"
        "    <sirutaUAT>20297</sirutaUAT>\n"
        "  </HEADER>\n"
        "  <BODY>\n"
        "    <gospodarie identificator=\"1532\">\n"
        "      <anRaportare an=\"2024\">\n"
        "        <capitol_2a codCapitol=\"CAP2a\" denumire=\"Terenuri aflate \xC3\xAEn proprietate\">\n"
        "          <rand>\n"
        "            <codRand value=\"01\"/>\n"
        "            <nrHA>2</nrHA>\n"
        "          </rand>\n"
        "        </capitol_2a>\n"
        "      </anRaportare>\n"
        "    </gospodarie>\n"
        "  </BODY>\n"
        "</DOCUMENT_RAN>\n");
    EXPECT_EQ(document.Finish().toStdString(), expected.toStdString());
}

TEST(RanDocument, EveryChapterIsNamedByItsFolderAndTheSchemaKeepsTheSkeleton)
{
    REQUIRE_XMLLINT();
    QTemporaryDir dir;
    const QString exportFolder = ExportFolderName(dir.path(), QDate(2024, 3, 5));
    EXPECT_TRUE(exportFolder.endsWith("/RAN_05032024"));
    QStringList files;
    for (const RanChapter &chapter : Chapters()) {
        // Save does not create folders, so each one is made first. mkpath also succeeds for a
        // folder that already exists, which happens with the second chapter of CAP0.
        ASSERT_TRUE(QDir().mkpath(exportFolder + "/" + chapter.Folder()));
        RanDocument document(chapter, Header(), 77, chapter.semester ? QStringLiteral("1") : QString());
        files << chapter.FileName(exportFolder, 77);
        document.Save(files.last());
    }
    // Fatal, because the lines below pick files by index and rely on the order of Chapters().
    ASSERT_EQ(files.size(), 28);
    EXPECT_TRUE(files[0].endsWith("/CAP0/CAP0_12-77.xml"));
    EXPECT_TRUE(files[1].endsWith("/CAP0/CAP0_34-77.xml"));
    EXPECT_TRUE(files[4].endsWith("/CAP2b/CAP2b-77.xml"));
    // The semester comes first on the animal chapters.
    EXPECT_TRUE(ReadAll(Chapter("CAP7").FileName(exportFolder, 77)).contains("<capitol_7 semestru=\"1\" codCapitol=\"CAP7\""));
    // What does not follow the skeleton is refused by the schema.
    const QString wrong = dir.filePath("wrong.xml");
    QByteArray bytes = ReadAll(files[3]);
    // Both tags are removed together, so the text stays well-formed and the refusal comes from the
    // schema, not from a parse error.
    bytes.replace("<anRaportare an=\"2024\">", "").replace("</anRaportare>", "");
    QFile out(wrong);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing flushes the bytes to disk before the file is checked.
    out.close();
    EXPECT_NE(rantest::SchemaErrors({wrong}), "");
}

TEST(RanDocument, RomanianLettersAreWrittenAsTheLetters)
{
    // The Windows-1252 readings of the letters become the letters; the letters stay.
    EXPECT_EQ(CorrectRomanianLetters("\xC2\xAA\xC2\xBA\xC3\x9E\xC3\xBE\xC3\x83\xC3\xA3 \xC3\xA2\xC3\xAE"),
              QByteArray("\xC5\x9E\xC5\x9F\xC5\xA2\xC5\xA3\xC4\x82\xC4\x83 \xC3\xA2\xC3\xAE"));
    // A lone first byte of a pair at the end of the input comes back unchanged; the second byte
    // must not be looked for past the end.
    EXPECT_EQ(CorrectRomanianLetters("\xC2"), QByteArray("\xC2"));

    QTemporaryDir dir;
    RanDocument document(Chapter("CAP16"), Header(), 5);
    document.Text("mentiune", QString::fromUtf8("Şcoala ştie"));
    const QString file = dir.filePath("CAP16-5.xml");
    document.Save(file);
    // The literal is split after \x9E because the c of "coala" is a hex digit and would be read as
    // part of the escape.
    EXPECT_TRUE(ReadAll(file).contains("<mentiune>\xC5\x9E" "coala \xC5\x9F" "tie</mentiune>"));

    // The missing folders make the save fail, and that must reach the caller as an exception.
    RanDocument unwritable(Chapter("CAP16"), Header(), 5);
    EXPECT_THROW(unwritable.Save(dir.filePath("no/such/folder/CAP16-5.xml")), platform::Error);
}
