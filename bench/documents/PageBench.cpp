// The register page of one full household (five members, 30 parcels, ten buildings, every chapter
// filled for five years) on a generated register, against native SQLite running the same
// single-household queries on the same rows with the same indexes plus one read and write of the
// model's bytes; then a batch of 100 such pages (the print call faked) against 100 single pages.
// Both sides run in turn, the order alternating. Then the annex case: a household of 200 parcels,
// 40 leases and 20 buildings, its annexes against its page alone, and their xls part against
// python3-xlwt writing the same cells and rows.
// Usage: page_bench [households=50000] [runs=15] [folder]
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "documents/annex/AnnexSheets.h"
#include "documents/annex/OverflowTables.h"
#include "documents/model/RaModel.h"
#include "documents/model/RaModelLayout.h"
#include "documents/print/RegisterPrint.h"
#include "platform/dbf/Files.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using documents::ramodel::YearGrids;

// Fixes the range of positions a batch prints and the number of ordinary bench households:
// positions 1 to 100, with ids FirstId + 1 to FirstId + 100. The first-fifth and last-fifth
// figures at the end also depend on it.
constexpr int BatchPages = 100;
// Serves twice: as the IDVOL of the bench volume and as the base of the household ids. Household p
// has id FirstId + p, and the row keys below are built from the difference id - FirstId.
constexpr qint64 FirstId = 900000000;

// QVariantMap is sorted by key, and keys() and values() come out in the same order, so each mark
// meets its own column. A map of IDID and ANUL gives "(ANUL,IDID) VALUES (?,?)". Column names go
// into the SQL text, while the values are bound.
void insert(sql::Database &db, const QString &data, const QString &table, const QVariantMap &values)
{
    QStringList marks(values.size(), QStringLiteral("?"));
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(sql::table(schema::tableFile(data, table)), values.keys().join(u','), marks.join(u',')),
               values.values());
}

// A household with every part of its page filled.
struct Overflow {
    // Callers fill this by position, so the order of the fields matters: {200, 20, 40} means 200
    // parcels, 20 buildings and 40 leases. The defaults are the sizes of an ordinary batch
    // household.
    int parcels = 30, buildings = 10, leases = 14;
};

