// The certificate issue on a generated register: the issue dialog's opening (the distinct
// relationships of all of Cap1) against native SQLite running the same SELECT DISTINCT on the
// same rows and index; one A.P.I.A. certificate of a household with 50 parcels against native
// SQLite running the same chapter queries; the pour of its pairs into the model alone; and each
// social-aid income workbook (eight single-household reads and one small workbook, saved and
// opened) against native SQLite running the same eight reads plus a copy of the template file.
// Usage: certificate_bench [households=50000] [runs=5] [folder]
// With a folder whose Data holds a register (a copy of a generated one), that register is used.
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "documents/aid/AidWorkbook.h"
#include "documents/certissue/ApiaModel.h"
#include "documents/certissue/CertificateIssue.h"
#include "documents/certtexts/ChapterTexts.h"
#include "documents/certtexts/ParcelTexts.h"
#include "editor/chapters/Chapters.h"
#include "platform/sql/Database.h"
#include "platform/dbf/Files.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Dataset.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace documents::cert;

// The bench's volume takes this id and its one household the next, 900000001. The household id has
// to be the same in the inserts, the request and each native read.
constexpr qint64 FirstId = 900000000;
// The native statements below spell this year out as 2024 in their text, so a change here has to
// be made there as well, or the two sides read different rows.
constexpr int Year = 2024;

// QVariantMap keeps its keys sorted, and keys() and values() come out in the same order, so each
// mark meets its own column: IDID, ANUL and RAND become (ANUL,IDID,RAND) VALUES (?,?,?). The names
// go into the text as they are; only the values are bound.
void insert(sql::Database &db, const QString &data, const QString &table, const QVariantMap &values)
{
    QStringList marks(values.size(), QStringLiteral("?"));
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(sql::table(schema::tableFile(data, table)), values.keys().join(u','), marks.join(u',')),
               values.values());
}

// A household with five members, 50 parcels and every chapter of the year filled.
void fullHousehold(sql::Database &db, const QString &data, qint64 id)
{
    // IDVOL points to the volume row that main inserts just before calling this.
    insert(db, data, "Identificare", {{"IDID", id}, {"IDVOL", FirstId}, {"POZ", 1}, {"ANULIN", 2020}, {"NUME1", "POPESCU ION"}});
    // Row 1 is the head of the household with code 1; the other four share code 3 and one
    // relationship text.
    for (int r = 1; r <= 5; ++r)
        insert(db, data, "Cap1", {{"IDID", id}, {"ANUL", Year}, {"RAND", r}, {"NUME", "POPESCU"},
                                  {"PRENUME", QStringLiteral("ION%1").arg(r)}, {"COD", r == 1 ? "1" : "3"},
                                  {"DENUM", r == 1 ? "cap de gospodarie" : "fiu/fiica"}, {"CNP", "1800101123456"}, {"SUP1", 0.5}});
    // Each column of each of these chapters gets the same number, so no cell is left empty. A
    // chapter added to the list is filled without a change here.
    for (const chapters::ChapterInfo &info : chapters::all()) {
        QVariantMap row{{"IDID", id}, {"ANUL", Year}};
        for (const QString &column : info.columnNames())
            row.insert(column, 12345);
        insert(db, data, info.table, row);
    }
    // The areas run from 2501 to 2550, so the parcels differ by area and parcel number. The pour
    // below grows its model for the same 50 parcels.
    for (int r = 1; r <= 50; ++r)
        insert(db, data, "Cap2B", {{"IDID", id}, {"ANUL", Year}, {"RAND", r}, {"TARLA", "LA VII"}, {"NRTARLA", "12"},
                                   {"NRPARC", QString::number(r)}, {"SUPEX", 2500 + r}, {"CATEG", 1}, {"BLOCF", "B12"},
                                   {"ACT", "TP"}, {"NRACT", "77"}, {"DATAELIB", QDate(2001, 5, 4)}});
    // These rows carry no ANUL, and the native query on Cap11 asks for no year either. The area is
    // above zero because that query leaves out rows without one.
    for (int r = 1; r <= 5; ++r)
        insert(db, data, "Cap11", {{"IDID", id}, {"RAND", r}, {"ADRESA", "PRINCIPALA 12"}, {"SUPRAF5", 80.5}, {"TIP5", "0101a."}, {"ANULT5", 1990}});
}

