#include "core/mainwindow/Unit3.h"

#include "core/Unit1.h"
#include "core/mainwindow/DataNSelU.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/mainwindow/SelPerU.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "platform/sql/Database.h"
#include "tests/core/mainwindow/MenuSupport.h"
#include "tests/support/WindowSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using menutest::Entry;
using testsupport::whenShown;

// The main window logged in on a data folder with the log and the volumes, its calls recorded.
struct Menus {
    QTemporaryDir root;
    sql::Database db{root.filePath("TmpSQL")};
    TForm1 form;
    TErori box;
    TContor contor;
    TForm3 main;
    TSelPer selPer;
    TDataNSel dataNSel;
    TSelLocalit selLocalit;
    QStringList calls;

    Menus()
    {
        form.ProgramFolder = root.filePath("prog");
        form.DataFolder = form.LocalDataFolder = root.filePath("prog/Data");
        form.WindowsFolder = root.filePath("windows");
        form.UserLabel = "PC - clerk";
        form.Db = &db;
        QDir().mkpath(form.DataFolder);
        TForm1::CreateLogTable(QDir(form.DataFolder).filePath("Log.dbf"));
        schema::createIfMissing(schema::tableFile(form.DataFolder, "Volume"), schema::shapeOf("Volume"));
        main.Anul->setCurrentIndex(2);
        menutest::RecordEveryCall(main.Calls, calls);
        logIn(0);
    }

    void logIn(int readOnly)
    {
        form.ReadOnlyUser = readOnly;
        main.ApplyLogin();
    }

    QAction *reports(const QStringList &path) { return Entry(main.PopupMenu1, path); }
    QAction *utilities(const QStringList &path) { return Entry(main.PopupMenu2, path); }

    QStringList logActions()
    {
        QStringList actions;
        sql::Dataset rows = db.select("SELECT ROL, ACTIUNE FROM " + sql::table(form.LogTableFile()) + " ORDER BY IDLOG");
        for (rows.first(); !rows.eof(); rows.next())
            actions << rows.value("ROL").toString() + "|" + rows.value("ACTIUNE").toString();
        return actions;
    }
};

struct MenuCase {
    bool reports; // else the utilities menu
    QStringList path;
    QString call; // what the entry called, with its arguments
};

} // namespace

