#include "platform/base/Error.h"
#include "platform/ini/IniDocument.h"

#include <gtest/gtest.h>

using ini::IniDocument;

namespace {

const QByteArray kSample =
    "; commune settings\r\n"
    "orphan=before any section\r\n"
    "[CONST]\r\n"
    "COMUNA = Vaslui \r\n"
    "this line is garbage\r\n"
    "JUDET=38\r\n"
    "\r\n"
    "[Index]\r\n"
    "IDID=251\r\n"
    "=no key\r\n"
    "[broken\r\n"
    "IDVOL=7\r\n"
    "[const]\r\n"
    "COMUNA=second section loses\r\n"
    "CFE=123\r\n"
    "[86]\r\n"
    "VER=1.0183";

} // namespace

TEST(IniDocument, ReadsLikeTheSystemDoes)
{
    const IniDocument doc = IniDocument::parse(kSample);
    struct Case { const char *section, *key; std::optional<QString> expected; };
    const Case cases[] = {
        {"CONST", "COMUNA", QStringLiteral("Vaslui")},       // trimmed
        {"const", "comuna", QStringLiteral("Vaslui")},       // names without case
        {" CONST ", "JUDET", QStringLiteral("38")},
        {"CONST", "CFE", QStringLiteral("123")},             // from a later section of the same name
        {"INDEX", "IDID", QStringLiteral("251")},
        {"INDEX", "IDVOL", QStringLiteral("7")},             // "[broken" opens no section
        {"86", "VER", QStringLiteral("1.0183")},             // last line without a line break
        {"CONST", "orphan", std::nullopt},                   // keys before any section belong to none
        {"CONST", "this line is garbage", std::nullopt},
        {"INDEX", "", std::nullopt},
        {"MISSING", "COMUNA", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(doc.value(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.expected)
            << c.section << "/" << c.key;
}

TEST(IniDocument, ByteOrderMarkDoesNotHideTheFirstSection)
{
    const QByteArray withMark = "\xEF\xBB\xBF[CONST]\r\nCOMUNA=Husi\r\n";
    IniDocument doc = IniDocument::parse(withMark);
    EXPECT_EQ(doc.value(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QStringLiteral("Husi"));
    EXPECT_EQ(doc.toBytes(), withMark);
}

TEST(IniDocument, UnchangedDocumentGivesItsBytesBack)
{
    EXPECT_EQ(IniDocument::parse(kSample).toBytes(), kSample);
    const QByteArray lf = "a\n\n[x]\nk=v\n  ; note\n";
    EXPECT_EQ(IniDocument::parse(lf).toBytes(), lf);
}

TEST(IniDocument, WritesInPlaceOrAddsKeyOrSection)
{
    struct Case { const char *before, *section, *key, *value, *after; };
    const Case cases[] = {
        // In place, keeping the key as the file spells it and every other line.
        {"; c\r\n[CONST]\r\nComuna=Old\r\nx y z\r\n", "const", "COMUNA", "New",
         "; c\r\n[CONST]\r\nComuna=New\r\nx y z\r\n"},
        // A new key goes after the section's last line, before the blank line that ends it.
        {"[A]\r\nk=1\r\n\r\n[B]\r\nm=2\r\n", "a", "n", "3", "[A]\r\nk=1\r\nn=3\r\n\r\n[B]\r\nm=2\r\n"},
        // A new section goes at the end; a last line without a break gets one.
        {"[A]\r\nk=1", "B", "m", "2", "[A]\r\nk=1\r\n[B]\r\nm=2\r\n"},
        // A file with Unix line breaks keeps them.
        {"[A]\nk=1\n", "A", "j", "2", "[A]\nk=1\nj=2\n"},
        // A new file is written with the system's own line breaks.
        {"", "86", "CALE", "/opt/halmex", "[86]\r\nCALE=/opt/halmex\r\n"},
        // The first of two sections of one name takes the new key.
        {"[A]\r\n[B]\r\n[a]\r\n", "A", "k", "1", "[A]\r\nk=1\r\n[B]\r\n[a]\r\n"},
        // Line breaks inside a value cannot make a line of their own.
        {"", "A", "k", "one\r\n[B]", "[A]\r\nk=one  [B]\r\n"},
    };
    for (const Case &c : cases) {
        IniDocument doc = IniDocument::parse(c.before);
        EXPECT_TRUE(doc.setValue(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString::fromLatin1(c.value)));
        EXPECT_EQ(doc.toBytes(), QByteArray(c.after)) << c.before;
    }
}

TEST(IniDocument, SameValueIsNoChange)
{
    IniDocument doc = IniDocument::parse("[A]\r\nk = 1\r\n");
    EXPECT_FALSE(doc.setValue(QStringLiteral("a"), QStringLiteral("K"), QStringLiteral("1")));
    EXPECT_EQ(doc.toBytes(), QByteArray("[A]\r\nk = 1\r\n"));
}

TEST(IniDocument, ValuesAreWindows1250)
{
    IniDocument doc = IniDocument::parse("[CONST]\r\nCOMUNA=Bucure\xBAti\r\n");
    EXPECT_EQ(doc.value(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QString::fromUtf16(u"Bucureşti"));
    doc.setValue(QStringLiteral("CONST"), QStringLiteral("PRIMAR"), QString::fromUtf16(u"Ștefan Țăran"));
    EXPECT_TRUE(doc.toBytes().endsWith("PRIMAR=\xAA" "tefan \xDE\xE3ran\r\n"));
}

TEST(IniDocument, NamesThatCannotBeWrittenAreRefused)
{
    IniDocument doc;
    const std::pair<const char *, const char *> bad[] = {
        {"", "k"}, {"A]", "k"}, {"A", ""}, {"A", "k=v"}, {"A", "[k"}, {"A", ";k"}, {"A\nB", "k"}};
    for (const auto &[section, key] : bad)
        EXPECT_THROW(doc.setValue(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("v")),
                     platform::Error)
            << section << "/" << key;
    EXPECT_TRUE(doc.isEmpty());
}

TEST(IniDocument, RemoveKeyTakesOnlyThatKeyOfThatSection) {
    IniDocument doc = IniDocument::parse("[CONST]\r\nEM=065\r\nps=080\r\n; note\r\n[ALTA]\r\nPS=1\r\n[const]\r\nPS=2\r\n");
    EXPECT_TRUE(doc.removeKey(QStringLiteral("CONST"), QStringLiteral("PS")));
    EXPECT_EQ(doc.toBytes(), QByteArray("[CONST]\r\nEM=065\r\n; note\r\n[ALTA]\r\nPS=1\r\n[const]\r\n"));
    EXPECT_FALSE(doc.removeKey(QStringLiteral("CONST"), QStringLiteral("PS")));
}