// The statements the issue runs for one household, in native SQLite's names.
QStringList nativeStatements()
{
    // The household is the numbered parameter ?1 in each statement, so all of them can be run with
    // the same single value.
    QStringList statements{"SELECT * FROM Cap1 WHERE IDID = ?1 AND ANUL = 2024 ORDER BY RAND",
                           "SELECT COUNT(*) AS N FROM Cap2B WHERE IDID = ?1 AND ANUL = 2024",
                           "SELECT * FROM Cap2B WHERE IDID = ?1 AND ANUL = 2024 ORDER BY RAND",
                           "SELECT * FROM Cap11 WHERE IDID = ?1 AND SUPRAF5 > 0 ORDER BY RAND",
                           "SELECT * FROM Cap12 WHERE IDID = ?1 ORDER BY ID12",
                           "SELECT * FROM Cap16 WHERE IDID = ?1 ORDER BY DATAM, NRMENT, RAND",
                           "SELECT * FROM Cap15A WHERE IDID = ?1",
                           "SELECT * FROM Cap15B WHERE IDID = ?1"};
    // Adds one query for each chapter table, from the same list that fills the household and
    // drives the native copy, so the three stay in step.
    for (const chapters::ChapterInfo &info : chapters::all())
        statements << QStringLiteral("SELECT * FROM %1 WHERE IDID = ?1 AND ANUL = 2024").arg(QLatin1String(info.table));
    return statements;
}

// A plain copy over whatever the target holds, closed when the function returns. Nothing is
// flushed to disk, unlike in saveCopy.
void copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    in.open(QIODevice::ReadOnly);
    QFile out(to);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(in.readAll());
}

