/*
 * Drives the administration window as a user would: controls are set and buttons clicked on a
 * fresh Admin fixture, then the settings files, labels, hints and messages are compared. A modal
 * window holds up its caller, so whenShown is told what to do in it before the call that opens it.
 * A TScriptedAnswers answers the message box for as long as it is in scope and keeps what was
 * shown. In the folder tests a RecordingShell takes the place of the desktop, and the folder
 * picked is the one the test has set.
 */
#include "core/admin/Unit4.h"
#include "core/hints/BalloonHint.h"
#include "core/ui/ScriptedAnswers.h"
#include "platform/dbf/KeyIndex.h"
#include "platform/shell/RecordingShell.h"
#include "tests/core/admin/AdminFixture.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using admintest::Admin;
using admintest::whenShown;

namespace {

// Empty both when no balloon was made yet and when it is hidden, so an old text is not taken for a
// new hint.
QString hintText(const Admin &a)
{
    return a.form.Hint1 && a.form.Hint1->isVisible() ? a.form.Hint1->Text() : QString();
}

// Every balloon of the window is a problem hint.
QString hintTitle(const Admin &a)
{
    return a.form.Hint1 && a.form.Hint1->isVisible() ? a.form.Hint1->Title() : QString();
}

} // namespace

TEST(AdminWindow, LoadsAndSavesEveryControl)
{
    Admin a;
    // Two values are not in the form the window saves: JUDET=41.7 is taken as index 41, BUCURESTI,
    // and the commune in mixed case is shown in capitals.
    a.writeSettings("[CONST]\r\nTIPLOC=2\r\nJUDET=41.7\r\nCOMUNA=Sector 1\r\nCFE=4267117\r\nPRIMAR=Ion Pop\r\n"
                    "SECRETAR=Ana Ene\r\nSIRUTA=179132\r\nINDEXARE=DA\r\nCUOFFICE=NU\r\nSATUMARE=DA\r\n");
    a.writeMachine("[86]\r\nSERVER=/srv/date\r\nCALESALVARI=-\r\nCALEADEV=/home/x/Adev\r\n");
    a.admin.LoadSettings();
    EXPECT_EQ(a.admin.TipLocC->currentText(), QStringLiteral("MUNICIPIUL"));
    EXPECT_EQ(a.admin.JudetC->currentText(), QStringLiteral("BUCURESTI"));
    EXPECT_EQ(a.admin.ComunaE->text(), QStringLiteral("SECTOR 1"));
    EXPECT_EQ(a.admin.CFE->text(), QStringLiteral("4267117"));
    EXPECT_EQ(a.admin.PrimarE->text(), QStringLiteral("Ion Pop"));
    EXPECT_EQ(a.admin.SecretarE->text(), QStringLiteral("Ana Ene"));
    EXPECT_EQ(a.admin.Siruta->text(), QStringLiteral("179132"));
    EXPECT_TRUE(a.admin.Indexare->isChecked());
    EXPECT_FALSE(a.admin.CuOffice->isChecked());
    EXPECT_TRUE(a.admin.SatuMare->isChecked());
    EXPECT_EQ(a.admin.CaleServer->text(), QStringLiteral("/srv/date"));
    EXPECT_EQ(a.admin.CaleSalvari->text(), QStringLiteral("-")); // switched off: no new folder looked for
    EXPECT_EQ(a.admin.CaleAdev->text(), QStringLiteral("/home/x/Adev"));

    a.admin.JudetC->setCurrentIndex(7);
    EXPECT_EQ(a.admin.JudetC->currentText(), QStringLiteral("BRASOV"));
    a.admin.TipLocC->setCurrentIndex(0);
    // Double quotes become single ones and the two blanks shrink to one, so the file gets RO '42'
    // 67.
    a.admin.CFE->setText(QStringLiteral("RO \"42\"  67"));
    a.admin.CuOffice->setChecked(true);
    a.admin.SatuMare->setChecked(false);
    a.admin.SaveSettings();
    // The whole file is compared, so a key added, lost or moved would fail too. County and
    // locality kind are written as list indexes, the tick boxes as DA or NU.
    EXPECT_EQ(a.settingsFile(), QByteArray("[CONST]\r\nTIPLOC=0\r\nJUDET=7\r\nCOMUNA=SECTOR 1\r\nCFE=RO '42' 67\r\n"
                                           "PRIMAR=Ion Pop\r\nSECRETAR=Ana Ene\r\nSIRUTA=179132\r\nINDEXARE=DA\r\n"
                                           "CUOFFICE=DA\r\nSATUMARE=NU\r\n"));

    // A fresh data folder: every control empty or first.
    Admin fresh;
    fresh.admin.LoadSettings();
    EXPECT_EQ(fresh.admin.JudetC->currentText(), QStringLiteral("ALBA"));
    EXPECT_EQ(fresh.admin.TipLocC->currentText(), QStringLiteral("COMUNA"));
    EXPECT_EQ(fresh.admin.Siruta->text(), QString());
    // No SERVER entry is shown as "-", the same sign that marks a folder switched off.
    EXPECT_EQ(fresh.admin.CaleServer->text(), QStringLiteral("-"));
    EXPECT_FALSE(fresh.admin.Indexare->isChecked());
}

