#include "CodeSamples.h"

#include "core/helpers/PersonalCode.h"
#include "tests/support/TestSupport.h"

#include <QDate>

#include <random>

namespace codesamples {

namespace {

QString digits(std::mt19937 &rng, int n)
{
    std::uniform_int_distribution<int> digit(0, 9);
    QString text;
    for (int i = 0; i < n; ++i)
        text.append(QChar(u'0' + digit(rng)));
    return text;
}

int pick(std::mt19937 &rng, int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(rng);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A code with a real birth date and the right check digit; county "70" now and then.
QString wellFormedCnp(std::mt19937 &rng)
{
    const int first = pick(rng, 1, 9);
    const int century = (first == 5 || first == 6) ? 2000 : (first == 3 || first == 4) ? 1800 : 1900;
    const QDate date = QDate(century, 1, 1).addDays(pick(rng, 0, 36524));
    const QString county = pick(rng, 0, 4) == 0 ? QStringLiteral("70") : twoDigits(pick(rng, 1, 52));
    const QString twelve = QString::number(first) + twoDigits(date.year() % 100) + twoDigits(date.month())
                           + twoDigits(date.day()) + county + digits(rng, 3);
    return twelve + cnp::CheckDigit(twelve);
}

} // namespace

QStringList personalCodes(int count)
{
    std::mt19937 rng(20240101);
    QStringList codes;
    while (codes.size() < count) {
        QString code = wellFormedCnp(rng);
        switch (pick(rng, 0, 9)) {
        case 0: // another check digit
            code[12] = QChar(u'0' + (code.at(12).unicode() - u'0' + pick(rng, 1, 9)) % 10);
            break;
        case 1: // a month or day that does not exist
            code.replace(3, 4, pick(rng, 0, 1) ? QStringLiteral("1301") : QStringLiteral("0431"));
            break;
        case 2: // 29 February, of a leap year or not
            code.replace(1, 6, twoDigits(pick(rng, 0, 99)) + QStringLiteral("0229"));
            break;
        case 3: // first digit 0
            code[0] = u'0';
            break;
        case 4: // a digit short or too many
            code = pick(rng, 0, 1) ? code.left(12) : code + QChar(u'0' + pick(rng, 0, 9));
            break;
        case 5: // a letter
            code[pick(rng, 7, 12)] = u'A';
            break;
        default: // stays well formed
            break;
        }
        codes.append(code);
    }
    return codes;
}

QStringList fiscalCodes(int count)
{
    std::mt19937 rng(1991);
    QStringList codes;
    while (codes.size() < count) {
        const int length = pick(rng, 3, 10);
        QString code = QString::number(pick(rng, 1, 9)) + digits(rng, length - 1);
        // make about half of them right by fixing the control digit
        if (pick(rng, 0, 1)) {
            const QString body = code.left(length - 1).rightJustified(9, u'0');
            static constexpr int Weights[9] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
            int sum = 0;
            for (int i = 0; i < 9; ++i)
                sum += (body.at(i).unicode() - u'0') * Weights[i];
            code[length - 1] = QChar(u'0' + sum * 10 % 11 % 10);
        }
        switch (pick(rng, 0, 5)) {
        case 0: code.prepend(QStringLiteral("RO")); break;
        case 1: code.prepend(QStringLiteral("RO ")); break;
        case 2: code = QStringLiteral(" ") + code.left(2) + u' ' + code.mid(2) + u' '; break;
        default: break;
        }
        codes.append(code);
    }
    return codes;
}

QStringList askStdnum(const QString &script, const QStringList &codes)
{
    const auto result = testsupport::runProgram(testsupport::systemPython(), {QStringLiteral("-c"), script},
                                                60000, codes.join(u'\n').toUtf8() + '\n');
    if (result.exitCode != 0)
        return {QString::fromUtf8(result.err)};
    QStringList lines = QString::fromUtf8(result.out).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace codesamples