// A copy that the clerk keeps: whole on disk before it is named, as our saved report is.
void saveCopy(const QString &from, const QString &to)
{
    QFile in(from);
    in.open(QIODevice::ReadOnly);
    // QSaveFile writes to a temporary file beside the target; commit flushes it and renames it
    // into place. Without the commit the destructor would discard the copy and the target would
    // stay as it was.
    QSaveFile out(to);
    out.open(QIODevice::WriteOnly);
    out.write(in.readAll());
    out.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Only used when a register has to be generated; one found in the given folder keeps its own
    // size.
    const int households = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;

    QTemporaryDir temp;
    // With a folder argument the register stays there for the next run, which saves generating it
    // again. The temporary one is deleted at exit.
    const QDir root(argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path());
    const QString data = root.filePath("Data");
    if (dbf::findFile(schema::tableFile(data, QStringLiteral("Cap1"))).isEmpty())
        generator::GenerateForBench(data, households);
    // The native copy is made anew on each start, so that it matches the register as it is now.
    // The write-ahead log goes with its database, since a leftover log does not belong to a new
    // file.
    QFile::remove(root.filePath("native.db"));
    QFile::remove(root.filePath("native.db-wal"));
    sql::Database db(root.filePath("TmpSQL"));
    reg::RegisterContext context;
    context.ProgramFolder = root.path();
    context.DataFolder = context.LocalDataFolder = data;
    context.TempFolder = root.filePath("Temp");
    context.UserLabel = QStringLiteral("bench");
    // The context only points to the database, which is declared before it and so outlives it.
    context.Db = &db;
    // A register used again already holds the bench's household.
    if (db.select(QStringLiteral("SELECT IDID FROM %1 WHERE IDID = ?").arg(sql::table(schema::tableFile(data, "Identificare"))),
                  {FirstId + 1})
            .isEmpty()) {
        // Inserted only when the household is absent: a second set of rows in a register used
        // again would give it 100 parcels instead of 50.
        insert(db, data, "Volume", {{"IDVOL", FirstId}, {"LOCALIT", "BENCH"}, {"TIPRA", 1}, {"VOLUM", 1}});
        fullHousehold(db, data, FirstId + 1);
    }
    // Comes before the lookup, because the next line dereferences its result and so needs the kind
    // to be there.
    EnsureApiaKinds(context);
    const Kind kind = *FindKind(context, QStringLiteral("A.P.I.A. - 2023"));
    const QString folder = root.filePath("Adeverinte");
    QDir().mkpath(folder);

    benchsupport::NativeDatabase native(root.filePath("native.db"));
    // Copied only after the bench's household is in the register; copied earlier, the native
    // queries would find no rows for it and measure next to nothing.
    for (const char *table : {"Cap1", "Cap2B", "Cap11", "Cap12", "Cap16", "Cap15A", "Cap15B"})
        benchsupport::CopyToNative(native, schema::tableFile(data, QLatin1String(table)));
    for (const chapters::ChapterInfo &info : chapters::all())
        benchsupport::CopyToNative(native, schema::tableFile(data, info.table));

    // The dialog's opening: the distinct relationships of the whole chapter 1.
    const QString distinct = QStringLiteral("SELECT DISTINCT DENUM FROM %1 ORDER BY DENUM");
    benchsupport::NativeStatement nativeDistinct(native.Handle(), distinct.arg(QStringLiteral("Cap1")));
    int ourRows = 0, theirRows = 0;
    // Each side is a function that returns its own milliseconds, so untimed preparation can be
    // done inside it before the clock starts. The other comparisons below work the same way.
    const benchsupport::PairMedians opening = benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            sql::Dataset r = db.select(distinct.arg(sql::table(schema::tableFile(data, "Cap1"))));
            ourRows = 0;
            // The clock covers walking through the rows and fetching each value, as well as the
            // select itself.
            for (r.first(); !r.eof(); r.next())
                ourRows += r.value(0).isNull() ? 0 : 1;
            return double(t.nsecsElapsed()) / 1e6;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            theirRows = nativeDistinct.Run();
            return double(t.nsecsElapsed()) / 1e6;
        });
    std::printf("dialog opening, distinct DENUM of Cap1 (%d values): %.2f ms, native SQLite %.2f ms, ratio %.2f (%s)\n", theirRows,
                opening.ours, opening.peer, opening.ratio(), qPrintable(benchsupport::LoadAverage()));

    // The request has to agree with the rows inserted above: the same household id and year, and
    // as holder the first member, whose names are POPESCU and ION1.
    IssueRequest request;
    request.certificatesFolder = folder;
    request.today = QDate(Year, 9, 1);
    request.household.idid = FirstId + 1;
    request.household.type = 1;
    request.household.year = Year;
    request.household.fields = {{"ROL", "1"}, {"NUMEAF", "POPESCU ION"}};
    request.household.memberLines = {"1. POPESCU ION1"};
    request.form.kind = kind.name;
    request.form.date = request.today;
    request.form.holder = QStringLiteral("POPESCU ION1");
    request.form.serves = QStringLiteral("A.P.I.A.");
    request.form.preparedBy = QStringLiteral("bench");
    // Prepared once and run again in each round, for this comparison and the next, so preparing
    // them is in neither time. Declared after the native database, they are destroyed before it.
    std::vector<std::unique_ptr<benchsupport::NativeStatement>> statements;
    for (const QString &text : nativeStatements())
        statements.push_back(std::make_unique<benchsupport::NativeStatement>(native.Handle(), text));
    const QString copy = root.filePath("native.rtf");
    const benchsupport::PairMedians issue = benchsupport::Interleaved(
        runs,
        [&] {
            // Done before the clock starts. The number is read anew for each round and set both as
            // the offered one and as the one in the form, so the two always agree.
            context.ClearTempFiles();
            request.offeredNumber = context.CurrentIdText(QStringLiteral("NRADEV"));
            request.form.number = request.offeredNumber;
            QElapsedTimer t;
            t.start();
            const IssueOutcome outcome = IssueCertificate(context, request, kind);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            // Looked at after the time is taken, so that printing an error adds nothing to it.
            if (!outcome.error.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(outcome.error));
            return ms;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            // The peer makes no texts and fills no model: it only reads the rows and copies the
            // ungrown model. The ratio therefore sets the whole issue against its bare reading and
            // writing.
            for (const auto &statement : statements)
                statement->Run({FirstId + 1});
            copyFile(ModelFile(data, kind.id), copy);
            return double(t.nsecsElapsed()) / 1e6;
        });
    std::printf("one A.P.I.A. certificate of 50 parcels: %.1f ms, native SQLite queries + model copy %.1f ms, ratio %.2f (%s)\n",
                issue.ours, issue.peer, issue.ratio(), qPrintable(benchsupport::LoadAverage()));

    // The issue's reading alone: the same queries, with the texts made of their rows.
    const ChapterSource source{db, data, FirstId + 1, Year, request.today};
    // Declared outside the functions because the pour below uses the pairs of the last round.
    CertPairs pairs;
    const benchsupport::PairMedians reading = benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            // Emptied in each round; otherwise the pairs would pile up on those of the round
            // before, and the pour would get several certificates' worth.
            pairs = {};
            // Read once and handed to both calls that need the members, to match the single Cap1
            // query on the native side.
            const QList<Member> members = ReadMembers(source);
            AddIssueValues(request.form, request.unit, request.household, members, pairs);
            AddMemberTexts(members, pairs);
            // The count itself is not needed here. The call stands against the COUNT(*) among the
            // native statements; without it our side would do one query less.
            ParcelCount(source);
            AddChapterTexts(source, pairs);
            return double(t.nsecsElapsed()) / 1e6;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            for (const auto &statement : statements)
                statement->Run({FirstId + 1});
            return double(t.nsecsElapsed()) / 1e6;
        });
    std::printf("its chapter queries and texts: %.1f ms, native SQLite queries %.1f ms, ratio %.2f (%s)\n", reading.ours,
                reading.peer, reading.ratio(), qPrintable(benchsupport::LoadAverage()));

    // The pour alone: the pairs of that certificate into its grown model.
    std::vector<double> pours;
    // Each round starts from a new filler and a newly grown model, both made before the clock
    // starts, so only the steps from StartDocument to Finish are measured.
    for (int r = 0; r < runs; ++r) {
        TRTFReplace rtf(context);
        rtf.RTFSursa = ExpandApiaModel(ModelFile(data, kind.id), 50, root.filePath("grown.rtf"));
        rtf.RTFDest = root.filePath("poured.rtf");
        QElapsedTimer t;
        t.start();
        rtf.StartDocument(false);
        // The pairs have to be in the filler before AppendBody is called, as they are what the
        // body is filled with.
        pairs.appendTo(rtf);
        rtf.AppendBody(1);
        rtf.Finish();
        pours.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("pour of %d pairs: %.1f ms\n", pairs.count(), benchsupport::Median(pours));
    // The social-aid income workbooks: each form's eight reads, its working copy of the template,
    // the cells written and the workbook saved as the next report and opened (on a recording
    // desktop); the peer runs the same eight reads and copies the template file as a kept file,
    // flushed before it is named, as our saved report is.
    shell::RecordingShell desktop;
    // Declared after the recorder it refers to, so it goes out of scope first. While it lives,
    // opening a finished workbook reaches the recorder and starts no program.
    shell::ScopedDesktop scoped(desktop);
    const documents::aid::HouseholdLabels labels{QStringLiteral("BENCH"), QStringLiteral("1"), QStringLiteral("1"),
                                                 QStringLiteral("POPESCU ION")};
    for (const documents::aid::AidForm form : {documents::aid::AidForm::HeatingAid, documents::aid::AidForm::MinimumIncome}) {
        const bool heating = form == documents::aid::AidForm::HeatingAid;
        // Names both the resource to extract and the file it is written to.
        const QString type = heating ? QStringLiteral("VENIT") : QStringLiteral("VENIT2024");
        const QString model = root.filePath(type + QStringLiteral(".xls"));
        // Only the peer uses this file, as the source of its copy. It is extracted once per form,
        // outside both clocks.
        resources::ExtractResource(type, QStringLiteral("MODEL"), model);
        std::vector<std::unique_ptr<benchsupport::NativeStatement>> reads;
        // Each table named here must be among those copied to the native database above, as SQLite
        // cannot prepare a statement on a table it does not have.
        for (const QString &table : heating ? documents::aid::HeatingAidTables() : documents::aid::MinimumIncomeTables())
            reads.push_back(std::make_unique<benchsupport::NativeStatement>(
                native.Handle(), QStringLiteral("SELECT * FROM %1 WHERE IDID = ?1 AND ANUL = 2024").arg(table)));
        const QString modelCopy = root.filePath(QStringLiteral("native.xls"));
        // Set by each round and read after the last one, for the check and for the file size in
        // the report.
        QString written;
        const benchsupport::PairMedians workbook = benchsupport::Interleaved(
            runs,
            [&] {
                // The clearing and the new filler are outside the clock; the time covers
                // WriteAidWorkbook alone, with the reads it does through the source defined above
                // for the same household and year.
                context.ClearTempFiles();
                TExportXLSModel filler(context.ProgramFolder);
                QElapsedTimer t;
                t.start();
                written = documents::aid::WriteAidWorkbook(form, filler, context, source, labels, QStringLiteral("MS"));
                return double(t.nsecsElapsed()) / 1e6;
            },
            [&] {
                QElapsedTimer t;
                t.start();
                for (const auto &read : reads)
                    read->Run({FirstId + 1});
                saveCopy(model, modelCopy);
                return double(t.nsecsElapsed()) / 1e6;
            });
        // An empty path means that the last round produced no workbook. The program then stops
        // with exit code 1 before printing a time for this form, and a form that comes after it is
        // not measured.
        if (written.isEmpty()) {
            std::fprintf(stderr, "no %s workbook written\n", qPrintable(type));
            return 1;
        }
        std::printf("%s workbook, 8 reads + template + save (%lld bytes): %.1f ms, native SQLite reads + template copy "
                    "(flushed) %.1f ms, ratio %.2f (aims: 2x, 300 ms) (%s)\n",
                    heating ? "\"Caldura 2023\"" : "\"V.M.I. 2024\"", qint64(QFileInfo(written).size()), workbook.ours,
                    workbook.peer, workbook.ratio(), qPrintable(benchsupport::LoadAverage()));
    }
    return 0;
}
