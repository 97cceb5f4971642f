// TViewUp, the updater's status window "Actualizare RA".
#include "updater/ViewUpU.h"

#include "core/ui/WindowHelpers.h"
#include "core/ui/WindowManager.h"

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace upgrade {

TViewUp::TViewUp(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Descr(new QLabel(this))
    , Bar(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Actualizare RA"));
    ui::WithoutBorderIcons(*this);
    setFixedWidth(ClientWidth);
    resize(ClientWidth, ClientHeight);
    Bar->setRange(0, 100);
    Bar->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(Descr);
    layout->addWidget(Bar);
    Closer.setInterval(4000);
    Closer.setSingleShot(true);
    connect(&Closer, &QTimer::timeout, this, &TViewUp::CloserTimer);
}

void TViewUp::setBarPosition(int position)
{
    Bar->setValue(qBound(Bar->minimum(), position, Bar->maximum()));
}

void TViewUp::SlideUp()
{
    if (isVisible())
        return;
    setMinimumHeight(1);
    resize(ClientWidth, 1);
    placeInCorner();
    show();
    for (int height = 1; height <= ClientHeight; ++height) {
        resize(ClientWidth, height);
        ui::PaintWindows();
        placeInCorner();
        QThread::msleep(5);
    }
    // The window manager may tell the frame's size only now.
    ui::PaintWindows();
    placeInCorner();
}

void TViewUp::placeInCorner()
{
    // The whole window, title bar and borders included, ends one pixel inside the free area of
    // its screen: above the taskbar, wherever the taskbar stands.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect area = where->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.left() + area.width() - frame.width() - 1, area.top() + area.height() - frame.height() - 1);
}

void TViewUp::CloserTimer()
{
    Closer.stop();
    hide();
    ui::PaintWindows();
    if (onHandOver)
        onHandOver();
}

} // namespace upgrade
