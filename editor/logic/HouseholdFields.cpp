/*
 * Works out the household list's calculated fields from the stored columns of one row, which it
 * reads through the RowValue callback. CalculatedField first reads TIPRA, since that type decides
 * which group of columns holds the name, the codes and the address. The address fields are put
 * together by pieces from lists of prefixes and column names. A new field needs both a name in
 * CalculatedFieldNames and a branch in CalculatedField.
 */
#include "editor/logic/HouseholdFields.h"

#include "core/helpers/Vocab.h"

namespace editor {
namespace {

QString text(const RowValue &row, const QString &column)
{
    return row(column).toString();
}

qint64 number(const RowValue &row, const QString &column)
{
    const QVariant v = row(column);
    bool ok = false;
    // Whole numbers are parsed from text first, so large ones don't lose digits in a double.
    // Otherwise a real is cut towards zero, 2.7 giving 2, and blank or unreadable values give 0.
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (ok)
        return n;
    const double d = v.toDouble(&ok);
    return ok ? qint64(d) : 0;
}

// Each piece, when its column is not blank: the prefix, the value and a blank; trimmed and cut.
QString pieces(const RowValue &row, const QList<std::pair<const char *, QString>> &parts, int size)
{
    // With street "Lunga", number "5" and the rest blank the result is "str.Lunga nr.5". The cut
    // to size comes last and may fall inside a piece.
    QString out;
    for (const auto &[prefix, column] : parts) {
        const QString value = text(row, column).trimmed();
        if (!value.isEmpty())
            out += QLatin1String(prefix) + value + QLatin1Char(' ');
    }
    return out.trimmed().left(size);
}

// The suffix g selects the column group: "1" reads STRADA1, NR1 and so on, "R" reads STRADAR, NRR.
QList<std::pair<const char *, QString>> streetParts(const QString &g)
{
    return {{"str.", QStringLiteral("STRADA") + g}, {"nr.", QStringLiteral("NR") + g},
            {"bl.", QStringLiteral("BLOC") + g},    {"sc.", QStringLiteral("SCARA") + g},
            {"et.", QStringLiteral("ETAJ") + g},    {"ap.", QStringLiteral("APART") + g}};
}

QList<std::pair<const char *, QString>> fullParts(const QString &g)
{
    QList<std::pair<const char *, QString>> parts = {{"jud.", QStringLiteral("JUD") + g}, {"loc.", QStringLiteral("LOC") + g}};
    return parts + streetParts(g);
}

} // namespace

const QStringList &CalculatedFieldNames()
{
    static const QStringList names = {QStringLiteral("NUMEAF"), QStringLiteral("ADRESAAF"), QStringLiteral("SEDIUF"),
                                      QStringLiteral("TipExploaS"), QStringLiteral("POZNOUA"), QStringLiteral("ANULATS"),
                                      QStringLiteral("NUIS"), QStringLiteral("CNP")};
    return names;
}

bool IsCalculatedField(const QString &name)
{
    return CalculatedFieldNames().contains(name, Qt::CaseInsensitive);
}

QString CalculatedField(const QString &name, const RowValue &row, int yearInWork)
{
    const qint64 type = number(row, QStringLiteral("TIPRA"));
    const QString n = name.toUpper();
    // Types other than 3 and 4, including a blank type read as 0, fall back to the first group of
    // columns.
    if (n == u"NUMEAF")
        return text(row, type == 3 ? QStringLiteral("NUME3") : type == 4 ? QStringLiteral("NUME4") : QStringLiteral("NUME1")).left(68);
    if (n == u"CNP")
        return type == 4 ? QString() : text(row, type == 3 ? QStringLiteral("CUIR") : QStringLiteral("CNP1")).left(13);
    if (n == u"NUIS")
        return text(row, type >= 3 ? QStringLiteral("NUIR") : QStringLiteral("NUI1")).left(12);
    if (n == u"ADRESAAF") {
        if (type == 2)
            return pieces(row, fullParts(QStringLiteral("2")), 90);
        if (type == 3)
            return pieces(row, streetParts(QStringLiteral("3")), 90);
        // Type 4 takes this address from the R group with its locality, while SEDIUF below reads
        // the group with suffix 4.
        if (type == 4)
            return pieces(row, QList<std::pair<const char *, QString>>{{"loc.", QStringLiteral("LOCR")}} + streetParts(QStringLiteral("R")), 90);
        return pieces(row, streetParts(QStringLiteral("1")), 90);
    }
    if (n == u"SEDIUF") {
        if (type == 3 || type == 4)
            return pieces(row, fullParts(QString::number(type)), 80);
        return {};
    }
    if (n == u"TIPEXPLOAS") {
        const qint64 kind = number(row, QStringLiteral("TIPEXPLOAT"));
        const QStringList &types = HoldingTypes();
        // TIPEXPLOAT counts from 1, so kind 1 is types[0]; a blank reads as 0 and gets the
        // unspecified text.
        return kind >= 1 && kind <= types.size() ? types[int(kind - 1)] : QStringLiteral("* nespecificat *");
    }
    // The null test is needed because number turns a null into 0, which would match a working year
    // of 0.
    if (n == u"POZNOUA")
        return !row(QStringLiteral("ANULIN")).isNull() && number(row, QStringLiteral("ANULIN")) == yearInWork ? QStringLiteral("X") : QString();
    if (n == u"ANULATS")
        return text(row, QStringLiteral("ANULAT")).trimmed().compare(u"DA", Qt::CaseInsensitive) == 0 ? QStringLiteral("X") : QString();
    // An unknown name gives an empty text, not an error.
    return {};
}

} // namespace editor
