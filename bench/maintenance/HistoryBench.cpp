// The change history and the import of the previous generation on generated registers, against
// native SQLite holding the same rows: the history window opened on the log (and its statement
// alone), the look-ups of the fiscal protocols of a period's changed positions (the pour into
// the RTF model timed apart, and the whole run), and the import of an old folder of 2015-2019
// against cp of its files plus native SQLite running the conversion's statements on them. Each
// pair is measured in turn; every import run starts from a fresh program folder, made untimed.
// Usage: history_bench [--households 50000] [--log 10000] [--protocols 1000] [--runs 3]
//                      [--import-households 50000] [--import-runs 1] [--part all|history|import] [--steps 0|1]
//                      [--work FOLDER]
#include "bench/generator/CommuneGenerator.h"
#include "bench/maintenance/NativeImport.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "maintenance/history/ChangeHistory.h"
#include "maintenance/history/FiscalProtocols.h"
#include "maintenance/history/LogViewU.h"
#include "maintenance/import/ImportRun.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

using benchsupport::Ms;

// A program folder over a data folder, with its own database.
struct Program {
    // The context keeps a pointer to the db member of the same object, so a Program must stay
    // where it was built: a copy would still point at the first one's database.
    Program(const QString &root, const QString &data)
        : db(root + QStringLiteral("/TmpSQL"))
    {
        QDir().mkpath(root + QStringLiteral("/Temp"));
        context.ProgramFolder = root;
        context.DataFolder = context.LocalDataFolder = data;
        context.TempFolder = root + QStringLiteral("/Temp");
        context.WindowsFolder = root + QStringLiteral("/win");
        context.UserLabel = QStringLiteral("BENCH");
        context.Db = &db;
    }
    // Declared before context, so it is built first and destroyed last, and the pointer held in
    // context stays good for as long as context lives.
    sql::Database db;
    reg::RegisterContext context;
};

void Print(const char *what, const benchsupport::PairMedians &m)
{
    std::printf("%-48s %10.1f %10.1f %8.2fx  %s\n", what, m.ours, m.peer, m.ratio(), qPrintable(benchsupport::LoadAverage()));
}

void PrintAlone(const char *what, double ms)
{
    std::printf("%-48s %10.1f %10s %9s  %s\n", what, ms, "", "", qPrintable(benchsupport::LoadAverage()));
}

double Timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return Ms(t);
}

// The protocols' look-ups on native SQLite, each statement prepared once: the log rows of the
// period, then per position its id, identification, members, land, buildings and remarks.
double NativeProtocolLookups(benchsupport::NativeDatabase &native, const QDate &from, const QDate &to,
                             const QList<history::ProtocolKey> &keys, int year)
{
    using benchsupport::NativeStatement;
    // The building columns carry a year number from 1 to 5: 2020 gives 1, 2024 gives 5, and a year
    // outside that range is held at the nearer end. With 2024 the buildings statement reads
    // SUPRAF5, TIP5 and ANULT5 under names without the number.
    const QString k = QString::number(qBound(1, year - 2019, 5));
    QElapsedTimer t;
    t.start();
    NativeStatement log(native.Handle(), QStringLiteral("SELECT ACTIUNE, ROL FROM Log WHERE DATAL >= ? AND DATAL <= ?"));
    log.Run({from, to});
    NativeStatement id(native.Handle(), QStringLiteral("SELECT B.IDID FROM Identificare B JOIN Volume C ON C.IDVOL = B.IDVOL "
                                                       "WHERE C.LOCALIT = ? AND C.TIPRA = ? AND C.VOLUM = ? AND B.POZ = ?"));
    NativeStatement identity(native.Handle(), QStringLiteral("SELECT * FROM Identificare WHERE IDID = ?"));
    NativeStatement members(native.Handle(), QStringLiteral("SELECT NUME, INIT, PRENUME, CNP, DENUM, DECEDAT FROM Cap1 "
                                                            "WHERE IDID = ? AND ANUL = ? ORDER BY RAND"));
    NativeStatement land(native.Handle(), QStringLiteral("SELECT * FROM Cap2A WHERE IDID = ? AND ANUL = ?"));
    NativeStatement buildings(native.Handle(), QStringLiteral("SELECT SUPRAF%1 AS SUPRAF, TIP%1 AS TIP, ANULT%1 AS ANULT, ADRESA, "
                                                              "DET FROM Cap11 WHERE IDID = ? AND SUPRAF%1 > 0 ORDER BY RAND")
                                                   .arg(k));
    NativeStatement remarks(native.Handle(), QStringLiteral("SELECT * FROM Cap16 WHERE IDID = ? ORDER BY DATAM, NRMENT, RAND"));
    for (const history::ProtocolKey &key : keys) {
        // The key's four parts are bound in the order of the question marks: locality, type,
        // volume, position. A position with no row is skipped, and of several the first is taken.
        const QList<QVariantList> found = id.Rows({key.locality, key.type, key.volume, key.position});
        if (found.isEmpty())
            continue;
        const QVariant idid = found[0][0];
        identity.Run({idid});
        members.Run({idid, year});
        land.Run({idid, year});
        buildings.Run({idid});
        remarks.Run({idid});
    }
    return Ms(t);
}