TEST(MainMenus, EveryEntryOfAnotherPartReachesItsCall)
{
    const QList<MenuCase> cases = {
        {true, {"Liste Persoane", "Evidenta populatiei"}, "populationRecords"},
        {true, {"Liste Persoane", "Centralizator Familii - Numar membri"}, "familySizeSummary"},
        {true, {"Liste Persoane", "Borderou Componenta gospodariei"}, "membersSlip"},
        {true, {"Liste Persoane", "Lista gospodariilor dupa Nr.membri"}, "householdsByMemberCount"},
        {true, {"Tabele centralizatoare - Anexa 2"}, "annex2Workbook"},
        {true, {"Totaluri pe capitole"}, "chapterTotals"},
        {true, {"Contracte de Arenda", "Situatie D.A.J.", "Format Valcea"}, "leaseSituationDaj 1"},
        {true, {"Contracte de Arenda", "Situatie D.A.J.", "Format Bacau"}, "leaseSituationDaj 2"},
        {true, {"Contracte de Arenda", "Raport statistic"}, "leaseStatistics"},
        {true, {"Borderou Acte de proprietate - Total"}, "titleDeedSlip"},
        {true, {"Liste dupa bunuri in proprietate"}, "propertyLists"},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 1"}, "pasturesF1"},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane fizice"}, "pasturesF2Persons"},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane juridice"}, "pasturesF2Entities"},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 3"}, "pasturesF3"},
        {true, {"Repertoar Pozitii"}, "positionsDirectory"},
        {true, {"Nomenclator stradal", "Dupa gospodarii"}, "streetsByHousehold"},
        {true, {"Nomenclator stradal", "Dupa strazi"}, "streetsList"},
        {true, {"Nomenclator stradal", "Dupa strazi si numere pare/impare"}, "streetsEvenOdd"},
        {true, {"Nomenclator stradal", "Format Galati"}, "streetsGalatiFormat"},
        {true, {"PAID - Lista Constructiilor cu destinatia locuinta"}, "paidList"},
        {true, {"Listeaza Registrul Agricol"}, "printRegister"},
        {true, {"Raport Statistic eSOP"}, "esopReport"},
        {true, {"R.A.N. - Export date in R.A.N.", "Export Date"}, "exportRan"},
        {true, {"R.A.N. - Export date in R.A.N.", "Interpretare erori"}, "ranErrors"},
        {true, {"Recensamant agricol 2020", "L1 .. L4"}, "censusL1L4"},
        {true, {"Recensamant agricol 2020", "LN"}, "censusLN"},
        {false, {"Salvare / Incarcare baza de date"}, "saveOrLoadDatabase"},
        {false, {"Adaugare date dintr-o salvare"}, "mergeBackup"},
        {false, {"Copie datele de pe un An pe altul"}, "chooseYearCopy"},
        {false, {"Manevre diverse", "Cap.2 a) - Copie Total vie (04) la Vie pe rod (05)."}, "vineToYield 2022"},
        {false, {"Manevre diverse", "Cap.2 a) - Copie Total Livezi (07) la Livezi pe rod (08)."}, "orchardToYield 2022"},
        {false, {"Manevre diverse", "Cap.2 a) - Copie Paduri si alte terenuri (11) la Din care paduri (12)"}, "woodsToForest 2022"},
        {false, {"Manevre diverse", "Cap.7 - Copie datele din Sem.I pe Sem.II"}, "copySem1ToSem2"},
        {false, {"Manevre diverse", "Cap.7 - Muta datele de pe Sem.II pe Sem.I"}, "moveSem2ToSem1"},
        {false, {"Manevre diverse", "Cap.11 - Stabileste zonele pe localitati"}, "buildingZones"},
        {false, {"Verificare integritate date"}, "integrityCheck"},
        {false, {"Istoricul modificarii datelor"}, "changeHistory"},
    };
    Menus m;
    for (const MenuCase &c : cases) {
        m.calls.clear();
        TScriptedAnswers answers(m.box, {TErori::ResultDa}, TErori::ResultOK);
        QAction *entry = c.reports ? m.reports(c.path) : m.utilities(c.path);
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_EQ(m.calls, QStringList{c.call}) << c.path.join(" > ").toStdString();
    }
    m.calls.clear();
    m.main.MButP->click();
    EXPECT_EQ(m.calls, QStringList{"parcelSearch"});
}