TEST(AdminWindow, OptionsFollowTheLoadAndTheSaveNotTheEdits)
{
    Admin a;
    a.writeSettings("[CONST]\r\nTIPLOC=1\r\nJUDET=7\r\nCOMUNA=Codlea\r\nCFE=42\r\nPRIMAR=Ion Pop\r\n"
                    "SECRETAR=Ana Ene\r\nSIRUTA=40544\r\nCUOFFICE=DA\r\n");
    a.writeMachine("[86]\r\nCALESALVARI=-\r\nCALEADEV=/home/x/Adev\r\n");
    a.admin.LoadSettings();
    // Taken once, by reference: the checks after the save read this same object, so the window has
    // to update it in place and not replace it.
    const admin::AdminOptions &options = a.admin.Options();
    // The files hold only indexes. The names come from the lists of the window: 7 gives BRASOV,
    // and locality kind 1 gives ORASUL.
    EXPECT_EQ(options.identity.county, QStringLiteral("BRASOV"));
    EXPECT_EQ(options.identity.countyIndex, 7);
    EXPECT_EQ(options.identity.commune, QStringLiteral("CODLEA"));
    EXPECT_EQ(options.identity.localityKindName, QStringLiteral("ORASUL"));
    EXPECT_EQ(options.identity.siruta, QStringLiteral("40544"));
    EXPECT_EQ(options.identity.mayor, QStringLiteral("Ion Pop"));
    EXPECT_TRUE(options.cuOffice);
    EXPECT_FALSE(options.indexare);
    EXPECT_EQ(options.saveFolder, QString()); // "-" is no folder
    EXPECT_EQ(options.certificatesFolder, QStringLiteral("/home/x/Adev"));
    EXPECT_EQ(options.serverFolder, QString());

    // An edit left unsaved is not the program's configuration; a save makes it so.
    a.admin.PrimarE->setText(QStringLiteral("Dan Dinu"));
    a.admin.CuOffice->setChecked(false);
    EXPECT_EQ(options.identity.mayor, QStringLiteral("Ion Pop"));
    a.admin.SaveSettings();
    EXPECT_EQ(options.identity.mayor, QStringLiteral("Dan Dinu"));
    EXPECT_FALSE(options.cuOffice);
    // Unlike the edits, the server folder reaches the options at once, with no save between.
    a.admin.ShowServerFolder(QStringLiteral("/srv/date"));
    EXPECT_EQ(options.serverFolder, QStringLiteral("/srv/date"));
}

TEST(AdminWindow, DefaultFoldersAreMadeInTheFirstRootThatTakesThem)
{
    Admin a;
    // No usable root (the machine with only its system drive): "-" and nothing written.
    a.admin.DefaultFolderRoots = {a.path(QStringLiteral("absent")), QString()};
    a.admin.LoadSettings();
    EXPECT_EQ(a.admin.CaleSalvari->text(), QStringLiteral("-"));
    EXPECT_EQ(a.admin.CaleAdev->text(), QStringLiteral("-"));
    // A "-" written to the file would read as switched off by the user, and the next load would no
    // longer look for a folder. The second half of this test depends on that search happening
    // again.
    EXPECT_FALSE(QFile::exists(a.form.MachineSettingsFile()));

    QDir().mkpath(a.path(QStringLiteral("docs")));
    // The first root still does not exist, so the search has to pass over it and go on to docs.
    a.admin.DefaultFolderRoots = {a.path(QStringLiteral("absent")), a.path(QStringLiteral("docs"))};
    a.admin.LoadSettings();
    const QString saves = a.path(QStringLiteral("docs/Salvari_RA"));
    const QString certificates = a.path(QStringLiteral("docs/Adeverinte_RA"));
    EXPECT_TRUE(QFileInfo(saves).isDir());
    EXPECT_TRUE(QFileInfo(certificates).isDir());
    EXPECT_EQ(a.admin.CaleSalvari->text(), saves);
    // The load itself stores the folders it made; no save is called here.
    EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("CALESALVARI")), saves);
    EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("CALEADEV")), certificates);
}

