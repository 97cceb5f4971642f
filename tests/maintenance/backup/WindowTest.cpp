/*
 * Drives the save and load window through its own methods, with the file dialog replaced by a
 * callback and the message boxes answered from a script. SetUp puts one table in the data folder
 * and installs a chooser that notes the dialog's title and hands back the path a test left in the
 * shared member. A test therefore sets that path and its answers before it calls the window, then
 * checks the messages shown, the dialogs opened and the files on disk.
 */
#include "tests/maintenance/backup/BackupFixture.h"

#include "core/admin/Unit4.h"
#include "core/settings/MachineSettings.h"
#include "core/startup/Unit1.h"
#include "maintenance/archive/HbkArchive.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

class BackupWindow : public BackupFixture {
protected:
    void SetUp() override
    {
        writeFile(data() + "/Volume.dbf", table("v"));
        // The callback reads the path when a dialog opens, not when it is installed, so a test may
        // change it between two calls.
        form21.SetFileChooser([this](QFileDialog *dialog) {
            dialogs.append(dialog->windowTitle());
            return chosen;
        });
    }

    QString chosen;
    QStringList dialogs;
};

TEST_F(BackupWindow, SaveIntoTheDataFolderIsRefusedWhateverTheCaseOrTrailingSeparator)
{
    context.DataFolder = path("Server/Data"); // network mode: the local folder is refused as well
    context.LocalDataFolder = data() + "/";
    // The first target matches once the trailing separator of LocalDataFolder is ignored, the
    // second also needs the case ignored, and the third hits DataFolder with its case changed from
    // Server/Data to server/DATA.
    for (const QString &target : {data() + "/x.hbk", data().toUpper() + "/x.hbk", path("server/DATA/x.hbk")}) {
        SCOPED_TRACE(target.toStdString());
        // A new script starts the count of shown messages afresh, so exactly one message is
        // expected per target.
        answer({});
        chosen = target;
        form21.SaveDate();
        ASSERT_EQ(shown().size(), 1);
        EXPECT_EQ(shown()[0].Title, "Salvare date");
        EXPECT_EQ(shown()[0].Text, "\rNu puteti salva aici!");
    }
    EXPECT_FALSE(QFileInfo::exists(data() + "/x.hbk"));
    EXPECT_EQ(dialogs.first(), "Unde salvam datele ?");
}

TEST_F(BackupWindow, SaveAsksBeforeReplacingThenOffersTheRemoteCopy)
{
    chosen = path("Copie.hbk");
    writeFile(chosen, "earlier");
    answer({TErori::ResultNu});
    form21.SaveDate();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Atentionare");
    EXPECT_EQ(shown()[0].Text, "\rVreti sa inlocuiti salvarea " + QDir::toNativeSeparators(chosen) + "?");
    EXPECT_EQ(readFile(chosen), "earlier");

    // Three answers meet four messages: yes to replacing, OK to the success notice, yes to the
    // remote copy; the closing notice about the service comes after the script is used up. Index 0
    // is the replace question asked again.
    answer({TErori::ResultDa, TErori::ResultOK, TErori::ResultDa});
    form21.SaveDate();
    ASSERT_EQ(shown().size(), 4);
    EXPECT_EQ(shown()[1].Text, "\rSalvare incheiata cu succes !");
    EXPECT_EQ(shown()[2].Title, "Copie la Distanta");
    EXPECT_EQ(shown()[2].Text, "\rDoriti sa transmiteti salvarea si pe Server?");
    EXPECT_EQ(shown()[3].Title, "Copie la Distanta"); // the service is not there yet
    QDir().mkpath(path("out"));
    // One entry, because SetUp wrote a single table; it also proves that the earlier text was
    // replaced by a readable archive.
    EXPECT_EQ(hbk::ReadArchive(chosen, path("out")).entries, 1);
    EXPECT_TRUE(QDir(program() + "/Temp").entryList({"SaveRA*"}, QDir::Dirs).isEmpty());
}