void HistoryPart(const QString &root, int households, int logRows, int protocols, int runs)
{
    const QString data = root + QStringLiteral("/hist/Data");
    generator::Options options;
    options.folder = data;
    options.households = households;
    options.logRows = logRows;
    const generator::Summary summary = generator::generateCommune(options);
    Program p(root + QStringLiteral("/hist"), data);
    p.context.YearInWork = 2024;
    resources::ExtractResources(p.context.ProgramFolder, data);
    const QString nativeFile = root + QStringLiteral("/hist.sqlite");
    benchsupport::NativeDatabase native(nativeFile);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // These seven tables are the ones the native log statement and the protocol look-ups read; a
    // look-up on another table needs its name here as well.
    for (const char *table : {"Log", "Identificare", "Volume", "Cap1", "Cap2A", "Cap11", "Cap16"})
        benchsupport::CopyToNative(native, schema::tableFile(data, QLatin1String(table)));
    native.Exec(QStringLiteral("ANALYZE"));

    std::printf("\n%d households, %d log rows\n", households, logRows);
    std::printf("%-48s %10s %10s %9s\n", "step (median ms)", "Halmex", "SQLite", "ratio");

    const QString nativeLog = QStringLiteral("SELECT IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR FROM Log ORDER BY DATAL DESC, IDLOG DESC");
    // The statement is built outside the clock and only its run is timed, unlike in
    // NativeProtocolLookups. The same lambda is the peer of both log measurements.
    const auto nativeLogSelect = [&] {
        benchsupport::NativeStatement s(native.Handle(), nativeLog);
        return Timed([&] { s.Run(); });
    };
    Print("history window opened on the log", benchsupport::Interleaved(runs, [&] {
              TLogView view(p.context);
              // Queued before Execute, the zero timer fires once the window's event loop runs and
              // closes it at once; without it the window would wait for a user and the bench would
              // hang. The window is built before Timed, so its construction stays outside the
              // clock.
              QTimer::singleShot(0, &view, &QDialog::reject);
              return Timed([&] { view.Execute(); });
          }, nativeLogSelect));
    Print("its statement alone, every row read", benchsupport::Interleaved(runs, [&] {
              return Timed([&] {
                  sql::Dataset rows = p.db.select(history::LogViewStatement(data));
                  for (rows.first(); !rows.eof(); rows.next())
                      for (int c = 0; c < 6; ++c)
                          rows.value(c);
              });
          }, nativeLogSelect));

    // The last days of the log (a hundred rows a day, each row another position) that name at
    // least that many positions: not every kind of text names one.
    const QDate to = summary.firstLogDay.addDays((logRows - 1) / 100);
    // With 10000 log rows the last day falls 99 days after the first (9999 / 100). The window then
    // grows backwards a day at a time and is read again at each step: 1000 protocols need at least
    // ten days. It stops at the first log day even if too few were found, so the label printed
    // below gives the number found.
    QDate from = to;
    while (from > summary.firstLogDay && history::ReadChangedPositions(p.db, data, from, to).protocols.size() < protocols)
        from = from.addDays(-1);
    history::FiscalHeader header;
    header.county = QStringLiteral("JUDET");
    header.commune = QStringLiteral("COMUNA");
    header.preparedBy = QStringLiteral("BENCH");
    header.year = p.context.YearInWork;
    header.today = QDate::currentDate();
    const history::ChangedPositions changed = history::ReadChangedPositions(p.db, data, from, to);
    QList<history::ProtocolFill> fills;
    Print(qPrintable(QStringLiteral("protocols' look-ups, %1 positions").arg(changed.protocols.size())),
          benchsupport::Interleaved(runs, [&] {
              return Timed([&] {
                  // Emptied at the start of each run, so that after the last one it holds one fill
                  // per position; the pour below works on this list.
                  fills.clear();
                  const history::ChangedPositions read = history::ReadChangedPositions(p.db, data, from, to);
                  history::PositionIds ids;
                  for (const history::ProtocolKey &key : read.protocols)
                      fills.append(history::ReadProtocolFill(p.db, data, header, key, ids));
              });
          }, [&] { return NativeProtocolLookups(native, from, to, changed.protocols, header.year); }));

    std::vector<double> pour, whole;
    for (int run = 0; run < runs; ++run) {
        TRTFReplace rtf(p.context);
        rtf.RTFSursa = QDir(data).filePath(QStringLiteral("PVFiscal.rtf"));
        // The clock covers choosing the destination name, the pour, finishing the document and
        // deleting it. The look-ups are left out, since the fills were read before.
        pour.push_back(Timed([&] {
            if (!rtf.NumberedDest(p.context.TempFolder + QStringLiteral("/Finante")) || !rtf.StartDocument())
                throw platform::Error(QStringLiteral("Modelul nu poate fi turnat"));
            for (int n = 0; n < fills.size(); ++n) {
                // Protocols are numbered from 1, and a page break follows each one but the last:
                // three fills give the numbers 1, 2 and 3 with two breaks.
                history::PourProtocol(rtf, QString::number(n + 1), fills[n]);
                if (n + 1 < fills.size())
                    rtf.AppendPageBreak();
            }
            QFile::remove(rtf.Finish());
        }));
        TRTFReplace made(p.context);
        whole.push_back(Timed([&] {
            // Starts again from the two dates and does not lean on the fills above. An empty
            // result means no document and ends the bench with an error.
            const std::optional<history::FiscalRun> r = history::MakeFiscalProtocols(made, p.context, header, from, to);
            if (!r)
                throw platform::Error(QStringLiteral("Niciun nume liber pentru P.V.-uri"));
            QFile::remove(r->document);
        }));
    }
    PrintAlone("protocols poured into the model", benchsupport::Median(pour));
    PrintAlone("protocols' whole run (look-ups, pour, counter)", benchsupport::Median(whole));
    p.db.releaseAll();
    QDir(root + QStringLiteral("/hist")).removeRecursively();
    QFile::remove(nativeFile);
}

