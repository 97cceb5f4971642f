// The same statements on .dbf tables and on the engine's own tables holding the same rows must
// give the same results.
#include "tests/platform/sql/SqlTestSupport.h"

#include <QDate>
#include <QRegularExpression>

using namespace sqltest;

namespace {

// Names and order of the columns must match kIdentNative, because rows are inserted by position
// and difference() compares field names. The types are paired so that both sides report the same
// field type: DECIMAL(10,0) with INTEGER, DECIMAL(10,4) with REAL, CHAR with TEXT.
const char *const kIdent = "IDID DECIMAL(10,0), IDVOL DECIMAL(10,0), NUME CHAR(20), CNP CHAR(13), SUP DECIMAL(10,4), "
                           "DATAN DATE, ANULAT CHAR(2)";
// COLLATE RO is named on each text column so that sorting, MIN and comparisons of text can agree
// with those on the .dbf side; the "Romanian order" case depends on it.
const char *const kIdentNative = "IDID INTEGER, IDVOL INTEGER, NUME TEXT COLLATE RO, CNP TEXT COLLATE RO, SUP REAL, "
                                 "DATAN DATE, ANULAT TEXT COLLATE RO";
const char *const kVolume = "IDVOL DECIMAL(10,0), LOCALIT CHAR(40), TIPRA DECIMAL(6,0)";
const char *const kVolumeNative = "IDVOL INTEGER, LOCALIT TEXT COLLATE RO, TIPRA INTEGER";

// A null pointer or an invalid date becomes an empty QVariant and so is bound as NULL, not as an
// empty text.
QVariantList ident(int id, int vol, const char *nume, const char *cnp, const QVariant &sup, const QDate &d, const char *anulat)
{
    auto text = [](const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
    return {id, vol, text(nume), text(cnp), sup, d.isValid() ? QVariant(d) : QVariant(), text(anulat)};
}

// Sets up three pairs of tables on one connection: Identificare.dbf with NI, Volume.dbf with NV,
// Volume2.dbf with NW. The first two pairs get equal rows through the same INSERT statements; the
// third stays empty as the target of a copying statement. Each test builds its own Fixture, so a
// case that changes rows cannot disturb another.
struct Fixture : Folder {
    QString i = table(QStringLiteral("Identificare.dbf"));
    QString v = table(QStringLiteral("Volume.dbf"));
    QString w = table(QStringLiteral("Volume2.dbf"));

    Fixture()
    {
        db->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(i, QLatin1String(kIdent)));
        db->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(v, QLatin1String(kVolume)));
        db->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(w, QLatin1String(kVolume)));
        db->execute(QStringLiteral("CREATE TABLE NI (%1)").arg(QLatin1String(kIdentNative)));
        db->execute(QStringLiteral("CREATE TABLE NV (%1)").arg(QLatin1String(kVolumeNative)));
        db->execute(QStringLiteral("CREATE TABLE NW (%1)").arg(QLatin1String(kVolumeNative)));
        // The rows are picked for their edge cases. Rows 1 and 5 share a personal code, row 3 has
        // no code, area or date, row 6 has no name and an area of 0, and "ana" in small letters
        // tests the sort order. Row 7 refers to volume 4, which is not among the volumes below.
        const QList<QVariantList> people{
            ident(1, 1, "Popescu Ion", "1700101123456", 1.5, QDate(1970, 1, 1), "NU"),
            ident(2, 1, "Ştefan Ana", "2800202123456", 0.25, QDate(1980, 2, 2), nullptr),
            ident(3, 2, "Ăla Bala", nullptr, QVariant(), QDate(), "DA"),
            ident(4, 2, "ana", "1900303123456", 10.1234, QDate(1990, 3, 3), "NU"),
            ident(5, 3, "Zaharia", "1700101123456", 3, QDate(2000, 12, 31), "NU"),
            ident(6, 1, nullptr, nullptr, 0.0, QDate(2020, 2, 29), nullptr),
            ident(7, 4, "Ţurcanu", "5010101123456", 7.75, QDate(2001, 1, 1), "NU"),
        };
        for (const QString &t : {i, QStringLiteral("NI")})
            for (const QVariantList &row : people)
                db->execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?)").arg(t), row);
        // Volume 4 is missing and volume 5 has no people, so the outer joins have an unmatched row
        // on either side: the full join must give both person 7 without a volume and volume 5
        // without a person.
        const QList<QVariantList> volumes{{1, QStringLiteral("Satu Mare"), 1},
                                          {2, QStringLiteral("Ţara"), 2},
                                          {3, QStringLiteral("Bucium"), 3},
                                          {5, QStringLiteral("Gol"), 1}};
        for (const QString &t : {v, QStringLiteral("NV")})
            for (const QVariantList &row : volumes)
                db->execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(t), row);
    }

    // Only the table names differ between the two sides; the rest of the statement and its
    // parameters stay the same. {I} becomes NI for the native side and the name kept in i for the
    // .dbf side.
    QString on(const QString &statement, bool native) const
    {
        QString s = statement;
        s.replace(QLatin1String("{I}"), native ? QStringLiteral("NI") : i);
        s.replace(QLatin1String("{V}"), native ? QStringLiteral("NV") : v);
        s.replace(QLatin1String("{W}"), native ? QStringLiteral("NW") : w);
        return s;
    }
};

