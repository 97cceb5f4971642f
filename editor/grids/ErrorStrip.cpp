#include "editor/grids/ErrorStrip.h"

#include "core/ui/WindowHelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

TErrorStrip::TErrorStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EroPanel"));
    setFixedHeight(41);
    EroText = new QLabel(this);
    EroText->setObjectName(QStringLiteral("EroText"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    font.setBold(true);
    EroText->setFont(font);
    EroText->setAlignment(Qt::AlignCenter);
    EroText->setMinimumWidth(1); // a long message does not widen the window
    EroText->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(EroText);
    StopErori = new QTimer(this);
    StopErori->setObjectName(QStringLiteral("StopErori"));
    StopErori->setInterval(5000);
    StopErori->setSingleShot(true);
    StopErori->setTimerType(Qt::PreciseTimer);
    connect(StopErori, &QTimer::timeout, this, &TErrorStrip::StopEroriTimer);
    hide();
}

void TErrorStrip::beep()
{
    QApplication::beep();
    Q_EMIT Beeped();
}

void TErrorStrip::ShowEditorError(const QString &Text)
{
    EroText->setText(Text);
    show();
    raise();
    beep();
    // Draw the strip now: the caller may go on working before the loop runs again.
    ui::PaintWindows();
    beep();
    beep();
    if (!StopErori->isActive())
        StopErori->start();
}

void TErrorStrip::StopEroriTimer()
{
    StopErori->stop();
    hide();
}

void TErrorStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(255, 0, 0));
    gradient.setColorAt(1, QColor(128, 0, 0));
    painter.fillRect(rect(), gradient);
}