TEST(AdminWindow, KeepsTheEditsOnlyWithAKnownSirutaCode)
{
    Admin a;
    a.admin.LoadSettings();
    // This is the text the control has before any settings are loaded, so it must not pass for a
    // code.
    a.admin.Siruta->setText(QStringLiteral("SIRUTA U.A.T."));

    QStringList hints;
    bool shownAfterRefusal = false;
    // The act runs inside ExecuteAdministration below, which returns only once the window is
    // closed. The hints are therefore collected here and compared afterwards.
    whenShown(a.admin, [&] {
        a.admin.CFE->setText(QStringLiteral("123"));
        a.admin.SaveBut->click(); // the design caption
        hints << hintText(a);
        a.admin.Siruta->setText(QStringLiteral("9999")); // no such UAT
        a.admin.SaveBut->click();
        hints << hintText(a);
        // A refused save must leave the window open and its button usable, so that the code can be
        // corrected.
        shownAfterRefusal = a.admin.isVisible() && a.admin.SaveBut->isEnabled();
        // 1213 is the UAT code of AIUD in the fixture's list. This save has to close the window,
        // as whenShown counts a window left open as a failure.
        a.admin.Siruta->setText(QStringLiteral("1213"));
        a.admin.SaveBut->click();
    });
    a.admin.ExecuteAdministration();
    EXPECT_EQ(hints, QStringList({QStringLiteral("Alegeti un cod SIRUTA!"), QStringLiteral("Alegeti un cod SIRUTA!")}));
    EXPECT_TRUE(shownAfterRefusal);
    // The code table is opened for the check and must be closed again on the refused path and on
    // the accepted one.
    EXPECT_FALSE(a.codes.Sx.isOpen());
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("SIRUTA")), QStringLiteral("1213"));
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("CFE")), QStringLiteral("123"));

    // "&Renunt" drops the edits: the controls show the settings again.
    whenShown(a.admin, [&] {
        a.admin.CFE->setText(QStringLiteral("999"));
        a.admin.CloseBut->click();
    });
    a.admin.ExecuteAdministration();
    // The window object lives on between two openings, so dropping the edits means loading the old
    // values back into the controls, not just closing.
    EXPECT_EQ(a.admin.CFE->text(), QStringLiteral("123"));
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("CFE")), QStringLiteral("123"));
}

TEST(AdminWindow, ChoosingALocalityTakesItsUat)
{
    struct Case {
        const char *what;
        QString uat, locality;
        QString suat, comuna, kind;
    };
    // The control must get the code of the UAT and not that of the locality: GURA CORNEI is 1188
    // itself, but its UAT ABRUD is 1151. The kind follows the letter in the code list: C gives
    // COMUNA, and both M and R give MUNICIPIUL.
    const QList<Case> cases = {
        {"a village of a commune", QStringLiteral("ABRUD"), QStringLiteral("GURA CORNEI"), QStringLiteral("1151"), QStringLiteral("ABRUD"), QStringLiteral("COMUNA")},
        {"a municipality", QStringLiteral("AIUD"), QStringLiteral("MAGINA"), QStringLiteral("1213"), QStringLiteral("AIUD"), QStringLiteral("MUNICIPIUL")},
        {"a county seat", QStringLiteral("ALBA IULIA"), QStringLiteral("ALBA IULIA"), QStringLiteral("1017"), QStringLiteral("ALBA IULIA"), QStringLiteral("MUNICIPIUL")},
    };
    Admin a;
    a.admin.LoadSettings();
    for (const Case &c : cases) {
        // Set up anew in each round, before SirSearchClick opens the code window and waits for it.
        whenShown(a.codes, [&] {
            a.codes.UAT->setCurrentIndex(a.codes.UAT->findText(c.uat));
            a.codes.Loc->setCurrentIndex(a.codes.Loc->findText(c.locality));
            a.codes.MemoBut->click();
        });
        a.admin.SirSearchClick();
        EXPECT_EQ(a.admin.Siruta->text(), c.suat) << c.what;
        EXPECT_EQ(a.admin.ComunaE->text(), c.comuna) << c.what;
        EXPECT_EQ(a.admin.TipLocC->currentText(), c.kind) << c.what;
        EXPECT_EQ(a.admin.JudetC->currentText(), QStringLiteral("ALBA")) << c.what;
    }

    // Another county, and a town.
    whenShown(a.codes, [&] {
        // Only the county is chosen. ARAD has one UAT with one locality in the list, CURTICI with
        // DOROBANTI, and the window has to have them selected by itself. Its letter O gives
        // ORASUL.
        a.codes.Judet->setCurrentIndex(a.codes.Judet->findText(QStringLiteral("ARAD")));
        a.codes.MemoBut->click();
    });
    a.admin.SirSearchClick();
    EXPECT_EQ(a.admin.Siruta->text(), QStringLiteral("9468"));
    EXPECT_EQ(a.admin.JudetC->currentText(), QStringLiteral("ARAD"));
    EXPECT_EQ(a.admin.TipLocC->currentText(), QStringLiteral("ORASUL"));

    // Closed without a choice: nothing changes; nothing is saved before "&Memoreaza".
    whenShown(a.codes, [&] { a.codes.CloseBut->click(); });
    a.admin.SirSearchClick();
    EXPECT_EQ(a.admin.Siruta->text(), QStringLiteral("9468"));
    // The choices above changed only the controls; the file still has no code.
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("SIRUTA")), QString());
}