QString describe(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    // The type name is part of the text, so an integer 3 and a real 3 count as different although
    // both print as 3.
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
}

// The first difference between two results, or an empty text.
QString difference(sql::Dataset &a, sql::Dataset &b)
{
    // Equal field counts are needed before the loops below, which take their limit from a alone
    // and use the same index on b.
    if (a.fieldCount() != b.fieldCount())
        return QStringLiteral("field count %1 vs %2").arg(a.fieldCount()).arg(b.fieldCount());
    for (int f = 0; f < a.fieldCount(); ++f) {
        // Case is ignored in field names but not in values, which are compared exactly as
        // describe() writes them.
        if (a.fieldName(f).compare(b.fieldName(f), Qt::CaseInsensitive) != 0)
            return QStringLiteral("field %1 named %2 vs %3").arg(f).arg(a.fieldName(f), b.fieldName(f));
        if (a.fieldType(f) != b.fieldType(f))
            return QStringLiteral("field %1 type %2 vs %3").arg(a.fieldName(f)).arg(int(a.fieldType(f))).arg(int(b.fieldType(f)));
    }
    // The loop below watches only a.eof(). Without this check extra rows in b would go unnoticed,
    // and a shorter b would be read past its end.
    if (a.recordCount() != b.recordCount())
        return QStringLiteral("record count %1 vs %2").arg(a.recordCount()).arg(b.recordCount());
    // Both results are rewound, so it does not matter where the caller left them; when they are
    // equal, both stand at their end afterwards.
    a.first();
    b.first();
    for (int r = 0; !a.eof(); ++r, a.next(), b.next())
        for (int f = 0; f < a.fieldCount(); ++f)
            if (describe(a.value(f)) != describe(b.value(f)))
                return QStringLiteral("row %1 field %2: %3 vs %4").arg(r).arg(a.fieldName(f), describe(a.value(f)), describe(b.value(f)));
    return {};
}

struct Case {
    const char *name;
    QStringList statements; // the last one is compared; changes are compared through the tables
    QVariantList params;    // for each statement
    bool changes = false;
};

