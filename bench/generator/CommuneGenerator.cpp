/*
 * Fills a folder with the tables of a synthetic commune, with the random choices drawn from
 * generators seeded from the options' seed. The tables are created first, then the volumes and
 * households are laid out in memory, and only then is the register written, one table per block,
 * from those two lists. Ids are handed out in list order from 1, so later blocks can go from an id
 * back to its list entry. The running counts end up both in the returned summary and in the id
 * counters, which are reset last, once the rows are on file. The bench entry point wraps this with
 * a timer and a disk sync.
 */
#include "bench/generator/CommuneGenerator.h"

#include "bench/generator/People.h"
#include "core/log/Log.h"
#include "core/log/LogTexts.h"
#include "core/schema/TableShapes.h"
#include "core/settings/IdCounters.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QTime>

#include <array>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace generator {
namespace {

// Years written per household, from the first year on. Cap11 keeps its years side by side in
// columns numbered 1 to this value, so raising it needs those columns in the table too.
constexpr int kYears = 5;
// Rows a Writer holds in memory before it appends them in one call.
constexpr int kBatch = 1000;
// Log rows are one minute apart from 08:00, so a full day ends with row 99 at 09:39.
constexpr int kLogRowsPerDay = 100;

// One person of a household, the same for the whole period; Cap1 repeats the person once per year
// until the year of death.
struct Member {
    QString family, initial, given, cnp;
    bool male = true;
    int kinship = 1; // 1 head .. 5
    QDate birth;
    // The year of death still gets its Cap1 row, marked DA; the years after it get none.
    int diesInYear = 0; // 0: lives through the period
};

// A piece of land, unchanged over the years. Cap2A sums the parcels by category and Cap2B lists
// them one by one, so both come from the same areas and agree.
struct Parcel {
    int category = 1;
    qint64 area = 0; // square metres
    // Chooses which area column gets the square metres: INTRA and SUPIN when true, EXTRA and SUPEX
    // when false.
    bool inside = false;
    QString tarla, plotNumber, parcelNumber, cadastral, act, actNumber, block;
    QDate actDate;
};

// Cap11 writes one row per building and repeats area, code and year built in the columns of each
// year.
struct Building {
    QString address;
    QChar zone;
    double area = 0;
    QString code;
    int built = 0;
};

// A position of the register with what it owns. The idid is the index in the household list plus
// 1; volume and position stay 0 until generateCommune places the household.
struct Household {
    qint64 idid = 0;
    qint64 volume = 0;
    int position = 0;
    int type = 1;
    int locality = 0;
    QString name, street, number, code;
    QList<Member> members;
    QList<Parcel> parcels;
    QList<Building> buildings;
};

// The id is the index in the volume list plus 1, which the log block relies on to find a volume
// again. The positions field grows as households are placed, so it is final only after the layout
// loop.
struct Volume {
    qint64 id;
    int locality, type, number, positions;
};

// Writes rows in batches.
class Writer {
public:
    // The table must already exist, as it is only opened here. Exclusive mode holds it for as long
    // as the Writer lives, hence the separate block around each one.
    Writer(const QString &folder, const QString &table)
        : table_(dbf::Table::open(schema::tableFile(folder, table), dbf::OpenMode::Exclusive)),
          width_(int(table_.columns().size()))
    {
    }
    // Writes the last, partly filled batch. Destructors are noexcept by default, so without
    // noexcept(false) a failed append here would end the program instead of reaching the caller.
    ~Writer() noexcept(false)
    {
        // While another exception is unwinding the stack, a second one thrown from here would
        // terminate the program, so the pending rows are dropped instead.
        if (std::uncaught_exceptions() == 0)
            flush();
    }
    int width() const { return width_; }
    // A negative result means there is no such column. Only fillChapter tests for that; the other
    // callers index a row with the result directly, so the names they pass must exist in the
    // table.
    int column(const char *name) const { return table_.columnIndex(QLatin1String(name)); }
    // The cells must stand in the column order of the table. The row is written when the batch
    // fills up, or at the latest when the Writer goes out of scope.
    void add(QVariantList row)
    {
        rows_.append(std::move(row));
        if (rows_.size() >= kBatch)
            flush();
    }
    void flush()
    {
        // With a row count that is an exact multiple of the batch size, the destructor finds
        // nothing left to append.
        if (!rows_.isEmpty())
            table_.appendMany(rows_);
        rows_.clear();
    }

private:
    // Must stay declared before width_, since members are initialised in declaration order and the
    // width is read from the open table.
    dbf::Table table_;
    int width_;
    QList<QVariantList> rows_;
};

// A stream that depends only on seed, household and salt, so a household comes out the same
// whatever was drawn for the ones before it. The arithmetic is unsigned, so overflow simply wraps.
QRandomGenerator rngFor(quint32 seed, qint64 idid, int salt)
{
    return QRandomGenerator(seed ^ quint32(quint64(idid) * 2654435761u) ^ (quint32(salt) * 40503u));
}

// Gives a day from 1 January of fromYear to 30 December of toYear, as bounded leaves out its upper
// limit.
QDate randomDate(QRandomGenerator &rng, int fromYear, int toYear)
{
    const QDate from(fromYear, 1, 1);
    return from.addDays(rng.bounded(int(from.daysTo(QDate(toYear, 12, 31)))));
}

// Builds everything about a household except its volume and position. All draws come from one
// stream in a fixed order, so a draw added or removed in the middle changes whatever follows it in
// every household.
Household makeHousehold(quint32 seed, int firstYear, qint64 idid, int type, int locality)
{
    QRandomGenerator rng = rngFor(seed, idid, 1);
    Household h;
    h.idid = idid;
    h.type = type;
    h.locality = locality;
    h.street = streetName(rng);
    h.number = QString::number(1 + rng.bounded(250));
    const int county = 1 + rng.bounded(40);
    // A legal entity has a company name and an eight-digit code but no members, so Cap1 gets no
    // rows for it.
    if (type == 3) {
        h.name = QStringLiteral("SC AGRO%1 %2 SRL").arg(idid).arg(familyName(rng));
        h.code = QString::number(10000000 + rng.bounded(89999999));
    } else {
        const QString family = familyName(rng);
        const int count = 1 + rng.bounded(5);
        for (int m = 0; m < count; ++m) {
            Member p;
            // The first member is the head and the second the spouse; of the others about 80 in
            // 100 are children (3) and the rest other relatives (4).
            p.kinship = m == 0 ? 1 : m == 1 ? 2 : (rng.bounded(10) < 8 ? 3 : 4);
            p.male = m == 0 ? rng.bounded(10) < 7 : m == 1 ? true : rng.bounded(2) == 0;
            // The value set for the second member above only holds the place: the spouse always
            // gets the sex opposite to the head's. It must be settled before the given name and
            // personal code, which both depend on it.
            if (m == 1)
                p.male = !h.members[0].male;
            p.family = family;
            p.given = givenName(rng, p.male);
            p.initial = QString(QChar(u'A' + rng.bounded(26)));
            // Head and spouse are drawn from 1935 to 1995, the others from 1975 to 2019.
            p.birth = p.kinship <= 2 ? randomDate(rng, 1935, 1995) : randomDate(rng, 1975, 2019);
            p.cnp = personalCode(rng, p.birth, p.male, county);
            // Only people born before 1950 take the extra draw, and one in five of them dies. The
            // year is never the first one: with a first year of 2020 it falls in 2021 to 2024, so
            // everybody has at least one row.
            if (p.birth.year() < 1950 && rng.bounded(5) == 0)
                p.diesInYear = firstYear + 1 + rng.bounded(kYears - 1);
            h.members.append(p);
        }
        // There is always a first member, as the count starts at 1. The household bears the name
        // and code of its head.
        h.name = family + QLatin1Char(' ') + h.members[0].given;
        h.code = h.members[0].cnp;
    }
    const int parcels = 1 + rng.bounded(4);
    for (int p = 0; p < parcels; ++p) {
        Parcel x;
        const int roll = rng.bounded(100);
        // Turns a roll of 0 to 99 into a category: 55 in 100 are category 1, 15 are 2, 10 are 3,
        // and 4, 5, 6 and 9 get 5 each. A roll of 72, for example, gives 3.
        x.category = roll < 55 ? 1 : roll < 70 ? 2 : roll < 80 ? 3 : roll < 85 ? 4 : roll < 90 ? 5 : roll < 95 ? 6 : 9;
        // Categories 6 and 9 are small plots of 200 to 1699 square metres; the others reach 25199.
        x.area = 200 + rng.bounded(x.category == 6 || x.category == 9 ? 1500 : 25000);
        // Categories 6 and 9 always lie inside and take no draw; of the others one in four does.
        x.inside = x.category == 6 || x.category == 9 || rng.bounded(4) == 0;
        x.tarla = QStringLiteral("T%1").arg(1 + rng.bounded(80));
        x.plotNumber = QString::number(1 + rng.bounded(80));
        x.parcelNumber = QStringLiteral("P%1/%2").arg(1 + rng.bounded(900)).arg(1 + rng.bounded(9));
        x.cadastral = QString::number(50000 + rng.bounded(50000));
        x.block = QString::number(1000 + rng.bounded(9000));
        x.act = rng.bounded(3) == 0 ? QStringLiteral("Contract vânzare-cumpărare") : QStringLiteral("Titlu de proprietate");
        x.actNumber = QString::number(1 + rng.bounded(20000));
        x.actDate = randomDate(rng, 1991, 2019);
        h.parcels.append(x);
    }
    // About eight in ten households have one or two buildings; legal entities have none.
    if (type != 3 && rng.bounded(10) < 8) {
        const int buildings = 1 + rng.bounded(2);
        for (int b = 0; b < buildings; ++b) {
            Building y;
            y.address = QStringLiteral("Str. %1 nr. %2").arg(h.street, h.number);
            y.zone = QChar(u'A' + rng.bounded(4));
            // Drawn in hundredths, which gives 20.00 to 219.99 with two decimals.
            y.area = (2000 + rng.bounded(20000)) / 100.0;
            // A dwelling first ("a." destination), then a farm building of the classes "i." to "m.".
            y.code = b == 0 ? QStringLiteral("A.1.a.") : QStringLiteral("B.2.%1.").arg(QChar(u'i' + rng.bounded(5)));
            y.built = 1920 + rng.bounded(100);
            h.buildings.append(y);
        }
    }
    return h;
}

// A chapter row with nothing in it yet. The first two columns must be the household and the year;
// the rest start at 0, so a cell that fillChapter leaves alone holds a number rather than null.
QVariantList zeros(int width, qint64 idid, int year)
{
    QVariantList v(width, QVariant(qint64(0)));
    v[0] = idid;
    v[1] = year;
    return v;
}

// The values of one fixed chapter row of a household and year.
void fillChapter(const QString &table, const Writer &w, const Household &h, int year, QRandomGenerator &rng,
                 QVariantList &v)
{
    // A column the table lacks is passed over, so a drawn row number without a column of its own
    // leaves the row unchanged.
    auto set = [&](const QString &column, qint64 value) {
        const int c = w.column(column.toLatin1().constData());
        if (c >= 0)
            v[c] = value;
    };
    qint64 arable = 0;
    if (table == u"Cap2A") {
        // Sums per category, inside at index 0 and outside at 1; a new entry starts at zero.
        // Parcels of category 1 with 3000 inside and 5000 outside give TOT1 and LOC1 8000, INTRA1
        // 3000 and EXTRA1 5000.
        QHash<int, std::array<qint64, 2>> byCategory;
        for (const Parcel &p : h.parcels)
            byCategory[p.category][p.inside ? 0 : 1] += p.area;
        // The hash has no fixed order, which does no harm as each category sets only its own
        // columns.
        for (auto it = byCategory.begin(); it != byCategory.end(); ++it) {
            const qint64 total = it.value()[0] + it.value()[1];
            set(QStringLiteral("TOT%1").arg(it.key()), total);
            set(QStringLiteral("LOC%1").arg(it.key()), total);
            set(QStringLiteral("INTRA%1").arg(it.key()), it.value()[0]);
            set(QStringLiteral("EXTRA%1").arg(it.key()), it.value()[1]);
        }
        return;
    }
    // Category 1 land, inside and outside together, is what the later chapters are built on.
    for (const Parcel &p : h.parcels)
        if (p.category == 1)
            arable += p.area;
    if (table == u"Cap3") {
        set(QStringLiteral("S1"), arable);
        set(QStringLiteral("S2"), arable);
    } else if (table == u"Cap4A" && arable > 0) {
        // Splits the arable land between two rows so that they add up to it: 1000 with a draw of
        // 23 gives 63 percent, so 630 and 370. The first row lies in 2 to 31 and the second in 40
        // to 99, so one never overwrites the other.
        const qint64 first = arable * (40 + rng.bounded(50)) / 100;
        set(QStringLiteral("S%1").arg(2 + rng.bounded(30)), first);
        set(QStringLiteral("S%1").arg(40 + rng.bounded(60)), arable - first);
    } else if (table == u"Cap4C" && h.type != 3) {
        set(QStringLiteral("S%1").arg(1 + rng.bounded(20)), 100 * (10 + rng.bounded(300)));
    } else if (table == u"Cap5A" && rng.bounded(3) == 0) {
        const int row = 1 + rng.bounded(14);
        set(QStringLiteral("R%1").arg(row), 1 + rng.bounded(20));
        set(QStringLiteral("T%1").arg(row), rng.bounded(5));
    } else if (table == u"Cap7" || table == u"Cap8") {
        // Up to three kinds of animals, possibly none. A row drawn twice keeps the later figures.
        const int kinds = rng.bounded(4);
        for (int k = 0; k < kinds; ++k) {
            const int row = 1 + rng.bounded(table == u"Cap7" ? 121 : 85);
            set(QStringLiteral("SEMI%1").arg(row), 1 + rng.bounded(30));
            set(QStringLiteral("SEMII%1").arg(row), 1 + rng.bounded(30));
        }
    } else if (table == u"Cap9" && rng.bounded(4) == 0) {
        set(QStringLiteral("N%1").arg(1 + rng.bounded(61)), 1 + rng.bounded(2));
    } else if (table == u"Cap10A" && arable > 0 && rng.bounded(3) == 0) {
        set(QStringLiteral("S1"), arable / 100);
        set(QStringLiteral("C1"), 1000 * (50 + rng.bounded(500)));
    }
    // The year is already in the seed of rng, so the drawn figures differ from year to year
    // although it is not read here.
    Q_UNUSED(year);
}

} // namespace