TEST(MainMenus, ChoiceDialogsPassWhatWasChosenAndCancelledOnesCallNothing)
{
    Menus m;
    whenShown(m.dataNSel, [&] {
        m.dataNSel.Data0->setDate(QDate(1950, 1, 1));
        m.dataNSel.Data1->setDate(QDate(1960, 12, 31));
        m.dataNSel.SiDecedati->setChecked(true);
        m.dataNSel.OkBut->click();
    });
    m.reports({"Liste Persoane", "Lista persoane dupa varsta"})->trigger();
    whenShown(m.dataNSel, [&] { m.dataNSel.CloseBut->click(); });
    m.reports({"Liste Persoane", "Lista persoane dupa varsta"})->trigger();
    EXPECT_EQ(m.calls, QStringList{"personsByAge 1 1950-01-01 1960-12-31"});

    m.calls.clear();
    QString caption;
    whenShown(m.selPer, [&] {
        caption = m.selPer.Label1->text();
        m.selPer.Data0->setDate(QDate(2021, 1, 1));
        m.selPer.Data1->setDate(QDate(2021, 6, 30));
        m.selPer.OkBut->click();
    });
    m.reports({"Contracte de Arenda", "Verificare parcele arendate de doua ori"})->trigger();
    EXPECT_EQ(caption, "Contracte de arenda active in perioada");
    EXPECT_EQ(m.calls, QStringList{"doubleLeases 2021-01-01 2021-06-30"});

    m.calls.clear();
    m.db.execute("INSERT INTO " + sql::table(schema::tableFile(m.form.DataFolder, "Volume")) + " (IDVOL, LOCALIT) VALUES (?, ?)",
        {1, "DEALU"});
    const QList<std::pair<QStringList, QString>> owners = {
        {{"Raport Contabilitate / Curte Conturi", "Terenuri"}, "landReport 2"},
        {{"Raport Contabilitate / Curte Conturi", "Constructii"}, "buildingsReport 2"},
        {{"Raport Contabilitate / Curte Conturi", "Cumulat"}, "cumulatedReport"},
    };
    for (const auto &[path, call] : owners) {
        QStringList localities;
        whenShown(m.selLocalit, [&] {
            for (int i = 0; i < m.selLocalit.LocalitC->count(); ++i)
                localities << m.selLocalit.LocalitC->itemText(i);
            EXPECT_EQ(m.selLocalit.TipC->currentIndex(), 0);
            m.selLocalit.TipC->setCurrentIndex(2); // "Juridica"
            m.selLocalit.OkBut->click();
        });
        m.reports(path)->trigger();
        EXPECT_EQ(localities, QStringList({" toate localitatile", "DEALU"}));
    }
    EXPECT_EQ(m.calls, QStringList({"landReport 2", "buildingsReport 2", "cumulatedReport"}));
}

TEST(MainMenus, ReadOnlyUserIsRefusedWhereDataChange)
{
    const QList<std::pair<QStringList, QString>> refused = {
        {{"Liste dupa bunuri in proprietate"}, "Liste Bunuri"},
        {{"R.A.N. - Export date in R.A.N.", "Export Date"}, "Export date in R.A.N."},
    };
    const QList<std::pair<QStringList, QString>> refusedUtilities = {
        {{"Manevre diverse", "Cap.2 a) - Copie Total vie (04) la Vie pe rod (05)."}, "Copiere Vie"},
        {{"Manevre diverse", "Cap.2 a) - Copie Total Livezi (07) la Livezi pe rod (08)."}, "Copiere Livezi"},
        {{"Manevre diverse", "Cap.2 a) - Copie Paduri si alte terenuri (11) la Din care paduri (12)"}, "Copiere Paduri"},
        {{"Manevre diverse", "Cap.7 - Copie datele din Sem.I pe Sem.II"}, "Cap.7 - Copiere Sem.I pe Sem.II"},
        {{"Manevre diverse", "Cap.7 - Muta datele de pe Sem.II pe Sem.I"}, "Cap.7 - Mutare Sem.II pe Sem.I"},
        {{"Manevre diverse", "Cap.11 - Stabileste zonele pe localitati"}, "Cap.11 - Stabilire zone pe localitati"},
        {{"Manevre diverse", "Cap.15 a) - Sterge contractele expirate la 01.01.2020"}, "Stergere contracte expirate Cap.15a)"},
        {{"Manevre diverse", "Cap.15 b) - Sterge contractele expirate la 01.01.2020"}, "Stergere contracte expirate Cap.15b)"},
        {{"Manevre diverse", "Recalculeaza Cap.3"}, "Recalculare Cap.3"},
        {{"Verificare integritate date"}, "Verificare integritate date"},
    };
    Menus m;
    m.logIn(1);
    for (const bool reports : {true, false}) {
        for (const auto &[path, title] : reports ? refused : refusedUtilities) {
            TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
            (reports ? m.reports(path) : m.utilities(path))->trigger();
            ASSERT_EQ(answers.shown().size(), 1) << title.toStdString();
            EXPECT_EQ(answers.shown()[0].Title, title);
            EXPECT_EQ(answers.shown()[0].Text, "\rNu puteti umbla aici fara parola!");
        }
    }
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
    m.utilities({"Copie datele de pe un An pe altul"})->trigger();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Copiere An");
    EXPECT_EQ(answers.shown()[0].Text, "Nu aveti dreptul sa va jucati aici!");
    EXPECT_TRUE(m.calls.isEmpty()) << m.calls.join(", ").toStdString();
    for (QAction *a : {m.main.ListRA1, m.main.SaveB, m.main.AddSaveB, m.main.EditModelB})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST(MainMenus, ChapterManoeuvresAskFirstAndTheSemesterOnesWriteTheirLogRow)
{
    Menus m;
    {
        TScriptedAnswers answers(m.box, {TErori::ResultNu});
        m.utilities({"Manevre diverse", "Cap.2 a) - Copie Total vie (04) la Vie pe rod (05)."})->trigger();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, "Copie Cap.2a) Rand 04 pe 05");
        EXPECT_EQ(answers.shown()[0].Text, "Doriti sa treceti toata via pe rod pe anul 2022 ?");
        EXPECT_TRUE(m.calls.isEmpty());
    }
    TScriptedAnswers answers(m.box, {TErori::ResultDa}, TErori::ResultOK);
    m.utilities({"Manevre diverse", "Cap.7 - Muta datele de pe Sem.II pe Sem.I"})->trigger();
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown()[0].Text, "\rDoriti sa mutam datele din Cap.7, anul 2022,\rde pe Sem.II pe Sem.I ?");
    EXPECT_EQ(answers.shown()[1].Title, "Cap.7 - Mutare Sem.II pe Sem.I");
    EXPECT_EQ(answers.shown()[1].Text, "\rDatele au fost mutate cu succes!");
    // No household current in the editor: an empty role number.
    EXPECT_EQ(m.logActions(), QStringList{"|Cap.7 - Mutare date de pe sem.II pe sem.I, anul 2022"});
}

