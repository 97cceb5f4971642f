/*
 * Drives the remote backup window as a user would, through its widgets and handlers, and compares
 * what the scripted server received, what the user was told and what lies on disk. The fixture
 * joins two windows by callbacks: the backup window opens the remote one, which calls back to make
 * or restore an archive. A test starts a server with serve, sets the replies to questions with
 * answer, queues its steps with whenShown and then opens the window. Steps that need no log-in
 * window set the login on the exchange and call the handlers directly.
 */
#include "maintenance/remote/EditPassU.h"
#include "maintenance/remote/NetU.h"

#include "core/register/RegisterContext.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/RegisterSettings.h"
#include "core/settings/SettingsFiles.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/Unit6.h"
#include "platform/secret/SecretStore.h"
#include "tests/support/BackupServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include "core/controls/NumarF.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using testsupport::BackupServer;
using testsupport::readFile;
using testsupport::TestAuthority;
using testsupport::whenShown;
using testsupport::writeFile;

namespace {

// The authority is built on the first call and then shared by the later tests of the process, so
// the certificate work is done once.
const TestAuthority &Authority() {
    static TestAuthority authority;
    return authority;
}

// A program folder with a small data folder, the backup window and the remote backup window of
// a run, against one scripted server.
class NetWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip or a fatal failure in SetUp keeps the test body from running, so no test goes on
        // half wired.
        if (!testsupport::pythonHasModule(QStringLiteral("ssl")))
            GTEST_SKIP() << "Python's ssl module is missing";
        ASSERT_TRUE(Authority().ok()) << "the openssl command could not make the test authority";
        context.ProgramFolder = tmp.filePath("Prog");
        // DataFolder and LocalDataFolder are the same folder here, and both lie under the program
        // folder, as Temp does. One recursive scan of the program folder therefore covers whatever
        // is written to any of them.
        context.DataFolder = context.LocalDataFolder = context.ProgramFolder + "/Data";
        context.TempFolder = context.ProgramFolder + "/Temp";
        QDir().mkpath(context.DataFolder);
        QDir().mkpath(context.TempFolder);
        writeFile(context.DataFolder + "/Volume.dbf", Table("volum"));
        writeFile(context.DataFolder + "/Cap1.dbf", Table("membri"));
        form21.Context = &context;
        netF.Context = &context;
        netF.Secrets = &store;
        netF.EditPass = &editPass;
        // The address must be https: with an empty or plain http address Execute shows a message
        // and opens no window, as the last test checks.
        netF.WebServer = "https://halmex.test";
        netF.Commune = [] { return QStringLiteral("SATU NOU"); };
        netF.County = [] { return QStringLiteral("Bihor"); };
        // These two callbacks give the remote window its archive work, and RemoteBackup below
        // leads the other way. The lambdas hold this, so they are valid only as long as the
        // fixture.
        netF.SaveArchive = [this](const QString &archive) { return form21.SaveArchive(archive); };
        netF.RestoreArchive = [this](const QString &archive) { return form21.RestoreArchive(archive); };
        form21.RemoteBackup = [this](const QString &archive) { netF.Execute(archive); };
        // The client is given the test authority's certificate and the loopback address, so the
        // TLS exchange runs against the local server while WebServer keeps its own name.
        netF.Cli1.setAuthorities(Authority().authority());
        netF.Net.serverAddress = [] { return QStringLiteral("127.0.0.1"); };
    }

    // Starts a server in the given mode and points the window at its port. An empty reply passes
    // an empty file name on to the server. Call it before anything that reads server, which is
    // null until then.
    void serve(const QString &mode, const QByteArray &reply = {}) {
        QString replyFile;
        if (!reply.isEmpty()) {
            replyFile = tmp.filePath("reply");
            writeFile(replyFile, reply);
        }
        server = std::make_unique<BackupServer>(Authority(), mode, replyFile);
        ASSERT_NE(server->port(), 0);
        netF.Net.port = server->port();
    }
    // Replaces the script, so texts() afterwards lists only what was shown since this call.
    void answer(QList<int> answers) {
        // The old script is destroyed before the new one is built. A plain assignment would
        // construct the new one first, with both attached to erori for a moment.
        script.reset();
        script = std::make_unique<TScriptedAnswers>(erori, std::move(answers), TErori::ResultOK);
    }
    // Joins title and text with a bar, so one comparison checks both. The carriage return that
    // starts some texts is kept.
    QStringList texts() const {
        QStringList out;
        for (const auto &shown : script->shown())
            out << shown.Title + "|" + shown.Text;
        return out;
    }
    // Types the account and presses the button. The window must already hold its Execute state, so
    // the tests call this from a whenShown step.
    void logIn(const QString &password = "PAROLA") {
        netF.Email->setText("ion@comuna.ro");
        netF.Pass->setText(password);
        netF.LoginB->click();
    }
    // isHidden reports the panel's own flag, so it also answers correctly when the window around
    // the panel is not on screen, as in tests that call handlers directly.
    bool shown(QWidget *panel) const { return !panel->isHidden(); }
    // The server keeps save N as the file N with its remark in N.obs. Tests read uploads here, or
    // put files here beforehand to make saves the server will list.
    QString saves() const { return server->outFolder() + "/saves"; }

    // A small dBase table; the archive keeps its bytes.
    static QByteArray Table(const QByteArray &body) {
        QByteArray head(32, '\0');
        head[0] = 3;
        return head + body;
    }

    // Members are destroyed in reverse order: the script goes before the erori it refers to, the
    // windows before context and store, and the folder last. Keep this order when adding members.
    QTemporaryDir tmp;
    reg::RegisterContext context;
    TErori erori;
    TContor contor;
    TForm21 form21;
    secret::MemoryStore store;
    TEditPassF editPass;
    TNetF netF;
    std::unique_ptr<BackupServer> server;
    std::unique_ptr<TScriptedAnswers> script = std::make_unique<TScriptedAnswers>(erori, QList<int>{}, TErori::ResultOK);
};

