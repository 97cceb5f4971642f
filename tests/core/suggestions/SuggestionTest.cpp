/*
 * Follows a suggestion from its rules to the finished form. The first tests check cleaning,
 * validation, the request address and the reading of the reply on plain values. The download test
 * then runs against a LocalHttpServer, and the last two drive the whole form, with the same kind
 * of server behind it and TScriptedAnswers in place of the user at the message box. Outcomes are
 * read from the recorded messages, the stored settings, the files left and the requests the server
 * saw.
 */
#include "core/suggestions/SugestiiU.h"

#include "core/startup/Unit1.h"
#include "core/settings/MachineSettings.h"
#include "core/suggestions/SuggestionRules.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "tests/core/suggestions/LocalHttpServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using suggestions::Field;
using suggestions::Suggestion;

// A suggestion that passes every check, so a case that changes one field shows what that field
// alone causes.
Suggestion Valid()
{
    return {"Ion Popa", "DEALU / VALCEA", "0722222777", "ion@mail.ro", {"O sugestie buna"}};
}

// Cleaning comes before checking, as the padded name shows: " Io  " is judged as the two letters
// "Io" and refused. An empty result means accepted.
std::optional<Field> Refused(const Suggestion &s)
{
    const auto problem = suggestions::Check(suggestions::Cleaned(s));
    return problem ? std::optional<Field>(problem->field) : std::nullopt;
}

// Hidden files are listed too, so a partial download under a dotted name would also be noticed.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(Suggestion, ChecksInTheFormsOrder)
{
    struct Case {
        std::function<void(Suggestion &)> change;
        std::optional<Field> refused;
    };
    // The pairs fix the limits: a name passes with 3 characters and fails with 2, and a text
    // passes with 10 and fails with 9. Two lines of 5 count together. Dots in a phone number are
    // allowed, while ten digits starting with 08 are not. In the last case both name and text are
    // bad, and the name is reported because it is checked first.
    const QList<Case> cases = {
        {[](Suggestion &) {}, std::nullopt},
        {[](Suggestion &s) { s.name = "Io"; }, Field::Name},
        {[](Suggestion &s) { s.name = " Io  "; }, Field::Name},
        {[](Suggestion &s) { s.name = "Ion"; }, std::nullopt},
        {[](Suggestion &s) { s.phone = "0822222777"; }, Field::Phone},
        {[](Suggestion &s) { s.phone = "072222 777"; }, Field::Phone}, // 9 digits
        {[](Suggestion &s) { s.phone = "0244.123.456"; }, std::nullopt},
        {[](Suggestion &s) { s.mail = "ion.mail.ro"; }, Field::Mail},
        {[](Suggestion &s) { s.lines = {"123456789"}; }, Field::Text},
        {[](Suggestion &s) { s.lines = {"1234567890"}; }, std::nullopt},
        {[](Suggestion &s) { s.lines = {"12345", "12345"}; }, std::nullopt},
        {[](Suggestion &s) { s.lines = {""}; }, Field::Text},
        {[](Suggestion &s) { s.name = "X"; s.lines = {}; }, Field::Name},
    };
    for (int i = 0; i < cases.size(); ++i) {
        Suggestion s = Valid();
        cases[i].change(s);
        EXPECT_EQ(Refused(s), cases[i].refused) << "case " << i;
    }
}

