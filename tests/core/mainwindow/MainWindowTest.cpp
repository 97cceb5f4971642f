/*
 * Runs the whole main window, from the log-in to the saves at close, on a temporary program folder
 * and a fixed date. Main joins the window to the real password prompt, settings and backup code,
 * so the tests can read the archives written and the folders left behind. Its run shows the
 * window, lets a test act in it and returns once it has closed; message boxes take scripted
 * answers in the order asked. Tests that stand for an opened archive move the program folder
 * first, then write settings and log in.
 */
#include "core/mainwindow/Unit3.h"

#include "core/startup/Unit1.h"
#include "core/admin/AdminPassword.h"
#include "core/admin/Unit4.h"
#include "core/admin/Unit5.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/Unit6.h"
#include "platform/sql/Database.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testsupport::whenShown;

// A program folder with its data folder, the database, and the windows the main window reaches.
struct Main {
    QTemporaryDir root;
    sql::Database db;
    TForm1 form;
    TErori box;
    TContor contor;
    TForm3 main;
    TForm4 admin;
    TForm5 prompt;
    TForm21 backup;

    Main()
        : db(root.filePath("TmpSQL"))
    {
        form.Context.WindowsFolder = path("windows");
        setProgramFolder(path("prog"));
        form.Context.TempFolder = path("prog/Temp");
        form.Context.UserLabel = "PC - clerk";
        form.Context.Db = &db;
        admin.DefaultFolderRoots = {};
        // Kept equal to the count in setPassword.
        admin.PasswordIterations = 1000;
        // A delay asked of PasswordDelay returns at once, so the wrong answers in a test cost no
        // waiting.
        admin.PasswordDelay.SetSleeper([](int) {});
        admin.LoadSettings();
        // Fixed, because the archive names expected below start with this day as 10052022, and the
        // warnings and refused years depend on it.
        main.Today = [] { return QDate(2022, 5, 10); };
        main.KeptSessionRoots = {path("docs")};
        backup.Context = &form.Context;
        // Reads OpenSaveFile when called, so a test can set the opened archive after this
        // constructor has run.
        backup.OpenedArchive = [this] { return form.OpenSaveFile; };
        // These two calls lead to the real backup code. The other calls are not set here, so an
        // entry that needs one answers with the message that its part is not available until a
        // test fills it.
        main.Calls.saveOrLoadDatabase = [this] { return backup.Execute(); };
        main.Calls.saveArchive = [this](const QString &archive) { return backup.SaveArchive(archive); };
    }

    QString path(const QString &relative) const { return root.filePath(relative); }

    // Points program, data and local data at one folder and gives it a log table. Equal data
    // folders mean local data; a test sets DataFolder apart to stand for a network folder.
    void setProgramFolder(const QString &folder)
    {
        form.Context.ProgramFolder = folder;
        form.Context.DataFolder = form.Context.LocalDataFolder = QDir(folder).filePath("Data");
        QDir().mkpath(form.Context.DataFolder);
        TForm1::CreateLogTable(QDir(form.Context.DataFolder).filePath("Log.dbf"));
    }

    // Stores the hash where the log-in looks for it. Without this call there is no password, and
    // the log-in gives full rights at once.
    void setPassword(const QString &password)
    {
        form.WriteSetting("INIT", "WIN", admin::HashPassword(password, 1000));
    }

    // Logs in through the prompt with the answer typed (nothing typed when cancelled).
    void logIn(const QString &typed, bool confirm = true)
    {
        whenShown(prompt, [this, typed, confirm] {
            prompt.Edit1->setText(typed);
            (confirm ? prompt.CheckBut : prompt.CloseBut)->click();
        });
        main.MButAdmClick();
    }

    // Uses isHidden instead of isVisible, because the window itself is not shown in the log-in
    // tests and isVisible would then be false for all its buttons.
    bool beforeLogIn() const
    {
        return main.MBut1->isHidden() && main.MButP->isHidden() && main.MBut2->isHidden() && main.MBut3->isHidden()
               && !main.MButAdm->isHidden() && main.MButAdm->text() == "Start" && !form.LoggedIn;
    }

