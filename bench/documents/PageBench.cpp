// The register page of one full household (five members, 30 parcels, ten buildings, every chapter
// filled for five years) on a generated register, against native SQLite running the same
// single-household queries on the same rows with the same indexes plus one read and write of the
// model's bytes; then a batch of 100 such pages (the print call faked) against 100 single pages.
// Both sides run in turn, the order alternating.
// Usage: page_bench [households=50000] [runs=15]
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "documents/model/RaModel.h"
#include "documents/model/RaModelLayout.h"
#include "documents/print/RegisterPrint.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using documents::ramodel::YearGrids;

constexpr int BatchPages = 100;
constexpr qint64 FirstId = 900000000;

void insert(sql::Database &db, const QString &data, const QString &table, const QVariantMap &values)
{
    QStringList marks(values.size(), QStringLiteral("?"));
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(sql::table(schema::tableFile(data, table)), values.keys().join(u','), marks.join(u',')),
               values.values());
}

// A household with every part of its page filled.
void fullHousehold(sql::Database &db, const QString &data, qint64 id, int position)
{
    insert(db, data, "Identificare", {{"IDID", id}, {"IDVOL", FirstId}, {"POZ", position}, {"ANULIN", 2020},
                                      {"NUME1", "POPESCU ION"}, {"STRADA1", "PRINCIPALA"}, {"NR1", "12"}, {"TIPEXPLOAT", 1}});
    for (int year = 2020; year <= 2024; ++year) {
        insert(db, data, "Declaratii", {{"IDID", id}, {"ANUL", year}, {"NRDATA", QStringLiteral("%1/%2").arg(id % 97).arg(year)}});
        for (int r = 1; r <= 5; ++r)
            insert(db, data, "Cap1", {{"IDID", id}, {"ANUL", year}, {"RAND", r}, {"NUME", "POPESCU"},
                                      {"PRENUME", QStringLiteral("ION%1").arg(r)}, {"COD", r == 1 ? "1" : "3"},
                                      {"CNP", "1800101123456"}, {"SUP1", 0.5}, {"SUP6", 12.0}});
        for (const auto &grid : YearGrids) {
            const chapters::ChapterInfo &info = chapters::info(grid.chapter);
            QVariantMap row{{"IDID", id}, {"ANUL", year}};
            for (const QString &column : info.columnNames())
                row.insert(column, 12345);
            insert(db, data, info.table, row);
        }
    }
    for (int r = 1; r <= 30; ++r)
        insert(db, data, "Cap2B", {{"IDID", id}, {"ANUL", 2024}, {"RAND", r}, {"TARLA", "LA VII"}, {"NRTARLA", "12"},
                                   {"NRPARC", QString::number(r)}, {"SUPIN", 2500}, {"CATEG", 1}, {"ACT", "TP"},
                                   {"NRACT", "77"}, {"DATAELIB", QDate(2001, 5, 4)}});
    for (int r = 1; r <= 10; ++r)
        insert(db, data, "Cap11", {{"IDID", id}, {"RAND", r}, {"ADRESA", "PRINCIPALA 12"}, {"ZONA", "A"},
                                   {"SUPRAF1", 80.5}, {"SUPRAF5", 80.5}, {"TIP1", "0101a"}, {"ANULT1", 1990}});
    for (int r = 1; r <= 14; ++r) {
        insert(db, data, "Cap12", {{"IDID", id}, {"ID12", (id - FirstId) * 100 + r}, {"AVIZNR", "5"}, {"AVIZDATA", QDate(2022, 1, 1)}});
        insert(db, data, "Cap13", {{"IDID", id}, {"ID13", (id - FirstId) * 100 + r}, {"NUMED", "POPESCU VASILE"}});
        insert(db, data, "Cap14", {{"IDID", id}, {"ID14", (id - FirstId) * 100 + r}, {"NRO", "3"}, {"SUPRAF", 1.5}});
        insert(db, data, "Cap15A", {{"IDID", id}, {"ID15A", (id - FirstId) * 100 + r}, {"NUME", "AGRO SRL"}, {"SUPDATA", 1.0}, {"CATEG", 1}});
        insert(db, data, "Cap15B", {{"IDID", id}, {"ID15B", (id - FirstId) * 100 + r}, {"NUME", "PRIMARIA"}, {"SUPDATA", 1.0}, {"CATEG", 2}});
    }
    insert(db, data, "Cap16", {{"IDID", id}, {"DATAM", QDate(2023, 1, 2)}, {"NRMENT", 1}, {"RAND", 1}, {"OBS", "mentiune"}});
}

