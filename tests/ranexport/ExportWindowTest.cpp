// The main window's national export entries over a generated register, the desktop and the
// messages answered by the test.
#include "ranexport/AddSirutaU.h"
#include "ranexport/MainWindowRan.h"

#include "core/admin/AdminCodes.h"
#include "core/admin/Unit4.h"
#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/Unit3.h"
#include "core/settings/RegisterSettings.h"
#include "core/startup/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/ranexport/XmlCheck.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each found action's submenu is where the next caption is looked up, so the path {"A", "B"} gives
// the action B inside A's submenu. A missing caption leaves menu null and the captions after it
// then match nothing, so the result is null, as it is for an empty path. When two actions share a
// text, the last one wins.
QAction *Entry(QMenu *menu, const QStringList &path)
{
    QAction *found = nullptr;
    for (const QString &caption : path) {
        found = nullptr;
        for (QAction *a : menu ? menu->actions() : QList<QAction *>())
            if (a->text() == caption)
                found = a;
        menu = found ? found->menu() : nullptr;
    }
    return found;
}

// desktop is built from shell, so shell has to be declared before it; destruction in reverse order
// then ends desktop while shell still exists.
struct ExportWindow {
    testsupport::TestRegister reg{[] {
        generator::Options commune;
        commune.households = 40;
        return commune;
    }()};
    TForm1 form;
    TErori box;
    TContor contor;
    TForm4 admin;
    TForm3 main;
    TAddSiruta addSiruta;
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    QString wrongLocality;

    ExportWindow()
    {
        form.Context = reg.context;
        sql::Database &db = reg.db;
        sql::Dataset localities = db.select("SELECT DISTINCT LOCALIT, SIRUTA FROM " + reg.table("Volume") + " ORDER BY LOCALIT");
        db.execute("CREATE TABLE " + reg.table("Siruta") + " (CODJUD DECIMAL(6,0), JUDET CHAR(32), TIPLOC CHAR(1), SJUD CHAR(3), "
                   "UAT CHAR(40), SUAT CHAR(6), LOC CHAR(40), SLOC CHAR(6))");
        for (localities.first(); !localities.eof(); localities.next())
            db.execute("INSERT INTO " + reg.table("Siruta") + " VALUES (37, 'VASLUI', 'C', '37', 'DELENI', '20297', ?, ?)",
                       {localities.value(0), localities.value(1)});
        // The loop above ran to the end of the dataset, so it is put back on its first row before
        // the name and code are taken from it.
        localities.first();
        wrongLocality = localities.value(0).toString();
        const QString code = localities.value(1).toString();
        db.execute("UPDATE " + reg.table("Identificare") + " SET SIRUTA2 = ?, SIRUTA3 = ?, SIRUTAR = ?, CUIR = '18547290'",
                   {code, code, code});
        // The code was copied from the dataset before this, so the Identificare rows hold a real
        // one while a single locality in Volume is left without. Its row in the Siruta table still
        // carries the code.
        db.execute("UPDATE " + reg.table("Volume") + " SET SIRUTA = '' WHERE LOCALIT = ?", {wrongLocality});

        settings::halmexset::ConstSection identity;
        identity.county = int(admin::CountyNames().indexOf("VASLUI"));
        identity.siruta = "20297";
        identity.commune = "DELENI";
        // The identity is stored before admin.LoadSettings() runs; swapping the two would load the
        // settings without it.
        settings::halmexset::WriteIdentityAndOptions(form.SettingsFile(), identity);
        admin.LoadSettings();
        main.Anul->setCurrentIndex(4);
        // A fixed day makes the folder name predictable: 5 March 2024 gives RAN_05032024, day and
        // month with two digits, then the year.
        main.Today = [] { return QDate(2024, 3, 5); };
        // The export entries are added to the table while it is still local. SetCommands takes it
        // by move, so nothing may be added to it through this variable afterwards.
        mainwindow::CommandTable table = mainwindow::MainWindowCommands();
        ranexport::AddMainWindowCommands(table, form.Context, addSiruta);
        main.SetCommands(std::move(table));
        main.ApplyLogin();
    }

    // Gives null when the caption is not in the export submenu, which the callers can assert on
    // before they trigger it.
    QAction *entry(const char *caption)
    {
        return Entry(main.PopupMenu1, {"R.A.N. - Export date in R.A.N.", caption});
    }
};

} // namespace