    // Runs the main window; act runs once it shows and is expected to close it.
    void run(std::function<void()> act = {})
    {
        // Without act the window is closed as soon as it shows. An act that leaves it open would
        // keep RunMainWindow from returning.
        whenShown(main, [this, act] {
            if (act)
                act();
            else
                main.close();
        });
        main.RunMainWindow();
    }

    QStringList logActions()
    {
        QStringList actions;
        sql::Dataset rows = db.select("SELECT ACTIUNE FROM " + sql::table(form.LogTableFile()) + " ORDER BY IDLOG");
        for (rows.first(); !rows.eof(); rows.next())
            actions << rows.value("ACTIUNE").toString();
        return actions;
    }

    // The names of the entries of an archive.
    QStringList archived(const QString &archive)
    {
        // Unpacks into a folder of its own and lists the files by name, so the comparison does not
        // depend on their order in the archive.
        QTemporaryDir out;
        const hbk::ReadResult read = hbk::ReadArchive(archive, out.path());
        EXPECT_EQ(read.code, 0) << read.reason.toStdString();
        return QDir(out.path()).entryList(QDir::Files, QDir::Name);
    }

    // Skips the prompt. Being logged in matters at close: before the log-in the window closes
    // without asking anything.
    void logInWithFullRights()
    {
        form.Context.ReadOnlyUser = 0;
        main.ApplyLogin();
    }
};

QStringList titles(const TScriptedAnswers &answers)
{
    QStringList t;
    for (const auto &s : answers.shown())
        t << s.Title;
    return t;
}

} // namespace

TEST(MainWindow, LogInWithoutAPasswordGivesFullRightsAfterTheWarning)
{
    Main m;
    EXPECT_TRUE(m.beforeLogIn());
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
    m.main.MButAdmClick();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Administrare");
    EXPECT_EQ(answers.shown()[0].Text, "\rATENTIE!\rNu aveti nicio parola!");
    EXPECT_TRUE(m.form.LoggedIn);
    EXPECT_EQ(m.form.Context.ReadOnlyUser, 0);
    EXPECT_FALSE(m.main.MBut1->isHidden());
    EXPECT_FALSE(m.main.MButAdm->isHidden());
    EXPECT_EQ(m.main.MButAdm->text(), "Administrare");
    for (QAction *a : {m.main.SaveB, m.main.AddSaveB, m.main.EditModelB, m.main.ListRA1})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST(MainWindow, LogInWithAPassword)
{
    Main m;
    m.setPassword("corect");
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);

    m.logIn("corect", false); // closed without Verifica
    EXPECT_TRUE(m.beforeLogIn());
    EXPECT_TRUE(answers.shown().isEmpty());

    // Three wrong answers give three messages and do not lock the user out, as the right one works
    // straight after.
    for (int i = 0; i < 3; ++i)
        m.logIn("gresit");
    EXPECT_TRUE(m.beforeLogIn());
    EXPECT_EQ(titles(answers), QStringList({"Greseala!", "Greseala!", "Greseala!"}));
    EXPECT_EQ(answers.shown()[0].Text, "PAROLA INCORECTA !");

    m.logIn("corect");
    EXPECT_TRUE(m.form.LoggedIn);
    EXPECT_EQ(m.form.Context.ReadOnlyUser, 0);
    EXPECT_FALSE(m.main.MButAdm->isHidden());
    EXPECT_EQ(answers.shown().size(), 3); // no further message
}

TEST(MainWindow, EmptyAnswerGivesReadOnlyRights)
{
    Main m;
    m.setPassword("corect");
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
    // An empty answer confirmed with the button counts as a choice of read-only rights, not as a
    // wrong password; closing the prompt would have left the user logged out.
    m.logIn(QString());
    EXPECT_TRUE(m.form.LoggedIn);
    EXPECT_EQ(m.form.Context.ReadOnlyUser, 1);
    EXPECT_TRUE(m.main.MButAdm->isHidden());
    EXPECT_FALSE(m.main.MBut1->isHidden());
    EXPECT_FALSE(m.main.MBut3->isHidden());
    for (QAction *a : {m.main.SaveB, m.main.AddSaveB, m.main.EditModelB, m.main.ListRA1})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Bine ati venit!");
    EXPECT_EQ(answers.shown()[0].Text, "Nu aveti dreptul sa modificati datele!");
}