TEST(AdminWindow, SirutaCheckBeforeTheRegisterOpens)
{
    Admin a;
    a.admin.LoadSettings();

    // A read-only user passes at once.
    a.form.Context.ReadOnlyUser = 1;
    {
        TScriptedAnswers answers(a.box);
        // The code is still empty at this point, so an ordinary user would be refused; the flag
        // alone lets the check pass.
        EXPECT_TRUE(a.admin.CheckSiruta());
        EXPECT_TRUE(answers.shown().isEmpty());
    }
    a.form.Context.ReadOnlyUser = 0;

    struct Case {
        const char *what;
        QString code;
        QString text; // the message, empty when none
    };
    // Fewer than four characters count as not filled in. Longer texts are looked up, and only a
    // UAT code will do: 1188 is in the list, but as the code of the village GURA CORNEI.
    const QList<Case> refused = {
        {"no code", QString(), QStringLiteral("Nu ati completat codul SIRUTA la Administrare!\rCompletati-o si mai discutam!")},
        {"three characters", QStringLiteral("115"), QStringLiteral("Nu ati completat codul SIRUTA la Administrare!\rCompletati-o si mai discutam!")},
        {"a locality's code", QStringLiteral("1188"), QStringLiteral("\rCodul SIRUTA este incorect!\rAlegeti SIRUTA U.A.T. de la butonul Alege !")},
        {"the design caption", QStringLiteral("SIRUTA U.A.T."), QStringLiteral("\rCodul SIRUTA este incorect!\rAlegeti SIRUTA U.A.T. de la butonul Alege !")},
    };
    for (const Case &c : refused) {
        a.form.WriteSetting(QStringLiteral("CONST"), QStringLiteral("SIRUTA"), c.code);
        a.admin.LoadSettings();
        TScriptedAnswers answers(a.box);
        bool windowShown = false;
        // After the message CheckSiruta opens the administration, so the act has to close it for
        // the call to return.
        whenShown(a.admin, [&] {
            windowShown = true;
            a.admin.CloseBut->click();
        });
        EXPECT_FALSE(a.admin.CheckSiruta()) << c.what;
        EXPECT_TRUE(windowShown) << c.what;
        ASSERT_EQ(answers.shown().size(), 1) << c.what;
        EXPECT_EQ(answers.shown()[0].Title, QStringLiteral("Problema")) << c.what;
        EXPECT_EQ(answers.shown()[0].Text, c.text) << c.what;
        EXPECT_EQ(answers.shown()[0].Kind, TErori::Error) << c.what;
        EXPECT_FALSE(a.codes.Sx.isOpen()) << c.what;
    }

    // A known UAT code: the identity follows the code list and is saved.
    a.form.WriteSetting(QStringLiteral("CONST"), QStringLiteral("SIRUTA"), QStringLiteral("9468"));
    a.admin.LoadSettings();
    // A wrong name on purpose: the check must replace it with the one the code list has for 9468.
    a.admin.ComunaE->setText(QStringLiteral("OLD"));
    TScriptedAnswers answers(a.box);
    EXPECT_TRUE(a.admin.CheckSiruta());
    EXPECT_TRUE(answers.shown().isEmpty());
    EXPECT_FALSE(a.codes.Sx.isOpen());
    EXPECT_EQ(a.admin.ComunaE->text(), QStringLiteral("CURTICI"));
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QStringLiteral("CURTICI"));
    // Saved as the place in the county list counted from 0. ARAD is 1 there, although the code
    // list numbers it 2.
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("JUDET")), QStringLiteral("1"));
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("TIPLOC")), QStringLiteral("1"));
}