TEST(RanExportWindow, ExportCorrectsTheLocalityAndWritesEveryChapter)
{
    ExportWindow w;
    QTemporaryDir target;
    w.shell.pickedFolder = target.path();
    // The answers are listed in the order of the boxes: yes to the first, OK to the second, which
    // is the success message checked below.
    TScriptedAnswers answers(w.box, {TErori::ResultDa, TErori::ResultOK});
    // The handler has to be registered before the entry is triggered, because the window is shown
    // and answered while trigger() is still running.
    testsupport::whenShown(w.addSiruta, [&] {
        EXPECT_EQ(w.addSiruta.Loc->currentText(), w.wrongLocality);
        w.addSiruta.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    QAction *run = w.entry("Export Date");
    ASSERT_NE(run, nullptr);
    run->trigger();

    // A fatal check, since the next line reads the second message by index.
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown()[1].Text, "\rExportul a fost realizat cu succes!");
    // NULL and the empty string both count as a missing code; the fixture blanked the locality
    // with an empty string.
    EXPECT_EQ(w.reg.db.scalar("SELECT COUNT(*) FROM " + w.reg.table("Volume") + " WHERE SIRUTA IS NULL OR SIRUTA = ''").toInt(), 0);
    EXPECT_FALSE(w.contor.isVisible());
    const QString folder = target.path() + "/RAN_05032024";
    QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(folders.contains("CAP0") && folders.contains("CAP1") && folders.contains("CAP16")) << folders.join(",").toStdString();
    // Only the schema check depends on xmllint, so without the program the rest of the test still
    // counts.
    if (!rantest::XmllintProgram().isEmpty()) {
        QStringList files;
        QDirIterator it(folder, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        EXPECT_EQ(rantest::SchemaErrors(files).substr(0, 2000), "");
    }
}

TEST(RanExportWindow, ErrorReportsGiveTheWorkbookWithThePositions)
{
    ExportWindow w;
    QTemporaryDir reports;
    w.shell.pickedFolder = reports.path();
    // The first entity by IDID supplies the identifier, locality and position that the workbook
    // row must show in the end.
    sql::Dataset first = w.reg.db.select("SELECT I.IDID, V.LOCALIT, I.POZ FROM " + w.reg.table("Identificare") + " I JOIN "
                                         + w.reg.table("Volume") + " V ON V.IDVOL = I.IDVOL ORDER BY I.IDID");
    first.first();
    const QString idid = first.value(0).toString();
    // The report lies in a subfolder of the picked folder, so the run has to search below the top
    // level. The chapter CAP1 and the reason "lipsa" in its text are what the workbook must
    // repeat.
    ASSERT_TRUE(testsupport::writeFile(reports.filePath("sub/raport-" + idid + "R.html"),
                                       "Denumire fisier: CAP1/CAP1-" + idid.toUtf8() + ".xml Stare registru: Respins Motiv: lipsa"));
    TScriptedAnswers answers(w.box, {});
    QAction *run = w.entry("Interpretare erori");
    ASSERT_NE(run, nullptr);
    run->trigger();
    EXPECT_TRUE(answers.shown().isEmpty());
    // last() needs a list that is not empty, hence the fatal check first.
    ASSERT_FALSE(w.shell.requests.isEmpty());
    const auto &open = w.shell.requests.last();
    EXPECT_EQ(open.action, "open");
    EXPECT_TRUE(QFileInfo(open.path).fileName().startsWith("Rap"));
    // xlrd counts rows and columns from zero and returns numbers as floats, hence the ".0": entity
    // 12 at position 7 would read "12.0|name|7.0|CAP1|lipsa". A second row from index 3 on would
    // also break the comparison.
    EXPECT_EQ(xlstest::xlrd(open.path, R"(
s = book.sheet_by_index(0)
for r in range(3, s.nrows):
    print('|'.join(str(s.cell_value(r, c)) for c in (1, 2, 5, 6, 7)))
)"),
              QStringLiteral("%1.0|%2|%3.0|CAP1|lipsa").arg(idid, first.value(1).toString(), first.value(2).toString()));
}

TEST(RanExportWindow, AFolderThatCannotBeMadeIsShownAndThePageIsFreeAgain)
{
    ExportWindow w;
    QTemporaryDir target;
    ASSERT_TRUE(testsupport::writeFile(target.filePath("file"), "x"));
    // The picked path is a plain file, so no export folder can be created beneath it.
    w.shell.pickedFolder = target.filePath("file");
    TScriptedAnswers answers(w.box, {TErori::ResultOK});
    testsupport::whenShown(w.addSiruta, [&] { w.addSiruta.MemoBut->click(); }, testsupport::LeftOpen::IsAFailure);
    w.entry("Export Date")->trigger();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_TRUE(answers.shown()[0].Text.contains("Nu pot crea directorul")) << answers.shown()[0].Text.toStdString();
    // The failure must leave the windows as a finished run does: the counter hidden and the main
    // window enabled again.
    EXPECT_FALSE(w.contor.isVisible());
    EXPECT_TRUE(w.main.isEnabled());
}