// Plain inserts with no look at what is there: a second call with the same id would add the rows
// again, so both callers first select the id. The row points to volume FirstId, which main inserts
// before any household.
void fullHousehold(sql::Database &db, const QString &data, qint64 id, int position, const Overflow &sizes = {})
{
    insert(db, data, "Identificare", {{"IDID", id}, {"IDVOL", FirstId}, {"POZ", position}, {"ANULIN", 2020},
                                      {"NUME1", "POPESCU ION"}, {"STRADA1", "PRINCIPALA"}, {"NR1", "12"}, {"TIPEXPLOAT", 1}});
    // These five years have to agree with the native statements' range (ANUL from 2020 to below
    // 2025) and with yearInWork 2024; otherwise the two sides would read different amounts of
    // data.
    for (int year = 2020; year <= 2024; ++year) {
        // Makes a short text that varies with household and year: id 900000001 leaves 51 when
        // divided by 97, so its first row holds "51/2020".
        insert(db, data, "Declaratii", {{"IDID", id}, {"ANUL", year}, {"NRDATA", QStringLiteral("%1/%2").arg(id % 97).arg(year)}});
        // Five members are repeated for each year, 25 Cap1 rows in all. Only the first has COD
        // "1"; the native query reads back just the five of 2024.
        for (int r = 1; r <= 5; ++r)
            insert(db, data, "Cap1", {{"IDID", id}, {"ANUL", year}, {"RAND", r}, {"NUME", "POPESCU"},
                                      {"PRENUME", QStringLiteral("ION%1").arg(r)}, {"COD", r == 1 ? "1" : "3"},
                                      {"CNP", "1800101123456"}, {"SUP1", 0.5}, {"SUP6", 12.0}});
        for (const auto &grid : YearGrids) {
            // The column list comes from the chapter's own description, so a column added there is
            // filled here too. One number in every listed column leaves no grid cell empty.
            const chapters::ChapterInfo &info = chapters::info(grid.chapter);
            QVariantMap row{{"IDID", id}, {"ANUL", year}};
            for (const QString &column : info.columnNames())
                row.insert(column, 12345);
            insert(db, data, info.table, row);
        }
    }
    // Parcels are entered for 2024 alone, unlike the grids above, so the sizes.parcels count is
    // the whole number of Cap2B rows for the household.
    for (int r = 1; r <= sizes.parcels; ++r)
        insert(db, data, "Cap2B", {{"IDID", id}, {"ANUL", 2024}, {"RAND", r}, {"TARLA", "LA VII"}, {"NRTARLA", "12"},
                                   {"NRPARC", QString::number(r)}, {"SUPIN", 2500}, {"CATEG", 1}, {"ACT", "TP"},
                                   {"NRACT", "77"}, {"DATAELIB", QDate(2001, 5, 4)}});
    // A building takes three row numbers, hence the step of 3: the first has RAND 1, the second 4,
    // the tenth 28. The buildings sheet of the Python script numbers its three lines rand, rand +
    // 1 and rand + 2 in the same way.
    for (int r = 1; r <= sizes.buildings; ++r)
        insert(db, data, "Cap11", {{"IDID", id}, {"RAND", 1 + 3 * (r - 1)}, {"ADRESA", "PRINCIPALA 12"}, {"ZONA", "A"},
                                   {"SUPRAF1", 80.5}, {"SUPRAF5", 80.5}, {"TIP1", "0101a"}, {"ANULT1", 1990}});
    for (int r = 1; r <= 14; ++r) {
        // Gives each household its own block of 100 keys: household 1 uses 101 to 114, household 2
        // uses 201 to 214. Keys stay distinct between households only while r is below 100, which
        // also limits sizes.leases further down.
        insert(db, data, "Cap12", {{"IDID", id}, {"ID12", (id - FirstId) * 100 + r}, {"AVIZNR", "5"}, {"AVIZDATA", QDate(2022, 1, 1)}});
        insert(db, data, "Cap13", {{"IDID", id}, {"ID13", (id - FirstId) * 100 + r}, {"NUMED", "POPESCU VASILE"}});
        insert(db, data, "Cap14", {{"IDID", id}, {"ID14", (id - FirstId) * 100 + r}, {"NRO", "3"}, {"SUPRAF", 1.5}});
        insert(db, data, "Cap15B", {{"IDID", id}, {"ID15B", (id - FirstId) * 100 + r}, {"NUME", "PRIMARIA"}, {"SUPDATA", 1.0}, {"CATEG", 2}});
    }
    for (int r = 1; r <= sizes.leases; ++r)
        insert(db, data, "Cap15A", {{"IDID", id}, {"ID15A", (id - FirstId) * 100 + r}, {"NUME", "AGRO SRL"}, {"NRCON", "12"},
                                    {"DATACON", QDate(2021, 2, 1)}, {"PER0", QDate(2021, 3, 1)}, {"PER1", QDate(2031, 3, 1)},
                                    {"SUPDATA", 1.0}, {"CATEG", 1}, {"BLOCF", "B12"}, {"REDEVENTA", 500}});
    insert(db, data, "Cap16", {{"IDID", id}, {"DATAM", QDate(2023, 1, 2)}, {"NRMENT", 1}, {"RAND", 1}, {"OBS", "mentiune"}});
}

// The statements the page runs for one household, in native SQLite's names.
QList<std::pair<QString, int>> nativeStatements()
{
    // Each text has a single mark, for the household id, because nativePage runs them all with
    // that one value. Cap1 is limited to the year in work, while Cap2B and the later chapters are
    // read without a year.
    QList<std::pair<QString, int>> statements{
        {"SELECT I.*, V.LOCALIT, V.TIPRA, V.SIRUTA AS VSIRUTA, V.VOLUM FROM Identificare I, Volume V "
         "WHERE I.IDID = ? AND I.IDVOL = V.IDVOL", 1},
        {"SELECT * FROM Declaratii WHERE IDID = ? ORDER BY ANUL", 1},
        {"SELECT * FROM Cap1 WHERE IDID = ? AND ANUL = 2024 ORDER BY RAND", 1},
        {"SELECT * FROM Cap2B WHERE IDID = ? ORDER BY ANUL, RAND", 1},
        {"SELECT * FROM Cap11 WHERE IDID = ? ORDER BY RAND", 1},
        {"SELECT * FROM Cap12 WHERE IDID = ? ORDER BY ID12", 1},
        {"SELECT * FROM Cap13 WHERE IDID = ? ORDER BY ID13", 1},
        {"SELECT * FROM Cap14 WHERE IDID = ? ORDER BY ID14", 1},
        {"SELECT * FROM Cap15A WHERE IDID = ? ORDER BY ID15A", 1},
        {"SELECT * FROM Cap15B WHERE IDID = ? ORDER BY ID15B", 1},
        {"SELECT * FROM Cap16 WHERE IDID = ? ORDER BY DATAM, NRMENT, RAND", 1},
    };
    // One query for each grid chapter, returning the five yearly rows of a bench household. The
    // table name is put into the text because SQL cannot bind it as a value.
    for (const auto &grid : YearGrids)
        statements.append({QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL >= 2020 AND ANUL < 2025 ORDER BY ANUL")
                               .arg(QLatin1String(chapters::info(grid.chapter).table)),
                           1});
    return statements;
}

