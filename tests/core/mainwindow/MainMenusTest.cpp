/*
 * Checks the reports and utilities menus of the main window by triggering entries found by their
 * caption path and comparing what they called. Menus builds the window on a temporary data folder
 * and lets RecordEveryCall put the calls as text in one list, which the tests compare and clear.
 * Dialogs and message boxes are answered in advance, since a trigger returns only once they are
 * closed: whenShown acts in the choice dialogs, TScriptedAnswers in the message box. Rights come
 * from logIn, which must run again for a change of user to reach the window.
 */
#include "core/mainwindow/Unit3.h"

#include "core/startup/Unit1.h"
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
    // Declared first because db takes its path from it; members are destroyed in reverse order, so
    // the folder outlives the database and the windows working in it.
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

    // The order matters: the context paths come first, the folder must exist before the log and
    // volume tables are created in it, and the login comes last so that ApplyLogin sees the
    // finished context.
    Menus()
    {
        form.Context.ProgramFolder = root.filePath("prog");
        form.Context.DataFolder = form.Context.LocalDataFolder = root.filePath("prog/Data");
        form.Context.WindowsFolder = root.filePath("windows");
        form.Context.UserLabel = "PC - clerk";
        form.Context.Db = &db;
        QDir().mkpath(form.Context.DataFolder);
        TForm1::CreateLogTable(QDir(form.Context.DataFolder).filePath("Log.dbf"));
        // Created without rows, so the locality list starts with no locality of its own; a test
        // that needs one inserts it.
        schema::createIfMissing(schema::tableFile(form.Context.DataFolder, "Volume"), schema::shapeOf("Volume"));
        // The list starts at 2020, so index 2 is 2022, the year found in expected calls such as
        // vineToYield 2022.
        main.Anul->setCurrentIndex(2);
        menutest::RecordEveryCall(main, calls);
        logIn(0);
    }

    // Sets the right directly and applies it, with no password prompt; 0 gives full rights, 1
    // makes the user read-only. Tests call it again to change the rights on a window already
    // built.
    void logIn(int readOnly)
    {
        form.Context.ReadOnlyUser = readOnly;
        main.ApplyLogin();
    }

    // Finds an entry by the captions from the top of the menu down, without the menu's own name. A
    // path is needed because captions repeat: Modifica Modelul stands under two submenus.
    QAction *reports(const QStringList &path) { return Entry(main.PopupMenu1, path); }
    QAction *utilities(const QStringList &path) { return Entry(main.PopupMenu2, path); }

    // Joins role number and action with a bar, in the order of IDLOG, so a row without a role
    // number starts with the bar.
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
    QString call; // what the entry called, with its arguments; empty for the run of its own row
};

// The captions of the menu and its submenus in order, a submenu's entries indented under it.
void CaptionTree(QMenu *menu, const QString &indent, QStringList &lines)
{
    for (QAction *a : menu->actions()) {
        // The caption goes in before the submenu's own entries, and each level adds two spaces, so
        // an entry at the third level such as Format Valcea gets four.
        lines << indent + a->text();
        if (a->menu())
            CaptionTree(a->menu(), indent + "  ", lines);
    }
}

} // namespace

