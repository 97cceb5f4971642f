#include "CodeSamples.h"

#include "core/helpers/PersonalCode.h"
#include "core/helpers/Checks.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

QString withCheck(const QString &twelve)
{
    return twelve + cnp::CheckDigit(twelve);
}

TEST(PersonalCode, ValidityCases)
{
    const QString good = withCheck(QStringLiteral("196011312345"));
    ASSERT_TRUE(cnp::IsValid(good));
    const struct {
        QString code;
        bool valid;
    } cases[] = {
        {good, true},
        {good.left(12), false},
        {QString(good).replace(0, 1, QStringLiteral("0")), false},
        {withCheck(QStringLiteral("396011312345")), false}, // born in the 1800s: not taken
        {withCheck(QStringLiteral("496011312345")), false},
        {withCheck(QStringLiteral("796011312345")), true},
        {withCheck(QStringLiteral("596011312345")), true},
        {withCheck(QStringLiteral("196131312345")), false}, // month 13
        {withCheck(QStringLiteral("196043112345")), false}, // 31 April
        {withCheck(QStringLiteral("200022912345")), false}, // 29.02.1900 does not exist...
        {withCheck(QStringLiteral("600022912345")), true},  // ...29.02.2000 does
        {withCheck(QStringLiteral("524061570123")), true},  // issued since 2024: county 70
        {withCheck(QStringLiteral("1960113A2345")), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cnp::IsValid(c.code), c.valid) << c.code.toStdString();
    EXPECT_FALSE(cnp::IsValid(QString()));
    EXPECT_TRUE(cnp::IsValid(QString(), true));
}

TEST(PersonalCode, RemainderTenNeedsCheckDigitOne)
{
    // find twelve digits whose weighted sum leaves 10
    QString twelve;
    for (int serial = 0; serial < 1000; ++serial) {
        twelve = QStringLiteral("1800101%1").arg(serial, 5, 10, QLatin1Char('0'));
        int sum = 0;
        const int weights[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
        for (int i = 0; i < 12; ++i)
            sum += (twelve.at(i).unicode() - u'0') * weights[i];
        if (sum % 11 == 10)
            break;
    }
    EXPECT_EQ(cnp::CheckDigit(twelve), QChar(u'1'));
    EXPECT_TRUE(cnp::IsValid(twelve + u'1'));
    EXPECT_FALSE(cnp::IsValid(twelve + u'0'));
}

TEST(PersonalCode, SexAndBirthDate)
{
    const std::pair<const char *, bool> sexes[] = {
        {"", true}, {"1", true}, {"2", false}, {"3", false}, {"4", false}, {"5", true},
        {"6", false}, {"7", true}, {"8", false}, {"9", true}, {"x", false},
    };
    for (const auto &[code, male] : sexes) {
        EXPECT_EQ(cnp::IsMale(QString::fromLatin1(code)), male) << code;
        // the stored sex code counts a first digit 9 as "2"
        const bool storedMale = male && QString::fromLatin1(code) != QLatin1String("9");
        EXPECT_EQ(helpers::SexCode(QString::fromLatin1(code)), storedMale ? "1" : "2") << code;
    }

    const std::pair<const char *, QDate> dates[] = {
        {"", QDate(1899, 12, 30)},
        {"196011", QDate(1899, 12, 30)},
        {"1960113", QDate(1996, 1, 13)},
        {"5030229", QDate(1900, 1, 1)}, // 2003 is no leap year
        {"6040229", QDate(2004, 2, 29)},
        {"8991231", QDate(1999, 12, 31)},
        {"1961301", QDate(1900, 1, 1)},
        {"1960431", QDate(1900, 1, 1)},
        {"19a0113", QDate(1899, 12, 30)},
    };
    for (const auto &[code, date] : dates)
        EXPECT_EQ(cnp::BirthDate(QString::fromLatin1(code)), date) << code;
}

TEST(PersonalCode, AgreesWithStdnumOnGeneratedCodes)
{
    REQUIRE_PYTHON_MODULE("stdnum");
    const QStringList codes = codesamples::personalCodes(400);
    const QString script = QStringLiteral(
        "import sys\n"
        "from stdnum.ro import cnp\n"
        "for line in sys.stdin:\n"
        "    c = line.rstrip('\\n')\n"
        "    ok = cnp.is_valid(c)\n"
        "    print('%d %s' % (ok, cnp.get_birth_date(c).strftime('%Y-%m-%d') if ok else '-'))\n");
    const QStringList answers = codesamples::askStdnum(script, codes);
    ASSERT_EQ(answers.size(), codes.size()) << answers.value(0).toStdString();
    int valid = 0;
    for (int i = 0; i < codes.size(); ++i) {
        const QString &code = codes[i];
        // the 1800s (first digit 3 or 4) are not taken by the register
        const bool stdnumValid = answers[i].startsWith(u'1') && !code.startsWith(u'3') && !code.startsWith(u'4');
        EXPECT_EQ(cnp::IsValid(code), stdnumValid) << code.toStdString();
        if (stdnumValid) {
            ++valid;
            EXPECT_EQ(cnp::BirthDate(code).toString(Qt::ISODate), answers[i].mid(2)) << code.toStdString();
        }
    }
    EXPECT_GT(valid, 100);
    EXPECT_LT(valid, 300);
}

} // namespace
