#include "core/hints/BalloonHint.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int Tail = 12;    // height of the tail
constexpr int Margin = 8;
constexpr int IconSize = 16;
constexpr int TailOffset = 20; // from the balloon's left edge to the tail tip

QFont titleFont(const QFont &base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

} // namespace

TBalloonHint::TBalloonHint(QWidget *parent, bool translucent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , translucent_(translucent)
{
    setAttribute(Qt::WA_TranslucentBackground, translucent_);
    setAttribute(Qt::WA_ShowWithoutActivating);
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    connect(&fadeTimer_, &QTimer::timeout, this, &TBalloonHint::fadeStep);
}

void TBalloonHint::ShowBalloon(const QString &title, const QString &text, Icon icon, QPoint tip, int width)
{
    title_ = title;
    text_ = text;
    icon_ = icon;
    tip_ = tip;
    const QStyle::StandardPixmap which = icon == Icon::Error     ? QStyle::SP_MessageBoxCritical
                                         : icon == Icon::Warning ? QStyle::SP_MessageBoxWarning
                                                                 : QStyle::SP_MessageBoxInformation;
    picture_ = style()->standardIcon(which).pixmap(IconSize, IconSize);

    const QFontMetrics titleMetrics(titleFont(font()));
    const QFontMetrics textMetrics(font());
    const int inner = width - 2 * Margin;
    titleRect_ = QRect(Margin + IconSize + 6, Margin, inner - IconSize - 6, qMax(IconSize, titleMetrics.height()));
    const QRect wrapped = textMetrics.boundingRect(QRect(0, 0, inner, 10000), Qt::TextWordWrap, text);
    textRect_ = QRect(Margin, titleRect_.bottom() + 6, inner, wrapped.height());
    const int bodyHeight = textRect_.bottom() + Margin;

    // Below the spot when there is room on its screen, else above it.
    const QScreen *screen = QGuiApplication::screenAt(tip);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    tailUp_ = tip.y() + Tail + bodyHeight <= area.bottom();
    const int offset = Tail * tailUp_;
    body_ = QRect(0, offset, width, bodyHeight);
    titleRect_.translate(0, offset);
    textRect_.translate(0, offset);
    const int left = qBound(area.left(), tip.x() - TailOffset, qMax(area.left(), area.right() - width));
    const int top = tailUp_ ? tip.y() : tip.y() - Tail - bodyHeight;
    setGeometry(left, top, width, bodyHeight + Tail);
    if (!translucent_)
        setMask(QRegion(shape().toFillPolygon().toPolygon()));

    setWindowOpacity(animation_ > 0 ? 0.0 : 1.0);
    show();
    raise();
    update();
    if (animation_ > 0)
        fadeTimer_.start(animation_);
    hideTimer_.start(duration_);
}

void TBalloonHint::fadeStep()
{
    const qreal opacity = qMin<qreal>(1.0, windowOpacity() + 0.25);
    setWindowOpacity(opacity);
    if (opacity >= 1.0)
        fadeTimer_.stop();
}

QPainterPath TBalloonHint::shape() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(body_).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // The tip in the window's own coordinates, from the geometry just set.
    const QPoint local = tip_ - geometry().topLeft();
    const qreal tailBase = tailUp_ ? body_.top() + 1 : body_.bottom() - 1;
    QPolygonF tail;
    tail << QPointF(local.x() - 6, tailBase) << QPointF(local) << QPointF(local.x() + 6, tailBase);
    QPainterPath tailPath;
    tailPath.addPolygon(tail);
    return path.united(tailPath);
}

void TBalloonHint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, translucent_);
    painter.setPen(QColor(118, 118, 118));
    painter.setBrush(QColor(255, 255, 225));
    painter.drawPath(shape());

    painter.drawPixmap(Margin, titleRect_.top(), picture_);
    painter.setPen(Qt::black);
    painter.setFont(titleFont(font()));
    painter.drawText(titleRect_, Qt::AlignLeft | Qt::AlignVCenter, title_);
    painter.setFont(font());
    painter.drawText(textRect_, Qt::TextWordWrap, text_);
}

void TBalloonHint::mousePressEvent(QMouseEvent *)
{
    hide();
}
