#include "CodeSamples.h"

#include "core/helpers/Checks.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Checks, IsPhone)
{
    const std::pair<const char *, bool> cases[] = {
        {"0745 123 456", true}, {"0745-123-456", true}, {"0231234567", true}, {"0212345678", true},
        {"0112345678", true},   {"+40 745 123 456", false}, {"0845123456", false},
        {"074512345", false},   {"07451234567", false}, {"", false},
    };
    for (const auto &[text, ok] : cases)
        EXPECT_EQ(helpers::IsPhone(QString::fromLatin1(text)), ok) << text;
}

TEST(Checks, IsEmailTakesOrdinaryAddresses)
{
    const std::pair<const char *, bool> cases[] = {
        {"primaria@comuna.ro", true},
        {"ab@comuna.ro", true},               // short local part
        {"a@xy.ro", true},
        {"a@x.ro", false},                    // fewer than 5 characters after "@"
        {"registru.agricol@primaria.comuna.ro", true}, // sub-domain
        {"ion_pop-1@mail.example.com", true},
        {"office@primarie.info", false},      // a top-level name of 2 or 3 characters
        {"primaria@comuna", false},           // no top-level name
        {"primaria@comuna.r", false},
        {"primaria@comuna.r0", true},
        {"primaria@comuna..ro", false},
        {"primaria@.ro", false},
        {"@comuna.ro", false},
        {"primaria", false},
        {"a@b@comuna.ro", false},
        {"ion pop@comuna.ro", false},
        {"ion@com una.ro", false},
        {"ion@comuna.ro.", false},
    };
    for (const auto &[text, ok] : cases)
        EXPECT_EQ(helpers::IsEmail(QString::fromLatin1(text)), ok) << text;
}

TEST(Checks, IsCuiCleansTheCodeAndChecksItsControlDigit)
{
    const std::tuple<const char *, bool, const char *> cases[] = {
        {"RO 123453", true, "123453"},  // padded 0000123453: S = 52, 520 mod 11 = 3
        {" 1234 53 ", true, "123453"},
        {"R123453", true, "123453"},
        {"RO123454", false, "123454"},
        {"18547290", true, "18547290"},
        {"12", false, "12"},
        {"R", false, "R"},
        {"RO12", false, "12"},
        {"12345678901", false, "12345678901"},
        {"12A453", false, "12A453"},
        {"-123453", false, "-123453"},
        {"", false, ""},
    };
    for (const auto &[in, ok, cleaned] : cases) {
        QString code = QString::fromLatin1(in);
        EXPECT_EQ(helpers::IsCUI(code), ok) << in;
        EXPECT_EQ(code, QString::fromLatin1(cleaned)) << in;
    }
}

TEST(Checks, IsCuiAgreesWithStdnumOnGeneratedCodes)
{
    REQUIRE_PYTHON_MODULE("stdnum");
    const QStringList codes = codesamples::fiscalCodes(400);
    const QString script = QStringLiteral(
        "import sys\n"
        "from stdnum.ro import cui\n"
        "for line in sys.stdin:\n"
        "    print(1 if cui.is_valid(line.rstrip('\\n')) else 0)\n");
    const QStringList answers = codesamples::askStdnum(script, codes);
    ASSERT_EQ(answers.size(), codes.size()) << answers.value(0).toStdString();
    int valid = 0;
    for (int i = 0; i < codes.size(); ++i) {
        QString code = codes[i];
        const bool expected = answers[i] == QLatin1String("1");
        valid += expected;
        EXPECT_EQ(helpers::IsCUI(code), expected) << codes[i].toStdString();
    }
    EXPECT_GT(valid, 100);
    EXPECT_LT(valid, 300);
}

} // namespace