TEST(AdminWindow, DamagedCodeListIsReportedAndClosed)
{
    Admin a;
    a.form.WriteSetting(QStringLiteral("CONST"), QStringLiteral("SIRUTA"), QStringLiteral("9468"));
    a.admin.LoadSettings();
    // Overwrites the good table the fixture made with text that has no table structure.
    ASSERT_TRUE(testsupport::writeFile(QDir(a.form.Context.DataFolder).filePath(QStringLiteral("Siruta.dbf")), "not a table"));
    TScriptedAnswers answers(a.box);
    // No act is registered for the window here: unlike a refused code, a damaged list ends the
    // check with the message alone.
    EXPECT_FALSE(a.admin.CheckSiruta());
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Kind, TErori::Error);
    EXPECT_FALSE(a.codes.Sx.isOpen());
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("COMUNA")), QString()); // nothing saved

    bool stillShown = false;
    whenShown(a.admin, [&] {
        // Saving looks the code up as well, so it meets the same damage and must keep the window
        // open and usable.
        a.admin.SaveBut->click();
        stillShown = a.admin.isVisible() && a.admin.SaveBut->isEnabled();
        a.admin.CloseBut->click();
    });
    a.admin.ExecuteAdministration();
    EXPECT_TRUE(stillShown);
    // One message from CheckSiruta and one from the save; the same object has been collecting
    // since before the check.
    EXPECT_EQ(answers.shown().size(), 2);
}

TEST(AdminWindow, NetworkDataFolder)
{
    Admin a;
    a.admin.LoadSettings();
    shell::RecordingShell desktop;
    // Declared after desktop, so it is destroyed first and does not outlive the shell it refers
    // to.
    shell::ScopedDesktop scoped(desktop);
    int ended = 0;
    // The window asks for the end of the program by a signal, which the test can count without
    // ending.
    QObject::connect(&a.admin, &TForm4::EndProgramRequested, [&] { ++ended; });

    struct Case {
        const char *what;
        QString folder;
        QString title, text;
    };
    const QString partial = a.path(QStringLiteral("share/partial"));
    // A folder with all the register tables but one, to show that a single missing table is enough
    // for a refusal.
    a.makeDataFolder(partial, {QStringLiteral("DECLARATII")});
    // The local folder is given with a slash at its end, so the comparison has to work on cleaned
    // paths and not on the raw text.
    const QList<Case> refused = {
        {"the local data folder", a.form.Context.LocalDataFolder + QStringLiteral("/"), QStringLiteral("Selectare Cale Server"),
         QStringLiteral("\rAcesta este directorul local cu date!")},
        {"a folder without Declaratii", partial, QStringLiteral("Conectare server"),
         QStringLiteral("Baza de date ") + partial + QStringLiteral("\rNU este corecta!\rVerificati ce-ati ales!")},
    };
    for (const Case &c : refused) {
        desktop.pickedFolder = c.folder;
        TScriptedAnswers answers(a.box);
        a.admin.ModiCaleBClick();
        ASSERT_EQ(answers.shown().size(), 1) << c.what;
        EXPECT_EQ(answers.shown()[0].Title, c.title) << c.what;
        EXPECT_EQ(answers.shown()[0].Text, c.text) << c.what;
        EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("SERVER")), QString()) << c.what;
        EXPECT_EQ(a.admin.CaleServer->text(), QStringLiteral("-")) << c.what;
    }
    // An empty optional stands for a cancelled picker. Neither this nor the refusals above may ask
    // for the end of the program.
    desktop.pickedFolder.reset(); // the picker given up
    a.admin.ModiCaleBClick();
    EXPECT_EQ(ended, 0);

    const QString whole = a.path(QStringLiteral("share/whole"));
    a.makeDataFolder(whole);
    desktop.pickedFolder = whole + QStringLiteral("/");
    {
        TScriptedAnswers answers(a.box);
        a.admin.ModiCaleBClick();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, QStringLiteral("Conectat la server"));
        EXPECT_EQ(answers.shown()[0].Kind, TErori::Information);
    }
    EXPECT_EQ(desktop.requests.last().path, QStringLiteral("Indicati baza de date"));
    // The folder was picked with a slash at its end and is stored without it.
    EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("SERVER")), whole);
    EXPECT_EQ(a.admin.CaleServer->text(), whole);
    EXPECT_EQ(ended, 1);

    // Disconnecting: No keeps the folder, Yes clears it and ends the program.
    {
        TScriptedAnswers answers(a.box, {TErori::ResultNu});
        a.admin.DelCaleBClick();
        EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("Doriti sa va deconectati de la server?"));
        EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("SERVER")), whole);
    }
    {
        // Two answers, as two boxes follow each other: Yes to the question, then OK to the notice
        // that the program has to be started again.
        TScriptedAnswers answers(a.box, {TErori::ResultDa, TErori::ResultOK});
        a.admin.DelCaleBClick();
        ASSERT_EQ(answers.shown().size(), 2);
        EXPECT_EQ(answers.shown()[1].Text, QStringLiteral("Sunteti deconectat de la server!\rPorniti programul din nou !"));
    }
    EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("SERVER")), QString());
    // The label now has two blanks before the dash, unlike the plain "-" after a load, so the code
    // that asks whether a folder is set must accept both.
    EXPECT_EQ(a.admin.CaleServer->text(), QStringLiteral("  -"));
    EXPECT_EQ(ended, 2);
    {
        TScriptedAnswers answers(a.box);
        a.admin.DelCaleBClick(); // "  -" counts as no folder
        EXPECT_TRUE(answers.shown().isEmpty());
        EXPECT_EQ(hintText(a), QStringLiteral("Nu aveti ce sterge."));
        EXPECT_EQ(hintTitle(a), QStringLiteral("Problema !"));
    }
}