TEST(MainMenus, EveryEntryOfAnotherPartReachesItsCall)
{
    // An empty call means that the recorder gives the entry's path with the menu's name before it,
    // as in Rapoarte > Totaluri pe capitole. The reports that first open a choice dialog have
    // their own test below.
    const QList<MenuCase> cases = {
        {true, {"Liste Persoane", "Evidenta populatiei"}, ""},
        {true, {"Liste Persoane", "Centralizator Familii - Numar membri"}, ""},
        {true, {"Liste Persoane", "Borderou Componenta gospodariei"}, ""},
        {true, {"Liste Persoane", "Tip gospodarie"}, ""},
        {true, {"Liste Persoane", "Lista gospodariilor dupa Nr.membri"}, ""},
        {true, {"Tabele centralizatoare - Anexa 2"}, ""},
        {true, {"Totaluri pe capitole"}, ""},
        {true, {"Contracte de Arenda", "Situatie D.A.J.", "Format Valcea"}, ""},
        {true, {"Contracte de Arenda", "Situatie D.A.J.", "Format Bacau"}, ""},
        {true, {"Contracte de Arenda", "Raport statistic"}, ""},
        {true, {"Borderou Acte de proprietate - Total"}, ""},
        {true, {"Liste dupa bunuri in proprietate"}, ""},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 1"}, ""},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane fizice"}, ""},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 2", "Persoane juridice"}, ""},
        {true, {"Tabel detinatori Pasuni si Fanete", "Format 3"}, ""},
        {true, {"Repertoar Pozitii"}, ""},
        {true, {"Nomenclator stradal", "Dupa gospodarii"}, ""},
        {true, {"Nomenclator stradal", "Dupa strazi"}, ""},
        {true, {"Nomenclator stradal", "Dupa strazi si numere pare/impare"}, ""},
        {true, {"Nomenclator stradal", "Format Galati"}, ""},
        {true, {"PAID - Lista Constructiilor cu destinatia locuinta"}, ""},
        {true, {"Listeaza Registrul Agricol"}, ""},
        {true, {"Raport Statistic eSOP"}, ""},
        {true, {"R.A.N. - Export date in R.A.N.", "Export Date"}, ""},
        {true, {"R.A.N. - Export date in R.A.N.", "Interpretare erori"}, ""},
        {true, {"Adeverinte eliberate", "Adeverinte A.P.I.A. - Centralizator"}, ""},
        {true, {"Recensamant agricol 2020", "L1 .. L4"}, ""},
        {true, {"Recensamant agricol 2020", "LN"}, ""},
        {true, {"Recensamant agricol 2020", "C1"}, ""},
        {true, {"Recensamant agricol 2020", "S1"}, ""},
        {false, {"Salvare / Incarcare baza de date"}, "saveOrLoadDatabase"},
        {false, {"Adaugare date dintr-o salvare"}, "mergeBackup"},
        {false, {"Copie datele de pe un An pe altul"}, "chooseYearCopy"},
        {false, {"Manevre diverse", "Cap.2 a) - Copie Total vie (04) la Vie pe rod (05)."}, "vineToYield 2022"},
        {false, {"Manevre diverse", "Cap.2 a) - Copie Total Livezi (07) la Livezi pe rod (08)."}, "orchardToYield 2022"},
        {false, {"Manevre diverse", "Cap.2 a) - Copie Paduri si alte terenuri (11) la Din care paduri (12)"}, "woodsToForest 2022"},
        {false, {"Manevre diverse", "Cap.7 - Copie datele din Sem.I pe Sem.II"}, "copySem1ToSem2"},
        {false, {"Manevre diverse", "Cap.7 - Muta datele de pe Sem.II pe Sem.I"}, "moveSem2ToSem1"},
        {false, {"Manevre diverse", "Cap.11 - Stabileste zonele pe localitati"}, ""},
        {false, {"Legislatie", "M.O.307/2020 - Norme metodologice", "Anexa 3 - Chestionar cu Productia vegetala"}, ""},
        {false, {"Verificare integritate date"}, ""},
        {false, {"Istoricul modificarii datelor"}, ""},
    };
    // One window serves all the cases, so the list is cleared before each trigger and a call left
    // by one entry cannot pass for the next one's.
    Menus m;
    for (const MenuCase &c : cases) {
        m.calls.clear();
        // Da answers the question that some entries ask first, and OK any message after it;
        // entries that ask nothing leave both unused.
        TScriptedAnswers answers(m.box, {TErori::ResultDa}, TErori::ResultOK);
        QAction *entry = c.reports ? m.reports(c.path) : m.utilities(c.path);
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        const QStringList ownRow = (c.reports ? QStringList{"Rapoarte"} : QStringList{"Utilitare"}) + c.path;
        // Comparing with a list of one element also catches an entry that calls twice or calls
        // something besides the expected one.
        EXPECT_EQ(m.calls, QStringList{c.call.isEmpty() ? ownRow.join(" > ") : c.call}) << c.path.join(" > ").toStdString();
    }
    m.calls.clear();
    m.main.MButP->click();
    EXPECT_EQ(m.calls, QStringList{"Parcele"});
}

