/*
 * Generates two small communes in temporary folders and checks them from two sides. The first test
 * hands the folder to a Python script, which reads the tables with dbfread and reduces them to one
 * JSON object of counts and flags; the test holds these against the Summary and fixed numbers. The
 * second opens the register through RegisterContext and compares the id counters as generated with
 * those after ResetIdCounters. Neither sets a seed, so both rest on the default one.
 */
#include "bench/generator/CommuneGenerator.h"
#include "core/register/RegisterContext.h"
#include "core/settings/IdCounters.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CommuneGenerator, MakesAConsistentRegisterThatOtherReadersAccept)
{
    REQUIRE_PYTHON_MODULE("dbfread");
    REQUIRE_PYTHON_MODULE("stdnum");
    QTemporaryDir dir;
    generator::Options options;
    options.folder = dir.filePath("Data");
    options.households = 300;
    options.positionsPerVolume = 40;
    const generator::Summary s = generator::generateCommune(options);
    // The option counts positions of all register types, so legal entities take their share of the
    // 300 instead of coming on top.
    EXPECT_EQ(s.households + s.entities, 300);
    EXPECT_GT(s.entities, 0);
    EXPECT_GT(s.volumes, 4);
    EXPECT_GT(s.contracts, 0);

    // Contract rows are grouped by id; a pair passes with exactly two rows, the first's IDID equal
    // to the second's IDID2 and its SUPDATA to the second's SUPPRIM. The land check sums SUPIN and
    // SUPEX of the 2020 parcels with CATEG 1 and wants that sum in TOT1, or 0 for a position
    // without such parcels. An empty table in the Counter loop makes max() raise, which ends the
    // script with a non-zero exit code.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, os, json, collections, dbfread
from stdnum.ro import cnp
folder = sys.argv[1]
def rows(name):
    return list(dbfread.DBF(os.path.join(folder, name + '.dbf'), encoding='cp1250'))
out = {'tables': len([n for n in os.listdir(folder) if n.lower().endswith('.dbf')])}
members = rows('Cap1')
out['members'] = len(members)
out['bad_cnp'] = [m['CNP'] for m in members if not cnp.is_valid(m['CNP'])]
out['diacritics'] = any(any(ch in m['NUME'] + m['PRENUME'] for ch in 'ĂÂÎŞŢăâîşţ') for m in members)
ids = {r['IDID'] for r in rows('Identificare')}
out['positions'] = len(ids)
for t in ('Cap2A', 'Cap4A', 'Cap7', 'Cap10B', 'Declaratii'):
    keys = collections.Counter((r['IDID'], r['ANUL']) for r in rows(t))
    out[t] = [len(keys), max(keys.values()), {y for (_, y) in keys} == set(range(2020, 2025))]
vols = {r['IDVOL']: r for r in rows('Volume')}
idents = rows('Identificare')
out['volumes_full'] = all(vols[i['IDVOL']]['NRFILE'] >= i['POZ'] for i in idents)
out['types'] = sorted({vols[i['IDVOL']]['TIPRA'] for i in idents})
out['mirrored'] = {}
for table, key in (('Cap15A', 'ID15A'), ('Cap15B', 'ID15B')):
    contracts = collections.defaultdict(list)
    for c in rows(table):
        contracts[c[key]].append(c)
    out['mirrored'][table] = len(contracts) > 0 and all(
        len(p) == 2 and p[0]['IDID'] == p[1]['IDID2'] and p[0]['SUPDATA'] == p[1]['SUPPRIM'] for p in contracts.values())
out['records'] = {t: sorted({r['IDID'] in ids for r in rows(t)}) for t in ('Cap12', 'Cap13', 'Cap14')}
parcels = collections.defaultdict(int)
for p in rows('Cap2B'):
    if p['ANUL'] == 2020 and p['CATEG'] == 1:
        parcels[p['IDID']] += p['SUPIN'] + p['SUPEX']
land = {r['IDID']: r['TOT1'] for r in rows('Cap2A') if r['ANUL'] == 2020}
out['land_matches_parcels'] = all(land[i] == parcels.get(i, 0) for i in land)
print(json.dumps(out))
)"), {options.folder});
    // Stops the test here, since without the script's output each value below would read as
    // missing and bury the real error.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(o["tables"].toInt(), 33);
    EXPECT_EQ(o["members"].toInt(), s.members);
    EXPECT_TRUE(o["bad_cnp"].toArray().isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(o["diacritics"].toBool());
    EXPECT_EQ(o["positions"].toInt(), 300);
    // Each array holds the number of distinct (IDID, ANUL) pairs, the most rows found for one
    // pair, and whether the years are exactly 2020 to 2024. 300 positions over five years give
    // 1500 pairs, and a maximum of 1 rules out duplicates.
    for (const char *table : {"Cap2A", "Cap4A", "Cap7", "Cap10B", "Declaratii"}) {
        const QJsonArray a = o[table].toArray();
        EXPECT_EQ(a[0].toInt(), 300 * 5) << table;
        EXPECT_EQ(a[1].toInt(), 1) << table;
        EXPECT_TRUE(a[2].toBool()) << table;
    }
    EXPECT_TRUE(o["volumes_full"].toBool());
    EXPECT_EQ(o["types"].toArray(), (QJsonArray{1, 2, 3}));
    for (const char *table : {"Cap15A", "Cap15B"})
        EXPECT_TRUE(o["mirrored"][table].toBool()) << table;
    // Attestations, successions and pre-emptions: some rows, each of a position of the register.
    for (const char *table : {"Cap12", "Cap13", "Cap14"})
        EXPECT_EQ(o["records"][table].toArray(), QJsonArray{true}) << table;
    EXPECT_TRUE(o["land_matches_parcels"].toBool());
}

TEST(CommuneGenerator, LeavesTheIdCountersAsTheResetAtStartWould)
{
    QTemporaryDir dir;
    generator::Options options;
    options.folder = dir.filePath("Data");
    options.households = 120;
    options.positionsPerVolume = 40;
    const generator::Summary s = generator::generateCommune(options);
    // Declared after dir, so it is destroyed before the temporary folder that holds its files is
    // removed.
    sql::Database db(dir.filePath("TmpSQL"));
    reg::RegisterContext context;
    context.DataFolder = options.folder;
    context.Db = &db;
    QStringList generated;
    // Must be read before ResetIdCounters, which would otherwise leave nothing of the generator's
    // own values to compare.
    for (const settings::CounterSource &c : settings::kResetCounters)
        generated << context.CurrentIdText(c.counter);
    // 120 positions put the next id at 121. These two fixed values catch a mistake that the
    // generator and the reset might share, which the comparison below would let through.
    EXPECT_EQ(context.CurrentIdText("IDID"), "121");
    EXPECT_EQ(context.CurrentIdText("IDVOL"), QString::number(s.volumes + 1));
    context.ResetIdCounters();
    QStringList reset;
    for (const settings::CounterSource &c : settings::kResetCounters)
        reset << context.CurrentIdText(c.counter);
    EXPECT_EQ(generated, reset);
}

} // namespace