TEST(AdminWindow, SaveAndCertificateFolders)
{
    Admin a;
    a.admin.LoadSettings();
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped(desktop);

    // Both folders go through the same steps and differ only in controls, key and texts. The
    // pointers lead to controls of the window, which outlives the table.
    struct Folder {
        const char *what;
        QPushButton *pick, *off;
        QLabel *label;
        QString key, errorTitle, infoText, hint, question, offText;
    };
    const QList<Folder> folders = {
        {"saves", a.admin.ModiSaveB, a.admin.DelSaveB, a.admin.CaleSalvari, QStringLiteral("CALESALVARI"),
         QStringLiteral("Stabilire Cale Salvari"), QStringLiteral("\rCalea pentru Salvari Automate este acum \r"),
         QStringLiteral("Salvarea automata este deja dezactivata."), QStringLiteral("Doriti sa dezactivati salvarea automata?"),
         QStringLiteral("Salvarea automata a fost dezactivata!")},
        {"certificates", a.admin.ModiAdevB, a.admin.DelAdevB, a.admin.CaleAdev, QStringLiteral("CALEADEV"),
         QStringLiteral("Stabilire Cale Adeverinte"), QStringLiteral("\rCalea pentru Adeverinte este acum \r"),
         QStringLiteral("Calea Adeverintelor este deja dezactivata."), QStringLiteral("\rDoriti sa stergeti Calea Adeverintelor?"),
         QStringLiteral("\rAdeverintele nu se mai salveaza!")},
    };
    for (const Folder &f : folders) {
        // Switched off already: a hint, no question.
        {
            // The fixture gives no default roots, so both folders are "-" from the load on and
            // there is nothing to switch off.
            TScriptedAnswers answers(a.box);
            f.off->click();
            EXPECT_TRUE(answers.shown().isEmpty()) << f.what;
            EXPECT_EQ(hintText(a), f.hint) << f.what;
            EXPECT_EQ(hintTitle(a), QStringLiteral("Problema !")) << f.what;
        }
        // A folder that cannot be written keeps the setting.
        desktop.pickedFolder = a.path(QStringLiteral("absent"));
        {
            TScriptedAnswers answers(a.box);
            f.pick->click();
            ASSERT_EQ(answers.shown().size(), 1) << f.what;
            EXPECT_EQ(answers.shown()[0].Title, f.errorTitle) << f.what;
            EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("\rNu pot scrie in ") + a.path(QStringLiteral("absent"))
                                                   + QStringLiteral(" !\rAlegeti alta cale, unde sa pot scrie!"))
                << f.what;
            // Still empty and not "-": neither the load nor the refused pick has written the key.
            EXPECT_EQ(a.form.ReadMachineSetting(f.key), QString()) << f.what;
        }
        // A writable one is taken; a file of the user's there stays as it was.
        const QString folder = a.path(QStringLiteral("out/") + QString::fromLatin1(f.what));
        // The window has to find out whether it can write here. This file shows that the trial
        // does not overwrite the user's data, and the listing of the folder below shows that it
        // leaves nothing behind.
        ASSERT_TRUE(testsupport::writeFile(folder + QStringLiteral("/test.txt"), "user's"));
        desktop.pickedFolder = folder + QStringLiteral("/");
        {
            TScriptedAnswers answers(a.box);
            f.pick->click();
            ASSERT_EQ(answers.shown().size(), 1) << f.what;
            EXPECT_EQ(answers.shown()[0].Text, f.infoText + folder + QStringLiteral(".")) << f.what;
        }
        EXPECT_EQ(a.form.ReadMachineSetting(f.key), folder) << f.what;
        EXPECT_EQ(f.label->text(), folder) << f.what;
        EXPECT_EQ(testsupport::readFile(folder + QStringLiteral("/test.txt")), "user's") << f.what;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("test.txt")}) << f.what;
        // Switched off with Yes.
        {
            // Yes to the question, then OK to the notice.
            TScriptedAnswers answers(a.box, {TErori::ResultDa, TErori::ResultOK});
            f.off->click();
            ASSERT_EQ(answers.shown().size(), 2) << f.what;
            EXPECT_EQ(answers.shown()[0].Text, f.question) << f.what;
            EXPECT_EQ(answers.shown()[1].Text, f.offText) << f.what;
        }
        // Switching off stores "-" and does not clear the key, because a load that finds no entry
        // looks for a default folder again.
        EXPECT_EQ(a.form.ReadMachineSetting(f.key), QStringLiteral("-")) << f.what;
        EXPECT_EQ(f.label->text(), QStringLiteral("-")) << f.what;
    }

    // On a network data folder only the server saves automatically; certificates go anywhere.
    a.form.Context.DataFolder = a.path(QStringLiteral("share"));
    desktop.pickedFolder = a.path(QStringLiteral("out"));
    TScriptedAnswers answers(a.box);
    a.admin.ModiSaveB->click();
    a.admin.ModiAdevB->click();
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown()[0].Title, QStringLiteral("Salvare Automata"));
    EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("Numai Serverul poate salva automat!"));
    // Still the "-" that the loop left, so the refused pick has stored nothing.
    EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("CALESALVARI")), QStringLiteral("-"));
    EXPECT_EQ(a.form.ReadMachineSetting(QStringLiteral("CALEADEV")), a.path(QStringLiteral("out")));
}