TEST(MainMenus, CaptionsInTheOrderOfTheRegistersDocuments)
{
    Menus m;
    QStringList reports;
    CaptionTree(m.main.PopupMenu1, "", reports);
    EXPECT_EQ(reports, QStringList({
        "Liste Persoane", "  Evidenta populatiei", "  Lista persoane dupa varsta", "  Centralizator Familii - Numar membri",
        "  Borderou Componenta gospodariei", "  Tip gospodarie", "  Lista gospodariilor dupa Nr.membri",
        "Tabele centralizatoare - Anexa 2", "Totaluri pe capitole",
        "Contracte de Arenda", "  Verificare parcele arendate de doua ori", "  Situatie D.A.J.", "    Format Valcea",
        "    Format Bacau", "  Raport statistic",
        "Borderou Acte de proprietate - Total",
        "Raport Contabilitate / Curte Conturi", "  Terenuri", "  Constructii", "  Cumulat",
        "Liste dupa bunuri in proprietate",
        "Tabel detinatori Pasuni si Fanete", "  Format 1", "  Format 2", "    Persoane fizice", "    Persoane juridice", "  Format 3",
        "Repertoar Pozitii",
        "Nomenclator stradal", "  Dupa gospodarii", "  Dupa strazi", "  Dupa strazi si numere pare/impare", "  Format Galati",
        "PAID - Lista Constructiilor cu destinatia locuinta", "Listeaza Registrul Agricol", "Raport Statistic eSOP",
        "R.A.N. - Export date in R.A.N.", "  Export Date", "  Interpretare erori",
        "Adeverinte eliberate", "  Adeverinte A.P.I.A. - Centralizator", "  Toate Adeverintele",
        "Recensamant agricol 2020", "  L1 .. L4", "  LN", "  C1", "  S1",
    }));
    QStringList utilities;
    CaptionTree(m.main.PopupMenu2, "", utilities);
    // The equal captions under Model Opis and Model PV Financiar are told apart only by their
    // position in this list.
    EXPECT_EQ(utilities, QStringList({
        "Salvare / Incarcare baza de date", "Adaugare date dintr-o salvare", "Copie datele de pe un An pe altul",
        "Manevre diverse", "  Cap.2 a) - Copie Total vie (04) la Vie pe rod (05).",
        "  Cap.2 a) - Copie Total Livezi (07) la Livezi pe rod (08).",
        "  Cap.2 a) - Copie Paduri si alte terenuri (11) la Din care paduri (12)", "  Cap.7 - Copie datele din Sem.I pe Sem.II",
        "  Cap.7 - Muta datele de pe Sem.II pe Sem.I", "  Cap.11 - Stabileste zonele pe localitati",
        "  Cap.15 a) - Sterge contractele expirate la 01.01.2020", "  Cap.15 b) - Sterge contractele expirate la 01.01.2020",
        "  Recalculeaza Cap.3",
        "Modificare modele de listare", "  Model Opis", "    Modifica Modelul", "    Refa Modelul initial", "  Model PV Financiar",
        "    Modifica Modelul", "    Refa Modelul initial",
        "Condica de sugestii",
        "Legislatie", "  Ordonanta 28/2008", "  H.G.985/31.12.2019", "  H.G.985/31.12.2019 - Anexa 1 si 2", "  Ordinul 32/2020 - APIA",
        "  M.O.307/2020 - Norme metodologice", "    M.O.307 BIS/2020", "    Anexa 1 - Declaratia",
        "    Anexa 3 - Chestionar cu Productia vegetala", "    Anexa 4 - Chestionar cu Productia animala",
        "Manual de utilizare", "Verificare integritate date", "Istoricul modificarii datelor",
    }));
}