// The whole round trip: save, change the data, list, load back. Values needed after the windows
// close are captured in locals and checked at the end.
TEST_F(NetWindow, FromTheBackupWindowALogInSavesListsAndLoadsBack) {
    serve("service");
    answer({TErori::ResultDa});
    bool archived = false;
    int listed = -1;
    QString remarkShown;
    // Both steps are queued before form21 opens. The click reaches netF through RemoteBackup with
    // whatever archive name the backup window passes.
    whenShown(form21, [&] { form21.ServBut->click(); });
    whenShown(netF, [&] {
        EXPECT_EQ(netF.windowTitle(), "Copie / Recupereaza date la Distanta");
        EXPECT_EQ(netF.width(), 480);
        // This is the height for the log-in panel alone: 30 for the frame of the window and 129
        // for the panel, 159 in all.
        EXPECT_EQ(netF.height(), 30 + 129);
        logIn();
        EXPECT_TRUE(shown(netF.Panel4) && shown(netF.Panel5) && !shown(netF.Panel2) && !shown(netF.Panel1));
        EXPECT_EQ(netF.EmailL->text(), "ion@comuna.ro");
        EXPECT_EQ(netF.DataInL->text(), "03.02.2024");
        // Queued before the save button is clicked, because the click itself opens the remark box
        // and waits for its result.
        whenShown(*netF.RemarkBox, [&] {
            netF.RemarkEdit->setText("Copie \"lunara\"");
            netF.RemarkBox->accept();
        });
        netF.SaveBut->click();
        // The server holds an archive of the data folder's files; Srv is gone from the temp folder.
        QTemporaryDir out;
        // The first upload to an empty server is save 1. Unpacking it tests the archive itself and
        // not just that some file arrived.
        const hbk::ReadResult read = hbk::ReadArchive(saves() + "/1", out.path());
        const QStringList files = QDir(context.DataFolder).entryList(QDir::Files);
        archived = read.code == 0 && QDir(out.path()).entryList(QDir::Files) == files && files.contains("Volume.dbf");
        // The flag can only fall from true to false here, so one differing file is enough to fail
        // the check below.
        for (const QString &file : files)
            archived = archived && readFile(out.filePath(file)) == readFile(context.DataFolder + "/" + file);
        EXPECT_FALSE(QFile::exists(context.TempFolder + "/Srv"));
        // The table is changed after the upload, so finding the old bytes at the end proves that
        // the restore wrote them.
        writeFile(context.DataFolder + "/Volume.dbf", Table("schimbat"));
        netF.LoadBut->click();
        listed = netF.SMDBGrid3->model()->rowCount();
        remarkShown = netF.SMDBGrid3->model()->index(0, 2).data().toString();
        EXPECT_EQ(netF.SMDBGrid3->model()->index(0, 0).data().toString(), "16.03.2023");
        EXPECT_EQ(netF.SMDBGrid3->model()->index(0, 1).data().toString(), "12:00:00");
        EXPECT_TRUE(shown(netF.Panel6) && shown(netF.Panel4) && !shown(netF.Panel5));
        EXPECT_TRUE(netF.LoadSB->isEnabled() && netF.DelSB->isEnabled());
        // The load asks first and takes the scripted Da. A good restore closes the window by
        // itself, and IsAFailure makes the test fail if it stays open.
        netF.LoadSB->click();
    }, testsupport::LeftOpen::IsAFailure);
    EXPECT_TRUE(form21.Execute()); // restored: the program ends
    EXPECT_TRUE(archived);
    EXPECT_EQ(listed, 1);
    // Double quotes in the remark come back as single ones; the rest of the text is unchanged.
    EXPECT_EQ(remarkShown, "Copie 'lunara'");
    EXPECT_TRUE(netF.Restored);
    EXPECT_EQ(readFile(context.DataFolder + "/Volume.dbf"), Table("volum"));
    // A fatal check, because texts()[0] below would read past the end of an empty list.
    ASSERT_GE(texts().size(), 2);
    EXPECT_EQ(texts()[0], "Incarcare date|\rDoriti sa inlocuim datele cu cele din Salvarea selectata?");
}