// The cells and rows the annexes write, for python3-xlwt to write the same.
QJsonDocument annexCells(const documents::page::PageValues &values)
{
    // Order is the contract with the Python script: it unpacks parcels, leases, buildings and
    // description in this order, and picks number formats by the column's place in a line. Moving
    // a value here means changing the script too.
    QJsonArray parcels, leases, buildings;
    // Areas are split into a whole part by 10000 and a remainder shown with two decimals: 12345
    // becomes 1 and 23.45. They land in columns 2 to 5, which the script formats as "0" and "0.00"
    // in turn.
    for (const auto &l : values.annexParcels)
        parcels.append(QJsonArray{l.tarla, l.rand, double(l.inside / 10000), double(l.inside % 10000) / 100,
                                  double(l.outside / 10000), double(l.outside % 10000) / 100, l.tarlaParcel, l.cadastral,
                                  l.category, l.physicalBlock, l.act, l.holders});
    // Dates travel as day counts from 30 December 1899, the serial numbers spreadsheets use: 1
    // March 2021 becomes 44256. For an invalid date daysTo gives 0, which the script's put() turns
    // into an empty styled cell.
    for (const auto &c : values.annexLeases)
        leases.append(QJsonArray{c.number, c.name, c.contract, double(QDate(1899, 12, 30).daysTo(c.concluded)),
                                 double(QDate(1899, 12, 30).daysTo(c.from)), double(QDate(1899, 12, 30).daysTo(c.to)),
                                 c.surface, c.category, c.physicalBlock, c.fee});
    // The three arrays run in parallel, one entry per year. The script reads indexes 0 to 4 of
    // each, so a building needs at least five years here or the Python run stops with an error.
    for (const auto &b : values.annexBuildings) {
        QJsonArray areas, codes, years;
        for (const auto &y : b.years) {
            areas.append(y.area);
            codes.append(y.code);
            years.append(y.finished);
        }
        buildings.append(QJsonArray{b.address, b.zone, double(b.rand), areas, codes, years});
    }
    return QJsonDocument(QJsonArray{parcels, leases, buildings, values.description});
}

