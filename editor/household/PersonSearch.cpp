#include "editor/household/PersonSearch.h"

#include "core/Unit1.h"
#include "platform/sql/Database.h"
#include "platform/sql/Romanian.h"

#include <algorithm>

namespace household {

namespace {

// The address pieces of a group, every piece present even when empty.
QString addressOf(const QString &g)
{
    auto part = [&](const char *column) { return QStringLiteral("COALESCE(I.%1%2, '')").arg(QLatin1String(column), g); };
    return QStringLiteral("'str.' || %1 || ' nr.' || %2 || ' bl.' || %3 || ' sc.' || %4 || ' et.' || %5 || ' ap.' || %6")
        .arg(part("STRADA"), part("NR"), part("BLOC"), part("SCARA"), part("ETAJ"), part("APART"));
}

// The value of a group's column: group 1 for types 1 and 2, group 3 for type 3, group R else.
QString byGroup(const QString &group1, const QString &group3, const QString &groupR)
{
    return QStringLiteral("CASE WHEN V.TIPRA IN (1, 2) THEN %1 WHEN V.TIPRA = 3 THEN %2 ELSE %3 END").arg(group1, group3, groupR);
}

} // namespace

const QStringList &SearchColumns()
{
    static const QStringList columns = QStringLiteral("NUMEP DECEDAT NUMEG LOCALIT TIPRA VOLUM POZ ANULAT ROL CNP LOCDOM ADRESA").split(u' ');
    return columns;
}

const QStringList &SearchTitles()
{
    static const QStringList titles{QStringLiteral("Numele si prenume membru / Reprezentant"),
                                    QStringLiteral("Dec."),
                                    QStringLiteral("Cap gospodarie / Societatea"),
                                    QStringLiteral("Localitatea"),
                                    QStringLiteral("TIP"),
                                    QStringLiteral("Volum"),
                                    QStringLiteral("Pozitia"),
                                    QStringLiteral("Anulat"),
                                    QStringLiteral("ROL"),
                                    QStringLiteral("CNP/CUI"),
                                    QStringLiteral("Localitatea de domiciliu"),
                                    QStringLiteral("Adresa")};
    return titles;
}

int CountYearMembers(const Register &reg, int year)
{
    return reg.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ANUL = ?").arg(reg.table(QStringLiteral("Cap1"))), {year}).toInt();
}

QString SearchTableCreation(const QString &tableFile)
{
    return QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), LOCALIT CHAR(40), TIPRA DECIMAL(6,0), VOLUM DECIMAL(6,0), "
                          "POZ DECIMAL(6,0), ROL CHAR(9), COD CHAR(1), CNP CHAR(13), CNP34 CHAR(13), DECEDAT CHAR(2), "
                          "ANULAT CHAR(2), NUMEP CHAR(65), NUMEG CHAR(68), LOCDOM CHAR(40), ADRESA CHAR(160), "
                          "STRADA CHAR(32), NR CHAR(32))")
        .arg(sql::table(tableFile));
}

QString SearchTableFilling(const Register &reg, const QString &tableFile)
{
    return QStringLiteral("INSERT INTO %1 (IDID, LOCALIT, TIPRA, VOLUM, POZ, ROL, COD, CNP, CNP34, DECEDAT, ANULAT, NUMEP, NUMEG, "
                          "LOCDOM, ADRESA, STRADA, NR) "
                          "SELECT C.IDID * 100 + C.RAND, V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.ROL, C.COD, "
                          "CASE WHEN V.TIPRA IN (1, 2) THEN C.CNP ELSE I.CUIR END, "
                          "CASE WHEN V.TIPRA IN (3, 4) THEN C.CNP END, C.DECEDAT, "
                          "CASE WHEN I.ANULAT = 'DA' THEN 'DA' END, "
                          "UPPER(COALESCE(C.NUME, '') || ' ' || COALESCE(C.PRENUME, '')), "
                          "CASE WHEN V.TIPRA IN (1, 2) THEN I.NUME1 ELSE I.NUME3 END, "
                          "CASE V.TIPRA WHEN 1 THEN V.LOCALIT WHEN 2 THEN I.LOC2 WHEN 3 THEN I.LOC3 ELSE I.LOCR END, "
                          "%5, %6, %7 "
                          "FROM %2 C LEFT JOIN %3 I ON I.IDID = C.IDID LEFT JOIN %4 V ON V.IDVOL = I.IDVOL WHERE C.ANUL = ?")
        .arg(sql::table(tableFile), reg.table(QStringLiteral("Cap1")), reg.table(QStringLiteral("Identificare")),
             reg.table(QStringLiteral("Volume")),
             byGroup(addressOf(QStringLiteral("1")), addressOf(QStringLiteral("3")), addressOf(QStringLiteral("R"))),
             byGroup(QStringLiteral("I.STRADA1"), QStringLiteral("I.STRADA3"), QStringLiteral("I.STRADAR")),
             byGroup(QStringLiteral("I.NR1"), QStringLiteral("I.NR3"), QStringLiteral("I.NRR")));
}