TEST(AdminWindow, IndexOptionRebuildsOrDropsOnlyWhenSwitched)
{
    Admin a;
    a.form.CreateCap16Table(QDir(a.form.Context.DataFolder).filePath(QStringLiteral("Cap16.dbf")));
    const QString mdx = QDir(a.form.Context.DataFolder).filePath(QStringLiteral("Cap16.mdx"));
    a.admin.LoadSettings();
    // Any content will do, as only the presence of the file is checked. It is written after the
    // load, so what happens to it next is the work of the save.
    ASSERT_TRUE(testsupport::writeFile(mdx, "index"));
    a.admin.SaveSettings(); // unchanged: nothing happens to the indexes
    EXPECT_TRUE(QFileInfo::exists(mdx));
    // Ticked: rebuilt at once: the foreign index goes, the layer's own is made.
    const QString own = dbf::keyindex::indexOf(QDir(a.form.Context.DataFolder).filePath(QStringLiteral("Cap16.dbf")));
    // Removed first, so that finding it after the save proves that this save made it.
    QFile::remove(own);
    a.admin.Indexare->setChecked(true);
    a.admin.SaveSettings();
    EXPECT_FALSE(QFileInfo::exists(mdx));
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("INDEXARE")), QStringLiteral("DA"));
    // Put back while the option stays ticked: the next save must leave it alone, since only a
    // change of the option starts a rebuild.
    ASSERT_TRUE(testsupport::writeFile(mdx, "index"));
    a.admin.SaveSettings();
    EXPECT_TRUE(QFileInfo::exists(mdx));
    // Unticked: dropped at once.
    a.admin.Indexare->setChecked(false);
    a.admin.SaveSettings();
    EXPECT_FALSE(QFileInfo::exists(mdx));
    EXPECT_EQ(a.form.ReadSetting(QStringLiteral("CONST"), QStringLiteral("INDEXARE")), QStringLiteral("NU"));
}