// python3-xlwt writing the same three workbooks (titles, headings, the rows and cells, the date
// and number formats), timed inside Python; its median in ms, or a negative number without it.
double xlwtMedian(const QString &cellsFile, const QString &folder, int runs)
{
    // With -c, sys.argv[0] is "-c", so the arguments start at 1: cells file, folder, runs. Loading
    // the JSON and making the styles happen before the clock starts; building and saving the three
    // workbooks is inside it. File names carry the run number, so each run leaves three files in
    // the folder.
    const QString script = QStringLiteral(R"(
import json, sys, time, statistics
import xlwt
parcels, leases, buildings, description = json.load(open(sys.argv[1]))
folder, runs = sys.argv[2], int(sys.argv[3])
cell = xlwt.easyxf('borders: left thin, right thin, top thin, bottom thin')
head = xlwt.easyxf('font: bold on; align: wrap on, horiz center; borders: left thin, right thin, top thin, bottom thin; pattern: pattern solid, fore_colour gray25')
ha = xlwt.easyxf('borders: left thin, right thin, top thin, bottom thin', num_format_str='0')
ari = xlwt.easyxf('borders: left thin, right thin, top thin, bottom thin', num_format_str='0.00')
date = xlwt.easyxf('borders: left thin, right thin, top thin, bottom thin', num_format_str='dd.mm.yyyy')
def put(ws, r, c, v, style):
    if v in (0, '', None): ws.write(r, c, None, style)
    else: ws.write(r, c, v, style)
def write(run):
    wb = xlwt.Workbook(); ws = wb.add_sheet('Cap2b')
    ws.write(0, 0, 'Cap. 2 b) - Identificarea pe parcele a terenurilor aflate in proprietate'); ws.write(1, 1, description)
    for c in range(12): ws.write(3, c, 'titlu %d' % c, head); ws.write(4, c, '', head); ws.write(5, c, str(c), head)
    for r, line in enumerate(parcels):
        for c, v in enumerate(line): put(ws, 6 + r, c, v, ari if c in (3, 5) else ha if c in (2, 4) else cell)
    wb.save('%s/xlwt2b%d.xls' % (folder, run))
    wb = xlwt.Workbook(); ws = wb.add_sheet('Alonja')
    ws.write(1, 0, 'Alonja la Cap.XV a'); ws.write(2, 0, description)
    for c in range(10):
        if c != 5: ws.write(3, c, 'titlu %d' % c, head)
        ws.write(4, c, '', head); ws.write(5, c, str(c), head)
    ws.merge(3, 3, 4, 5)
    for r, line in enumerate(leases):
        for c, v in enumerate(line): put(ws, 6 + r, c, v, date if c in (3, 4, 5) else cell)
    wb.save('%s/xlwt15a%d.xls' % (folder, run))
    wb = xlwt.Workbook(); ws = wb.add_sheet('Alonja_Cap.11')
    ws.write(1, 0, 'Alonja la Cap.XI - Constructii existente pe raza localitatii'); ws.write(2, 0, description)
    for c in range(10): ws.write(4, c, 'titlu %d' % c, head); ws.write(5, c, '', head); ws.write(6, c, str(c), head)
    for i, (address, zone, rand, areas, codes, years) in enumerate(buildings):
        r = 7 + 3 * i
        ws.write(r, 0, address, cell); ws.write(r, 1, zone, cell)
        for k, label in enumerate(('Suprafata construita desfasurata -mp', 'Tipul cladirii', 'Anul terminarii')):
            ws.write(r + k, 2, label, cell); ws.write(r + k, 3, rand + k, cell)
        for y in range(5):
            ws.write(r, 4 + y, areas[y], ari); ws.write(r + 1, 4 + y, codes[y], cell); ws.write(r + 2, 4 + y, years[y], ha)
    wb.save('%s/xlwt11%d.xls' % (folder, run))
times = []
for run in range(runs):
    t = time.perf_counter(); write(run); times.append((time.perf_counter() - t) * 1000)
print(statistics.median(times))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, cellsFile, folder, QString::number(runs)});
    // Waits up to ten minutes. A python3 that cannot start, a timeout and a non-zero exit, such as
    // from a missing xlwt module, all end in -1, which the caller reports as not run instead of
    // failing the bench.
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python3-xlwt: %s\n", python.readAllStandardError().constData());
        return -1;
    }
    return python.readAllStandardOutput().trimmed().toDouble();
}