TEST(Suggestion, EveryValueArrivesAsTyped)
{
    Suggestion s = Valid();
    // The name holds characters that would split or cut the query if they were sent unescaped.
    s.name = "Ana & Dan = #1 100% ?";
    s.mail = "ion@mail.ro";
    s.lines = {"Terenul \"din vale\" are", "Ştefan, 50% cale\\drum"};
    const QUrl url = suggestions::RequestAddress("http://sugestii.example.ro/", suggestions::Cleaned(s));
    // The server address already ends in a slash, which must not be doubled.
    EXPECT_EQ(url.path(), "/sugestii.php");
    const QUrlQuery query(url);
    // Decoding shows what is changed on purpose: the name gains a prefix, double quotes become
    // single ones, a backslash becomes a slash, and lines are joined with CR LF.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
        (QList<std::pair<QString, QString>>{{"nume", "Halmex Complet Ana & Dan = #1 100% ?"}, {"comuna", "DEALU / VALCEA"},
            {"telefon_fax", "0722222777"}, {"mail", "ion@mail.ro"}, {"produs", "Terenul 'din vale' are\r\nŞtefan, 50% cale/drum"}}));
    // The encoded form is checked as well, because decoding alone would not show whether a blank
    // travels as %20 or @ as %40.
    const QString sent = url.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(sent.contains("mail=ion%40mail.ro")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("comuna=DEALU%20%2F%20VALCEA")) << sent.toStdString();
}

// The reply is compared whole after trimming. Searching for the word inside it would accept
// "INSUCCES", which contains it, and a web page that merely mentions it.
TEST(Suggestion, OnlyTheAgreedWordIsAnAcceptance)
{
    EXPECT_TRUE(suggestions::IsAccepted("SUCCES"));
    EXPECT_TRUE(suggestions::IsAccepted(" SUCCES\r\n"));
    EXPECT_FALSE(suggestions::IsAccepted("INSUCCES"));
    EXPECT_FALSE(suggestions::IsAccepted("<html><body>SUCCES</body></html>"));
    EXPECT_FALSE(suggestions::IsAccepted(""));
}

TEST(Download, WholeBodiesOnlyAndNothingLeftOfAFailure)
{
    LocalHttpServer server;
    QTemporaryDir dir;
    const QString file = dir.filePath("rezultat.txt");
    const QUrl url(server.address() + "/sugestii.php?nume=x");

    // The members not named keep their defaults, so the true length is announced and the
    // connection closes after the body.
    server.answer = {200, "SUCCES"};
    EXPECT_EQ(TSugestii::DownloadToFile(url, file), 0);
    EXPECT_EQ(testsupport::readFile(file), "SUCCES");
    EXPECT_EQ(server.requestLines.value(0), "GET /sugestii.php?nume=x HTTP/1.1");

    struct Case {
        const char *what;
        LocalHttpServer::Answer answer;
    };
    // The last two both announce 6 bytes and send 3. The stalled one keeps the connection open, so
    // only the client's own limit can end it, while the short one ends with the connection
    // closing.
    const QList<Case> failures = {
        {"not found", {404, "no such page"}},
        {"a stalled body", {200, "SUC", 6, true}},
        {"a short body", {200, "SUC", 6, false}},
    };
    for (const Case &c : failures) {
        server.answer = c.answer;
        EXPECT_EQ(TSugestii::DownloadToFile(url, file, 500), 2) << c.what;
        EXPECT_EQ(testsupport::readFile(file), "SUCCES") << c.what; // the earlier file as it was
        EXPECT_EQ(FilesIn(dir.path()), QStringList{"rezultat.txt"}) << c.what;
    }
    server.answer = {200, "SUCCES"};
    // The results tell the causes apart: 1 when the target cannot be written, here for want of its
    // folder, and 2 when the download itself fails, as with this scheme.
    EXPECT_EQ(TSugestii::DownloadToFile(url, dir.filePath("no/such/folder/r.txt")), 1);
    EXPECT_EQ(TSugestii::DownloadToFile(QUrl("ftp://127.0.0.1/x"), file), 2);
}

namespace {

// The windows and the server one form test needs. Members are destroyed in reverse order, so the
// temporary folder outlives everything that may use it.
struct Form {
    QTemporaryDir root;
    TForm1 form;
    TErori box;
    TContor contor;
    TSugestii sugestii;
    LocalHttpServer server;

