// The whole export of a generated commune, every file checked against our schema.
#include "ranexport/ExportRun.h"

#include "core/ui/ErrorUnit.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/ranexport/XmlCheck.h"
#include "tests/support/TestRegister.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <iostream>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ranexport;

// Calls ExportDateRAN directly, without the main window or its menu; the folder comes from the
// recording shell and the answers from the callback in ExportUi.
TEST(GeneratedExport, EveryFileOfThreeHundredHouseholdsIsValid)
{
    REQUIRE_XMLLINT();
    generator::Options commune;
    commune.households = 300;
    testsupport::TestRegister reg(commune);
    sql::Database &db = reg.db;
    // The unit's code list: the generator's localities under one unit; its entities get their
    // seat, representative and fiscal codes, the households of other localities their domicile.
    sql::Dataset localities = db.select("SELECT DISTINCT LOCALIT, SIRUTA FROM " + reg.table("Volume"));
    // The rows read here fill the code list, so an empty register stops the test at once.
    ASSERT_FALSE(localities.isEmpty());
    db.execute("CREATE TABLE " + reg.table("Siruta") + " (CODJUD DECIMAL(6,0), JUDET CHAR(32), TIPLOC CHAR(1), SJUD CHAR(3), "
               "UAT CHAR(40), SUAT CHAR(6), LOC CHAR(40), SLOC CHAR(6))");
    for (localities.first(); !localities.eof(); localities.next())
        db.execute("INSERT INTO " + reg.table("Siruta") + " VALUES (37, 'VASLUI', 'C', '37', 'DELENI', '20297', ?, ?)",
                   {localities.value(0), localities.value(1)});
    const QString code = localities.value(1).toString();
    db.execute("UPDATE " + reg.table("Identificare") + " SET SIRUTA2 = ?, SIRUTA3 = ?, SIRUTAR = ?, CUIR = '18547290'",
               {code, code, code});

    shell::RecordingShell shell;
    shell::ScopedDesktop desktop(shell);
    QTemporaryDir target;
    shell.pickedFolder = target.path();
    ExportUi ui;
    QStringList messages;
    // Every message is kept and answered with yes, so the run never waits for a user, and the
    // texts can explain a failure in the check of the end state.
    ui.message = [&](const QString &, const QString &text, int, int) {
        messages << text;
        return int(TErori::ResultDa);
    };
    QElapsedTimer timer;
    timer.start();
    const ExportEnd end = ExportDateRAN(reg.context, {36, "VASLUI", "20297", 2024, QDateTime(QDate(2024, 3, 5), QTime(12, 0)), {}}, ui);
    ASSERT_EQ(end, ExportEnd::Done) << messages.join(" | ").toStdString();
    // Read before the files are collected and validated, so the time covers the export alone.
    const qint64 exportMs = timer.elapsed();

    // The files lie in one folder per chapter, so the search goes through the subfolders. With 300
    // households, more than 300 * 18 = 5400 files are expected.
    QStringList files;
    QDirIterator it(target.path(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Every household has its identification, members and fixed chapters.
    EXPECT_GT(files.size(), 300 * 18);
    // One folder fewer than the 28 chapter files of a household, because CAP0_12 and CAP0_34 share
    // the folder CAP0.
    EXPECT_EQ(QDir(target.path() + "/RAN_05032024").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 27);
    // An empty result means that every file is valid; the cut at 2000 characters keeps a failure
    // message readable.
    EXPECT_EQ(rantest::SchemaErrors(files).substr(0, 2000), "");
    // The duration is printed and not checked, so a slow machine does not fail the test.
    std::cout << files.size() << " files exported in " << exportMs << " ms\n";
}
