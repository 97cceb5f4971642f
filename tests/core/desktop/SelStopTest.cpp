/*
 * Drives the modal TSelStop dialog from inside its own event loop and checks its look, result and
 * countdown. ExecuteStopDialog blocks until the dialog closes, so a test that acts on the open
 * dialog arms whileShown first. The result is true after a click on StopBut, false after a close,
 * a reject or a finished count.
 */
#include "core/desktop/SelStopU.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs check inside the modal loop, once the dialog shows (the dialog pumps messages before).
void whileShown(TSelStop &dialog, std::function<void()> check)
{
    auto *poll = new QTimer(&dialog);
    poll->setInterval(5);
    // check and poll are captured by value because whileShown returns before the first tick;
    // dialog is a reference and must outlive the loop.
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, poll, check] {
        if (!dialog.isVisible())
            return;
        // Stopping first makes check run once, and deleteLater spares the timer that is still
        // emitting this signal.
        poll->stop();
        poll->deleteLater();
        check();
    });
    poll->start();
}

} // namespace

TEST(SelStop, TheLook)
{
    TSelStop dialog;
    EXPECT_EQ(SelStop, &dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Listare pozitii"));
    EXPECT_EQ(dialog.size(), QSize(299, 102));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(2, 82, 130));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Doriti sa opriti listarea?"));
    EXPECT_TRUE(dialog.Label2->font().bold());
    EXPECT_EQ(dialog.StopBut->size(), QSize(157, 25));
    EXPECT_EQ(dialog.StopBut->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(dialog.Timer1->isActive());
}

TEST(SelStop, ButtonStopsThePrinting)
{
    TSelStop dialog;
    whileShown(dialog, [&] {
        EXPECT_EQ(dialog.StopBut->text(), QStringLiteral("&Opreste listarea (9)"));
        // The dialog's own focus: the window may not be active yet on a busy machine.
        EXPECT_EQ(dialog.focusWidget(), dialog.StopBut);
        EXPECT_TRUE(dialog.Timer1->isActive());
        dialog.StopBut->click();
    });
    EXPECT_TRUE(dialog.ExecuteStopDialog(9));
    EXPECT_FALSE(dialog.Timer1->isActive());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SelStop, CloseBoxOrEscapeLetsThePrintingGoOn)
{
    TSelStop dialog;
    whileShown(dialog, [&] { dialog.close(); });
    EXPECT_FALSE(dialog.ExecuteStopDialog(9));
    // Each call starts with the flag cleared.
    whileShown(dialog, [&] { dialog.StopBut->click(); });
    EXPECT_TRUE(dialog.ExecuteStopDialog(9));
    whileShown(dialog, [&] { dialog.reject(); });
    EXPECT_FALSE(dialog.ExecuteStopDialog(9));
}

TEST(SelStop, CountRunsDownAndTheDialogCloses)
{
    TSelStop dialog;
    dialog.Timer1->setInterval(20);
    QStringList captions;
    // The dialog's own handler runs before this one, so each tick records the caption already
    // updated: from 3 come 2 and 1, and the third tick closes with 1 still showing.
    QObject::connect(dialog.Timer1, &QTimer::timeout, &dialog, [&] { captions << dialog.StopBut->text(); });
    EXPECT_FALSE(dialog.ExecuteStopDialog(3));
    EXPECT_EQ(captions, (QStringList{"&Opreste listarea (2)", "&Opreste listarea (1)", "&Opreste listarea (1)"}));
}