// Throws platform::Error if the folder cannot be made. Rows are only ever appended and ids start
// again from 1, so the folder must not already hold filled tables.
Summary generateCommune(const Options &o)
{
    if (!QDir().mkpath(o.folder))
        throw platform::Error(QStringLiteral("Folderul \"%1\" nu poate fi creat.").arg(o.folder));
    // Every table has to exist before the first Writer opens it. Siruta is left out and nothing
    // below writes to it.
    for (const QString &table : schema::creationOrder())
        if (table != u"Siruta")
            schema::createIfMissing(schema::tableFile(o.folder, table), schema::shapeOf(table));

    Summary s;
    // Positions: mostly households of the locality (type 1), some of other localities' people
    // (type 2) and a few legal entities (type 3), in volumes per locality and type.
    QList<Volume> volumes;
    // The key is unique because the type is a single digit: locality 12 with type 3 gives 123.
    // Only the newest volume of a pair is kept, as the earlier ones are full.
    QHash<int, int> openVolume; // locality * 10 + type -> index in volumes
    QList<Household> households;
    QRandomGenerator layout(o.seed);
    for (int i = 0; i < o.households; ++i) {
        // Of every 50 positions one is type 3, four are type 2 and 45 are type 1. Position 49
        // meets both conditions, so the test for type 3 has to come first.
        const int type = i % 50 == 49 ? 3 : (i % 10 == 9 ? 2 : 1);
        const int locality = int(layout.bounded(quint32(qMax(1, o.localities))));
        const int key = locality * 10 + type;
        int vi = openVolume.value(key, -1);
        // Opens a volume when the pair has none yet or its last one is full. With 100 positions
        // per volume, the 101st household of a pair starts volume number 2.
        if (vi < 0 || volumes[vi].positions >= o.positionsPerVolume) {
            // Numbers run from 1 within a locality and type, while ids run through the whole
            // commune.
            int number = 1;
            for (const Volume &v : std::as_const(volumes))
                if (v.locality == locality && v.type == type)
                    number = qMax(number, v.number + 1);
            volumes.append({qint64(volumes.size() + 1), locality, type, number, 0});
            vi = int(volumes.size() - 1);
            openVolume.insert(key, vi);
        }
        Household h = makeHousehold(o.seed, o.firstYear, i + 1, type, locality);
        h.volume = volumes[vi].id;
        // Counts the household into the volume and numbers it in one step, so positions run from 1
        // without gaps.
        h.position = ++volumes[vi].positions;
        households.append(std::move(h));
        (type == 3 ? s.entities : s.households) += 1;
    }
    s.volumes = int(volumes.size());

    {
        // The volumes can be written only now that their position counts are final. The closing
        // brace ends the Writer, which writes its last batch and lets go of the table; the blocks
        // below work the same way.
        Writer w(o.folder, QStringLiteral("Volume"));
        for (const Volume &v : std::as_const(volumes))
            w.add({v.id, localityName(v.locality), v.type, QStringLiteral("%1").arg(1000 + v.locality * 9),
                   v.number, v.positions});
    }
    {
        Writer w(o.folder, QStringLiteral("Identificare"));
        for (const Household &h : std::as_const(households)) {
            // Starts with null cells, so the columns not named below stay null.
            QVariantList v(w.width());
            v[w.column("IDID")] = h.idid;
            v[w.column("IDVOL")] = h.volume;
            v[w.column("POZ")] = h.position;
            v[w.column("ROL")] = QString::number(h.idid);
            v[w.column("PAG")] = h.position;
            v[w.column("ANULAT")] = QStringLiteral("NU");
            v[w.column("TIPEXPLOAT")] = h.type == 3 ? 5 : 1;
            v[w.column("NUME1")] = h.name;
            v[w.column("STRADA1")] = h.street;
            v[w.column("NR1")] = h.number;
            v[w.column("CNP1")] = h.code;
            v[w.column("LOC2")] = localityName(h.locality);
            if (h.type == 3) {
                v[w.column("NUME3")] = h.name;
                v[w.column("LOC3")] = localityName(h.locality);
            }
            v[w.column("TIPGOSP")] = h.type == 3 ? QStringLiteral(" ") : QStringLiteral("X");
            v[w.column("PROBLEME")] = QString();
            w.add(v);
        }
    }
    {
        // Unlike the blocks that look columns up by name, this one fills Cap1 by index and so
        // depends on the column order of the table.
        Writer w(o.folder, QStringLiteral("Cap1"));
        const QStringList kinship = {QStringLiteral("cap de gospodarie"), QStringLiteral("sot/sotie"),
                                     QStringLiteral("fiu/fiica"), QStringLiteral("alte rude"),
                                     QStringLiteral("neinrudit")};
        for (const Household &h : std::as_const(households))
            for (int year = o.firstYear; year < o.firstYear + kYears; ++year)
                for (int m = 0; m < h.members.size(); ++m) {
                    const Member &p = h.members[m];
                    // With a death in 2021 there are rows up to 2021, that one marked DA, and none
                    // from 2022 on.
                    if (p.diesInYear && year > p.diesInYear)
                        continue;
                    QVariantList v(w.width(), QVariant(0.0));
                    v[0] = h.idid;
                    v[1] = year;
                    // The number belongs to the person, not to the row: when the first member is
                    // gone, the second still has 2.
                    v[2] = m + 1;
                    v[3] = p.diesInYear == year ? QStringLiteral("DA") : QStringLiteral("NU");
                    v[4] = p.family;
                    v[5] = p.initial;
                    v[6] = p.given;
                    v[7] = p.cnp;
                    v[8] = p.male ? QStringLiteral("1") : QStringLiteral("2");
                    v[9] = QString::number(p.kinship);
                    v[10] = kinship[p.kinship - 1];
                    v[11] = p.birth;
                    v[w.width() - 1] = QString();
                    w.add(v);
                    // Counts rows, so a person present in five years counts five times; the
                    // parcels of Cap2B are counted the same way.
                    ++s.members;
                }
    }
    {
        Writer w(o.folder, QStringLiteral("Cap2B"));
        for (const Household &h : std::as_const(households))
            for (int year = o.firstYear; year < o.firstYear + kYears; ++year)
                for (int p = 0; p < h.parcels.size(); ++p) {
                    const Parcel &x = h.parcels[p];
                    QVariantList v(w.width());
                    v[w.column("IDID")] = h.idid;
                    v[w.column("ANUL")] = year;
                    v[w.column("RAND")] = p + 1;
                    v[w.column("MENTIUNI")] = QStringLiteral("Extravilan %1").arg(localityName(h.locality));
                    v[w.column("ACT")] = x.act;
                    v[w.column("NRACT")] = x.actNumber;
                    v[w.column("DATAELIB")] = x.actDate;
                    v[w.column("TARLA")] = x.tarla;
                    v[w.column("NRTARLA")] = x.plotNumber;
                    v[w.column("NRPARC")] = x.parcelNumber;
                    v[w.column("CATEG")] = x.category;
                    v[w.column("NRCAD")] = x.cadastral;
                    v[w.column("BLOCF")] = x.block;
                    // The whole area goes to one of the two columns and 0 to the other, in line
                    // with the split in Cap2A.
                    v[w.column("SUPIN")] = x.inside ? x.area : 0;
                    v[w.column("SUPEX")] = x.inside ? 0 : x.area;
                    v[w.column("TITULARI")] = h.name;
                    v[w.column("INLOC")] = QStringLiteral("DA");
                    w.add(v);
                    ++s.parcels;
                }
    }
    // Each fixed chapter gets one row per household and year, even when fillChapter has nothing
    // for it and the row stays at zero.
    for (const schema::ChapterShape &shape : schema::chapterShapes()) {
        Writer w(o.folder, shape.table);
        for (const Household &h : std::as_const(households))
            for (int year = o.firstYear; year < o.firstYear + kYears; ++year) {
                // The salt joins year and row count, so a household draws anew each year; chapters
                // with the same row count share a stream.
                QRandomGenerator rng = rngFor(o.seed, h.idid, year * 100 + int(shape.rows));
                QVariantList v = zeros(w.width(), h.idid, year);
                fillChapter(shape.table, w, h, year, rng, v);
                w.add(v);
            }
    }
    {
        Writer w(o.folder, QStringLiteral("Cap11"));
        for (const Household &h : std::as_const(households))
            for (int b = 0; b < h.buildings.size(); ++b) {
                const Building &y = h.buildings[b];
                QVariantList v(w.width());
                v[w.column("IDID")] = h.idid;
                v[w.column("ADRESA")] = y.address;
                v[w.column("ZONA")] = QString(y.zone);
                // Each building takes three row numbers, so the first has 1 and the second 4.
                v[w.column("RAND")] = 1 + 3 * b;
                for (int k = 1; k <= kYears; ++k) {
                    v[w.column(QStringLiteral("SUPRAF%1").arg(k).toLatin1().constData())] = y.area;
                    v[w.column(QStringLiteral("TIP%1").arg(k).toLatin1().constData())] = y.code;
                    v[w.column(QStringLiteral("ANULT%1").arg(k).toLatin1().constData())] = y.built;
                }
                w.add(v);
                ++s.buildings;
            }
    }
    {
        // Leases: one household in twenty gives its first parcel to another household.
        Writer w(o.folder, QStringLiteral("Cap15A"));
        QRandomGenerator rng(o.seed ^ 0x15A);
        qint64 id = 0;
        for (const Household &giver : std::as_const(households)) {
            // A lease needs two parties, so a commune of one household has none.
            if (households.size() < 2 || rng.bounded(20) != 0)
                continue;
            const Household &taker = households[int(rng.bounded(quint32(households.size())))];
            // The draw can hit the giver itself. Such a lease is dropped before an id is taken, so
            // the ids stay without gaps.
            if (taker.idid == giver.idid)
                continue;
            // Every household has at least one parcel, so there is always a first one.
            const Parcel &x = giver.parcels.first();
            const QDate signedOn = randomDate(rng, 2019, 2023);
            // Areas are kept in square metres but contracts are in hectares: 12500 becomes 1.25.
            const double hectares = x.area / 10000.0;
            ++id;
            // A contract is two rows with the same id, one for each party and each naming the
            // other. The giver's row has the area in the first of the two area columns, the
            // taker's in the second.
            for (int side = 0; side < 2; ++side) {
                const Household &own = side == 0 ? giver : taker;
                const Household &other = side == 0 ? taker : giver;
                w.add({own.idid, other.idid, id, other.name, QStringLiteral("%1/%2").arg(id).arg(signedOn.year()), signedOn,
                       signedOn, signedOn.addYears(5), side == 0 ? hectares : 0.0, side == 0 ? 0.0 : hectares,
                       x.category, x.block, x.tarla, x.plotNumber, x.parcelNumber, 100.0 * (1 + rng.bounded(50)),
                       QString()});
            }
            ++s.contracts;
        }
    }
    // Chapters 12 to 14 and the concessions of 15b, each from a random stream of its own, so that
    // the rest of the commune is the same as without them.
    qint64 attestations = 0, successions = 0, preemptions = 0, concessions = 0;
    {
        Writer w(o.folder, QStringLiteral("Cap12"));
        QRandomGenerator rng(o.seed ^ 0x12);
        for (const Household &h : std::as_const(households)) {
            // Legal entities are passed over without a draw; of the rest about one in 25 has an
            // attestation.
            if (h.type == 3 || rng.bounded(25) != 0)
                continue;
            const QDate on = randomDate(rng, 2020, 2024);
            ++attestations;
            w.add({h.idid, attestations, QStringLiteral("%1").arg(attestations), on, QStringLiteral("Mere"), QStringLiteral("Prune"),
                   QString(), QString(), QStringLiteral("A%1").arg(attestations), on, QStringLiteral("VS"),
                   QStringLiteral("%1").arg(1000 + attestations), on.addDays(10)});
        }
    }
    {
        Writer w(o.folder, QStringLiteral("Cap13"));
        QRandomGenerator rng(o.seed ^ 0x13);
        for (const Household &h : std::as_const(households)) {
            if (h.type == 3 || rng.bounded(40) != 0)
                continue;
            const QDate on = randomDate(rng, 2020, 2024);
            ++successions;
            // The head died; the spouse or a child inherits.
            const QString heir = h.members.size() > 1 ? h.members[1].family + u' ' + h.members[1].given : h.name;
            w.add({h.idid, successions, h.name, on, heir, localityName(h.locality),
                   QStringLiteral("Str. %1 nr. %2").arg(h.street, h.number), QStringLiteral("%1").arg(successions),
                   on.addDays(30), QStringLiteral("Notar Public")});
        }
    }
    {
        Writer w(o.folder, QStringLiteral("Cap14"));
        QRandomGenerator rng(o.seed ^ 0x14);
        for (const Household &h : std::as_const(households)) {
            // Legal entities are included here, unlike in the two chapters before. The later dates
            // are counted from the first one, so they always follow it in order.
            if (rng.bounded(50) != 0 || h.parcels.isEmpty())
                continue;
            const QDate on = randomDate(rng, 2020, 2024);
            ++preemptions;
            w.add({h.idid, preemptions, QStringLiteral("%1").arg(preemptions), on, h.parcels.first().area / 10000.0,
                   QStringLiteral("%1").arg(30000 + preemptions), QStringLiteral("%1").arg(preemptions), on.addDays(20),
                   QStringLiteral("%1").arg(preemptions), on.addDays(45), h.name, 1000.0 * (1 + rng.bounded(40))});
        }
    }
    {
        // Concessions: one household in thirty gives its first parcel to another household.
        Writer w(o.folder, QStringLiteral("Cap15B"));
        QRandomGenerator rng(o.seed ^ 0x15B);
        for (const Household &giver : std::as_const(households)) {
            if (households.size() < 2 || rng.bounded(30) != 0)
                continue;
            const Household &taker = households[int(rng.bounded(quint32(households.size())))];
            if (taker.idid == giver.idid || giver.parcels.isEmpty())
                continue;
            const Parcel &x = giver.parcels.first();
            const QDate signedOn = randomDate(rng, 2019, 2023);
            const double hectares = x.area / 10000.0;
            ++concessions;
            // Two mirrored rows per concession, as for the leases, but running ten years instead
            // of five.
            for (int side = 0; side < 2; ++side) {
                const Household &own = side == 0 ? giver : taker;
                const Household &other = side == 0 ? taker : giver;
                w.add({own.idid, other.idid, concessions, other.name, QStringLiteral("C%1/%2").arg(concessions).arg(signedOn.year()),
                       signedOn, signedOn, signedOn.addYears(10), side == 0 ? hectares : 0.0, side == 0 ? 0.0 : hectares,
                       x.category, x.block, x.tarla, x.plotNumber, x.parcelNumber});
            }
        }
    }
    {
        Writer w(o.folder, QStringLiteral("Cap16"));
        QRandomGenerator rng(o.seed ^ 0x16);
        qint64 id = 0;
        for (const Household &h : std::as_const(households)) {
            if (rng.bounded(25) != 0)
                continue;
            const QString text = QStringLiteral(";{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1048{\\fonttbl{\\f0\\fswiss"
                                                "\\fcharset0 Tahoma;}}\r\n\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs16 "
                                                "Mentiune pentru %1\\lang1048\\f1 \\par }")
                                     .arg(h.name);
            ++id;
            const QDate on = randomDate(rng, 2020, 2024);
            // The text is stored in slices of 120 characters numbered from 1 under one id, so 250
            // characters give slices of 120, 120 and 10. A reader has to join them in slice order
            // to get the text back.
            for (int at = 0, slice = 1; at < text.size(); at += 120, ++slice)
                w.add({h.idid, on, id, slice, text.mid(at, 120)});
            ++s.mentions;
        }
    }
    {
        // The day is 10 plus a remainder of 0 to 17, so it has two digits and exists in March:
        // household 20 gets 20/12.03 and the year.
        Writer w(o.folder, QStringLiteral("Declaratii"));
        for (const Household &h : std::as_const(households))
            for (int year = o.firstYear; year < o.firstYear + kYears; ++year)
                w.add({h.idid, year, QStringLiteral("%1/%2.03.%3").arg(h.idid).arg(10 + h.idid % 18).arg(year)});
    }
    if (o.logRows > 0 && !households.isEmpty()) {
        // Row i changes position i (round the commune), so that a day's rows name as many
        // positions as it has rows; each kind of text of the editor and the record writers in turn.
        Writer w(o.folder, QStringLiteral("Log"));
        // Counts back so that the last row falls on 31 December of the last year. With 250 rows,
        // 249 / 100 is 2, so the log starts on 29 December and the last day has 50 rows.
        s.firstLogDay = QDate(o.firstYear + kYears - 1, 12, 31).addDays(-((o.logRows - 1) / kLogRowsPerDay));
        for (int i = 0; i < o.logRows; ++i) {
            const Household &h = households[i % households.size()];
            // Volume ids are list indexes plus 1, hence the minus 1. A different way of giving out
            // ids would make the log name the wrong volume.
            const logbook::PositionRef at{localityName(h.locality), QString::number(h.type),
                                          QString::number(volumes[int(h.volume - 1)].number), QString::number(h.position)};
            const QString rol = QString::number(h.idid);
            QString text;
            switch (i % 8) {
            case 0: text = logbook::PositionLogText(logbook::LogAction::Changed, at); break;
            case 1: text = logbook::MemberLogText(logbook::LogAction::Changed, h.name, at); break;
            case 2: text = logbook::ChapterCellLogPrefix(at, rol) + QStringLiteral(" CAP.2A, randul 3"); break;
            case 3: text = logbook::BuildingLogText(logbook::BuildingAction::Changed, at, 1, rol); break;
            case 4: text = logbook::ParcelLogText(logbook::ParcelAction::Changed, at, 1); break;
            case 5: text = logbook::ContractLogText(logbook::LogAction::Added, QStringLiteral("a"), at, QString::number(i)); break;
            case 6: text = logbook::LandRecalcLogText(at); break;
            default: text = logbook::ChapterCellLogPrefix(at, rol) + QStringLiteral(" CAP.3, randul 1"); break;
            }
            QVariantList v(w.width());
            v[w.column("IDLOG")] = i + 1;
            v[w.column("DATAL")] = s.firstLogDay.addDays(i / kLogRowsPerDay);
            v[w.column("ORA")] = QTime(8, 0).addSecs(i % kLogRowsPerDay * 60).toString(QStringLiteral("HH:mm:ss"));
            v[w.column("ROL")] = rol;
            // Cut to the width of the action column, as a long household name can make the text
            // longer.
            v[w.column("ACTIUNE")] = text.left(logbook::kActionWidth);
            v[w.column("UTILIZATOR")] = QStringLiteral("GENERATOR");
            w.add(v);
        }
    }
    {
        Writer w(o.folder, QStringLiteral("Adeverinte"));
        // The ids 1 and 2 are the ones the issued certificates below draw from.
        w.add({1, QStringLiteral("Adeverinta de rol"), QStringLiteral("ajutor social"), QString(), 0});
        w.add({2, QStringLiteral("Adeverinta de teren"), QStringLiteral("APIA"), QString(), 0});
    }
    // One household in ten holds an issued certificate or two.
    qint64 certificates = 0;
    {
        Writer w(o.folder, QStringLiteral("AdevElib"));
        QRandomGenerator rng(o.seed ^ 0xADE);
        for (const Household &h : std::as_const(households)) {
            if (rng.bounded(10) != 0)
                continue;
            // The count, 1 or 2, is drawn once at the start of the loop, not on each pass.
            for (int k = 1 + int(rng.bounded(2)); k > 0; --k) {
                ++certificates;
                w.add({QVariant(certificates), QVariant(1 + qint64(rng.bounded(2))), QVariant(h.idid),
                       QVariant(randomDate(rng, 2020, 2024)), QVariant(certificates), QVariant(h.name),
                       QVariant(QStringLiteral("Adeverinta de rol")), QVariant(QStringLiteral("GENERATOR")),
                       QVariant(QStringLiteral("ajutor social"))});
            }
        }
    }
    // The id counters stand past the ids written, as the reset at start leaves them.
    const QHash<QString, qint64> largest{{QStringLiteral("Volume"), s.volumes},
                                         {QStringLiteral("Identificare"), qint64(households.size())},
                                         {QStringLiteral("Adeverinte"), 2},
                                         {QStringLiteral("AdevElib"), certificates},
                                         {QStringLiteral("Cap15A"), s.contracts},
                                         {QStringLiteral("Cap12"), attestations},
                                         {QStringLiteral("Cap13"), successions},
                                         {QStringLiteral("Cap14"), preemptions},
                                         {QStringLiteral("Cap15B"), concessions},
                                         {QStringLiteral("Cap16"), s.mentions},
                                         {QStringLiteral("Log"), qMax(0, o.logRows)}};
    settings::resetCounters(settings::fileInFolder(o.folder, settings::databaseFileName()), o.folder,
                            [&](const QString &tableFile, const QString &) {
                                // Looks up the largest id by the table's file name without folder
                                // or extension. A table not listed above gives 0, so a new table
                                // with ids of its own must be added to the list.
                                return largest.value(QFileInfo(tableFile).completeBaseName());
                            });
    return s;
}

// Leaves the other options at their defaults.
Summary GenerateForBench(const QString &folder, int households)
{
    Options options;
    options.folder = folder;
    options.households = households;
    QElapsedTimer made;
    made.start();
    const Summary summary = generateCommune(options);
    // On disk before anything is measured: the first flush of a measured commit must not write
    // the whole register the generator just made.
    ::sync();
    // Read after the sync, so the printed time includes getting the data to disk.
    std::printf("%d households made in %.1f s\n", households, made.elapsed() / 1000.0);
    return summary;
}

} // namespace generator
