#include "ranexport/Chapters.h"
#include "ranexport/RanDocument.h"

#include "platform/base/Error.h"
#include "tests/ranexport/XmlCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ranexport;

namespace {

DocumentHeader Header()
{
    return {QStringLiteral("00000000-0000-4202-9745-356512345679"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)),
            QStringLiteral("20297"), 2024};
}

QByteArray ReadAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(RanDocument, SkeletonOfAChapterInsideItsYear)
{
    RanDocument document(Chapter("CAP2a"), Header(), 1532);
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
        ASSERT_TRUE(QDir().mkpath(exportFolder + "/" + chapter.Folder()));
        RanDocument document(chapter, Header(), 77, chapter.semester ? QStringLiteral("1") : QString());
        files << chapter.FileName(exportFolder, 77);
        document.Save(files.last());
    }
    ASSERT_EQ(files.size(), 28);
    EXPECT_TRUE(files[0].endsWith("/CAP0/CAP0_12-77.xml"));
    EXPECT_TRUE(files[1].endsWith("/CAP0/CAP0_34-77.xml"));
    EXPECT_TRUE(files[4].endsWith("/CAP2b/CAP2b-77.xml"));
    // The semester comes first on the animal chapters.
    EXPECT_TRUE(ReadAll(Chapter("CAP7").FileName(exportFolder, 77)).contains("<capitol_7 semestru=\"1\" codCapitol=\"CAP7\""));
    // What does not follow the skeleton is refused by the schema.
    const QString wrong = dir.filePath("wrong.xml");
    QByteArray bytes = ReadAll(files[3]);
    bytes.replace("<anRaportare an=\"2024\">", "").replace("</anRaportare>", "");
    QFile out(wrong);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    EXPECT_NE(rantest::SchemaErrors({wrong}), "");
}

TEST(RanDocument, RomanianLettersAreWrittenAsTheLetters)
{
    // The Windows-1252 readings of the letters become the letters; the letters stay.
    EXPECT_EQ(CorrectRomanianLetters("\xC2\xAA\xC2\xBA\xC3\x9E\xC3\xBE\xC3\x83\xC3\xA3 \xC3\xA2\xC3\xAE"),
              QByteArray("\xC5\x9E\xC5\x9F\xC5\xA2\xC5\xA3\xC4\x82\xC4\x83 \xC3\xA2\xC3\xAE"));
    EXPECT_EQ(CorrectRomanianLetters("\xC2"), QByteArray("\xC2"));

    QTemporaryDir dir;
    RanDocument document(Chapter("CAP16"), Header(), 5);
    document.Text("mentiune", QString::fromUtf8("Şcoala ştie"));
    const QString file = dir.filePath("CAP16-5.xml");
    document.Save(file);
    EXPECT_TRUE(ReadAll(file).contains("<mentiune>\xC5\x9E" "coala \xC5\x9F" "tie</mentiune>"));

    RanDocument unwritable(Chapter("CAP16"), Header(), 5);
    EXPECT_THROW(unwritable.Save(dir.filePath("no/such/folder/CAP16-5.xml")), platform::Error);
}