TEST_F(BackupWindow, SaveThatCannotWriteTellsAndShowsNoSuccess)
{
    chosen = path("no such folder/Copie.hbk");
    form21.SaveDate();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Salvare");
    EXPECT_TRUE(shown()[0].Text.startsWith("\rSalvarea nu a putut fi scrisa!"));
}

TEST_F(BackupWindow, LoadAsksFirstThenRestoresTheChosenArchive)
{
    const QString archive = path("Copie.hbk");
    // Saving straight to a path opens no dialog, so the list of titles is still empty when
    // LoadDate is refused below.
    form21.SaveArchive(archive);
    writeFile(data() + "/Volume.dbf", "changed since");

    chosen = archive;
    answer({TErori::ResultNu});
    form21.LoadDate();
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(readFile(data() + "/Volume.dbf"), "changed since");

    answer({TErori::ResultDa, TErori::ResultOK});
    form21.LoadDate();
    EXPECT_EQ(dialogs, QStringList{"Indicati salvarea precedenta Halmex."});
    EXPECT_EQ(shown()[0].Title, "Incarcare date");
    EXPECT_EQ(shown()[1].Title, "Informatie");
    EXPECT_TRUE(form21.Restored);
    // Skips the first 32 bytes and compares the rest with the text SetUp gave to the table, so
    // "changed since" must be gone.
    EXPECT_EQ(readFile(data() + "/Volume.dbf").mid(32), "v");
}

TEST_F(BackupWindow, LoadButtonOnlyWithoutAnOpenArchiveAndEscapeCloses)
{
    for (const QString &open : {QString(), path("Open.hbk")}) {
        form21.OpenedArchive = [open] { return open; };
        bool loadEnabled = false;
        // Queued before Execute, which does not return until the window closes; the zero timer
        // then fires inside its event loop, reads the button and sends Escape. Without that key
        // press the test would hang.
        QTimer::singleShot(0, &form21, [&] {
            loadEnabled = form21.LoadBut->isEnabled();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&form21, &escape);
        });
        EXPECT_FALSE(form21.Execute());
        EXPECT_EQ(loadEnabled, open.isEmpty());
    }
    EXPECT_EQ(form21.windowTitle(), "Salveaza / Incarca baza de date");
}

TEST_F(BackupWindow, RemoteButtonSaysTheServiceIsNotThereYet)
{
    form21.ServButClick();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Copie la Distanta");
}

} // namespace

TEST_F(BackupWindow, ArchiveDialogsOpenInTheSaveFolder)
{
    QStringList folders;
    // Replaces the chooser from SetUp: it notes the starting folder instead of the title and
    // returns an empty path, so neither call goes on to a file.
    form21.SetFileChooser([&](QFileDialog *dialog) {
        folders.append(dialog->directory().absolutePath());
        return QString();
    });
    const auto openBoth = [&] {
        // The one yes is for LoadDate, which asks before it opens its dialog; a refusal would
        // leave one folder in the list instead of two.
        answer({TErori::ResultDa});
        form21.SaveDate();
        form21.LoadDate();
    };
    // Before the administration window exists: the user's documents or home folder, never the
    // folder the program was started from.
    openBoth();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_NE(folders[0], QDir::currentPath());
    EXPECT_TRUE(folders[0] == QDir::homePath() || folders[0].startsWith(QDir::homePath() + "/")) << folders[0].toStdString();

    context.WindowsFolder = path("windows");
    context.WriteMachineSetting(settings::kvx::CaleSalvari, path("Salvari"));
    ASSERT_TRUE(QDir().mkpath(path("Salvari")));
    TForm1 form1; // the administration window reads its settings through the start-up window
    // The form takes a copy of the context, so the folder and the save setting have to be in place
    // before this line and LoadSettings after it.
    form1.Context = context;
    TForm4 admin;
    admin.DefaultFolderRoots = {};
    admin.LoadSettings();
    folders.clear();
    openBoth();
    EXPECT_EQ(folders, QStringList({path("Salvari"), path("Salvari")}));
}