TEST(MainWindow, YearIsReadAtOpenAndWrittenAtCloseWithTheLogRows)
{
    Main m;
    // With no key stored the list falls to its first year. This run writes its start and end rows
    // to the log too, which is why four are expected below.
    m.run();
    EXPECT_EQ(m.main.Anul->currentText(), "2020"); // no ANUL key
    // The key holds the index in the list, not the year: 3 gives 2020 + 3 = 2023, and choosing
    // index 1 in the window is written back as 1 at close.
    m.form.WriteSettingNumber("CONST", "ANUL", Currency::fromInt(3));
    QString shownYear;
    int yearInWork = 0;
    m.run([&] {
        shownYear = m.main.Anul->currentText();
        yearInWork = m.main.YearInWork();
        m.main.Anul->setCurrentIndex(1);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&m.main, &escape); // before the log-in: closes with no question
    });
    EXPECT_EQ(shownYear, "2023");
    EXPECT_EQ(yearInWork, 2023);
    EXPECT_EQ(m.form.ReadSetting("CONST", "ANUL"), "1");
    EXPECT_EQ(m.logActions(), QStringList({"Pornire Halmex", "Inchidere program Halmex", "Pornire Halmex",
                                           "Inchidere program Halmex"}));
}

TEST(MainWindow, YearAheadIsRefusedAndTheListGoesBack)
{
    Main m;
    m.main.Today = [] { return QDate(2020, 6, 1); };
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
    m.main.Anul->setCurrentIndex(2);
    // The handler is called directly. From 1 June 2020 to January 2022 is 19 months, so the year
    // is refused and the list returns to 2020.
    m.main.AnulChange();
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "ANUL ESTE INCORECT");
    EXPECT_TRUE(answers.shown()[0].Text.endsWith("19 luni!"));
    EXPECT_EQ(m.main.Anul->currentText(), "2020");
    m.main.Anul->setCurrentIndex(0);
    m.main.AnulChange(); // a past year is accepted silently
    EXPECT_EQ(answers.shown().size(), 1);
}

TEST(MainWindow, RegisterOpensAfterTheWarnings)
{
    Main m;
    // A read-only user may open the register too, and the date warning does not stop it from
    // opening.
    m.form.Context.ReadOnlyUser = 1;
    m.main.ApplyLogin();
    m.main.Today = [] { return QDate(2019, 12, 1); };
    TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
    m.main.MBut1Click();
    // The date warning, then the register (not in this version, said in one message).
    EXPECT_EQ(titles(answers), QStringList({"Data Windows", "Evidenta gospodariilor"}));
    EXPECT_TRUE(m.main.MBut1->isEnabled());
    int opened = 0;
    m.main.Calls.openRegisterEditor = [&opened] { ++opened; };
    m.main.MBut1Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(titles(answers), QStringList({"Data Windows", "Evidenta gospodariilor", "Data Windows"}));

    // F1 clicks the register button once logged in; before the log-in it does nothing.
    Main fresh;
    TScriptedAnswers none(fresh.box, {}, TErori::ResultOK);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&fresh.main, &f1);
    EXPECT_TRUE(none.shown().isEmpty());
}

TEST(MainWindow, CloseOnLocalDataSavesTheDaysArchive)
{
    Main m;
    const QString saves = m.path("Salvari_RA");
    QDir().mkpath(saves);
    m.form.WriteMachineSetting("CALESALVARI", saves);
    // The constructor loaded the settings before this folder was written, so they are loaded
    // again.
    m.admin.LoadSettings();
    m.form.WriteSetting("CONST", "COMUNA", "SAT");
    m.logInWithFullRights();
    // The first run finds number 0 free and the second takes 1, leaving the first archive in
    // place. Da accepts the save and Nu declines the remote copy offered after it.
    for (int n = 0; n < 2; ++n) {
        TScriptedAnswers answers(m.box, {TErori::ResultDa, TErori::ResultNu});
        m.run();
        EXPECT_EQ(titles(answers), QStringList({"Salvare Automata", "Copie la Distanta"}));
        const QString archive = QDir(saves).filePath(QStringLiteral("10052022_%1.hbk").arg(n));
        ASSERT_TRUE(QFileInfo::exists(archive)) << n;
        EXPECT_EQ(m.archived(archive), QStringList({"Halmex.set", "Log.dbf"}));
    }
    // No: closes without a save; a dismissed question keeps the window open.
    TScriptedAnswers answers(m.box, {TErori::ResultRenunt, TErori::ResultNu});
    // Renunt goes to the first close and Nu to the second, so whether the window stayed must be
    // read between the two.
    bool stayed = false;
    m.run([&] {
        m.main.close();
        stayed = m.main.isVisible();
        m.main.close();
    });
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(QFileInfo::exists(QDir(saves).filePath("10052022_2.hbk")));
}

