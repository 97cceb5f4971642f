/*
 * Lets a test act on a window whose modal call blocks the test itself. A timer on the window polls
 * every 5 ms from within that call's event loop, runs act once the window is visible, and reports
 * a failure after 10 seconds without it.
 */
#include "tests/support/WindowSupport.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

void whenShown(QWidget &window, std::function<void()> act, LeftOpen leftOpen)
{
    auto *poll = new QTimer(&window);
    const QDeadlineTimer deadline(10000);
    QObject::connect(poll, &QTimer::timeout, &window, [poll, deadline, act, leftOpen, &window] {
        if (!window.isVisible() && !deadline.hasExpired())
            return;
        // Stopped before act runs, because act may open an event loop of its own, in which the
        // timer would fire again and run act a second time.
        poll->stop();
        poll->deleteLater();
        if (!window.isVisible()) {
            ADD_FAILURE() << "the window " << window.objectName().toStdString() << " was not shown";
            return;
        }
        act();
        if (leftOpen == LeftOpen::IsAFailure && window.isVisible()) {
            ADD_FAILURE() << "the window " << window.objectName().toStdString() << " stayed open";
            // A dialog is rejected, so its exec() returns as if cancelled.
            if (auto *dialog = qobject_cast<QDialog *>(&window))
                dialog->reject();
            else
                window.close();
        }
    });
    poll->start(5);
}

} // namespace testsupport