TEST(AdminWindow, PasswordChange)
{
    Admin a;
    // Reads the setting anew at each call, so it shows what is stored at that moment.
    const auto stored = [&] { return a.form.ReadSetting(QStringLiteral("INIT"), QStringLiteral("WIN")); };
    // Two different texts: the error (which sounds the beep), nothing stored.
    {
        int beeps = 0;
        const QMetaObject::Connection counting = QObject::connect(&a.box, &TErori::Beeped, [&] { ++beeps; });
        TScriptedAnswers answers(a.box);
        a.admin.Edit1->setText(QStringLiteral("unu"));
        a.admin.Edit2->setText(QStringLiteral("doi"));
        a.admin.MemoPassB->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("Nu ati scris parola noua la fel in cele doua casute !"));
        EXPECT_EQ(beeps, 1);
        // The lambda writes to beeps, which ends with this block while the box lives on, so the
        // connection has to be cut here.
        QObject::disconnect(counting);
        EXPECT_EQ(stored(), QString());
    }
    // The same twice: stored hashed only, the edits emptied.
    {
        TScriptedAnswers answers(a.box);
        // Edit1 still holds "unu", because the refused change did not empty the edits; only the
        // second one needs correcting.
        a.admin.Edit2->setText(QStringLiteral("unu"));
        a.admin.MemoPassB->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, QStringLiteral("Confirmare"));
        EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("Parola a fost schimbata cu succes!"));
        EXPECT_TRUE(a.admin.Edit1->text().isEmpty());
        EXPECT_TRUE(a.admin.Edit2->text().isEmpty());
    }
    // 1000 is the iteration count the fixture sets, so this also shows that the window hashes with
    // its own PasswordIterations.
    EXPECT_TRUE(stored().startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_FALSE(a.settingsFile().contains("unu"));
    EXPECT_TRUE(a.admin.CheckAdminPassword(QStringLiteral("unu")));
    EXPECT_EQ(a.admin.Edit1->maxLength(), 32);
    EXPECT_EQ(a.admin.Edit1->echoMode(), QLineEdit::Password);

    // Both empty: the question; No keeps the password, Yes removes it.
    {
        TScriptedAnswers answers(a.box, {TErori::ResultNu});
        // The successful change above emptied both edits, and that is how the window is asked to
        // remove the password.
        a.admin.MemoPassB->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("ATENTIE !\r\nDoriti sa dezactivati parola de administrator?"));
        EXPECT_EQ(answers.shown()[0].Kind, TErori::Warning);
        EXPECT_TRUE(a.admin.HasAdminPassword());
    }
    {
        TScriptedAnswers answers(a.box, {TErori::ResultDa});
        a.admin.MemoPassB->click();
        EXPECT_FALSE(a.admin.HasAdminPassword());
    }
}

TEST(AdminWindow, CaptionsAndEnterMovesOn)
{
    Admin a;
    EXPECT_EQ(a.admin.windowTitle(), QStringLiteral("Administrare program"));
    EXPECT_EQ(a.admin.JudetC->count(), 42);
    // BRASOV stands before BRAILA, out of alphabetical order. The settings store the index, so
    // sorting the list would turn a saved 7 into another county.
    EXPECT_EQ(a.admin.JudetC->itemText(7), QStringLiteral("BRASOV"));
    EXPECT_EQ(a.admin.JudetC->itemText(8), QStringLiteral("BRAILA"));
    EXPECT_EQ(a.admin.JudetC->itemText(38), QStringLiteral("VASLUI"));
    EXPECT_EQ(a.admin.JudetC->itemText(41), QStringLiteral("BUCURESTI"));
    // County, commune and locality kind cannot be typed; they follow from the SIRUTA code that is
    // chosen.
    EXPECT_FALSE(a.admin.JudetC->isEnabled());
    EXPECT_FALSE(a.admin.ComunaE->isEnabled());
    EXPECT_FALSE(a.admin.TipLocC->isEnabled());
    EXPECT_EQ(a.admin.SirSearch->toolTip(), QStringLiteral("Cauta codul Siruta."));
    // No settings were loaded yet, so this is still the caption from the design, the text the save
    // refuses as a code.
    EXPECT_EQ(a.admin.Siruta->text(), QStringLiteral("SIRUTA U.A.T."));

    QStringList focus;
    int hashedWhileShown = 0;
    whenShown(a.admin, [&] {
        a.admin.activateWindow();
        focus << a.admin.focusWidget()->objectName();
        for (int i = 0; i < 2; ++i) {
            // Sent straight to the widget that has the focus and handled before sendEvent returns,
            // so the next line already sees where the focus went.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(a.admin.focusWidget(), &enter);
            focus << a.admin.focusWidget()->objectName();
        }
        // Enter in the first password moves to the second; in the second it changes the password.
        a.admin.Edit1->setFocus();
        a.admin.Edit1->setText(QStringLiteral("p"));
        QKeyEvent enter1(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(a.admin.Edit1, &enter1);
        focus << a.admin.focusWidget()->objectName();
        a.admin.Edit2->setText(QStringLiteral("p"));
        // Set up before the second Enter, which changes the password and brings up the
        // confirmation at once.
        TScriptedAnswers answers(a.box);
        QKeyEvent enter2(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(a.admin.Edit2, &enter2);
        hashedWhileShown = int(answers.shown().size());
        // Escape has to close the window; left open, it would make whenShown fail the test.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&a.admin, &escape);
    });
    a.admin.ExecuteAdministration();
    EXPECT_EQ(focus, QStringList({QStringLiteral("CFE"), QStringLiteral("PrimarE"), QStringLiteral("SecretarE"),
                                  QStringLiteral("Edit2")}));
    // Counts the messages shown by the second Enter: the confirmation alone.
    EXPECT_EQ(hashedWhileShown, 1);
    EXPECT_FALSE(a.admin.isVisible());
    // The password was stored the moment it was changed, so leaving with Escape does not take it
    // back as it would the other edits.
    EXPECT_TRUE(a.admin.HasAdminPassword());
}