TEST(MainWindow, CloseOnANetworkFolderOnlyAsksToClose)
{
    Main m;
    const QString saves = m.path("Salvari_RA");
    QDir().mkpath(saves);
    m.form.WriteMachineSetting("CALESALVARI", saves);
    m.admin.LoadSettings();
    // Now differs from LocalDataFolder, which makes the data count as a network folder. A save
    // folder is set all the same, to show that nothing is written to it.
    m.form.Context.DataFolder = m.path("server");
    QDir().mkpath(m.form.Context.DataFolder);
    TForm1::CreateLogTable(QDir(m.form.Context.DataFolder).filePath("Log.dbf"));
    m.logInWithFullRights();
    TScriptedAnswers answers(m.box, {TErori::ResultDa});
    m.run([&] {
        QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QApplication::sendEvent(&m.main, &f12); // through the close questions, like Esc
    });
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Inchidere program");
    EXPECT_EQ(answers.shown()[0].Text, "\rDoriti sa inchideti programul?");
    EXPECT_TRUE(QDir(saves).isEmpty());
}

TEST(MainWindow, CloseWithAnArchiveOpenWritesItBackAndDropsTheWorkingCopy)
{
    Main m;
    const QString archive = m.path("COPY.HBK");
    // This is not a real archive, so reading it successfully at the end proves that the close
    // wrote a new one over it.
    testsupport::writeFile(archive, "the archive as it was opened");
    m.setProgramFolder(m.path("prog/TMPReg/DIR1"));
    m.form.OpenSaveFile = archive;
    m.form.WriteSetting("CONST", "COMUNA", "DIN ARHIVA");
    m.logInWithFullRights();
    TScriptedAnswers answers(m.box, {TErori::ResultDa, TErori::ResultNu});
    m.run();
    EXPECT_EQ(titles(answers), QStringList({"Salvare modificari", "Copie la Distanta"}));
    EXPECT_EQ(m.archived(archive), QStringList({"Halmex.set", "Log.dbf"}));
    EXPECT_FALSE(QFileInfo::exists(m.path("prog/TMPReg/DIR1")));
    // Written beside and renamed over: nothing else is left next to the archive.
    EXPECT_EQ(QDir(m.path(".")).entryList(QDir::Files), QStringList({"COPY.HBK"}));
}

TEST(MainWindow, ConnectingANetworkFolderEndsTheRunWithoutQuestions)
{
    Main m;
    m.logInWithFullRights();
    // Renunt would keep the window open, so a question asked here could not pass unnoticed.
    TScriptedAnswers answers(m.box, {}, TErori::ResultRenunt);
    m.run([&] { Q_EMIT m.admin.EndProgramRequested(); });
    EXPECT_TRUE(answers.shown().isEmpty());
    EXPECT_FALSE(m.main.SaveOnClose);
}

