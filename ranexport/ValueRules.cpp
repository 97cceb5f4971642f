#include "ranexport/ValueRules.h"

#include "core/helpers/PersonalCode.h"
#include "core/helpers/Texts.h"

#include <QLocale>

#include <cmath>

namespace ranexport {

namespace {

QChar AsciiUpper(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 'a' + 'A') : c;
}

bool IsAlphanumeric(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString AsciiUpper(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = AsciiUpper(c);
    return out;
}

} // namespace

QString TextSauPunct(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QStringLiteral(".") : trimmed;
}

qint32 NumarIntreg(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

QString NumarNormalizat(const QString &text)
{
    return QString::number(NumarIntreg(text));
}

NumeImpartit ImparteNume(const QString &name)
{
    NumeImpartit result;
    const QString clean = helpers::SqlSafe(name);
    const qsizetype blank = clean.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        result.nume = clean;
        return result;
    }
    result.nume = clean.left(blank);
    const QString rest = clean.mid(blank + 1);
    result.prenume = rest;
    const qsizetype inner = rest.indexOf(QLatin1Char(' '));
    if (inner == 1 || inner == 2) {
        result.initialaTata = rest.left(1);
        result.prenume = rest.mid(inner + 1);
    }
    return result;
}

bool ContineCuvant(const QString &word, const QString &text)
{
    const QString w = AsciiUpper(word);
    if (w.isEmpty())
        return true;
    const QString t = QLatin1Char(' ') + AsciiUpper(text) + QLatin1Char(' ');
    for (qsizetype start = 0; start < t.size(); ++start) {
        if (IsAlphanumeric(t[start]))
            continue;
        qsizetype at = start + 1;
        qsizetype matched = 0;
        while (matched < w.size() && at < t.size()) {
            if (!IsAlphanumeric(t[at])) {
                ++at;
                continue;
            }
            if (t[at] != w[matched])
                break;
            ++matched;
            ++at;
        }
        if (matched == w.size() && at < t.size() && !IsAlphanumeric(t[at]))
            return true;
    }
    return false;
}

QString FormaOrganizare(const QString &name)
{
    for (const char *form : {"SNC", "SCS", "SA", "SCA", "PFA", "II", "IF"})
        if (ContineCuvant(QLatin1String(form), name))
            return QLatin1String(form);
    return QStringLiteral("SRL");
}

QString CnpVirtual(qint32 &serial)
{
    ++serial;
    const QString firstTwelve = QStringLiteral("1010101") + QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0'));
    // A serial past five digits makes a longer code; the check digit then weighs its first twelve.
    return firstTwelve + cnp::CheckDigit(firstTwelve.left(12));
}

QString NumarText(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

HaAri SuprafataHaAri(double squareMetres)
{
    const qint64 whole = static_cast<qint64>(std::trunc(squareMetres));
    return {QString::number(whole / 10000), NumarText(static_cast<double>(whole % 10000) / 100.0)};
}

QString DataOraXml(const QDate &date, const QTime &time)
{
    const QDate day = date.isValid() ? date : cnp::ZeroDate();
    const QTime at = time.isValid() ? time : QTime(0, 0);
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + at.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace ranexport