const QList<Case> &cases()
{
    // Rows are compared by position, so a SELECT that can return several needs an ORDER BY that
    // settles their order. NULL decides some results: ANULAT <> 'DA' gives rows 1, 4, 5 and 7,
    // because rows 2 and 6 have no value there. "update from another table" touches only row 7,
    // whose volume 4 is unknown, and sets it to 5, the highest volume.
    static const QList<Case> list{
        {"all rows", {QStringLiteral("SELECT * FROM {I} ORDER BY IDID")}, {}},
        {"by key", {QStringLiteral("SELECT NUME, SUP FROM {I} WHERE IDID = ?")}, {4}},
        {"by personal code", {QStringLiteral("SELECT IDID FROM {I} WHERE CNP = ? ORDER BY IDID")}, {QStringLiteral("1700101123456")}},
        {"aggregates", {QStringLiteral("SELECT COUNT(*), COUNT(NUME), SUM(SUP), AVG(SUP), MIN(SUP), MAX(DATAN), TOTAL(IDID), COUNT(DISTINCT CNP) FROM {I}")}, {}},
        {"group by, having", {QStringLiteral("SELECT IDVOL, COUNT(*) AS N, SUM(SUP) AS S FROM {I} GROUP BY IDVOL HAVING COUNT(*) > 1 ORDER BY IDVOL")}, {}},
        {"group by a text", {QStringLiteral("SELECT ANULAT, MAX(SUP), MIN(NUME) FROM {I} GROUP BY ANULAT ORDER BY ANULAT")}, {}},
        {"distinct", {QStringLiteral("SELECT DISTINCT ANULAT FROM {I} ORDER BY ANULAT")}, {}},
        {"inner join", {QStringLiteral("SELECT A.NUME, B.LOCALIT, B.TIPRA FROM {I} A JOIN {V} B ON A.IDVOL = B.IDVOL WHERE B.TIPRA IN (1, 2) ORDER BY B.LOCALIT, A.NUME")}, {}},
        {"left join", {QStringLiteral("SELECT A.IDID, B.LOCALIT FROM {I} A LEFT JOIN {V} B ON A.IDVOL = B.IDVOL ORDER BY A.IDID")}, {}},
        {"full join", {QStringLiteral("SELECT A.IDID, B.IDVOL FROM {I} A FULL OUTER JOIN {V} B ON A.IDVOL = B.IDVOL ORDER BY A.IDID, B.IDVOL")}, {}},
        {"joins written in WHERE", {QStringLiteral("SELECT A.NUME, B.LOCALIT FROM {I} A, {V} B WHERE A.IDVOL = B.IDVOL AND A.ANULAT = ? ORDER BY A.IDID")}, {QStringLiteral("NU")}},
        {"IN sub-select", {QStringLiteral("SELECT IDID FROM {I} WHERE IDVOL IN (SELECT IDVOL FROM {V} WHERE TIPRA = ?) ORDER BY IDID")}, {1}},
        {"NOT IN sub-select", {QStringLiteral("SELECT LOCALIT FROM {V} WHERE IDVOL NOT IN (SELECT IDVOL FROM {I}) ORDER BY 1")}, {}},
        {"scalar sub-select", {QStringLiteral("SELECT IDID, (SELECT LOCALIT FROM {V} B WHERE B.IDVOL = A.IDVOL) AS L FROM {I} A ORDER BY IDID")}, {}},
        {"union", {QStringLiteral("SELECT NUME AS X FROM {I} WHERE IDVOL = 1 UNION SELECT LOCALIT FROM {V} ORDER BY 1")}, {}},
        {"Romanian order", {QStringLiteral("SELECT NUME FROM {I} ORDER BY NUME DESC")}, {}},
        {"upper case", {QStringLiteral("SELECT IDID, UPPER(NUME) FROM {I} WHERE UPPER(NUME) = ?")}, {QStringLiteral("ŞTEFAN ANA")}},
        {"date range", {QStringLiteral("SELECT IDID, DATAN FROM {I} WHERE DATAN BETWEEN ? AND ? ORDER BY DATAN")}, {QDate(1975, 1, 1), QDate(2001, 1, 1)}},
        {"nulls", {QStringLiteral("SELECT IDID FROM {I} WHERE ANULAT IS NULL OR NUME IS NULL ORDER BY IDID")}, {}},
        {"differs from", {QStringLiteral("SELECT IDID FROM {I} WHERE ANULAT <> ? ORDER BY IDID")}, {QStringLiteral("DA")}},
        {"arithmetic", {QStringLiteral("SELECT IDID / 2, IDID / 2.0, SUP * 2, CAST(IDID AS REAL) / 4, SUP + IDID FROM {I} ORDER BY IDID")}, {}},
        {"like", {QStringLiteral("SELECT NUME FROM {I} WHERE NUME LIKE ? ORDER BY NUME")}, {QStringLiteral("%an%")}},
        {"case and coalesce", {QStringLiteral("SELECT IDID, COALESCE(ANULAT, 'NU') AS A, CASE WHEN SUP > 1 THEN 'mare' ELSE 'mic' END AS M FROM {I} ORDER BY IDID")}, {}},

        {"update some rows", {QStringLiteral("UPDATE {I} SET SUP = SUP + 1 WHERE IDVOL = ?")}, {1}, true},
        {"update one row", {QStringLiteral("UPDATE {I} SET NUME = ?, ANULAT = ? WHERE IDID = ?")}, {QStringLiteral("Nou Nume"), QStringLiteral("DA"), 3}, true},
        {"update through a sub-select", {QStringLiteral("UPDATE {I} SET SUP = NULL, DATAN = ? WHERE IDID IN (SELECT IDID FROM {I} WHERE SUP < ?)")}, {QDate(2024, 1, 1), 1}, true},
        {"update from another table", {QStringLiteral("UPDATE {I} SET IDVOL = (SELECT MAX(IDVOL) FROM {V}) WHERE IDVOL NOT IN (SELECT IDVOL FROM {V})")}, {}, true},
        {"update matching nothing", {QStringLiteral("UPDATE {I} SET SUP = 1 WHERE IDID = ?")}, {99}, true},
        {"insert values", {QStringLiteral("INSERT INTO {I} (IDID, NUME, DATAN) VALUES (?, ?, ?)")}, {8, QStringLiteral("Nou"), QDate(2022, 2, 2)}, true},
        {"insert several rows", {QStringLiteral("INSERT INTO {I} (IDID, IDVOL, NUME) VALUES (20, 1, 'a'), (21, 2, 'b')")}, {}, true},
        {"insert select", {QStringLiteral("INSERT INTO {I} SELECT IDID + 100, IDVOL, NUME, CNP, SUP, DATAN, ANULAT FROM {I} WHERE IDVOL = ?")}, {2}, true},
        {"insert select of the table itself", {QStringLiteral("INSERT INTO {I} SELECT * FROM {I}")}, {}, true},
        {"insert select into an empty twin", {QStringLiteral("INSERT INTO {W} SELECT * FROM {V}"), QStringLiteral("SELECT * FROM {W} ORDER BY IDVOL")}, {}, true},
        {"delete some rows", {QStringLiteral("DELETE FROM {I} WHERE IDID > ?")}, {4}, true},
        {"delete through a sub-select", {QStringLiteral("DELETE FROM {I} WHERE IDVOL IN (SELECT IDVOL FROM {V} WHERE TIPRA = 1)")}, {}, true},
        {"delete all", {QStringLiteral("DELETE FROM {I}")}, {}, true},
        {"delete, insert, update", {QStringLiteral("DELETE FROM {I} WHERE IDID = 2"), QStringLiteral("INSERT INTO {I} (IDID) VALUES (50)"),
                                    QStringLiteral("UPDATE {I} SET SUP = 1.5, ANULAT = 'NU' WHERE IDID = 50 OR IDID = 1")}, {}, true},
    };
    // The list is a static built on the first call, so the references handed out stay valid and
    // the suite's size, test names and tests all rely on the same entries.
    return list;
}

