/*
 * Opens the fiscal protocols from the log window's handler over a register with one log row, and
 * answers the two modal dialogs that follow, first the period and then the number. Each dialog
 * blocks the test while it is open, so its answer has to be queued beforehand and runs from the
 * event loop. The recorded shell requests and the number proposed next then show whether a
 * document was made.
 */
#include "maintenance/history/FiscalProtocols.h"
#include "maintenance/history/HistoryCommands.h"
#include "maintenance/history/LogViewU.h"
#include "maintenance/history/SelNrNextU.h"

#include "core/controls/NumarF.h"
#include "core/log/LogTexts.h"
#include "core/mainwindow/SelPerU.h"
#include "core/resources/Resources.h"
#include "platform/shell/RecordingShell.h"
#include "tests/support/TestRegister.h"

#include <QDateEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next modal dialog: accepted with the number typed, or cancelled.
void Answer(QDialog &dialog, bool accept, const std::function<void()> &fill = {})
{
    // The timer fires once the dialog's event loop runs. The lambda copies fill, since Answer has
    // returned by then.
    QTimer::singleShot(0, &dialog, [&dialog, accept, fill] {
        if (fill)
            fill();
        accept ? dialog.accept() : dialog.reject();
    });
}

struct Flow : ::testing::Test {
    testsupport::TestRegister reg;
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TSelPer period;
    TSelNrNext number;
    TLogView view{reg.context};

    Flow()
    {
        resources::ExtractResources(reg.context.ProgramFolder, reg.dataFolder());
        reg.context.YearInWork = 2020;
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDLOG, DATAL, ORA, ROL, ACTIUNE) VALUES (1, ?, '10:00', '7', ?)").arg(reg.table("Log")),
                       {QDate::currentDate(), logbook::PositionLogText(logbook::LogAction::Added, {"SAT", "1", "1", "3"})});
        history::ConnectFiscalProtocols(view, reg.context, period, number);
        // From here the proposed number is 9, the value both tests start from.
        history::ConfirmProtocolNumber(reg.context, 9);
        period.Data0->setDate(QDate::currentDate());
        period.Data1->setDate(QDate::currentDate());
    }
};

TEST_F(Flow, CancellingTheNumberKeepsTheCounterAndMakesNoDocument)
{
    Answer(period, true);
    // Queued one step later than the period's answer, so that the number's answer is not spent
    // while the period dialog is still open.
    QTimer::singleShot(0, &period, [this] { Answer(number, false); });
    view.PVFinanciarClick();
    EXPECT_EQ(history::ProposedProtocolNumber(reg.context), 9);
    EXPECT_TRUE(shell.requests.isEmpty());
}

TEST_F(Flow, TheConfirmedNumberNumbersTheProtocolsAndTheDocumentOpens)
{
    Answer(period, true);
    QTimer::singleShot(0, &period, [this] {
        Answer(number, true, [this] {
            EXPECT_EQ(number.NrNext->text(), "9");
            number.NrNext->setText(QStringLiteral("20"));
        });
    });
    view.PVFinanciarClick();
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_TRUE(shell.requests[0].path.endsWith("Finante0.rtf"));
    // The single changed position uses up 20, so 20 + 1 = 21 is proposed next.
    EXPECT_EQ(history::ProposedProtocolNumber(reg.context), 21);
}

} // namespace