// An empty register's data folder, as the editor offers the import on it.
void EmptyRegister(const QString &data)
{
    QDir().mkpath(data);
    for (const QString &table : schema::creationOrder())
        if (table != u"Siruta")
            schema::createIfMissing(schema::tableFile(data, table), schema::shapeOf(table));
}

// The time each step of our import took, by the progress texts it gives, to tell where it goes.
struct StepTimes {
    QElapsedTimer clock;
    QList<QPair<QString, double>> steps;
    // The returned callback keeps a pointer to this object, which must therefore outlive the
    // import. A new call drops the earlier run's steps and restarts the clock, so print shows the
    // latest run.
    importgen::ImportProgress progress()
    {
        steps.clear();
        clock.start();
        importgen::ImportProgress p;
        p.text = [this](const QString &text) { steps.append({text, Ms(clock)}); };
        return p;
    }
    // A text marks the start of its step, so a step lasts until the next text, and the last one
    // until the total. Texts at 0, 400 and 1000 ms with a total of 1500 print 400, 600 and 500.
    void print(double total) const
    {
        for (int i = 0; i < steps.size(); ++i)
            std::printf("    %-44s %10.1f\n", qPrintable(steps[i].first),
                        (i + 1 < steps.size() ? steps[i + 1].second : total) - steps[i].second);
    }
};

