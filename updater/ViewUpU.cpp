// TViewUp, the updater's status window "Actualizare RA".
#include "updater/ViewUpU.h"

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
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The whole window, title bar and borders included, ends one pixel above the taskbar and
    // the screen's right edge; the frame's size is known only once the window is shown.
    const auto place = [this, screen] {
        const QSize frame = frameGeometry().size() - size();
        move(screen.width() - ClientWidth - frame.width() - 1,
             screen.height() - TaskbarHeight() - ClientHeight - frame.height() - 1);
    };
    place();
    setMinimumHeight(1);
    resize(ClientWidth, 1);
    show();
    // Grown to the client height; with the title bar the window ends about 76 pixels high.
    for (int height = 1; height <= ClientHeight; ++height) {
        resize(ClientWidth, height);
        QCoreApplication::processEvents();
        place();
        QThread::msleep(5);
    }
}

void TViewUp::CloserTimer()
{
    Closer.stop();
    hide();
    QCoreApplication::processEvents();
    if (onHandOver)
        onHandOver();
}

int TaskbarHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return qMax(0, screen->geometry().bottom() - screen->availableGeometry().bottom());
}

} // namespace upgrade
