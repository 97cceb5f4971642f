/*
 * Supplies the column layout of a register table by its name and creates a table file from a
 * layout when none exists. shapeOf looks for a builder function first, then for a chapter
 * description, which chapter() unrolls into numbered columns. For tables other than Siruta,
 * CreateTables takes the names from creationOrder, the path from tableFile and the layout from
 * shapeOf, and createIfMissing tells it whether the file is new. A layout counts only at creation:
 * changing one here does not alter a table that already exists.
 */
#include "core/schema/TableShapes.h"

#include "core/sirutatable/CodeTable.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"

#include <QDir>
#include <QHash>

#include <functional>

namespace schema {
namespace {

using dbf::Column;

// Ten digits, used for the ID columns and a few other long numbers; small() has six.
Column id(const char *name) { return Column::decimal(QLatin1String(name), 10); }
Column small(const char *name) { return Column::decimal(QLatin1String(name), 6); }
Column text(const char *name, int width) { return Column::character(QLatin1String(name), width); }
Column date(const char *name) { return Column::date(QLatin1String(name)); }
Column number(const char *name, int precision, int scale) { return Column::decimal(QLatin1String(name), precision, scale); }

// Columns named prefix + k for k = 1 .. count.
dbf::Columns numbered(const char *prefix, int count, const std::function<Column(const QString &)> &make)
{
    // A DBF field name holds at most ten characters, so the prefix and its highest number must fit
    // in that together.
    dbf::Columns c;
    // Numbering starts at 1: prefix "SUP" with count 11 gives SUP1 to SUP11, and a count of 0
    // gives no columns.
    for (int k = 1; k <= count; ++k)
        c.append(make(QLatin1String(prefix) + QString::number(k)));
    return c;
}

dbf::Columns volume()
{
    return {id("IDVOL"), text("LOCALIT", 40), small("TIPRA"), text("SIRUTA", 8), small("VOLUM"), small("NRFILE")};
}

dbf::Columns identificare()
{
    // The order of the list is the order of the columns in the new file, so code that appends rows
    // by position depends on it.
    dbf::Columns c = {id("IDID"), id("IDVOL"), small("POZ"), text("ROL", 9), small("PAG"), text("ANULAT", 2),
                      small("ANULIN"), small("TIPEXPLOAT"), text("NUME1", 68), text("STRADA1", 32), text("NR1", 32),
                      text("BLOC1", 16), text("SCARA1", 10), text("ETAJ1", 8), text("APART1", 8),
                      text("CODEXPL1", 6), text("NUI1", 12), text("CNP1", 13)};
    // An address block: county and locality (when the block has them), street, number, block,
    // staircase, floor, apartment, SIRUTA code.
    auto address = [&c](const char *suffix, bool withCounty) {
        // The suffix ends each name of the block: "2" gives JUD2, LOC2, STRADA2 and so on to
        // APART2.
        const QString s = QLatin1String(suffix);
        if (withCounty)
            c << Column::character(QStringLiteral("JUD") + s, 24);
        c << Column::character(QStringLiteral("LOC") + s, 40) << Column::character(QStringLiteral("STRADA") + s, 32)
          << Column::character(QStringLiteral("NR") + s, 32) << Column::character(QStringLiteral("BLOC") + s, 16)
          << Column::character(QStringLiteral("SCARA") + s, 10) << Column::character(QStringLiteral("ETAJ") + s, 8)
          << Column::character(QStringLiteral("APART") + s, 8);
    };
    // The lambda appends to c through its reference, so the place of this call among the other
    // appends fixes where the block lands.
    address("2", true);
    c << text("SIRUTA2", 8) << text("NUME3", 68);
    address("3", true);
    // The R block is written out by hand because it has no county column and puts SIRUTAR between
    // LOCR and STRADAR, which address() cannot produce.
    c << text("SIRUTA3", 8) << text("NUMER", 68) << text("LOCR", 40) << text("SIRUTAR", 8) << text("STRADAR", 32)
      << text("NRR", 32) << text("BLOCR", 16) << text("SCARAR", 10) << text("ETAJR", 8) << text("APARTR", 8)
      << text("NUIR", 12) << text("CUIR", 13) << text("NUME4", 68);
    address("4", true);
    c << text("CODEXPL4", 12) << text("TIPGOSP", 1) << text("TELEFON", 32) << text("EMAIL", 80) << text("PROBLEME", 1);
    return c;
}

dbf::Columns cap1()
{
    dbf::Columns c = {id("IDID"), small("ANUL"), small("RAND"), text("DECEDAT", 2), text("NUME", 32), text("INIT", 32),
                      text("PRENUME", 32), text("CNP", 13), text("CODSEX", 1), text("COD", 1), text("DENUM", 24),
                      date("DATAN")};
    // SUP1 to SUP11, each ten wide with four decimals.
    c << numbered("SUP", 11, [](const QString &n) { return Column::decimal(n, 10, 4); });
    c << text("MENTIUNI", 240);
    return c;
}

dbf::Columns cap2b()
{
    // 254 is the widest character field the dBASE format allows, so MENTIUNI cannot be made longer
    // here.
    return {id("IDID"), small("ANUL"), small("RAND"), text("MENTIUNI", 254), text("ACT", 45), text("NRACT", 15),
            date("DATAELIB"), text("TARLA", 32), text("NRTARLA", 16), text("NRPARC", 64), small("CATEG"),
            text("NRCAD", 30), text("BLOCF", 20), text("VECN", 60), text("VECS", 60), text("VECE", 60),
            text("VECV", 60), number("SUPIN", 12, 0), number("SUPEX", 12, 0), text("TITULARI", 240),
            text("INLOC", 2)};
}

dbf::Columns fisiere() { return {id("IDID"), small("ANUL"), small("RAND"), text("FISIER", 240)}; }

dbf::Columns cap11()
{
    dbf::Columns c = {id("IDID"), text("ADRESA", 120), text("ZONA", 1), small("RAND")};
    // The three runs are laid out by kind and not by entry: SUPRAF1 to SUPRAF5, then TIP1 to TIP5,
    // then ANULT1 to ANULT5.
    c << numbered("SUPRAF", 5, [](const QString &n) { return Column::decimal(n, 9, 2); });
    c << numbered("TIP", 5, [](const QString &n) { return Column::character(n, 6); });
    c << numbered("ANULT", 5, [](const QString &n) { return Column::decimal(n, 6); });
    c << text("DET", 254) << text("FISIER", 240);
    return c;
}

dbf::Columns cap12()
{
    return {id("IDID"), id("ID12"), text("AVIZNR", 16), date("AVIZDATA"), text("PROD1", 50), text("PROD2", 50),
            text("PROD3", 50), text("PROD4", 50), text("ATESTNR", 16), date("ATESTDATA"), text("CARSERIA", 10),
            text("CARNR", 32), date("CARDATA")};
}

dbf::Columns cap13()
{
    return {id("IDID"), id("ID13"), text("NUMED", 68), date("DATAD"), text("NUMES", 68), text("LOCS", 40),
            text("STRNR", 65), text("NRINREG", 16), date("DATAINREG"), text("SPN", 60)};
}

dbf::Columns cap14()
{
    return {id("IDID"), id("ID14"), text("NRO", 16), date("DATAO"), number("SUPRAF", 12, 4), text("CARTE", 30),
            text("NRAVIZ", 16), date("DATAAVIZ"), text("NRADEV", 16), date("DATAADEV"), text("NUMEC", 68),
            number("PRET", 10, 2)};
}

// Chapters 15a and 15b share their columns up to NRPARC.
dbf::Columns contract(const char *idColumn)
{
    // A column added here reaches both Cap15A and Cap15B; only the third column's name differs
    // between them in this part.
    return {id("IDID"), id("IDID2"), id(idColumn), text("NUME", 240), text("NRCON", 24), date("DATACON"),
            date("PER0"), date("PER1"), number("SUPDATA", 12, 4), number("SUPPRIM", 12, 4), small("CATEG"),
            text("BLOCF", 20), text("TARLA", 32), text("NRTARLA", 16), text("NRPARC", 64)};
}

dbf::Columns cap15a()
{
    dbf::Columns c = contract("ID15A");
    // These two columns exist in Cap15A only; Cap15B is contract() with nothing added.
    c << number("REDEVENTA", 10, 2) << text("MENTIUNI", 240);
    return c;
}

dbf::Columns cap16()
{
    return {id("IDID"), date("DATAM"), id("NRMENT"), small("RAND"), text("OBS", 120)};
}

dbf::Columns siruta()
{
    // The name before :: is looked up among namespaces and types only, so this reaches the
    // namespace siruta and not the function around it. Taking the columns from there keeps a
    // single definition of that table.
    return siruta::tableColumns();
}

dbf::Columns logTable()
{
    return {id("IDLOG"), date("DATAL"), text("ORA", 12), text("ROL", 9), text("ACTIUNE", 120),
            text("UTILIZATOR", 16)};
}

dbf::Columns adeverinte()
{
    return {id("IDADEV"), text("TIPADEV", 50), text("SERVESTE", 50), text("OBS", 120), small("IDAUTO")};
}

dbf::Columns adevElib()
{
    return {id("IDADEVEL"), id("IDADEV"), id("IDID"), date("DATAA"), id("NRA"), text("BENEF", 68),
            text("TIPADEV", 50), text("AUTOR", 40), text("SERVESTE", 50)};
}

// IDID and ANUL must stay first and in this order: the seeding from Cap2A appends rows of just
// these two values, with none for NRDATA.
dbf::Columns declaratii() { return {id("IDID"), small("ANUL"), text("NRDATA", 200)}; }

dbf::Columns chapter(const ChapterShape &shape)
{
    dbf::Columns c = {id("IDID"), small("ANUL")};
    // Rows run outside and families inside, so the columns of one row stay together: Cap5A becomes
    // IDID, ANUL, R1, T1, R2, T2 and so on to R14, T14, which is 2 + 14 * 2 = 30 columns. Cap7 is
    // the widest with 2 + 121 * 2 = 244, close to the 255 fields that common DBF programs accept.
    for (int n = 1; n <= shape.rows; ++n)
        for (const ChapterFamily &family : shape.families)
            c.append(Column::decimal(family.prefix + QString::number(n), family.width));
    return c;
}

using Builder = dbf::Columns (*)();

// Keys must be written in upper case, because shapeOf folds the name it is given before the
// lookup; a key in mixed case would not be found. The map is built at the first call and shared
// afterwards.
const QHash<QString, Builder> &builders()
{
    static const QHash<QString, Builder> table = {
        {QStringLiteral("VOLUME"), volume},         {QStringLiteral("IDENTIFICARE"), identificare},
        {QStringLiteral("CAP1"), cap1},             {QStringLiteral("CAP2B"), cap2b},
        {QStringLiteral("FISIERE"), fisiere},       {QStringLiteral("CAP11"), cap11},
        {QStringLiteral("CAP12"), cap12},           {QStringLiteral("CAP13"), cap13},
        {QStringLiteral("CAP14"), cap14},           {QStringLiteral("CAP15A"), cap15a},
        {QStringLiteral("CAP15B"), [] { return contract("ID15B"); }},
        {QStringLiteral("CAP16"), cap16},           {QStringLiteral("SIRUTA"), siruta},
        {QStringLiteral("LOG"), logTable},          {QStringLiteral("ADEVERINTE"), adeverinte},
        {QStringLiteral("ADEVELIB"), adevElib},     {QStringLiteral("DECLARATII"), declaratii},
    };
    return table;
}

} // namespace

// Declaratii must come after Cap2A, since its rows are seeded from the Cap2A file, which has to
// exist by then. Each name also needs a layout, in builders() or in chapterShapes(), and its
// spelling here becomes the file name.
const QStringList &creationOrder()
{
    static const QStringList order = {
        QStringLiteral("Volume"), QStringLiteral("Identificare"), QStringLiteral("Cap1"), QStringLiteral("Cap2A"),
        QStringLiteral("Cap2B"),  QStringLiteral("Fisiere"),      QStringLiteral("Cap3"), QStringLiteral("Cap4A"),
        QStringLiteral("Cap4A1"), QStringLiteral("Cap4B1"),       QStringLiteral("Cap4B2"), QStringLiteral("Cap4C"),
        QStringLiteral("Cap5A"),  QStringLiteral("Cap5B"),        QStringLiteral("Cap5C"), QStringLiteral("Cap5D"),
        QStringLiteral("Cap6"),   QStringLiteral("Cap7"),         QStringLiteral("Cap8"), QStringLiteral("Cap9"),
        QStringLiteral("Cap10A"), QStringLiteral("Cap10B"),       QStringLiteral("Cap11"), QStringLiteral("Cap12"),
        QStringLiteral("Cap13"),  QStringLiteral("Cap14"),        QStringLiteral("Cap15A"), QStringLiteral("Cap15B"),
        QStringLiteral("Cap16"),  QStringLiteral("Siruta"),       QStringLiteral("Log"), QStringLiteral("Adeverinte"),
        QStringLiteral("AdevElib"), QStringLiteral("Declaratii"),
    };
    return order;
}

// Describes the tables whose columns are a repeated pattern. The number is the count of rows, and
// each family gives a column prefix and its width in digits: Cap3 with 17 and S of 12 means S1 to
// S17. Raising a count adds columns to new files only.
const QList<ChapterShape> &chapterShapes()
{
    auto f = [](const char *prefix, int width) { return ChapterFamily{QLatin1String(prefix), width}; };
    static const QList<ChapterShape> shapes = {
        {QStringLiteral("Cap2A"), 18, {f("TOT", 12), f("LOC", 12), f("ALTE", 12), f("INTRA", 12), f("EXTRA", 12)}},
        {QStringLiteral("Cap3"), 17, {f("S", 12)}},
        {QStringLiteral("Cap4A"), 181, {f("S", 12)}},
        {QStringLiteral("Cap4A1"), 25, {f("S", 12)}},
        {QStringLiteral("Cap4B1"), 23, {f("S", 12)}},
        {QStringLiteral("Cap4B2"), 24, {f("S", 12)}},
        {QStringLiteral("Cap4C"), 30, {f("S", 12)}},
        {QStringLiteral("Cap5A"), 14, {f("R", 9), f("T", 9)}},
        {QStringLiteral("Cap5B"), 27, {f("S", 12), f("N", 9)}},
        {QStringLiteral("Cap5C"), 5, {f("S", 12)}},
        {QStringLiteral("Cap5D"), 14, {f("S", 12)}},
        {QStringLiteral("Cap6"), 26, {f("S", 12)}},
        {QStringLiteral("Cap7"), 121, {f("SEMI", 9), f("SEMII", 9)}},
        {QStringLiteral("Cap8"), 85, {f("SEMI", 9), f("SEMII", 9)}},
        {QStringLiteral("Cap9"), 61, {f("N", 9)}},
        {QStringLiteral("Cap10A"), 11, {f("S", 12), f("C", 12)}},
        {QStringLiteral("Cap10B"), 20, {f("TS", 12), f("TC", 12), f("AZS", 12), f("AZC", 12), f("FOS", 12),
                                        f("FOC", 12), f("POS", 12), f("POC", 12)}},
    };
    return shapes;
}

dbf::Columns shapeOf(const QString &tableName)
{
    // Makes the lookup independent of case: "AdevElib" is found under "ADEVELIB".
    const QString key = tableName.toUpper();
    // value() gives a null pointer for a name that is not in the map, and the search then goes on
    // among the chapters.
    if (const Builder build = builders().value(key))
        return build();
    for (const ChapterShape &shape : chapterShapes())
        if (shape.table.toUpper() == key)
            return chapter(shape);
    // An unknown name gives an empty list and no error, so callers have to pass a name that one of
    // the two sources knows.
    return {};
}

QString tableFile(const QString &folder, const QString &tableName)
{
    // Keeps the case of the name, so "Cap2A" gives Cap2A.dbf in the folder; nothing is checked on
    // disk.
    return QDir(folder).filePath(tableName + QStringLiteral(".dbf"));
}

// True means that this very call made the file. The seeding of Declaratii hangs on it: when two
// workstations start together, the one that gets false leaves the rows to the other.
bool createIfMissing(const QString &fileName, const dbf::Columns &columns)
{
    if (dbf::tableExists(fileName))
        return false;
    try {
        dbf::Table::create(fileName, columns);
    } catch (const platform::Error &) {
        // Another workstation starting at the same moment may have made it first; a table
        // appears whole, so its file is as good as ours.
        if (dbf::tableExists(fileName))
            return false;
        // No table has appeared, so the failure was not a lost race; the original error goes on to
        // the caller unchanged.
        throw;
    }
    return true;
}

} // namespace schema
