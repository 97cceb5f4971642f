#include "editor/household/PersonSearch.h"

#include "core/Unit1.h"
#include "platform/sql/Database.h"

namespace household {

namespace {

const QString Escape = QStringLiteral(" ESCAPE '\\'");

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

int BuildSearchTable(const Register &reg, int year, const QString &tableFile, const std::function<void()> &step)
{
    const QString table = sql::table(tableFile);
    reg.db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), LOCALIT CHAR(40), TIPRA DECIMAL(6,0), VOLUM DECIMAL(6,0), "
                                   "POZ DECIMAL(6,0), ROL CHAR(9), COD CHAR(1), CNP CHAR(13), CNP34 CHAR(13), DECEDAT CHAR(2), "
                                   "ANULAT CHAR(2), NUMEP CHAR(65), NUMEG CHAR(68), LOCDOM CHAR(40), ADRESA CHAR(160), "
                                   "STRADA CHAR(32), NR CHAR(32))")
                        .arg(table));
    const QString statement =
        QStringLiteral("INSERT INTO %1 (IDID, LOCALIT, TIPRA, VOLUM, POZ, ROL, COD, CNP, CNP34, DECEDAT, ANULAT, NUMEP, NUMEG, "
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
            .arg(table, reg.table(QStringLiteral("Cap1")), reg.table(QStringLiteral("Identificare")),
                 reg.table(QStringLiteral("Volume")),
                 byGroup(addressOf(QStringLiteral("1")), addressOf(QStringLiteral("3")), addressOf(QStringLiteral("R"))),
                 byGroup(QStringLiteral("I.STRADA1"), QStringLiteral("I.STRADA3"), QStringLiteral("I.STRADAR")),
                 byGroup(QStringLiteral("I.NR1"), QStringLiteral("I.NR3"), QStringLiteral("I.NRR")));
    const int count = reg.db->execute(statement, {year});
    if (step)
        for (int done = 0; done < count; done += 1000)
            step();
    return count;
}

QString LikeLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}

SearchCondition SearchConditionOf(const SearchFilter &f)
{
    SearchCondition c;
    QStringList parts;
    auto typed = [](const QString &t) { return TForm1::SqlSafe(t); };
    auto like = [&](const QString &column, const QString &before, const QString &t, const QString &after) {
        c.params << before + LikeLiteral(t) + after;
        return column + QStringLiteral(" LIKE ?") + Escape;
    };
    if (!f.withDeceased)
        parts << QStringLiteral("COALESCE(DECEDAT, '') <> 'DA'");
    if (f.headsOnly)
        parts << QStringLiteral("COD = '1'");
    if (const QString t = typed(f.name); !t.isEmpty())
        parts << like(QStringLiteral("NUMEP"), {}, t, QStringLiteral("%")) + QStringLiteral(" OR ")
                     + like(QStringLiteral("NUMEP"), QStringLiteral("% "), t, QStringLiteral("%")) + QStringLiteral(" OR ")
                     + like(QStringLiteral("NUMEP"), QStringLiteral("%-"), t, QStringLiteral("%"));
    if (const QString t = typed(f.rol); !t.isEmpty())
        parts << like(QStringLiteral("ROL"), {}, t, QStringLiteral("%"));
    if (const QString t = typed(f.code); !t.isEmpty())
        parts << like(QStringLiteral("CNP"), {}, t, QStringLiteral("%")) + QStringLiteral(" OR ")
                     + like(QStringLiteral("CNP34"), {}, t, QStringLiteral("%"));
    if (const QString t = typed(f.householdName); !t.isEmpty())
        parts << like(QStringLiteral("NUMEG"), QStringLiteral("%"), t, QStringLiteral("%"));
    if (const QString t = typed(f.street); !t.isEmpty())
        parts << like(QStringLiteral("STRADA"), QStringLiteral("%"), t, QStringLiteral("%"));
    if (const QString t = typed(f.number); !t.isEmpty()) {
        parts << QStringLiteral("NR = ?");
        c.params << t;
    }
    if (!f.domicile.isEmpty()) {
        parts << QStringLiteral("LOCDOM = ?");
        c.params << f.domicile;
    }
    if (f.registerType > 0) {
        parts << QStringLiteral("TIPRA = ?");
        c.params << f.registerType;
    }
    for (QString &p : parts)
        p = u'(' + p + u')';
    c.where = parts.join(QStringLiteral(" AND "));
    return c;
}

QString SearchStatement(const QString &tableFile, const SearchCondition &condition, const QString &orderBy)
{
    QString statement = QStringLiteral("SELECT IDID, %1, COD FROM %2").arg(SearchColumns().join(QStringLiteral(", ")), sql::table(tableFile));
    if (!condition.where.isEmpty())
        statement += QStringLiteral(" WHERE ") + condition.where;
    const QString order = orderBy.isEmpty() ? QStringLiteral("NUMEP") : orderBy;
    return statement + QStringLiteral(" ORDER BY ") + order + QStringLiteral(", IDID");
}

} // namespace household