// Works on a household just past the batch range, id FirstId + 101 at position 101, so neither the
// page rounds nor the batch use it. It is added on first use and found again when the folder is
// reused.
void annexCase(reg::RegisterContext &context, const documents::page::PageSettings &settings, const QString &root,
               int runs)
{
    constexpr qint64 annexId = FirstId + BatchPages + 1;
    if (context.Db->select(QStringLiteral("SELECT IDID FROM %1 WHERE IDID = ?")
                               .arg(sql::table(schema::tableFile(settings.dataFolder, "Identificare"))),
                           {annexId})
            .isEmpty())
        fullHousehold(*context.Db, settings.dataFolder, annexId, BatchPages + 1, {200, 20, 40});
    // One entry per run goes into each list, and the medians are taken at the end, so a single
    // slow run does not shift the result much.
    std::vector<double> pageTimes, annexTimes, xlsTimes, parcelTableTimes, leaseTableTimes;
    documents::page::PageValues values;
    // Stands in for the step that receives a finished file: it answers true and does nothing else,
    // so no time for opening or printing enters the figures.
    const auto handed = [](const QString &) { return true; };
    for (int r = 0; r < runs; ++r) {
        // Clearing is done before the clock starts, so the page time does not include removing
        // what the previous run left.
        context.ClearTempFiles();
        QElapsedTimer t;
        t.start();
        const auto page = documents::page::WriteRegisterPage(context, settings, annexId, 1);
        pageTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        // Takes the values gathered by the page just written and does not query the household here
        // again, so the page has to be produced first in each round.
        documents::annex::ProduceAnnexes(context, page.values, handed);
        annexTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        // Kept beyond the loop: the counts printed below and the cells handed to Python come from
        // the last run.
        values = page.values;

        // The xls part alone: the same sheets from tables made beforehand.
        t.restart();
        const auto parcels = documents::annex::ParcelLinesTable(context, values.annexParcels);
        parcelTableTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        const auto leases = documents::annex::ContractsTable(context, values.annexLeases, true);
        leaseTableTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        const QString dataFolder = context.DataFolder;
        t.restart();
        documents::annex::PrintAnnexSheet(context, parcels.file(), "NRCRT", dataFolder + "/Alonja.xls", values.description,
                                          handed, nullptr);
        documents::annex::PrintAnnexSheet(context, leases.file(), "NRC", dataFolder + "/Alonja15a.xls",
                                          values.description, handed, nullptr);
        documents::annex::WriteBuildingsAnnex(context, values.annexBuildings, values.description);
        // Covers the three sheets only. The two tables they read were made and timed above, which
        // keeps this figure comparable with Python, where the rows are already in memory.
        xlsTimes.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double page = benchsupport::Median(pageTimes), annexes = benchsupport::Median(annexTimes),
                 xls = benchsupport::Median(xlsTimes);
    std::printf("annex case (%lld parcel lines, %lld leases, %lld buildings on the annexes): page %.1f ms, annexes "
                "%.1f ms (%.0f%% of the page)\n",
                static_cast<long long>(values.annexParcels.size()), static_cast<long long>(values.annexLeases.size()),
                static_cast<long long>(values.annexBuildings.size()), page, annexes, 100 * annexes / page);
    std::printf("overflow tables: parcel lines %.1f ms, leases %.1f ms\n", benchsupport::Median(parcelTableTimes),
                benchsupport::Median(leaseTableTimes));
    // Lies in the bench's root along with Python's workbooks: gone with the temporary folder, but
    // left behind when a folder was given. The file is closed before Python starts, so its
    // buffered bytes are on disk.
    const QString cells = QDir(root).filePath("annexcells.json");
    QFile out(cells);
    out.open(QIODevice::WriteOnly);
    out.write(annexCells(values).toJson());
    out.close();
    const double xlwt = xlwtMedian(cells, root, runs);
    if (xlwt < 0)
        std::printf("annexes' xls part: %.1f ms; python3-xlwt not run (tools/deps.sh bench installs it)\n", xls);
    else
        std::printf("annexes' xls part: %.1f ms, python3-xlwt writing the same cells and rows: %.1f ms, ratio %.2f\n",
                    xls, xlwt, xls / xlwt);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int households = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    // Text that is not a number converts to 0, which is raised to 1 here, so the medians have at
    // least one run to work on.
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 15;

    // Given a folder, the register is made in <folder>/Data when it holds none, so that later runs reuse it.
    QTemporaryDir temp;
    const QDir root(argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path());
    generator::Options options;
    options.folder = root.filePath("Data");
    options.households = households;
    // Only the presence of the Cap1 table decides. When it is found, the households argument has
    // no effect: a folder made with 50000 keeps its size whatever number is given later.
    const bool made = !dbf::findFile(schema::tableFile(options.folder, QStringLiteral("Cap1"))).isEmpty();
    if (!made) {
        std::printf("generating %d households...\n", households);
        generator::generateCommune(options);
    }
    // The native copy is rebuilt from the register on each start, so it cannot differ from a
    // reused one. The write-ahead log goes with it, as it belongs to the deleted database.
    QFile::remove(root.filePath("native.db"));
    QFile::remove(root.filePath("native.db-wal"));

    sql::Database db(root.filePath("TmpSQL"));
    reg::RegisterContext context;
    context.ProgramFolder = root.path();
    context.DataFolder = context.LocalDataFolder = options.folder;
    context.TempFolder = root.filePath("Temp");
    context.Db = &db;
    // A register used again already holds the bench's households.
    if (db.select(QStringLiteral("SELECT IDID FROM %1 WHERE IDID = ?")
                      .arg(sql::table(schema::tableFile(options.folder, "Identificare"))),
                  {FirstId + 1})
            .isEmpty()) {
        // One volume shared by every bench household. The prints further down ask for "BENCH", "1"
        // and "1", the same values as in this row, so they have to change together.
        insert(db, options.folder, "Volume", {{"IDVOL", FirstId}, {"LOCALIT", "BENCH"}, {"TIPRA", 1}, {"VOLUM", 1}});
        for (int p = 1; p <= BatchPages; ++p)
            fullHousehold(db, options.folder, FirstId + p, p);
    }

    documents::page::PageSettings settings;
    settings.dataFolder = options.folder;
    settings.county = "CLUJ";
    settings.commune = "FLORESTI";
    settings.yearInWork = 2024;
    // A fixed moment in place of the clock, so runs on different days work from the same settings.
    settings.now = QDateTime(QDate(2024, 9, 1), QTime(10, 0));

    benchsupport::NativeDatabase native(root.filePath("native.db"));
    // Copied after the bench households are inserted, so that both sides hold them. A table named
    // in nativeStatements() has to appear here or among the grids below, since SQLite cannot
    // prepare a query on a missing table.
    for (const char *table : {"Identificare", "Volume", "Declaratii", "Cap1", "Cap2B", "Cap11", "Cap12", "Cap13",
                                 "Cap14", "Cap15A", "Cap15B", "Cap16"})
        benchsupport::CopyToNative(native, schema::tableFile(options.folder, QLatin1String(table)));
    for (const auto &grid : YearGrids)
        benchsupport::CopyToNative(native, schema::tableFile(options.folder, chapters::info(grid.chapter).table));
    // Created once and run again for each household, so creating them stays out of the native
    // side's time.
    std::vector<std::unique_ptr<benchsupport::NativeStatement>> statements;
    for (const auto &[text, params] : nativeStatements())
        statements.push_back(std::make_unique<benchsupport::NativeStatement>(native.Handle(), text));
    const QString copy = root.filePath("native.rtf");

    // Each block takes the next of the batch's households on both sides: a page of a household
    // read just before would find its records warm, which no page of a batch does.
    bool written = true;
    qint64 household = FirstId;
    // Walks the ids in a ring: the start value FirstId leads to FirstId + 1, and FirstId + 100
    // leads back to FirstId + 1. It must run before the first page, because FirstId itself is the
    // volume's id and not a household.
    auto nextHousehold = [&] { household = FirstId + 1 + (household - FirstId) % BatchPages; };
    auto ourPage = [&] {
        context.ClearTempFiles();
        QElapsedTimer t;
        t.start();
        const auto page = documents::page::WriteRegisterPage(context, settings, household, 1);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // Once false it stays false, so one page without a file among all the runs is enough to
        // end the bench with an error instead of a misleading ratio.
        written = written && !page.file.isEmpty();
        return ms;
    };
    auto nativePage = [&] {
        QElapsedTimer t;
        t.start();
        for (const auto &statement : statements)
            statement->Run({household});
        // The model is fetched and written anew on each call, inside the clock, because our page
        // has to do as much. WriteOnly truncates, so the same file is reused.
        const QByteArray model = documents::ramodel::modelBytes();
        QFile out(copy);
        out.open(QIODevice::WriteOnly);
        out.write(model);
        out.close();
        return double(t.nsecsElapsed()) / 1e6;
    };
    // Both sides in turn, the order alternating: a busy machine then slows both alike.
    const benchsupport::PairMedians single = benchsupport::Interleaved(runs, ourPage, nativePage, nextHousehold);
    if (!written) {
        std::fprintf(stderr, "no page written\n");
        return 1;
    }
    const double page = single.ours;
    std::printf("one full page: %.1f ms, native SQLite queries + model read and write: %.1f ms, ratio %.2f (%s)\n",
                page, single.peer, single.ratio(), qPrintable(benchsupport::LoadAverage()));

    // The batch against the same positions printed one at a time (page and annexes each: the
    // batch prints both), in turn, the order alternating; each batch page is timed too, so that
    // its last pages can be compared with its first.
    shell::RecordingShell desktop;
    // Stays in force until main returns, so the annex case runs under it as well. It is declared
    // after desktop and therefore goes first, while the object it refers to still exists.
    shell::ScopedDesktop scoped(desktop);
    std::vector<double> batchPages, batchTotals;
    qsizetype printed = 0;
    auto batch = [&] {
        documents::print::RangeChoice choice{"BENCH", "1", "1", "1", QString::number(BatchPages)};
        documents::print::BatchSteps steps;
        // Wraps the ordinary print so that each page is timed within the batch. PrintPosition is
        // told BatchPages here and 1 in the single prints; the other arguments are of the same
        // kind.
        steps.printPage = [&](const documents::print::RangeChoice &c) {
            QElapsedTimer t;
            t.start();
            const auto page = documents::print::PrintPosition(context, settings, c, true, BatchPages);
            batchPages.push_back(benchsupport::Ms(t));
            return page;
        };
        // No one interrupts the bench, so the batch goes through its whole range. The grouping by
        // page number below needs exactly 100 entries from each batch.
        steps.stopAsked = [] { return false; };
        // Each side starts on an empty temp folder: the batch's own clearing then finds nothing
        // of the run before, as each single print's does.
        context.ClearTempFiles();
        const qsizetype before = desktop.requests.size();
        QElapsedTimer t;
        t.start();
        documents::print::RunBatch(context, choice, steps);
        const double ms = benchsupport::Ms(t);
        // The shell keeps the requests of earlier runs, so the count is a difference. Each batch
        // overwrites it, and the printed figure is that of the last one.
        printed = desktop.requests.size() - before;
        batchTotals.push_back(ms);
        return ms;
    };
    // Adds up the 100 separate print times instead of timing the whole loop, which leaves the
    // clearing between prints out of the sum.
    auto singles = [&] {
        double ms = 0;
        for (int p = 1; p <= BatchPages; ++p) {
            context.ClearTempFiles();
            const QString position = QString::number(p);
            QElapsedTimer t;
            t.start();
            documents::print::PrintPosition(context, settings, {"BENCH", "1", "1", position, position}, true, 1);
            ms += benchsupport::Ms(t);
        }
        return ms;
    };
    // A round here is 100 pages on each side, so a fifth of the runs is enough: 15 runs give 3
    // rounds, and small values still give 2.
    const benchsupport::PairMedians batches = benchsupport::Interleaved(std::max(2, runs / 5), batch, singles);
    std::vector<double> first, last;
    for (std::size_t i = 0; i < batchPages.size(); ++i) {
        // Batches lie one after another in the list, so the remainder is the page's place in its
        // own batch. Places 0 to 19 are pages 1-20 and places 80 to 99 are pages 81-100; those
        // between are left out.
        const std::size_t k = i % BatchPages;
        if (k < BatchPages / 5)
            first.push_back(batchPages[i]);
        else if (k >= BatchPages - BatchPages / 5)
            last.push_back(batchPages[i]);
    }
    double inPages = 0, slowest = 0;
    for (const double ms : batchPages) {
        inPages += ms;
        slowest = std::max(slowest, ms);
    }
    double batchSum = 0;
    for (const double ms : batchTotals)
        batchSum += ms;
    // Both sums cover the same batches, so their difference is the time spent between pages, such
    // as the batch's own clearing and its walk through the range. It is divided by the number of
    // batches, while the mean is per page.
    std::printf("batch pages: mean %.1f ms, slowest %.1f ms; outside its pages a batch takes %.1f ms\n",
                inPages / double(batchPages.size()), slowest, (batchSum - inPages) / double(batchTotals.size()));
    std::printf("batch of %d pages: %.0f ms (%lld files printed), %d single prints (page and annexes): %.0f ms, ratio "
                "%.2f (aim 1.1); in the batch, pages 1-%d %.1f ms, pages %d-%d %.1f ms a page (%s)\n",
                BatchPages, batches.ours, static_cast<long long>(printed), BatchPages, batches.peer, batches.ratio(),
                BatchPages / 5, benchsupport::Median(first), BatchPages - BatchPages / 5 + 1, BatchPages,
                benchsupport::Median(last), qPrintable(benchsupport::LoadAverage()));
    annexCase(context, settings, root.path(), runs);
    return 0;
}