TEST(MainWindow, CloseTimeSaveShowsItsProgressFromTheCopyOfTheDataOn)
{
    Main m;
    const QString archive = m.path("COPY.HBK");
    const QByteArray asOpened = "the archive as it was opened";
    testsupport::writeFile(archive, asOpened);
    m.setProgramFolder(m.path("prog/TMPReg/DIR1"));
    m.form.OpenSaveFile = archive;
    m.form.WriteSetting("CONST", "COMUNA", "DIN ARHIVA");
    // Six files of 4 KB give the copy of the data something to move the bar with before the
    // archive is written.
    for (int i = 0; i < 6; ++i)
        testsupport::writeFile(QDir(m.form.Context.DataFolder).filePath(QStringLiteral("Tabel%1.dbf").arg(i)), QByteArray(4096, 'x'));
    struct Seen {
        QString text;
        int value;
        bool shown;
        bool archiveAsOpened;
    };
    QList<Seen> seen;
    // Takes a record at each change of the bar, including whether the archive still holds its
    // first bytes at that moment; looking after the run would be too late.
    QObject::connect(m.contor.Bar, &QProgressBar::valueChanged, [&](int value) {
        seen.append({m.contor.Descr->text(), value, m.contor.isVisible(), testsupport::readFile(archive) == asOpened});
    });
    m.logInWithFullRights();
    TScriptedAnswers answers(m.box, {TErori::ResultDa, TErori::ResultNu});
    m.run();
    ASSERT_EQ(titles(answers), QStringList({"Salvare modificari", "Copie la Distanta"}));

    // The bar moves first under "Pregatesc datele..." while the archive is still the one opened,
    // then under "Salvez datele...".
    const auto writing = std::find_if(seen.begin(), seen.end(), [](const Seen &s) { return s.text == "Salvez datele..."; });
    // Not the beginning means that at least one step came under an earlier text, and not the end
    // that the second text came at all; both must hold before the ranges below are used.
    ASSERT_NE(writing, seen.begin());
    ASSERT_NE(writing, seen.end());
    for (auto s = seen.begin(); s != writing; ++s) {
        EXPECT_EQ(s->text, "Pregatesc datele...");
        EXPECT_TRUE(s->shown);
        EXPECT_TRUE(s->archiveAsOpened);
    }
    // A bar set only to 0 would also give records, so each phase must show a value above it.
    EXPECT_TRUE(std::any_of(seen.begin(), writing, [](const Seen &s) { return s.value > 0; }));
    EXPECT_TRUE(std::any_of(writing, seen.end(), [](const Seen &s) { return s.value > 0; }));
    EXPECT_FALSE(m.contor.isVisible());
}

TEST(MainWindow, FailedSaveIntoTheArchiveKeepsTheSessionsData)
{
    Main m;
    const QString archive = m.path("gone/COPY.HBK");
    testsupport::writeFile(archive, "x");
    m.setProgramFolder(m.path("prog/TMPReg/DIR1"));
    m.form.OpenSaveFile = archive;
    m.form.WriteSetting("CONST", "COMUNA", "MODIFICATA");
    // The archive's folder is no longer there (a stick taken out): nothing can be written beside it.
    QDir(m.path("gone")).removeRecursively();
    // A file with the folder's name, so the folder cannot be made again for the save either.
    testsupport::writeFile(m.path("gone"), "a file now");
    m.logInWithFullRights();
    TScriptedAnswers answers(m.box, {TErori::ResultDa}, TErori::ResultOK);
    m.run();
    ASSERT_EQ(titles(answers).last(), "Salvare automata");
    const QString text = answers.shown().last().Text;
    EXPECT_TRUE(text.startsWith("\rEroare la salvare!\r")) << text.toStdString();
    // The session's data must land in a folder of its own under Nesalvate, named after the
    // archive, and the message must tell the user where.
    const QStringList kept = QDir(m.path("prog/Nesalvate")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    const QString keptFolder = QDir(m.path("prog/Nesalvate")).filePath(kept[0]);
    EXPECT_TRUE(kept[0].startsWith("COPY_"));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(keptFolder)));
    // The setting changed in the session is looked for, as an existing but empty folder would
    // prove nothing.
    EXPECT_TRUE(testsupport::readFile(QDir(keptFolder).filePath("Halmex.set")).contains("MODIFICATA"));
}