TEST(MainMenus, AnEntryAddedByALaterPartEndsItsSubmenuAndRunsInPlaceOfTheOldOne)
{
    Menus m;
    // A copy: the window keeps its own table until SetCommands is given this one, so both
    // additions must come before that call.
    mainwindow::CommandTable table = m.main.Commands();
    // A new path lands after the last entry of its submenu. The second field is the title of the
    // refusal shown to a read-only user, as checked below.
    table.Add({{"Rapoarte", "Liste Persoane", "Lista noua"}, "Lista noua", false, {}, NameGender::Feminine,
        [&](TForm3 &) { m.calls << "new list"; }});
    // This path exists already, so the entry is replaced and not doubled. With the title left
    // empty, a read-only user may run it too.
    table.Add({{"Rapoarte", "Recensamant agricol 2020", "C1"}, {}, false, {}, NameGender::Masculine,
        [&](TForm3 &) { m.calls << "C1 replaced"; }});
    EXPECT_FALSE(table.SetRun({"Rapoarte", "Nicio lista"}, [](TForm3 &) {}));
    m.main.SetCommands(table);
    QStringList reports;
    CaptionTree(m.main.PopupMenu1, "", reports);
    // Index 0 is the caption Liste Persoane and 1 to 6 its six old entries, so the three lines
    // from 6 on are the last old entry, the new one and the next top-level caption.
    EXPECT_EQ(reports.mid(6, 3), QStringList({"  Lista gospodariilor dupa Nr.membri", "  Lista noua", "Tabele centralizatoare - Anexa 2"}));
    EXPECT_EQ(reports.filter("C1").size(), 1);
    m.logIn(1);
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
    m.reports({"Liste Persoane", "Lista noua"})->trigger();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Lista noua");
    m.reports({"Recensamant agricol 2020", "C1"})->trigger();
    EXPECT_EQ(m.calls, QStringList{"C1 replaced"});
    // Entries closed to a read-only user stay closed after the menus are built again.
    m.main.SetCommands(table);
    EXPECT_FALSE(m.main.ListRA1->isEnabled());
}