class SqlConformance : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(SqlConformance, SameResultOnDbfAndNativeTables)
{
    // The test parameter is an index into cases(); the trace below adds the case's readable name
    // to each failure message.
    const Case &c = cases().at(GetParam());
    SCOPED_TRACE(c.name);
    Fixture f;
    int changedDbf = 0;
    int changedNative = 0;
    for (int s = 0; s < c.statements.size(); ++s) {
        // Only the last statement gets the parameters; those before it run without and must have
        // their values written in the text.
        const QVariantList params = s + 1 == c.statements.size() ? c.params : QVariantList{};
        // A SELECT is passed over here and run further down. In "insert select into an empty twin"
        // the loop runs just the INSERT, and the SELECT on {W} is compared afterwards.
        if (c.changes && !c.statements[s].startsWith(QLatin1String("SELECT"))) {
            changedDbf = f.db->execute(f.on(c.statements[s], false), params);
            changedNative = f.db->execute(f.on(c.statements[s], true), params);
            // The number of changed rows must agree too: 7 on both sides for "delete all", 0 for
            // "update matching nothing".
            EXPECT_EQ(changedDbf, changedNative) << str(c.statements[s]);
        }
    }
    // Holds for the reading cases and for changing cases that end in a SELECT. For the latter the
    // parameters are left empty.
    if (!c.changes || c.statements.last().startsWith(QLatin1String("SELECT"))) {
        sql::Dataset a = f.db->select(f.on(c.statements.last(), false), c.changes ? QVariantList{} : c.params);
        sql::Dataset b = f.db->select(f.on(c.statements.last(), true), c.changes ? QVariantList{} : c.params);
        EXPECT_EQ(str(difference(a, b)), "");
    }
    if (c.changes) {
        // The working copy, and the file as another connection reads it, hold what the native
        // table holds.
        const QString all = QStringLiteral("SELECT * FROM {I} ORDER BY IDID, NUME, SUP");
        // Inserting the table into itself leaves 14 rows in 7 identical pairs. The sort cannot
        // order the two rows of a pair, but since they are equal the comparison does not depend on
        // it.
        sql::Dataset a = f.db->select(f.on(all, false));
        sql::Dataset b = f.db->select(f.on(all, true));
        EXPECT_EQ(str(difference(a, b)), "");
        // A new connection has no working copy, so it sees only what f.db has already written to
        // the file. The native tables are reached through f.db, which is why the file's rows are
        // held against b from there.
        sql::Database other;
        sql::Dataset fromFile = other.select(f.on(all, false));
        b.first();
        EXPECT_EQ(str(difference(fromFile, b)), "");
    }
}

// Range() leaves out its upper end, so the parameters run from 0 to size - 1, which are the valid
// indexes of the list.
INSTANTIATE_TEST_SUITE_P(Statements, SqlConformance, ::testing::Range(0, int(cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // Google Test accepts only letters, digits and underscores here, and
                             // the names must be unique. Each run of other characters becomes one
                             // underscore, so "group by, having" turns into group_by_having; two
                             // case names that differ only in punctuation would collide.
                             QString n = QString::fromLatin1(cases().at(info.param).name);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
                             return n.toStdString();
                         });
