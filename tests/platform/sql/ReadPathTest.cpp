// What the read path gives back where it takes short cuts: a scan that skips records by an
// equality on their bytes, texts, dates and logicals read straight from the record, key look-ups
// that read neighbours together, and join look-ups that keep the records read before.
#include "tests/platform/sql/SqlTestSupport.h"

#include "platform/dbf/Table.h"

#include <QRandomGenerator>

using namespace sqltest;

namespace {

// The IDs a statement returns, in its order.
QList<qint64> idsOf(sql::Database &db, const QString &statement, const QVariantList &params = {})
{
    // Repeated IDs are kept, so a record returned twice makes a comparison fail.
    QList<qint64> ids;
    sql::Dataset rows = db.select(statement, params);
    for (rows.first(); !rows.eof(); rows.next())
        ids << rows.value(0).toLongLong();
    return ids;
}

} // namespace

// Runs each search in two forms, one the scan may answer from the bytes and one the engine must
// work out itself, and expects the same IDs from both. A short cut that reads a number's spelling
// too strictly or too loosely shows up as a difference.
TEST(SqlReadPath, AScanByAWholeNumberKeepsEveryRecordTheEngineWouldMatch)
{
    Folder f;
    const QString path = f.path(QStringLiteral("Ani.dbf"));
    {
        dbf::Table t = dbf::Table::create(path, {dbf::Column::decimal(QStringLiteral("ID"), 4),
                                                 dbf::Column::decimal(QStringLiteral("ANUL"), 18)});
        // These values are placeholders: the loop below replaces the bytes of ANUL in all eight
        // records.
        for (int id = 1; id <= 8; ++id)
            t.append({id, 2022});
        // The field's bytes as other programs leave them: each record's ANUL, byte for byte.
        const QList<QByteArray> forms{"              2022", "2022              ", "             +2022",
                                      "000000000000002022", "            2022.0", "                  ",
                                      "  1234567890122022", "              2023"};
        // Records count from 0 and IDs from 1, so forms[r] belongs to ID r + 1.
        for (int r = 0; r < forms.size(); ++r) {
            const QByteArray before = t.readRaw(r);
            QByteArray after = before;
            // The record starts with its one-byte deletion mark, then come the 4 bytes of ID, so
            // ANUL begins at byte 5. Each form is 18 bytes long, the field's width, so the record
            // keeps its length.
            after.replace(1 + 4, 18, forms[r]);
            t.rewriteRecord(r, before, after);
        }
        t.append({9, 2022});
        // Record 8 is ID 9, which holds 2022 in the usual form. It must stay out of every result
        // below because it is deleted.
        t.setDeleted(8);
    }
    const QString table = f.table(QStringLiteral("Ani.dbf"));
    const QString statement = QStringLiteral("SELECT ID FROM %1 WHERE ANUL = ? ORDER BY ID").arg(table);
    // The same test as an expression the engine works out alone, record by record.
    const QString alone = QStringLiteral("SELECT ID FROM %1 WHERE (ANUL = ?) IS TRUE ORDER BY ID").arg(table);
    // IDs 1 to 5 spell 2022 in different ways: right-aligned, left-aligned, signed, with leading
    // zeros and with a decimal. ID 6 is blank, 7 is a longer number that merely ends in 2022, and
    // 8 is 2023.
    const QList<qint64> matching{1, 2, 3, 4, 5};
    struct Case {
        const char *what;
        QVariant value;
        QList<qint64> ids;
    };
    // The long value makes sure that all the digits are compared, not just the last ones. The null
    // finds nothing, not even the blank record of ID 6, since in SQL an equality with null is
    // never true.
    const QList<Case> cases{
        {"a whole number", 2022, matching},
        {"its text", QStringLiteral("2022"), matching},
        {"a real of the same value", 2022.0, matching},
        {"another number", 2023, {8}},
        {"a long one", qlonglong(1234567890122022), {7}},
        {"a null", QVariant(), {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(idsOf(*f.db, statement, {c.value}), c.ids) << c.what;
        EXPECT_EQ(idsOf(*f.db, alone, {c.value}), c.ids) << c.what;
    }
    // A list (IN) is taken whole by the scan: the same records, each once.
    const QString listed = QStringLiteral("SELECT ID FROM %1 WHERE ANUL IN (?, ?) ORDER BY ID").arg(table);
    // The value here is the second of the list; the first is 2022 in all three cases. Where both
    // name the same number, the records must still come once, and a null beside it must not take
    // any away.
    const QList<Case> lists{
        {"two numbers", 2023, QList<qint64>{1, 2, 3, 4, 5, 8}},
        {"a number and its text", QStringLiteral("2022"), matching},
        {"a null beside it", QVariant(), matching},
    };
    for (const Case &c : lists)
        EXPECT_EQ(idsOf(*f.db, listed, {2022, c.value}), c.ids) << c.what;
    // The same from the inner side of a join, whose value changes with each outer row.
    EXPECT_EQ(idsOf(*f.db, QStringLiteral("SELECT B.ID FROM %1 A JOIN %1 B ON B.ANUL = A.ANUL WHERE A.ID = 8").arg(table)),
              QList<qint64>{8});
}

TEST(SqlReadPath, TextsOfTheCodePageComeBackAsStoredAndChangeCase)
{
    Folder f;
    const QString path = f.path(QStringLiteral("Nume.dbf"));
    // Fills the column exactly when stored at one byte a letter, though its UTF-8 form is 508
    // bytes long, so a buffer measured in characters would be too short for it.
    const QString full(254, QChar(0x0102)); // Ă: two bytes each in UTF-8
    const QStringList names{QStringLiteral("ION"), QStringLiteral("ştefan ţuţu"), QStringLiteral("Ăla îşi â"),
                            QStringLiteral("€ 5‰ „ok”"), QString(QChar(0x0081)) + QStringLiteral("x"), full};
    {
        dbf::Table t = dbf::Table::create(path, {dbf::Column::decimal(QStringLiteral("ID"), 4),
                                                 dbf::Column::character(QStringLiteral("NUME"), 254)});
        // The IDs follow the list, so ORDER BY ID gives the rows back in the order of names.
        for (int i = 0; i < names.size(); ++i)
            t.append({i, names[i]});
    }
    sql::Dataset rows = f.db->select(
        QStringLiteral("SELECT NUME, UPPER(NUME), LOWER(NUME), LENGTH(NUME) FROM %1 ORDER BY ID").arg(f.table(QStringLiteral("Nume.dbf"))));
    ASSERT_EQ(rows.recordCount(), names.size());
    for (const QString &name : names) {
        EXPECT_EQ(rows.value(0).toString(), name);
        EXPECT_EQ(rows.value(1).toString(), name.toUpper());
        EXPECT_EQ(rows.value(2).toString(), name.toLower());
        // The length counts characters: 254 for the full name, not its 508 bytes of UTF-8.
        EXPECT_EQ(rows.value(3).toInt(), name.size());
        rows.next();
    }
    // A text key is found by the index file, whose keys are made straight from the bytes.
    {
        dbf::Table t = dbf::Table::create(f.path(QStringLiteral("Coduri.dbf")),
                                          {dbf::Column::decimal(QStringLiteral("ID"), 4),
                                           dbf::Column::character(QStringLiteral("CNP"), 20)});
        // The last name, the full one, is left out. The others are shorter than 20 characters, so
        // the cut leaves them whole and each stays a different key.
        for (int i = 0; i < names.size() - 1; ++i)
            t.append({i, names[i].left(20)});
    }
    const QString codes = f.table(QStringLiteral("Coduri.dbf"));
    for (int i = 0; i < names.size() - 1; ++i)
        EXPECT_EQ(idsOf(*f.db, QStringLiteral("SELECT ID FROM %1 WHERE CNP = ?").arg(codes), {names[i].left(20)}),
                  QList<qint64>{i})
            << names[i].toStdString();
    EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT UPPER('')")).toString(), QString(QLatin1String("")));
    // A null text compares equal to an empty one in Qt, so the line above would also pass for a
    // null. This one tells them apart.
    EXPECT_FALSE(f.db->scalar(QStringLiteral("SELECT UPPER('')")).isNull());
}

// Compares a join of three tables with values worked out from the order list. The members ask for
// households in runs, backwards and at random, so a look-up that reuses a record read before must
// notice when the next key is another one.
TEST(SqlReadPath, JoinLookUpsInAnyOrderFindTheirRecordsAsTheyAreNow)
{
    Folder f;
    // A wide table of many records, and a small one, each joined by its key.
    const QString wide = f.path(QStringLiteral("Gosp.dbf")), small = f.path(QStringLiteral("Vol.dbf"));
    constexpr int kHouseholds = 600;
    {
        dbf::Table w = dbf::Table::create(wide, {dbf::Column::decimal(QStringLiteral("IDID"), 8),
                                                 dbf::Column::character(QStringLiteral("NUME"), 250)});
        QList<QVariantList> rows;
        for (int id = 1; id <= kHouseholds; ++id)
            rows.append({id, QStringLiteral("G%1").arg(id)});
        w.appendMany(rows);
        // Records count from 0, so 99 is household 100. Its members must stay in the result of the
        // LEFT JOIN, with a null name.
        w.setDeleted(qint64(99)); // household 100
        dbf::Table s = dbf::Table::create(small, {dbf::Column::decimal(QStringLiteral("IDVOL"), 4),
                                                  dbf::Column::character(QStringLiteral("VOL"), 10)});
        for (int v = 1; v <= 20; ++v)
            s.append({v, QStringLiteral("V%1").arg(v)});
    }
    const QString members = f.table(QStringLiteral("Membri.dbf"));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (NR DECIMAL(8,0), IDID DECIMAL(8,0), IDVOL DECIMAL(4,0))").arg(members));
    // Members in household order (three each), then backwards, then at random.
    QList<int> order;
    // Three members in a row share a household, so the same record is asked for again at once.
    for (int id = 1; id <= kHouseholds; ++id)
        order << id << id << id;
    // Steps of 7 downwards, from 600 to 5: the next key lies before the last one and not beside
    // it.
    for (int id = kHouseholds; id >= 1; id -= 7)
        order << id;
    // The fixed seed gives the same order at each run, so a failure can be repeated.
    QRandomGenerator random(38);
    // bounded() gives 0 to 599, and the 1 added brings it to the households' 1 to 600.
    for (int i = 0; i < 300; ++i)
        order << 1 + int(random.bounded(kHouseholds));
    QList<QVariantList> rows;
    // IDVOL lies between 1 and 20, so each member has a volume: household 7 gives 1 + 7 = 8, and
    // household 600 gives 1.
    for (int i = 0; i < order.size(); ++i)
        rows.append({i, order[i], 1 + order[i] % 20});
    {
        // The members are written through the table class in a block of their own, so the table is
        // closed before the join reads it.
        dbf::Table m = dbf::Table::open(f.path(QStringLiteral("Membri.dbf")), dbf::OpenMode::ReadWrite);
        m.appendMany(rows);
    }
    const QString statement = QStringLiteral("SELECT M.NR, M.IDID, G.NUME, V.VOL FROM %1 M LEFT JOIN %2 G ON G.IDID = M.IDID "
                                             "LEFT JOIN %3 V ON V.IDVOL = M.IDVOL ORDER BY M.NR")
                                  .arg(members, f.table(QStringLiteral("Gosp.dbf")), f.table(QStringLiteral("Vol.dbf")));
    // changed is the household expected under its new name; 0 stands for none, as the households
    // begin at 1. A failed ASSERT leaves just this lambda, not the test.
    auto check = [&](int changed) {
        sql::Dataset joined = f.db->select(statement);
        // One row for each member: the LEFT JOINs drop none and the keys they look up are unique,
        // so none is doubled.
        ASSERT_EQ(joined.recordCount(), order.size());
        for (int i = 0; i < order.size(); ++i, joined.next()) {
            const int id = order[i];
            const QVariant name = joined.value(2);
            if (id == 100)
                EXPECT_TRUE(name.isNull()) << "member " << i;
            else
                EXPECT_EQ(name.toString(), id == changed ? QStringLiteral("NOU") : QStringLiteral("G%1").arg(id)) << "member " << i;
            EXPECT_EQ(joined.value(3).toString(), QStringLiteral("V%1").arg(1 + id % 20)) << "member " << i;
        }
    };
    check(0);
    // A record changed between two runs of the statement is read anew.
    f.db->execute(QStringLiteral("UPDATE %1 SET NUME = 'NOU' WHERE IDID = 7").arg(f.table(QStringLiteral("Gosp.dbf"))));
    // Members 18, 19 and 20 at least belong to household 7 and must now show the new name. The
    // others must still show theirs.
    check(7);
}

// The expected values come from the table class's own decoding of the same bytes, so the test
// holds the SQL side to whatever the store makes of odd dates and logicals.
TEST(SqlReadPath, DatesAndLogicalsReadFromTheirBytesAsTheStoreDecodesThem)
{
    Folder f;
    const QString table = f.table(QStringLiteral("Zile.dbf"));
    dbf::Table::create(f.path(QStringLiteral("Zile.dbf")), {dbf::Column::decimal(QStringLiteral("ID"), 4),
                                                            dbf::Column::date(QStringLiteral("D")),
                                                            {QStringLiteral("L"), dbf::ColumnType::Logical, 1, 0}});
    // The fields' bytes as other programs leave them.
    const QList<std::pair<QByteArray, char>> forms{
        {"20240229", 'T'}, {"20230229", 'F'}, {"        ", ' '}, {"00000000", 'y'}, {"2024 101", 'n'},
        {"abcdefgh", '?'}, {"00010101", 't'}, {"99991231", 'N'}, {"20241301", 'Y'}, {QByteArray("2024\0\0\0\0", 8), 'f'}};
    QList<QVariantList> expected;
    {
        dbf::Table t = dbf::Table::open(f.path(QStringLiteral("Zile.dbf")), dbf::OpenMode::ReadWrite);
        for (int r = 0; r < forms.size(); ++r) {
            // The record is added with both fields blank and then gets its bytes directly, as a
            // value passed to append could not carry such forms.
            t.append({r, QVariant(), QVariant()});
            const QByteArray before = t.readRaw(r);
            QByteArray after = before;
            // After the deletion mark and the 4 bytes of ID, the date takes bytes 5 to 12 and the
            // logical is byte 13.
            after.replace(1 + 4, 8, forms[r].first);
            after[1 + 4 + 8] = forms[r].second;
            t.rewriteRecord(r, before, after);
            const QVariant logical = t.decode(after.constData(), 2);
            // The statement gives logicals as numbers, so true and false are turned into 1 and 0
            // here; an undecided one stays null.
            expected.append({t.decode(after.constData(), 1), logical.isNull() ? QVariant() : QVariant(logical.toBool() ? 1 : 0)});
        }
    }
    sql::Dataset rows = f.db->select(QStringLiteral("SELECT D, L, D IS NULL FROM %1 ORDER BY ID").arg(table));
    ASSERT_EQ(rows.recordCount(), forms.size());
    for (int r = 0; r < forms.size(); ++r, rows.next()) {
        EXPECT_EQ(rows.value(0).toDate(), expected[r][0].toDate()) << forms[r].first.toStdString();
        // Two invalid dates compare equal above, so this checks on its own that the engine itself
        // takes such a date for null.
        EXPECT_EQ(rows.value(2).toBool(), expected[r][0].isNull()) << forms[r].first.toStdString();
        // A null turns into 0 just as false does, so the null has to be checked apart from the
        // number below.
        EXPECT_EQ(rows.value(1).isNull(), expected[r][1].isNull()) << forms[r].second;
        EXPECT_EQ(rows.value(1).toInt(), expected[r][1].toInt()) << forms[r].second;
    }
    // One date checked against a fixed value and not against the decoder: ID 6 holds 00010101, the
    // first day of year 1.
    EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT D FROM %1 WHERE ID = 6").arg(table)).toDate(), QDate(1, 1, 1));
}

TEST(SqlReadPath, KeyLookUpsFindRecordsLyingApartOrSideBySide)
{
    Folder f;
    // Keys spread as a volume's positions are (every n-th record), side by side and alone, in
    // records of several sizes; some records of each key deleted.
    for (const int width : {20, 1200, 9000}) {
        const QString name = QStringLiteral("Poz%1.dbf").arg(width);
        const QString path = f.path(name);
        QMap<int, QList<qint64>> byKey;
        {
            // T takes up to 250 bytes and further columns make up the rest of the width: for 1200,
            // T is followed by three columns of 250 and one of 200. For 20 there are no further
            // columns.
            dbf::Columns columns{dbf::Column::decimal(QStringLiteral("IDVOL"), 6), dbf::Column::decimal(QStringLiteral("NR"), 6),
                                 dbf::Column::character(QStringLiteral("T"), qMin(width, 250))};
            for (int more = width - 250, n = 1; more > 0; more -= 250, ++n)
                columns.append(dbf::Column::character(QStringLiteral("X%1").arg(n), qMin(more, 250)));
            dbf::Table t = dbf::Table::create(path, columns);
            QList<QVariantList> rows;
            for (int r = 0; r < 3000; ++r) {
                // The first 1000 records repeat keys 1 to 50, so a key comes at every 50th record.
                // The next 200 all have key 100, side by side. After them every 7th record has a
                // key from 200 to 202, and the rest have a key of their own: record 1500 has 1800.
                const int key = r < 1000 ? 1 + r % 50 : r < 1200 ? 100 : r % 7 == 0 ? 200 + r % 3 : 300 + r;
                QVariantList row{key, r, QStringLiteral("R%1").arg(r)};
                // Each row needs a value for every column, so the filler columns get nulls.
                while (row.size() < columns.size())
                    row.append(QVariant());
                rows.append(row);
            }
            t.appendMany(rows);
            // Every 13th record is deleted, which puts gaps into the runs of all the kinds of key.
            for (qint64 r = 0; r < 3000; r += 13)
                t.setDeleted(r);
            // Goes through the records in file order, so each list of byKey is in that order too.
            // The statement below has no ORDER BY, so the rows are expected in file order as well.
            for (int r = 0; r < 3000; ++r)
                if (r % 13 != 0)
                    byKey[rows[r][0].toInt()].append(r);
        }
        const QString statement = QStringLiteral("SELECT NR, T FROM %1 WHERE IDVOL = ?").arg(f.table(name));
        // 1800 belongs to a single record. 999 belongs to none, as record 699 has a key from the
        // first group, so an empty result is expected.
        for (const int key : {1, 7, 50, 100, 200, 201, 202, 1800, 999}) {
            QList<qint64> found;
            sql::Dataset rows = f.db->select(statement, {key});
            for (rows.first(); !rows.eof(); rows.next()) {
                found << rows.value(0).toLongLong();
                // T carries the record's number as well, so a row put together from two different
                // records would be noticed.
                EXPECT_EQ(rows.value(1).toString(), QStringLiteral("R%1").arg(found.last()));
            }
            EXPECT_EQ(found, byKey.value(key)) << "width " << width << ", key " << key;
        }
    }
}