// The buttons are disabled for such a user, and the handlers refuse as well when called past the
// buttons.
TEST_F(NetWindow, AReadOnlyUserLogsInSavesAndListsButLoadsDeletesAndChangesNothing) {
    serve("service");
    context.ReadOnlyUser = 1;
    QDir().mkpath(saves());
    writeFile(saves() + "/5", "not even an archive");
    writeFile(saves() + "/5.obs", "veche");
    whenShown(netF, [&] {
        logIn();
        EXPECT_FALSE(netF.PassChangeB->isEnabled());
        netF.LoadBut->click();
        ASSERT_EQ(netF.SMDBGrid3->model()->rowCount(), 1);
        EXPECT_FALSE(netF.LoadSB->isEnabled());
        EXPECT_FALSE(netF.DelSB->isEnabled());
        // The server's last request is kept, so that an unchanged value after the three calls
        // shows that none of them sent anything.
        const QByteArray before = server->request();
        answer({TErori::ResultDa, TErori::ResultDa, TErori::ResultDa});
        // Qt ignores click() on a disabled button, so the handlers are called directly. The
        // answers are all Da, so a refusal cannot come from the user saying no.
        netF.LoadSBClick();
        netF.DelSBClick();
        netF.PassChangeBClick();
        // The list constructor repeats the text three times: one refusal for each handler and no
        // question before it.
        EXPECT_EQ(texts(), QStringList(3, "Copie la Distanta|Nu aveti dreptul sa va jucati aici!"));
        EXPECT_EQ(server->request(), before); // nothing more reached the server
        netF.reject();
    });
    netF.Execute({});
    EXPECT_TRUE(QFile::exists(saves() + "/5"));
}

TEST_F(NetWindow, ADownloadedSaveThatIsNoArchiveLeavesTheDataAndTheWindow) {
    serve("service");
    QDir().mkpath(saves());
    writeFile(saves() + "/5", "not even an archive");
    writeFile(saves() + "/5.obs", "stricata");
    // The login is set directly, without the log-in window. Its 140 characters are the width of
    // the password field of 40 plus the place field of 100.
    netF.Net.setLogin("086ion@comuna.ro", QString("PAROLA").leftJustified(140));
    netF.LoadButClick();
    answer({TErori::ResultDa});
    netF.LoadSBClick();
    // The number sent is the name of the save in the server's folder, taken from the list that
    // LoadButClick has just read.
    EXPECT_EQ(server->request(), "/GET_FILE 5\r\n/END\r\n");
    // Entry 0 is the question before loading, so the failure is entry 1. value() gives an empty
    // string instead of failing on a short list.
    EXPECT_EQ(texts().value(1), "Restaurare date|Restaurare esuata!");
    EXPECT_FALSE(netF.Restored);
    EXPECT_EQ(readFile(context.DataFolder + "/Volume.dbf"), Table("volum"));
}

// An archive name given to Execute turns the window into a one-step upload: after the log-in it
// sends that file with a fixed remark and closes without another click.
TEST_F(NetWindow, TheCloseTimeArchiveGoesUpAfterALogInWithAConfirmedCode) {
    serve("service");
    const QString archive = tmp.filePath("2024.01.05.hbk");
    ASSERT_TRUE(form21.SaveArchive(archive));
    whenShown(netF, [&] { logIn(); }, testsupport::LeftOpen::IsAFailure);
    netF.Execute(archive);
    EXPECT_EQ(readFile(saves() + "/1"), readFile(archive));
    EXPECT_EQ(readFile(saves() + "/1.obs"), "Salvare la inchiderea programului.");
}