TEST(MainMenus, YearCopyAsksBeforeCopying)
{
    Menus m;
    m.main.Calls.chooseYearCopy = [] { return std::optional<YearCopyChoice>({"2021", "2022"}); };
    TScriptedAnswers answers(m.box, {TErori::ResultNu, TErori::ResultDa});
    m.utilities({"Copie datele de pe un An pe altul"})->trigger();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Text, "Atentie!! Datele din Anul 2022 se pierd!\rDoriti sa copiati datele din anul 2021 in anul 2022?");
    EXPECT_TRUE(m.calls.isEmpty());
    m.utilities({"Copie datele de pe un An pe altul"})->trigger();
    EXPECT_EQ(m.calls, QStringList{"copyYear"});
}

TEST(MainMenus, EntriesOfPartsNotInThisVersionSaySoBeforeAnyDialog)
{
    Menus m;
    m.main.Calls = {};
    const QList<std::pair<QStringList, QString>> cases = {
        {{"Liste Persoane", "Lista persoane dupa varsta"}, "Lista persoanelor dupa varsta"},
        {{"Raport Contabilitate / Curte Conturi", "Terenuri"}, "Raportul terenurilor pe proprietari"},
        {{"Contracte de Arenda", "Verificare parcele arendate de doua ori"}, "Verificarea parcelelor arendate de doua ori"},
        {{"R.A.N. - Export date in R.A.N.", "Export Date"}, "Exportul datelor in R.A.N."},
    };
    for (const auto &[path, what] : cases) {
        TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
        m.reports(path)->trigger(); // a dialog shown here would block the test
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, what);
        EXPECT_TRUE(answers.shown()[0].Text.contains("nu este inca disponibil")) << answers.shown()[0].Text.toStdString();
    }
}