// The statements the page runs for one household, in native SQLite's names.
QList<std::pair<QString, int>> nativeStatements()
{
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
    for (const auto &grid : YearGrids)
        statements.append({QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL >= 2020 AND ANUL < 2025 ORDER BY ANUL")
                               .arg(QLatin1String(chapters::info(grid.chapter).table)),
                           1});
    return statements;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int households = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 15;

    QTemporaryDir root;
    generator::Options options;
    options.folder = root.filePath("Data");
    options.households = households;
    std::printf("generating %d households...\n", households);
    generator::generateCommune(options);

    sql::Database db(root.filePath("TmpSQL"));
    reg::RegisterContext context;
    context.ProgramFolder = root.path();
    context.DataFolder = context.LocalDataFolder = options.folder;
    context.TempFolder = root.filePath("Temp");
    context.Db = &db;
    insert(db, options.folder, "Volume", {{"IDVOL", FirstId}, {"LOCALIT", "BENCH"}, {"TIPRA", 1}, {"VOLUM", 1}});
    for (int p = 1; p <= BatchPages; ++p)
        fullHousehold(db, options.folder, FirstId + p, p);

    documents::page::PageSettings settings;
    settings.dataFolder = options.folder;
    settings.county = "CLUJ";
    settings.commune = "FLORESTI";
    settings.yearInWork = 2024;
    settings.now = QDateTime(QDate(2024, 9, 1), QTime(10, 0));

    benchsupport::NativeDatabase native(root.filePath("native.db"));
    for (const char *table : {"Identificare", "Volume", "Declaratii", "Cap1", "Cap2B", "Cap11", "Cap12", "Cap13",
                                 "Cap14", "Cap15A", "Cap15B", "Cap16"})
        benchsupport::CopyToNative(native, schema::tableFile(options.folder, QLatin1String(table)));
    for (const auto &grid : YearGrids)
        benchsupport::CopyToNative(native, schema::tableFile(options.folder, chapters::info(grid.chapter).table));
    std::vector<std::unique_ptr<benchsupport::NativeStatement>> statements;
    for (const auto &[text, params] : nativeStatements())
        statements.push_back(std::make_unique<benchsupport::NativeStatement>(native.Handle(), text));
    const QString copy = root.filePath("native.rtf");

    // Each block takes the next of the batch's households on both sides: a page of a household
    // read just before would find its records warm, which no page of a batch does.
    bool written = true;
    qint64 household = FirstId;
    auto nextHousehold = [&] { household = FirstId + 1 + (household - FirstId) % BatchPages; };
    auto ourPage = [&] {
        context.ClearTempFiles();
        QElapsedTimer t;
        t.start();
        const auto page = documents::page::WriteRegisterPage(context, settings, household, 1);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        written = written && !page.file.isEmpty();
        return ms;
    };
    auto nativePage = [&] {
        QElapsedTimer t;
        t.start();
        for (const auto &statement : statements)
            statement->Run({household});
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

    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped(desktop);
    documents::print::RangeChoice choice{"BENCH", "1", "1", "1", QString::number(BatchPages)};
    documents::print::BatchSteps steps;
    steps.printPage = [&](const documents::print::RangeChoice &c) {
        return documents::print::PrintPosition(context, settings, c, true, BatchPages);
    };
    steps.stopAsked = [] { return false; };
    QElapsedTimer batchTime;
    batchTime.start();
    documents::print::RunBatch(context, choice, steps);
    const double batch = double(batchTime.nsecsElapsed()) / 1e6;
    std::printf("batch of %d pages: %.0f ms (%lld printed), against %d single pages: ratio %.2f (%s)\n", BatchPages,
                batch, static_cast<long long>(desktop.requests.size()), BatchPages, batch / (BatchPages * page),
                qPrintable(benchsupport::LoadAverage()));
    return 0;
}