TEST(MainWindow, EveryPartNotInThisVersionSaysSoInAgreement)
{
    Main m;
    m.logInWithFullRights();
    m.main.Calls.saveOrLoadDatabase = nullptr;
    const QList<std::pair<std::function<void()>, QString>> cases = {
        {[&] { m.main.MButP->click(); }, "\rCautarea parcelelor nu este inca disponibila in"},
        {[&] { m.main.ListRA1->trigger(); }, "\rListarea Registrului Agricol nu este inca disponibila in"},
        {[&] { m.main.AddSaveB->trigger(); }, "\rAdaugarea datelor dintr-o salvare nu este inca disponibila in"},
        {[&] { m.main.SaveB->trigger(); }, "\rSalvarea bazei de date nu este inca disponibila in"},
        {[&] { m.main.Istoricmodificaridate1->trigger(); }, "\rIstoricul modificarii datelor nu este inca disponibil in"},
    };
    for (const auto &[act, start] : cases) {
        TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
        act();
        ASSERT_EQ(answers.shown().size(), 1) << start.toStdString();
        EXPECT_TRUE(answers.shown()[0].Text.startsWith(start)) << answers.shown()[0].Text.toStdString();
        EXPECT_TRUE(answers.shown()[0].Text.endsWith(" aceasta versiune a programului."));
    }
}

TEST(MainWindow, SessionDataTheProgramFolderCannotTakeAreKeptOutsideEveryCleanUp)
{
    // Both rounds block the archive and the program folder. In the first the data go to the root
    // set in KeptSessionRoots; in the second that is blocked as well, and the loss must be told.
    for (const bool documentsTakeThem : {true, false}) {
        Main m;
        const QString archive = m.path("gone/COPY.HBK");
        m.setProgramFolder(m.path("prog/TMPReg/DIR1"));
        m.form.OpenSaveFile = archive;
        m.form.WriteSetting("CONST", "COMUNA", "MODIFICATA");
        testsupport::writeFile(m.path("gone"), "a file: nothing can be written beside the archive");
        testsupport::writeFile(m.path("prog/Nesalvate"), "a file: no folder can be made here");
        if (!documentsTakeThem)
            testsupport::writeFile(m.path("docs"), "a file too");
        m.logInWithFullRights();
        TScriptedAnswers answers(m.box, {TErori::ResultDa}, TErori::ResultOK);
        m.run();
        ASSERT_EQ(titles(answers).last(), "Salvare automata");
        const QString text = answers.shown().last().Text;
        // TMPReg holds the working copy, which a good save deletes, so the message may not name it
        // as the place of the kept data.
        EXPECT_FALSE(text.contains("TMPReg")) << text.toStdString();
        if (documentsTakeThem) {
            const QStringList kept = QDir(m.path("docs/Nesalvate")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            ASSERT_EQ(kept.size(), 1);
            const QString keptFolder = QDir(m.path("docs/Nesalvate")).filePath(kept[0]);
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(keptFolder))) << text.toStdString();
            EXPECT_TRUE(testsupport::readFile(QDir(keptFolder).filePath("Halmex.set")).contains("MODIFICATA"));
        } else {
            EXPECT_EQ(text, "\rEroare la salvare!\rModificarile facute nu au putut fi pastrate!");
        }
    }
}

TEST(MainWindow, StatusPanelsShowTheirWholeTexts)
{
    Main m;
    m.main.StatusPanel1->setText(QStringLiteral("Lucru local."));
    // The widths are settled only once the window is laid out, so it is shown before each text is
    // measured against the space inside its panel.
    m.main.show();
    for (QLabel *panel : {m.main.StatusPanel0, m.main.StatusPanel1})
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()))
            << panel->text().toStdString();
    m.main.hide();
}

TEST(MainWindow, PlacedAtTheFirstShowOnlyAndKeptAcrossHideAndShow)
{
    Main m;
    m.main.show();
    const QRect area = m.main.screen()->availableGeometry();
    EXPECT_EQ(m.main.frameGeometry().topLeft(), area.topLeft()); // the title bar on the screen
    EXPECT_LE(m.main.frameGeometry().width(), area.width());

    // Moved by the user, minimised and restored, or brought forward by a second start.
    m.main.move(area.topLeft() + QPoint(30, 40));
    // Taken after the move, so a later show that placed the window again would change it. Hiding
    // and minimising are tried in turn.
    const QRect kept = m.main.geometry();
    m.main.hide();
    m.main.show();
    EXPECT_EQ(m.main.geometry(), kept);
    m.main.showMinimized();
    m.main.showNormal();
    EXPECT_EQ(m.main.geometry(), kept);
    m.main.hide();
}