int BuildSearchTable(const Register &reg, int year, const QString &tableFile, const std::function<void()> &step)
{
    reg.db->execute(SearchTableCreation(tableFile));
    const int count = reg.db->execute(SearchTableFilling(reg, tableFile), {year});
    if (step)
        for (int done = 0; done < count; done += 1000)
            step();
    return count;
}

namespace {

// A text as the search compares it: trimmed, without regard to case, comma-below letters as cedilla.
QString folded(const QString &text)
{
    QString out = text.trimmed();
    for (QChar &c : out) {
        switch (c.unicode()) {
        case u'ș': case u'Ș': c = u'ş'; break;
        case u'ț': case u'Ț': c = u'ţ'; break;
        default: c = c.toCaseFolded();
        }
    }
    return out;
}

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// A typed text as the register stores texts, then folded.
QString typed(const QString &text)
{
    return folded(TForm1::SqlSafe(text));
}

int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    if (a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return sql::romanian::compare(a.toString(), b.toString());
}

} // namespace

void SearchList::Load(sql::Database &db, const QString &tableFile)
{
    Clear();
    sql::Dataset rows = db.select(QStringLiteral("SELECT IDID, %1, COD, CNP34, STRADA, NR FROM %2")
                                      .arg(SearchColumns().join(QStringLiteral(", ")), sql::table(tableFile)));
    const int n = int(SearchColumns().size());
    rows_.reserve(size_t(rows.recordCount()));
    for (rows.first(); !rows.eof(); rows.next()) {
        Row r;
        r.key = rows.value(0).toLongLong();
        for (int c = 0; c < n; ++c)
            r.shown << rows.value(1 + c);
        auto shown = [&](const char *column) { return textOf(r.shown.at(SearchColumns().indexOf(QLatin1String(column)))); };
        r.tipra = shown("TIPRA").toInt();
        r.cod = textOf(rows.value(n + 1)).trimmed();
        r.decedat = shown("DECEDAT").trimmed();
        r.name = folded(shown("NUMEP"));
        r.rol = folded(shown("ROL"));
        r.cnp = folded(shown("CNP"));
        r.cnp34 = folded(textOf(rows.value(n + 2)));
        r.household = folded(shown("NUMEG"));
        r.street = folded(textOf(rows.value(n + 3)));
        r.number = textOf(rows.value(n + 4)).trimmed();
        r.domicile = shown("LOCDOM").trimmed();
        rows_.push_back(std::move(r));
    }
    SortBy(QStringLiteral("NUMEP"));
}

void SearchList::Clear()
{
    rows_.clear();
}

QVariant SearchList::Value(int row, const QString &column) const
{
    if (row < 0 || row >= size())
        return {};
    const Row &r = rows_[size_t(row)];
    if (column == u"IDID")
        return r.key;
    return r.shown.value(SearchColumns().indexOf(column));
}

QList<int> SearchList::Filter(const SearchFilter &f) const
{
    const QString name = typed(f.name), rol = typed(f.rol), code = typed(f.code), household = typed(f.householdName),
                  street = typed(f.street), number = TForm1::SqlSafe(f.number);
    const QString afterBlank = u' ' + name, afterHyphen = u'-' + name;
    QList<int> kept;
    for (int i = 0; i < size(); ++i) {
        const Row &r = rows_[size_t(i)];
        if ((!f.withDeceased && r.decedat == u"DA") || (f.headsOnly && r.cod != u"1")
            || (!name.isEmpty() && !r.name.startsWith(name) && !r.name.contains(afterBlank) && !r.name.contains(afterHyphen))
            || (!rol.isEmpty() && !r.rol.startsWith(rol))
            || (!code.isEmpty() && !r.cnp.startsWith(code) && !r.cnp34.startsWith(code))
            || (!household.isEmpty() && !r.household.contains(household)) || (!street.isEmpty() && !r.street.contains(street))
            || (!number.isEmpty() && r.number != number) || (!f.domicile.isEmpty() && r.domicile != f.domicile)
            || (f.registerType > 0 && r.tipra != f.registerType))
            continue;
        kept.append(i);
    }
    return kept;
}

void SearchList::SortBy(const QString &column)
{
    const qsizetype c = SearchColumns().indexOf(column);
    if (c < 0)
        return;
    std::stable_sort(rows_.begin(), rows_.end(), [c](const Row &a, const Row &b) {
        const int order = compareValues(a.shown.at(c), b.shown.at(c));
        return order != 0 ? order < 0 : a.key < b.key;
    });
}

} // namespace household
