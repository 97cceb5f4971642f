/*
 * Runs the administrator login against a prompt that is really shown, with a callback set through
 * whenShown playing the user. The Admin fixture joins the prompt, the form holding the INIT/WIN
 * setting, the login code and the list of waits. The callback must be set before the call that
 * shows the prompt, because that call returns only with the answer. The last test skips the prompt
 * and follows the stored password from its old form to the hashed one.
 */
#include "core/admin/AdminPassword.h"
#include "core/ui/ScriptedAnswers.h"
#include "tests/core/admin/AdminFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using admintest::Admin;
using admintest::whenShown;
using Answer = TForm4::LoginAnswer;

TEST(AdminLogin, PromptGivesTheAnswerOnlyWhenConfirmed)
{
    Admin a;
    EXPECT_EQ(a.prompt.windowTitle(), QStringLiteral("Autentificare"));
    struct Case {
        const char *what;
        std::function<void()> act;
        bool confirmed;
    };
    const QList<Case> cases = {
        {"Verifica", [&] { a.prompt.CheckBut->click(); }, true},
        {"Enter in the field", [&] {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(a.prompt.Edit1, &enter);
         }, true},
        {"Inchide", [&] { a.prompt.CloseBut->click(); }, false},
        {"Esc", [&] {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&a.prompt, &escape);
         }, false},
    };
    for (const Case &c : cases) {
        // Text from an earlier use must be gone when the prompt appears; emptyWhenShown records
        // that before the callback types.
        a.prompt.Edit1->setText(QStringLiteral("left over"));
        bool emptyWhenShown = false;
        whenShown(a.prompt, [&] {
            emptyWhenShown = a.prompt.Edit1->text().isEmpty();
            a.prompt.Edit1->setText(QStringLiteral("typed"));
            c.act();
        });
        // The marker shows whether the caller's string was written: a refused prompt must leave it
        // alone, even though "typed" was in the field.
        QString answer = QStringLiteral("untouched");
        EXPECT_EQ(a.prompt.InputQuery2(answer), c.confirmed) << c.what;
        EXPECT_EQ(answer, c.confirmed ? QStringLiteral("typed") : QStringLiteral("untouched")) << c.what;
        EXPECT_TRUE(emptyWhenShown) << c.what;
        EXPECT_EQ(a.prompt.Edit1->echoMode(), QLineEdit::Password);
    }
}

TEST(AdminLogin, AnswersAndTheirRights)
{
    Admin a;
    EXPECT_EQ(a.admin.AskAdminLogin(a.prompt), Answer::NoPassword); // no prompt shown
    a.form.WriteSetting(QStringLiteral("INIT"), QStringLiteral("WIN"), admin::HashPassword(QStringLiteral("corect"), 1000));

    const auto login = [&](const QString &typed, bool confirm = true) {
        whenShown(a.prompt, [&, typed, confirm] {
            a.prompt.Edit1->setText(typed);
            (confirm ? a.prompt.CheckBut : a.prompt.CloseBut)->click();
        });
        return a.admin.AskAdminLogin(a.prompt);
    };
    // Closing the prompt wins over the text in it: the right password without confirmation is
    // still Cancelled.
    EXPECT_EQ(login(QStringLiteral("corect"), false), Answer::Cancelled);
    EXPECT_EQ(login(QString()), Answer::ReadOnly);
    EXPECT_TRUE(a.waits.isEmpty()); // neither is a wrong answer
    // The match is exact: a capital letter or a trailing blank makes the password wrong.
    EXPECT_EQ(login(QStringLiteral("gresit")), Answer::WrongPassword);
    EXPECT_EQ(login(QStringLiteral("Corect")), Answer::WrongPassword);
    EXPECT_EQ(login(QStringLiteral("corect ")), Answer::WrongPassword);
    EXPECT_EQ(a.waits, QList<int>({500, 1000})); // the first wrong answer costs only the hash
    EXPECT_EQ(login(QStringLiteral("corect")), Answer::FullRights);
    // After FullRights the count is back at zero, so this wrong answer adds no wait and the next
    // one adds 500 again.
    EXPECT_EQ(login(QStringLiteral("x")), Answer::WrongPassword);
    EXPECT_EQ(a.waits.size(), 2); // a right answer starts the waits again
    EXPECT_EQ(login(QStringLiteral("x")), Answer::WrongPassword);
    EXPECT_EQ(a.waits.last(), 500);
}

TEST(AdminLogin, OldStoredFormIsTakenOnceAndStoredHashed)
{
    Admin a;
    const QString old = TForm4::CodeazaStr(QStringLiteral("vechea"));
    a.form.WriteSetting(QStringLiteral("INIT"), QStringLiteral("WIN"), old);
    const auto stored = [&] { return a.form.ReadSetting(QStringLiteral("INIT"), QStringLiteral("WIN")); };

    EXPECT_FALSE(a.admin.CheckAdminPassword(QStringLiteral("alta")));
    // Compared with the trimmed text, so blanks at the ends of the encoded form do not matter
    // here.
    EXPECT_EQ(stored(), old.trimmed()); // a wrong answer rewrites nothing
    EXPECT_TRUE(a.admin.CheckAdminPassword(QStringLiteral("vechea")));
    EXPECT_TRUE(admin::IsHashedForm(stored()));
    EXPECT_EQ(admin::MatchPassword(QStringLiteral("vechea"), stored()), admin::PasswordMatch::Hashed);
    // The same password is now checked against the hash, so the rewrite must not lock out its
    // owner.
    EXPECT_TRUE(a.admin.CheckAdminPassword(QStringLiteral("vechea")));
    EXPECT_FALSE(a.admin.CheckAdminPassword(QStringLiteral("alta")));
}
