/*
 * Fits a window to its screen and wraps content in scroll areas. FitToScreen measures the free
 * area and the frame, lets FittedSize work out the size, then fixes and centres the window.
 * TPageStack resizes itself on page changes, so hidden pages do not count.
 */
#include "editor/window/ScreenFit.h"

#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

TPageStack::TPageStack(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, &TPageStack::SizeByCurrent);
    connect(this, &QStackedWidget::widgetRemoved, this, &TPageStack::SizeByCurrent);
}

void TPageStack::SizeByCurrent()
{
    // The stack's layout leaves out of its size the pages whose size policy is Ignored.
    for (int i = 0; i < count(); ++i) {
        const QSizePolicy::Policy policy = i == currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        widget(i)->setSizePolicy(policy, policy);
    }
    // Tells the parent layout that the size hint has changed, so the surrounding scroll area
    // adapts.
    updateGeometry();
}

namespace screenfit {

namespace {

// A title bar and borders as desktop window managers draw them, until the window's own are known.
const QSize EstimatedFrame(16, 40);

} // namespace

QScrollArea *ScrollAround(QWidget *content, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(content->objectName() + QStringLiteral("Area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

QSize FittedSize(const QSize &preferred, const QSize &available, const QSize &frame)
{
    // A preferred 1180x820 on a free 1024x768 with a 16x40 frame gives 1008x728. The lower bound
    // of 1x1 keeps the size valid when the frame exceeds the free area.
    return preferred.boundedTo(available - frame).expandedTo(QSize(1, 1));
}

void FitToScreen(QWidget &window, const QSize &preferred)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize own = window.frameGeometry().size() - window.geometry().size();
    const QSize frame = window.testAttribute(Qt::WA_WState_Created) && !own.isEmpty() ? own : EstimatedFrame;
    const QSize size = FittedSize(preferred, free.size(), frame);
    window.setFixedSize(size);
    const QSize outer = size + frame;
    // Offsets start at the free area's corner, which need not be 0,0. A free width of 1920 and an
    // outer width of 1196 leave 362 on the left.
    window.move(free.left() + std::max(0, (free.width() - outer.width()) / 2),
                free.top() + std::max(0, (free.height() - outer.height()) / 2));
}

} // namespace screenfit
