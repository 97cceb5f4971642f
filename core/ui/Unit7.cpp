// TContor, the progress window of long operations.
#include "core/ui/Unit7.h"

#include "core/ui/GradientPanel.h"
#include "core/ui/WindowHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

// A plain global without ownership: code that may run without the window tests it for null before
// use, as ProgressWindow does.
TContor *Contor = nullptr;

TContor::TContor(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Contor"));
    setFixedSize(331, 73);
    setCursor(Qt::WaitCursor);

    GP1 = new TGradientPanel(this);
    GP1->setGeometry(rect());
    GP1->SetColours(Qt::white, QColor(2, 82, 130));
    GP1->SetSteps(32);
    GP1->SetDirection(TGradientPanel::Direction::CentreOut);

    Descr = new QLabel(GP1);
    QFont bold = Descr->font();
    bold.setBold(true);
    Descr->setFont(bold);
    Descr->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Descr->setTextFormat(Qt::PlainText);
    Descr->setGeometry(17, 8, 297, 20);

    Bar = new QProgressBar(GP1);
    Bar->setGeometry(17, 36, 297, 25);
    Bar->setOrientation(Qt::Horizontal);
    Bar->setRange(0, 100);
    Bar->setValue(0);

    Contor = this;
}

TContor::~TContor()
{
    // The pointer is cleared only while it still names this object, so destroying an older
    // instance leaves a newer one registered.
    if (Contor == this)
        Contor = nullptr;
}

void TContor::Step()
{
    // Surplus steps return without painting. With the range 0 to 100 and no other change, the
    // 101st Step after Start does nothing.
    if (Bar->value() >= Bar->maximum())
        return;
    Bar->setValue(Bar->value() + 1);
    ui::PaintWindows();
}

void TContor::Start()
{
    // The bar goes back to 0 even when the window is already up. The visibility test below then
    // keeps a second Start from replacing the window and focus recorded by the first.
    Bar->setValue(0);
    ui::PaintWindows();
    if (isVisible())
        return;
    QWidget *active = QApplication::activeWindow();
    if (active && active != this) {
        // Read before the window is disabled, because disabling can move or clear the focus.
        disabledFocus_ = active->focusWidget();
        active->setEnabled(false);
        active->setCursor(Qt::WaitCursor);
        disabled_ = active;
    }
    // Centres the window: its rect has its centre at (165, 36), so a screen area centred at (959,
    // 539) puts the top left corner at (794, 503).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    ui::PaintWindows();
}

void TContor::Finish()
{
    if (!isVisible())
        return;
    hide();
    ui::PaintWindows();
    // The pointers are guarded by QPointer: a window destroyed during the operation reads as null
    // here and is skipped.
    if (QWidget *window = disabled_.data()) {
        window->setEnabled(true);
        window->unsetCursor();
        if (window->isVisible()) {
            window->activateWindow();
            window->raise();
            QWidget *inner = disabledFocus_.data();
            // The control may have been hidden, disabled or moved to another window meanwhile;
            // then the window itself takes the focus.
            if (inner && inner->window() == window && inner->isVisible() && inner->isEnabled())
                inner->setFocus(Qt::OtherFocusReason);
            else
                window->setFocus(Qt::OtherFocusReason);
        }
    }
    ui::PaintWindows();
    disabled_.clear();
    disabledFocus_.clear();
}
