/*
 * Checks how the html reports on refused files become a workbook: first the chapter and reason
 * taken from one page, then the search and renaming of report files, and last the whole run over a
 * register. The fixture pages are copied first, so the originals keep their names for the next
 * run.
 */
#include "ranexport/ErrorReports.h"

#include "core/ui/ErrorUnit.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ranexport;

namespace {

const QString Fixtures = QStringLiteral(HALMEX_RAN_REPORTS);

// The fixture reports copied into a folder of the test's own, since reading renames them.
void CopyFixtures(const QString &to)
{
    for (const char *name : {"raport-1532R.html", "sub/1532R.html", "77.html"}) {
        // QFile::copy creates no folders, so sub has to exist before its report is copied.
        QDir().mkpath(QFileInfo(to + "/" + name).path());
        ASSERT_TRUE(QFile::copy(Fixtures + "/" + name, to + "/" + name)) << name;
    }
}

} // namespace

TEST(RanReportText, MarkersAreReadAsText)
{
    const struct {
        const char *page, *chapter, *reason;
    } cases[] = {
        {"Denumire fisier: CAP2a/CAP2a-1.xml<br/>Stare registru: Respins<br/>Motiv: cvc-pattern-valid: Valoare<br/>gresita.Motiv: A doua",
         "CAP2a", "Valoare gresita. A doua"},
        {"", "", ""},
        {"fara marcaje", "", "fara marcaje"},
        {"Denumire fisier: fara bara Motiv: x", "", "x"},
        {"Stare registru: ", "", ""},
        {"Denumire fisier: CAP16/CAP16-1.xml\r\nStare registru: R\r\nMotiv: linia 1\r\nlinia 2 <b>\"citat\"</b>", "CAP16",
         "linia 1 linia 2 'citat'"},
    };
    for (const auto &c : cases) {
        // The chapter is the part of the file name before the slash, and without a slash it is
        // empty. In the reason, line breaks become spaces, double quotes become single ones, and
        // the validator's code and a repeated marker go: the first case ends as "Valoare gresita.
        // A doua". A page without markers is all reason.
        const ReportReason read = ReadReportText(QByteArray(c.page, qsizetype(strlen(c.page))));
        EXPECT_EQ(read.chapter, c.chapter) << c.page;
        EXPECT_EQ(read.reason, c.reason) << c.page;
    }
    // A page that is not text.
    static const char binary[] = "\x00\xff\xfe<<<>>>\x01 Motiv: <x";
    // The length is passed explicitly because the page starts with a zero byte, at which a plain C
    // string would end.
    EXPECT_EQ(ReadReportText(QByteArray(binary, sizeof binary - 1)).reason, "<x");
    const ReportReason longReason = ReadReportText("Motiv: " + QByteArray(400, 'x'));
    // A long reason is cut to 254 characters.
    EXPECT_EQ(longReason.reason.size(), 254);
}

TEST(RanReportFiles, NamesSubfoldersAndRenamesThatReplaceNothing)
{
    QTemporaryDir dir;
    CopyFixtures(dir.path());
    for (const char *name : {"a-1532R.html", "b-1532R.html", "x-abcR.html", "1532r.html", "notes.txt"})
        ASSERT_TRUE(testsupport::writeFile(dir.filePath(name), "Denumire fisier: CAP3/CAP3-1.xml Motiv: m"));
    QStringList files = CautaFisiereHtml(dir.path());
    files.sort();
    // Three fixtures and four of the files written above; notes.txt is not counted.
    EXPECT_EQ(files.size(), 7);
    const QList<ReportRow> rows = ReadReports(files);
    QStringList read;
    for (const ReportRow &row : rows)
        read << (row.idid.isNull() ? QStringLiteral("NULL") : row.idid.toString()) + "|" + row.chapter;
    read.sort();
    // Seven files give five rows: 77.html and 1532r.html do not have the capital R before the
    // extension that the others share. A name without a number, x-abcR.html, still gives a row,
    // with a null position.
    EXPECT_EQ(read, (QStringList{"1532|CAP2a", "1532|CAP3", "1532|CAP3", "1532|CAP7", "NULL|CAP3"}));
    // The first report took the short name; the second kept its own, nothing was replaced.
    EXPECT_TRUE(QFile::exists(dir.filePath("1532R.html")));
    // Exactly one of the two files was renamed; which one depends on the order in which they were
    // read.
    EXPECT_TRUE(QFile::exists(dir.filePath("b-1532R.html")) != QFile::exists(dir.filePath("a-1532R.html")));
    EXPECT_TRUE(QFile::exists(dir.filePath("raport-1532R.html")));
    EXPECT_TRUE(QFile::exists(dir.filePath("abcR.html")));
    EXPECT_EQ(CifreInitiale("1532R.html"), "1532");
    EXPECT_EQ(CifreInitiale("R1532"), "");
}

TEST(RanReportFiles, WorkbookOfTheRefusedFilesWithTheirPositions)
{
    testsupport::TestRegister reg;
    // The volume and the position that report 1532 belongs to. Their locality, type, volume and
    // position numbers come out in the workbook's columns as DELENI, 1, 4 and 17.
    reg.db.execute("INSERT INTO " + reg.table("Volume") + " (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (3, 'DELENI', 1, 4)");
    reg.db.execute("INSERT INTO " + reg.table("Identificare") + " (IDID, IDVOL, POZ, ANULAT) VALUES (1532, 3, 17, 'NU')");
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop(shell);
    QTemporaryDir reports;
    ReportUi ui;
    QStringList messages;
    ui.message = [&](const QString &, const QString &text, int, int) {
        messages << text;
        return int(TErori::ResultOK);
    };

    // The folder is still empty here, so the run gives one message and no workbook.
    shell.pickedFolder = reports.path();
    EXPECT_EQ(InterpretareEroriRAN(reg.context, ui), "");
    EXPECT_EQ(messages, QStringList{"\rNu exista niciun fisier html!"});

    CopyFixtures(reports.path());
    const QString workbook = InterpretareEroriRAN(reg.context, ui);
    ASSERT_FALSE(workbook.isEmpty());
    EXPECT_TRUE(QFileInfo(workbook).fileName().startsWith("Rap"));
    ASSERT_EQ(shell.requests.last().action, "open");
    EXPECT_EQ(shell.requests.last().path, workbook);
    // The data starts in the fourth row, hence range(3, ...). xlrd returns numbers as floats,
    // which is why 1532 prints as 1532.0.
    EXPECT_EQ(xlstest::xlrd(workbook, R"(
s = book.sheet_by_index(0)
print(s.name)
for r in range(3, s.nrows):
    print('|'.join(str(s.cell_value(r, c)) for c in range(8)))
)"),
              "Expira\n"
              "1.0|1532.0|DELENI|1.0|4.0|17.0|CAP2a|Valoarea 12A nu respecta modelul. Reincarcati fisierul. Elementul nrHA lipseste.\n"
              "2.0|1532.0|DELENI|1.0|4.0|17.0|CAP7|Semestrul nu este corect.");
    // The error table went with the run.
    EXPECT_TRUE(QDir(reg.context.ProgramFolder + "/Temp/TmpRA").entryList({"RANErr*"}).isEmpty());
}