void ImportPart(const QString &root, int households, int runs, bool showSteps)
{
    const QString old = root + QStringLiteral("/old/Data");
    generator::Options options;
    options.folder = old;
    options.households = households;
    options.firstYear = 2015;
    generator::generateCommune(options);
    QFile::rename(old + QStringLiteral("/Halmex.set"), old + QStringLiteral("/Tirnak.set"));
    const QString nativeFile = root + QStringLiteral("/old.sqlite");
    {
        // The inner block closes the database before its file is copied in the runs. In WAL mode
        // new pages may sit in a separate -wal file, which SQLite folds into the main file when
        // the last connection closes; the copy below takes the main file alone.
        benchsupport::NativeDatabase native(nativeFile);
        native.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        for (const QFileInfo &f : QDir(old).entryInfoList({QStringLiteral("*.dbf")}, QDir::Files))
            benchsupport::CopyToNative(native, f.absoluteFilePath());
        native.Exec(QStringLiteral("ANALYZE"));
    }
    std::printf("\nimport of an old folder of %d households (50 a volume, by old volume and position)\n", households);
    std::printf("%-48s %10s %10s %9s\n", "step (median ms)", "Halmex", "cp+SQLite", "ratio");
    importgen::ImportOptions chosen;
    const QString run = root + QStringLiteral("/run");
    std::vector<double> cp, statements;
    StepTimes times;
    double last = 0;
    const benchsupport::PairMedians m = benchsupport::Interleaved(runs, [&] {
        QDir(run).removeRecursively();
        EmptyRegister(run + QStringLiteral("/Data"));
        double ms = 0;
        {
            Program p(run, run + QStringLiteral("/Data"));
            const importgen::ImportProgress progress = showSteps ? times.progress() : importgen::ImportProgress{};
            ms = last = Timed([&] { importgen::ImportPreviousData(p.context, old, chosen, progress); });
            p.db.releaseAll();
        }
        QDir(run).removeRecursively();
        return ms;
    }, [&] {
        const QString copy = root + QStringLiteral("/cp"), work = root + QStringLiteral("/n.sqlite");
        // cp -r puts the source inside a target that already exists, so a copy left from an
        // earlier run is removed first.
        QDir(copy).removeRecursively();
        cp.push_back(Timed([&] {
            // Zero is the one result taken as success: a cp that cannot start gives a negative
            // number, and a failing one its exit code.
            if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), old, copy}) != 0)
                throw platform::Error(QStringLiteral("cp nu a mers"));
        }));
        QDir(copy).removeRecursively();
        // QFile::copy does not overwrite, so an earlier file goes first. The statements change the
        // database, which is why each run works on a copy; making it stays outside both times.
        QFile::remove(work);
        QFile::copy(nativeFile, work);
        statements.push_back(benchnative::RunImportStatements(work, chosen.perVolume));
        QFile::remove(work);
        return cp.back() + statements.back();
    });
    Print("import of the previous generation", m);
    // The three figures are separate medians, so the two in brackets need not add up to the first.
    // With cp 10, 20, 30 and statements 30, 20, 25 the sums are 40, 40, 55: the median sum is 40,
    // while the medians are 20 and 25.
    std::printf("%-48s %10s %10.1f (cp %.1f, statements %.1f)\n", "", "", m.peer, benchsupport::Median(cp),
                benchsupport::Median(statements));
    if (showSteps)
        times.print(last);
    QDir(root + QStringLiteral("/old")).removeRecursively();
    QFile::remove(nativeFile);
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built, since Qt picks its platform plugin then. A value given
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int households = 50000, logRows = 10000, protocols = 1000, runs = 3, importHouseholds = 50000, importRuns = 1;
    bool showSteps = false;
    QString part = QStringLiteral("all"), workFolder;
    const QStringList args = app.arguments();
    // Arguments are taken in pairs of name and value. A last name without a value is ignored, an
    // unknown name is passed over with its value, and a number that cannot be read becomes 0.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &name = args[i];
        const QString &value = args[i + 1];
        if (name == u"--households")
            households = value.toInt();
        else if (name == u"--log")
            logRows = value.toInt();
        else if (name == u"--protocols")
            protocols = value.toInt();
        else if (name == u"--runs")
            runs = value.toInt();
        else if (name == u"--import-households")
            importHouseholds = value.toInt();
        else if (name == u"--import-runs")
            importRuns = value.toInt();
        else if (name == u"--part")
            part = value;
        else if (name == u"--steps")
            showSteps = value == u"1";
        else if (name == u"--work")
            workFolder = value;
    }
    // Declared outside the try block, so the folder and what is left in it are removed on the
    // error path too.
    QTemporaryDir temp((workFolder.isEmpty() ? QDir::tempPath() : workFolder) + QStringLiteral("/history_bench-XXXXXX"));
    try {
        if (part != u"import")
            HistoryPart(temp.path(), households, logRows, protocols, runs);
        if (part != u"history")
            ImportPart(temp.path(), importHouseholds, importRuns, showSteps);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