// With an unconfirmed code the log-in stops at the code panel and holds back the upload. The right
// code opens the save panel, but the archive still does not go up in this run.
TEST_F(NetWindow, AnUnconfirmedCodeWaitsOnTheCodePanelUntilTheRightCode) {
    serve("unconfirmed");
    const QString archive = tmp.filePath("2024.01.05.hbk");
    ASSERT_TRUE(form21.SaveArchive(archive));
    whenShown(netF, [&] {
        logIn();
        EXPECT_TRUE(shown(netF.Panel1) && shown(netF.Panel4) && !shown(netF.Panel5));
        EXPECT_FALSE(QDir(saves()).exists("1")); // not uploaded
        const QByteArray before = server->request();
        // Seven digits exceed the six the command carries, so this is refused locally.
        netF.CodConf->setText("1234567");
        netF.CheckCodB->click();
        EXPECT_EQ(server->request(), before); // refused before any exchange
        netF.CodConf->setText("41");
        netF.CheckCodB->click();
        EXPECT_EQ(texts().value(0), "Verificare Cod|\rCodul introdus este incorect!");
        netF.CodConf->setText("42");
        netF.CheckCodB->click();
        // The code 42 is padded to six digits, and the same request asks for the account
        // information again.
        EXPECT_EQ(server->request(), "/CHECKCOD 000042\r\n/INFO\r\n/END\r\n");
        EXPECT_TRUE(!shown(netF.Panel1) && shown(netF.Panel4) && shown(netF.Panel5));
        netF.reject();
    });
    netF.Execute(archive);
    EXPECT_FALSE(QDir(saves()).exists("1"));
}

TEST_F(NetWindow, ARefusedPasswordShowsTheSendButtonAndNoServerMessage) {
    // The refusal comes with a message line on purpose: the window must show its own text and drop
    // the server's.
    serve("normal", "/PASS NO\r\n/MSG_DLG nu se vede\r\n/END\r\n");
    whenShown(netF, [&] {
        logIn("ALTA");
        EXPECT_FALSE(netF.SendPassB->isHidden());
        EXPECT_FALSE(netF.Panel2->isHidden());
        EXPECT_TRUE(netF.Panel4->isHidden());
        netF.reject();
    });
    netF.Execute({});
    EXPECT_EQ(texts(), QStringList{"Conectare la server|\rParola este incorecta!"});
    // The login is the address with its 086 prefix and a line feed, then the password padded to
    // 40, then commune and county joined by a slash and padded to 100.
    EXPECT_EQ(server->login(), "086ion@comuna.ro\n" + QByteArray("ALTA").leftJustified(40) +
                                   QByteArray("SATU NOU/Bihor").leftJustified(100));
}

// Rejecting the box cancels the remark and not the upload: the typed text is dropped and three
// stars take its place.
TEST_F(NetWindow, ACancelledRemarkStillUploadsWithThreeStars) {
    serve("normal", "/END\r\n");
    netF.Net.setLogin("086ion@comuna.ro", QString("PAROLA").leftJustified(140));
    whenShown(*netF.RemarkBox, [&] {
        netF.RemarkEdit->setText("nu se trimite");
        netF.RemarkBox->reject();
    });
    netF.SaveButClick();
    // Only the start is compared, since the archive's size and bytes follow.
    EXPECT_TRUE(server->request().startsWith("/PUT_FILE ***\r\n#ATTACH Srv : "));
    EXPECT_TRUE(texts().isEmpty()) << texts().join("; ").toStdString();
}

TEST_F(NetWindow, ANewPasswordIsNeverWrittenToAFileWhenTheExchangeFails) {
    // An empty address makes the exchange fail before any connection, so this test needs no
    // server.
    netF.Net.serverAddress = [] { return QString(); };
    whenShown(editPass, [&] {
        editPass.PassN->setText("PAROLANOUA77");
        editPass.MemoBut->click();
    });
    netF.PassChangeBClick();
    EXPECT_EQ(texts(), QStringList{"Transmitere date|\rNu aveti internet!"});
    // The scan takes in Data, Temp and the settings under the program folder, so a request or
    // settings file left behind with the password would be found.
    QDirIterator files(context.ProgramFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(readFile(file).contains("PAROLANOUA77")) << file.toStdString();
    }
}