    Form()
    {
        form.Context.ProgramFolder = root.path();
        form.Context.WindowsFolder = root.filePath("windows");
        // The port is known only once the server listens, which its constructor has already done
        // here.
        sugestii.Server = server.address();
    }

    // Runs the form: the fields typed, then "Trimite sugestia".
    bool send(const Suggestion &s)
    {
        // The typing has to be arranged before Execute, which does not return until the form is
        // finished.
        testsupport::whenShown(sugestii, [this, s] {
            sugestii.nume->setText(s.name);
            sugestii.comuna->setText(s.locality);
            sugestii.telefon_fax->setText(s.phone);
            sugestii.mail->setText(s.mail);
            sugestii.produs->setPlainText(s.lines.join("\n"));
            sugestii.MemoBut->click();
        }, testsupport::LeftOpen::IsAFailure);
        return sugestii.Execute();
    }
};

} // namespace

TEST(SuggestionForm, FieldsAreRememberedOnlyOnceTheServerTookTheSuggestion)
{
    Form f;
    // The HTTP status is a success, so it is the word in the body alone that makes this a refusal.
    f.server.answer = {200, "INSUCCES"};
    {
        // The block ends the first script before the second one is set up on the same box.
        TScriptedAnswers answers(f.box, {}, TErori::ResultOK);
        EXPECT_FALSE(f.send(Valid()));
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_TRUE(answers.shown()[0].Text.startsWith("Mesajul nu poate fi transmis!"));
    }
    EXPECT_EQ(f.form.ReadMachineSetting(settings::kvx::SugestieNume), "");
    // The text stays in the form after a refusal, so the user can send it again without retyping.
    EXPECT_EQ(f.sugestii.produs->toPlainText(), "O sugestie buna");
    EXPECT_FALSE(QFileInfo::exists(f.root.filePath("rezultat.txt")));

    f.server.answer = {200, "SUCCES"};
    TScriptedAnswers answers(f.box, {}, TErori::ResultOK);
    EXPECT_TRUE(f.send(Valid()));
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_TRUE(answers.shown()[0].Text.startsWith("Mesajul a fost transmis!"));
    EXPECT_EQ(f.form.ReadMachineSetting(settings::kvx::SugestieNume), "Ion Popa");
    EXPECT_EQ(f.form.ReadMachineSetting("Telefon_fax"), "0722222777");
    EXPECT_EQ(f.form.ReadMachineSetting("Mail"), "ion@mail.ro");
    EXPECT_EQ(f.form.ReadMachineSetting(settings::kvx::SugestieComuna), "DEALU / VALCEA");
    EXPECT_TRUE(f.sugestii.produs->toPlainText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(f.root.filePath("rezultat.txt")));
    // One request for each send: a refusal is not retried by itself.
    EXPECT_EQ(f.server.requestLines.size(), 2);
}

TEST(SuggestionForm, ARefusedFieldKeepsTheFormOpenAndSendsNothing)
{
    Form f;
    Suggestion s = Valid();
    s.name = "  Io ";
    // send() does not fit here, because it treats a form left open as a failure. This callback
    // checks the open form and then closes it.
    testsupport::whenShown(f.sugestii, [&] {
        f.sugestii.nume->setText(s.name);
        f.sugestii.telefon_fax->setText(s.phone);
        f.sugestii.mail->setText(s.mail);
        f.sugestii.produs->setPlainText("O sugestie buna");
        f.sugestii.MemoBut->click();
        EXPECT_TRUE(f.sugestii.isVisible());
        EXPECT_EQ(f.sugestii.nume->text(), "Io"); // cleaned in place
        f.sugestii.CloseBut->click();
    });
    TScriptedAnswers answers(f.box, {}, TErori::ResultOK);
    EXPECT_FALSE(f.sugestii.Execute());
    // The refusal opens no message box either.
    EXPECT_TRUE(answers.shown().isEmpty());
    EXPECT_TRUE(f.server.requestLines.isEmpty());
}
