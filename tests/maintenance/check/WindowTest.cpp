/*
 * Runs the check through its window, with the message boxes answered by a hook that keeps what was
 * shown. Start comes back after the window has closed, so a test that needs to click must first
 * arrange a poll that waits for a certain label. The fixture prepares two volumes and one
 * household, which gives the check exactly one empty volume to remove; the count of volumes then
 * tells whether a repair took place.
 */
#include "maintenance/check/VerificareU.h"

#include "core/ui/ErrorUnit.h"
#include "tests/support/TestRegister.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using testsupport::TestRegister;

namespace {

class CheckWindow : public ::testing::Test {
protected:
    TestRegister r;
    TErori erori;
    QList<TErori::Message> messages;
    TVerificareF window;

    void SetUp() override
    {
        erori.SetAnswerHook([this](const TErori::Message &m) {
            messages << m;
            return int(TErori::ResultOK);
        });
        window.Context = &r.context;
        window.Years = [] { return QStringList{"2020", "2021", "2022", "2023", "2024"}; };
        // Household 11 lives in volume 1, so volume 2 is the empty one: a full run leaves one
        // volume and a refused run leaves two.
        r.db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'Deal', 1, 5), (2, 'Deal', 1, 6)")
                         .arg(r.table(QStringLiteral("Volume"))));
        r.db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (11, 1, 1)").arg(r.table(QStringLiteral("Identificare"))));
    }
    qint64 volumes() { return r.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.table(QStringLiteral("Volume")))).toLongLong(); }
};

TEST_F(CheckWindow, AReadOnlyUserIsRefusedAndNothingChanges)
{
    r.context.ReadOnlyUser = 1;
    window.Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Text, QStringLiteral("Nu aveti dreptul sa va jucati aici!"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(volumes(), 2);
}

// Calls act at the first turn of the event loop that meets the condition, then stops looking.
void whenever(QObject *owner, std::function<bool()> condition, std::function<void()> act)
{
    auto *poll = new QTimer(owner);
    poll->setInterval(0);
    // The callbacks are captured by value because the timer fires after this function has
    // returned. What they refer to in the test must live until Start comes back.
    QObject::connect(poll, &QTimer::timeout, owner, [poll, condition, act] {
        if (!condition())
            return;
        // Stopped before acting, so the action cannot be started a second time if it turns the
        // event loop itself.
        poll->stop();
        act();
    });
    poll->start();
}

TEST_F(CheckWindow, RunsByItselfListsTheRepairsAndClosesOnInchide)
{
    QString report;
    // The report is read before the click closes the window and ends Start.
    whenever(&window, [&] { return window.Label1->text() == QStringLiteral("Terminat."); }, [&] {
        report = window.Afis->toPlainText();
        window.CloseBut->click();
    });
    window.Start();
    EXPECT_TRUE(report.startsWith(QStringLiteral("1. Volume goale...1 linii. Reparam...\n * Reparat *"))) << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral(" *** VERIFICARE INCHEIATA ***"))) << report.toStdString();
    EXPECT_EQ(volumes(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CheckWindow, AStopDuringTheRunClosesTheWindowWithTheWarning)
{
    // During a run the same button asks for a stop. The label belongs to step 2, and the run ends
    // at the next checkpoint, which the log calls step 3.
    whenever(&window, [&] { return window.Label1->text() == QStringLiteral("Volume dublate..."); },
             [&] { window.CloseBut->click(); });
    window.Start();
    ASSERT_FALSE(window.isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Title, QStringLiteral("Verificare integritate"));
    EXPECT_EQ(testsupport::LogRows(r.db, r.context).last(), QStringLiteral("|Scanare intrerupta la pasul 3."));
    // An interrupted run leaves the date of the last check unset.
    EXPECT_EQ(r.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTCHECK")).whole(), 0);
}

} // namespace
