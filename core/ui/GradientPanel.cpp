/*
 * Paints a panel as solid vertical bands that pass from one colour to another. The setters store a
 * value and ask for a repaint, and paintEvent draws the whole panel from the stored values.
 */
#include "core/ui/GradientPanel.h"

#include <QPainter>

TGradientPanel::TGradientPanel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradientPanel::SetColours(const QColor &from, const QColor &to)
{
    from_ = from;
    to_ = to;
    update();
}

void TGradientPanel::SetSteps(int steps)
{
    // At least one band, since paintEvent divides by this number.
    steps_ = qMax(1, steps);
    update();
}

void TGradientPanel::SetDirection(Direction direction)
{
    direction_ = direction;
    update();
}

namespace {

QColor blend(const QColor &from, const QColor &to, int step, int steps)
{
    if (steps <= 1)
        return from;
    // Dividing by steps - 1 makes the last band exactly the end colour: 0 to 255 in 4 steps gives
    // 0, 85, 170, 255.
    auto mix = [&](int a, int b) { return a + (b - a) * step / (steps - 1); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

} // namespace

void TGradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (direction_ == Direction::RightToLeft) {
        // Band k runs from the right edge towards the left.
        for (int k = 0; k < steps_; ++k) {
            // Neighbouring bands compute their common edge alike, so rounding leaves no gap: width
            // 10 in 4 bands has edges 10, 8, 5, 3, 0.
            const int right = w - w * k / steps_;
            const int left = w - w * (k + 1) / steps_;
            painter.fillRect(left, 0, right - left, h, blend(from_, to_, k, steps_));
        }
        return;
    }
    const int half = (w + 1) / 2;
    for (int k = 0; k < steps_; ++k) {
        const int inner = half * k / steps_;
        const int outer = half * (k + 1) / steps_;
        const QColor colour = blend(from_, to_, k, steps_);
        painter.fillRect(half + inner, 0, outer - inner, h, colour);
        painter.fillRect(half - outer, 0, outer - inner, h, colour);
    }
}
