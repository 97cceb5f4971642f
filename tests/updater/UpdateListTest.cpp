#include "updater/UpdateList.h"
#include "updater/UpdaterArguments.h"

#include "platform/text/Cp1250.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace upgrade;

TEST(UpdaterVersion, ReadAndWrittenWithFourDecimals)
{
    struct Case {
        const char *text;
        Version value;
        const char *formatted;
        const char *query;
    };
    const Case cases[] = {
        {"1.0183", 10183, "1.0183", "1.0183"}, {" 1.0190 ", 10190, "1.0190", "1.019"},
        {"1.01", 10100, "1.0100", "1.01"},     {"2", 20000, "2.0000", "2"},
        {"1.01836", 10184, "1.0184", "1.0184"}, {".5", 5000, "0.5000", "0.5"},
        {"1,0183", 0, "0.0000", "0"},          {"abc", 0, "0.0000", "0"},
        {"", 0, "0.0000", "0"},                {"1e3", 0, "0.0000", "0"},
        {"inf", 0, "0.0000", "0"},             {"1.2.3", 0, "0.0000", "0"},
    };
    for (const Case &c : cases) {
        const Version v = parseVersion(QString::fromLatin1(c.text));
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(formatVersion(v), QLatin1String(c.formatted)) << c.text;
        EXPECT_EQ(shortVersionText(v), QLatin1String(c.query)) << c.text;
    }
}

TEST(UpdaterArguments, FiveArgumentsArriveWholeFewerAreNone)
{
    EXPECT_FALSE(readArguments({}).has_value());
    EXPECT_FALSE(readArguments({"86", "1.0183", "", "Sat Nou"}).has_value());

    const auto read = readArguments({"86", "1.0183", "", "Sat \"Nou\" Mare", "Anexa_2", "extra"});
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->productCode, "86");
    EXPECT_EQ(read->version, 10183);
    EXPECT_EQ(read->county, "");
    EXPECT_EQ(read->commune, "Sat \"Nou\" Mare");
    EXPECT_EQ(read->remark, "Anexa_2");
    EXPECT_EQ(readArguments({"86", "versiune", "3", "x", "y"})->version, 0);
}

namespace {

UpdateList read(const QString &text, Version running = 10183)
{
    return readUpdateList(text, QStringLiteral("86"), running);
}

} // namespace

TEST(UpdateList, OnlyTheChangesOfNewerVersionsAreRead)
{
    const UpdateList list = read(QStringLiteral("[85]\nVER=9.0000\nFILE=http://x/other.exe\n"
                                                "[86]\r\nVER=1.0190\r\n// A\r\nFILE=http://h/Kit.exe\r\n"
                                                "VER=1.0183\r\n// B\r\nFILE=http://h/Old.exe\r\n[87]\r\n"));
    EXPECT_EQ(list.result, NewerVersion);
    EXPECT_EQ(list.verOld, "1.0183");
    EXPECT_EQ(list.verNou, "1.0190");
    EXPECT_EQ(list.changes, QStringList{"A"});
    EXPECT_EQ(list.installerUrl, "http://h/Kit.exe");
    EXPECT_FALSE(list.barMaximum.has_value());
}

TEST(UpdateList, SectionCases)
{
    struct Case {
        const char *name;
        const char *text;
        Version running;
        int result;
        const char *verNou;
        QStringList changes;
        const char *url;
        std::optional<int> bar;
    };
    const Case cases[] = {
        {"same version", "[86]\nVER=1.0190\n// A\nFILE=http://h/a.exe", 10190, UpToDate, "1.0190", {}, "", {}},
        {"running is newer", "[86]\nVER=1.0100\n// A\nFILE=http://h/a.exe", 10183, UpToDate, "1.0100", {}, "", {}},
        {"all newer: the last address", "[86]\nVER=1.0200\n//A\nFILE=http://h/2.exe\nVER=1.0190\n//B\nFILE=http://h/1.exe",
         10183, NewerVersion, "1.0200", {"A", "B"}, "http://h/1.exe", {}},
        {"no section", "[8]\nVER=2\nFILE=http://h/a.exe\n[860]\nVER=2", 10183, UpToDate, "", {}, "", {}},
        {"section line only", "[86]", 10183, UpToDate, "", {}, "", {}},
        {"keys in any case, lines trimmed, size", "  [86] demo\n  ver=1.0200 \n   //  spaced change  \n file= http://h/k.exe \nSize=2048",
         10183, NewerVersion, "1.0200", {"spaced change"}, "http://h/k.exe", 2048},
        {"size not a number", "[86]\nVER=2\nSIZE=mare\nFILE=http://h/k.exe", 10183, NewerVersion, "2.0000", {}, "http://h/k.exe", 10000},
        {"next section ends it", "[86]\nVER=2\n[87]\nFILE=http://h/k.exe\n//x", 10183, NewerVersion, "2.0000", {}, "", {}},
        {"version not a number", "[86]\nVER=noua\nFILE=http://h/k.exe", 10183, UpToDate, "0.0000", {}, "", {}},
    };
    for (const Case &c : cases) {
        const UpdateList list = read(QString::fromUtf8(c.text), c.running);
        EXPECT_EQ(list.result, c.result) << c.name;
        EXPECT_EQ(list.verNou, QLatin1String(c.verNou)) << c.name;
        EXPECT_EQ(list.changes, c.changes) << c.name;
        EXPECT_EQ(list.installerUrl, QLatin1String(c.url)) << c.name;
        EXPECT_EQ(list.barMaximum, c.bar) << c.name;
    }
}

TEST(UpdateList, ErrorPagesAndTextEncodings)
{
    EXPECT_TRUE(looksLikeErrorPage("<!DOCTYPE html>\n<html>"));
    EXPECT_TRUE(looksLikeErrorPage("  <!-- down -->"));
    EXPECT_FALSE(looksLikeErrorPage("[86]\n<!DOCTYPE html>"));
    EXPECT_FALSE(looksLikeErrorPage("<html>"));
    EXPECT_FALSE(looksLikeErrorPage(""));

    EXPECT_EQ(decodeListText("// Corec\xc8\x9bie"), QString::fromUtf8("// Corecție"));
    EXPECT_EQ(decodeListText(text::toCp1250(QString::fromUtf8("// Corecţie"))), QString::fromUtf8("// Corecţie"));
    EXPECT_EQ(decodeListText("\xef\xbb\xbf[86]"), "[86]");
}

TEST(UpdateList, QueryCarriesEveryValueUnchanged)
{
    UpdaterArguments args;
    args.productCode = "86";
    args.version = 10183;
    args.county = "";
    args.commune = QString::fromUtf8("Sat & \"Nou\" =+#?/ Ţară");
    args.remark = "Anexa_2";
    const QUrl url = updateListUrl(QUrl("http://update.example:8080/base/"), args);
    EXPECT_EQ(url.path(), "/base/demo/UpList.php");
    const QString query = url.query(QUrl::FullyEncoded);
    EXPECT_TRUE(query.startsWith("pr=86&nj=&lc=Sat%20%26%20%22Nou%22%20%3D%2B%23%3F%2F%20")) << query.toStdString();
    EXPECT_TRUE(query.endsWith("&ver=1.0183&obs=Anexa_2")) << query.toStdString();
    const QUrlQuery parsed(url);
    EXPECT_EQ(parsed.queryItemValue("lc", QUrl::FullyDecoded), args.commune);
}
