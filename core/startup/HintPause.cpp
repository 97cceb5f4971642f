#include "core/startup/HintPause.h"

#include <QEvent>
#include <QWidget>

namespace startup {

HintPause::HintPause(int milliseconds, QObject *parent)
    : QObject(parent), milliseconds_(milliseconds)
{
}

bool HintPause::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the widget shows its hint, which then takes the widget's pause.
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->toolTipDuration() < 0)
            widget->setToolTipDuration(milliseconds_);
    }
    return false;
}

} // namespace startup