// A reply with a five-byte attachment that is no table, and a reply with no attachment, must both
// give one message and leave the panels as they were.
TEST_F(NetWindow, ListsTheServerCannotGiveLeaveTheSavesPanelShut) {
    struct Case {
        const char *name;
        QByteArray reply;
        QString message;
    };
    const Case cases[] = {
        {"not a table", "#ATTACH Stoc.dbf : 5\r\n/END\r\nxxxxx", "Lista salvarilor"},
        {"no list at all", "/END\r\n", "Lista salvarilor"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh script for each case keeps the count of shown messages at one.
        answer({});
        serve("normal", c.reply);
        netF.Net.setLogin("086ion@comuna.ro", QString("PAROLA").leftJustified(140));
        // The third and fourth characters show Panel4 and Panel5, the state after a log-in, from
        // which the list is asked for.
        netF.ArataPanouri("00110");
        netF.LoadButClick();
        ASSERT_EQ(script->shown().size(), 1);
        EXPECT_EQ(script->shown()[0].Title, c.message);
        EXPECT_TRUE(netF.Panel6->isHidden());
        EXPECT_FALSE(netF.Panel5->isHidden());
    }
}

// A valid list with no rows differs from a failed one: the panel opens, but with nothing to choose
// both buttons stay disabled.
TEST_F(NetWindow, AnEmptyListLeavesLoadAndDeleteDisabled) {
    serve("service");
    netF.Net.setLogin("086ion@comuna.ro", QString("PAROLA").leftJustified(140));
    netF.LoadButClick();
    EXPECT_FALSE(netF.Panel6->isHidden());
    EXPECT_EQ(netF.SMDBGrid3->model()->rowCount(), 0);
    EXPECT_FALSE(netF.LoadSB->isEnabled());
    EXPECT_FALSE(netF.DelSB->isEnabled());
}

TEST_F(NetWindow, DeleteAsksThenRemovesTheChosenSaveOnTheServerAndFromTheList) {
    serve("service");
    QDir().mkpath(saves());
    for (const char *id : {"3", "4"}) {
        writeFile(saves() + "/" + id, "x");
        writeFile(saves() + "/" + id + ".obs", QByteArray("salvarea ") + id);
    }
    netF.Net.setLogin("086ion@comuna.ro", QString("PAROLA").leftJustified(140));
    netF.LoadButClick();
    ASSERT_EQ(netF.SMDBGrid3->model()->rowCount(), 2);
    // Nu must leave the file alone. The second answer() then starts a new script, so the texts
    // below hold one question and not two.
    answer({TErori::ResultNu});
    netF.DelSBClick();
    EXPECT_TRUE(QFile::exists(saves() + "/3"));
    answer({TErori::ResultDa});
    netF.DelSBClick();
    // The last request is still the delete, so the row left the list without the list being
    // fetched again.
    EXPECT_EQ(server->request(), "/DEL 3\r\n/END\r\n");
    EXPECT_FALSE(QFile::exists(saves() + "/3"));
    ASSERT_EQ(netF.SMDBGrid3->model()->rowCount(), 1);
    EXPECT_EQ(netF.SMDBGrid3->model()->index(0, 2).data().toString(), "salvarea 4");
    EXPECT_EQ(texts(), QStringList({"Stergere Salvare|\rDoriti sa stergeti salvarea selectata?",
                                    "Mesaj de la Server|\rSalvarea a fost stearsa."}));
}

TEST_F(NetWindow, TheRememberedAccountFillsTheLogInOnlyWhenAsked) {
    const QString settings = context.SettingsFile();
    const QString local = context.LocalSettingsFile();
    // The address is stored as three decimal digits per character: 065 is A and 066 is B, giving
    // "AB". It stays in the file for both passes, and only MemoPass decides whether it is offered.
    settings::writeText(local, settings::local::Const, settings::local::Em, "065066");
    for (const QString &memo : {settings::halmexset::Yes, settings::halmexset::No}) {
        SCOPED_TRACE(memo.toStdString());
        settings::writeText(settings, settings::halmexset::Const, settings::halmexset::MemoPass, memo);
        QString email;
        bool ticked = false;
        whenShown(netF, [&] {
            email = netF.Email->text();
            ticked = netF.MemoCheck->isChecked();
            netF.reject();
        });
        netF.Execute({});
        EXPECT_EQ(email, memo == settings::halmexset::Yes ? "AB" : "");
        EXPECT_EQ(ticked, memo == settings::halmexset::Yes);
    }
}

// Runs without the fixture because no exchange takes place: each Execute shows one message and
// returns with the window closed, so two addresses give two messages.
TEST(NetWindowBuild, WithoutAnHttpsWebServerTheServiceIsNotAvailable) {
    TErori erori;
    TScriptedAnswers script(erori, {}, TErori::ResultOK);
    reg::RegisterContext context;
    TNetF netF;
    netF.Context = &context;
    for (const QString &server : {QString(), QStringLiteral("http://halmex.test")}) {
        netF.WebServer = server;
        netF.Execute({});
    }
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_FALSE(netF.isVisible());
}

} // namespace
