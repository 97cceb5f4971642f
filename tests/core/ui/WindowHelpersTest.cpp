/*
 * Tests the helpers that show messages, turn errors into messages, and hold the wait cursor and
 * progress window for a scope. None of them is handed the box or the progress window, so which of
 * these objects exist decides what a test sees.
 */
#include "core/ui/WindowHelpers.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "platform/base/Error.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(WindowHelpers, MessagesBeforeTheBoxExistAreAnsweredAsGivenUp)
{
    // The test needs a state without any box, so one left by another test must stop it.
    ASSERT_EQ(Erori, nullptr);
    EXPECT_EQ(ui::Mesaj("T", "text", TErori::Confirmation, TErori::Da | TErori::Nu), TErori::ResultRenunt);
    // The standard error has nowhere to show either: the operation's failure is still reported.
    EXPECT_FALSE(ui::RunShowingError([] { throw platform::Error("refused"); }));
}

TEST(WindowHelpers, AnOperationsErrorIsShownInTheStandardBox)
{
    TErori box;
    TScriptedAnswers answers(box, {}, TErori::ResultOK);
    EXPECT_TRUE(ui::RunShowingError([] {}));
    EXPECT_TRUE(answers.shown().isEmpty());
    // The error does not leave RunShowingError: it becomes one message with the error's text, and
    // false tells the caller.
    EXPECT_FALSE(ui::RunShowingError([] { throw platform::Error("Fisierul nu poate fi scris."); }));
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Halmex");
    EXPECT_EQ(answers.shown()[0].Text, "Fisierul nu poate fi scris.");
    EXPECT_EQ(answers.shown()[0].Kind, TErori::Error);
    EXPECT_EQ(ui::Mesaj("T", "text", TErori::Information, TErori::OK), TErori::ResultOK);
}

TEST(WindowHelpers, GuardsEndWithTheirScopeAlsoOnAnError)
{
    TContor contor;
    // Leaving by an exception shows that the destructors of both guards do the restoring.
    try {
        ui::WaitCursor wait;
        ui::ProgressWindow progress("Salvez datele...");
        EXPECT_TRUE(contor.isVisible());
        EXPECT_EQ(contor.Descr->text(), "Salvez datele...");
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(contor.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ui::ProgressWindow early("Pregatesc datele...");
    // Hides the window before the scope ends, and the guard's destructor still runs afterwards.
    early.Finish();
    EXPECT_FALSE(contor.isVisible());
}