TEST(MainMenus, ChoiceDialogsPassWhatWasChosenAndCancelledOnesCallNothing)
{
    Menus m;
    // Armed before the trigger, because the trigger does not return until the dialog is closed;
    // the steps inside run while it is open.
    whenShown(m.dataNSel, [&] {
        m.dataNSel.Data0->setDate(QDate(1950, 1, 1));
        m.dataNSel.Data1->setDate(QDate(1960, 12, 31));
        m.dataNSel.SiDecedati->setChecked(true);
        m.dataNSel.OkBut->click();
    });
    m.reports({"Liste Persoane", "Lista persoane dupa varsta"})->trigger();
    // The second round leaves the dialog by the other button. The list is compared after both
    // rounds, so its single entry proves that the cancelled one called nothing.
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
    m.db.execute("INSERT INTO " + sql::table(schema::tableFile(m.form.Context.DataFolder, "Volume")) + " (IDVOL, LOCALIT) VALUES (?, ?)",
        {1, "DEALU"});
    // The first two calls carry the index chosen in TipC, 2; the cumulated report is recorded
    // without one.
    const QList<std::pair<QStringList, QString>> owners = {
        {{"Raport Contabilitate / Curte Conturi", "Terenuri"}, "landReport 2"},
        {{"Raport Contabilitate / Curte Conturi", "Constructii"}, "buildingsReport 2"},
        {{"Raport Contabilitate / Curte Conturi", "Cumulat"}, "cumulatedReport"},
    };
    for (const auto &[path, call] : owners) {
        // New for each dialog: the same window is used three times, and exactly two names each
        // time shows that its list is not filled twice over.
        QStringList localities;
        whenShown(m.selLocalit, [&] {
            for (int i = 0; i < m.selLocalit.LocalitC->count(); ++i)
                localities << m.selLocalit.LocalitC->itemText(i);
            // Holds on the second and third round too, although the round before left the index at
            // 2, so the dialog must start afresh at each opening.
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
    // Paired with the title of the refusal, which can differ from the caption: Export Date is
    // refused as Export date in R.A.N.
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
            // The title tells the refusal from the question that a user with rights would get:
            // Copiere Vie here, Copie Cap.2a) Rand 04 pe 05 there.
            EXPECT_EQ(answers.shown()[0].Title, title);
            EXPECT_EQ(answers.shown()[0].Text, "\rNu puteti umbla aici fara parola!");
        }
    }
    // The year copy has its own title and text, without the mention of a password, so it is
    // checked apart.
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
    m.utilities({"Copie datele de pe un An pe altul"})->trigger();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Copiere An");
    EXPECT_EQ(answers.shown()[0].Text, "Nu aveti dreptul sa va jucati aici!");
    // Checked once for all thirteen triggers above: two reports, ten utilities and the year copy.
    EXPECT_TRUE(m.calls.isEmpty()) << m.calls.join(", ").toStdString();
    // These four are disabled for a read-only user instead of being refused with a message.
    for (QAction *a : {m.main.ListRA1, m.main.SaveB, m.main.AddSaveB, m.main.EditModelB})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

// The first two manoeuvres are answered Nu and must call nothing; the last is answered Da, must
// report success and must leave the only log row.
TEST(MainMenus, ChapterManoeuvresAskFirstAndTheSemesterOnesWriteTheirLogRow)
{
    Menus m;
    {
        // The inner block ends these answers before the next set is attached to the same box.
        // Nothing is scripted for further boxes, as none may follow a Nu.
        TScriptedAnswers answers(m.box, {TErori::ResultNu});
        m.utilities({"Manevre diverse", "Cap.2 a) - Copie Total vie (04) la Vie pe rod (05)."})->trigger();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, "Copie Cap.2a) Rand 04 pe 05");
        EXPECT_EQ(answers.shown()[0].Text, "Doriti sa treceti toata via pe rod pe anul 2022 ?");
        EXPECT_TRUE(m.calls.isEmpty());
    }
    {
        TScriptedAnswers answers(m.box, {TErori::ResultNu});
        m.utilities({"Manevre diverse", "Cap.7 - Copie datele din Sem.I pe Sem.II"})->trigger();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, "Copiere Cap.7 - Sem.I pe Sem.II");
        EXPECT_TRUE(m.calls.isEmpty());
    }
    TScriptedAnswers answers(m.box, {TErori::ResultDa}, TErori::ResultOK);
    m.utilities({"Manevre diverse", "Cap.7 - Muta datele de pe Sem.II pe Sem.I"})->trigger();
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown()[0].Title, "Mutare Cap.7 - Sem.II pe Sem.I");
    EXPECT_EQ(answers.shown()[0].Text, "\rDoriti sa mutam datele din Cap.7, anul 2022,\rde pe Sem.II pe Sem.I ?");
    EXPECT_EQ(answers.shown()[1].Title, "Cap.7 - Mutare Sem.II pe Sem.I");
    EXPECT_EQ(answers.shown()[1].Text, "\rDatele au fost mutate cu succes!");
    // No household current in the editor: an empty role number.
    EXPECT_EQ(m.logActions(), QStringList{"|Cap.7 - Mutare date de pe sem.II pe sem.I, anul 2022"});
}

TEST(MainMenus, YearCopyAsksBeforeCopying)
{
    Menus m;
    // Replaces the recorder's version with a choice already made, source year first and target
    // second. It records nothing, so only the copy itself can appear in the calls.
    m.main.Calls.chooseYearCopy = [] { return std::optional<YearCopyChoice>({"2021", "2022"}); };
    // One set of answers for two triggers, used up in order: Nu for the first, Da for the second.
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
    // Empties the callbacks, then rebuilds the menus from the standard commands so that the
    // entries no longer lead to the recorder.
    m.main.Calls = {};
    m.main.SetCommands(mainwindow::MainWindowCommands());
    // The title names the part, not the entry: Terenuri becomes Raportul terenurilor pe
    // proprietari.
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
