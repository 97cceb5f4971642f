/*
 * Tests the progress window: Step moves the bar and lets pending events through, Start disables
 * the active window, and Finish hides the progress window and gives the caller back. An event
 * counter shows whether events were processed, and the fixture supplies a caller window that is
 * really active. The window to restore is the one remembered by the first Start, whatever becomes
 * active afterwards.
 */
#include "core/ui/Unit7.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Counts the posted events it receives, to see whether pending messages were processed.
class EventCounter : public QObject {
public:
    int received = 0;
    // Qt takes over the event and deletes it after delivery, so it must be on the heap.
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

protected:
    // Only the user event is counted, as other events reaching the object would distort the
    // number.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            ++received;
            return true;
        }
        return QObject::event(e);
    }
};

TEST(Contor, StepAdvancesBelowTheMaximumAndPumpsMessages)
{
    TContor contor;
    contor.Bar->setMaximum(2);
    EventCounter counter;

    counter.post();
    contor.Step();
    EXPECT_EQ(contor.Bar->value(), 1);
    EXPECT_EQ(counter.received, 1);

    contor.Step();
    EXPECT_EQ(contor.Bar->value(), 2);

    counter.post();
    contor.Step(); // at the maximum: no change and no message processing
    EXPECT_EQ(contor.Bar->value(), 2);
    EXPECT_EQ(counter.received, 1);
    // Delivers the event by hand, which proves that it was still waiting and not lost.
    QCoreApplication::sendPostedEvents(&counter);
    EXPECT_EQ(counter.received, 2);
}

class ContorWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setWindowTitle(QStringLiteral("caller"));
        auto *layout = new QVBoxLayout(&window);
        // The layout hands both fields to the window, which deletes them, so the raw pointers need
        // no cleanup.
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // Activation is asynchronous, and Start would find no active window without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The second field is chosen because focus returning to it cannot be mistaken for the
        // default focus on the first.
        second->setFocus();
        ASSERT_TRUE(second->hasFocus());
    }

    QWidget window;
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
    TContor contor;
};

TEST_F(ContorWindows, StartDisablesTheActiveWindowAndFinishGivesItBack)
{
    contor.Descr->setText(QStringLiteral("Pregatesc datele..."));
    contor.Bar->setMaximum(10);
    // A value other than 0 makes the reset by Start visible.
    contor.Bar->setValue(5);
    contor.Start();
    EXPECT_TRUE(contor.isVisible());
    EXPECT_EQ(contor.Bar->value(), 0);
    EXPECT_EQ(contor.DisabledWindow(), &window);
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);

    contor.Step();
    contor.Step();
    contor.Finish();
    EXPECT_FALSE(contor.isVisible());
    EXPECT_EQ(contor.DisabledWindow(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(second->hasFocus());
}

TEST_F(ContorWindows, NestedStartOnlyResetsTheBarAndFinishWhileHiddenDoesNothing)
{
    QWidget other;
    contor.Bar->setMaximum(10);
    contor.Start();
    contor.Step();
    contor.Step();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    // The other window is active now, but the nested call must neither disable it nor replace the
    // remembered one. Replacing it would leave the first window disabled after Finish.
    contor.Start();
    EXPECT_EQ(contor.Bar->value(), 0);
    EXPECT_EQ(contor.DisabledWindow(), &window);
    EXPECT_TRUE(other.isEnabled());

    contor.Finish();
    EXPECT_TRUE(window.isEnabled());
    // Disabled by hand, so that a second Finish enabling it again would show.
    window.setEnabled(false);
    contor.Finish(); // hidden: the window stays as it is
    EXPECT_FALSE(window.isEnabled());
}

TEST(Contor, WithoutAnActiveWindowNothingIsDisabled)
{
    // The test means something only if no earlier window is still active.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    TContor contor;
    contor.Start();
    EXPECT_TRUE(contor.isVisible());
    EXPECT_EQ(contor.DisabledWindow(), nullptr);
    contor.Finish();
    EXPECT_FALSE(contor.isVisible());
}

TEST(Contor, TheWindowFreedWhileShownIsForgotten)
{
    TContor contor;
    {
        // Destroyed at the end of this block while the progress window still remembers it. The
        // pointer must become null by itself, or Finish would touch a dead window.
        QWidget window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        contor.Start();
        EXPECT_EQ(contor.DisabledWindow(), &window);
    }
    EXPECT_EQ(contor.DisabledWindow(), nullptr);
    contor.Finish();
    EXPECT_FALSE(contor.isVisible());
}

} // namespace
