#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "core/ui/WindowManager.h"

// A balloon hint pointing with its tail at a spot of the screen: an icon, a bold title and a
// word-wrapped text. It fades in, hides itself after its duration, and hides at a click.
class TBalloonHint : public QWidget {
    Q_OBJECT

public:
    enum class Icon { Error, Warning, Information };

    // Translucent: the balloon's corners and the sides of its tail are see-through; else the
    // window is cut to the balloon's shape and drawn opaque (a desktop without compositing).
    explicit TBalloonHint(QWidget *parent = nullptr, bool translucent = ui::TranslucentWindowsDrawn());

    // Shows the balloon with its tail tip at tip (global coordinates), the text wrapped to width.
    void ShowBalloon(const QString &title, const QString &text, Icon icon, QPoint tip, int width = 300);

    void SetDuration(int ms) { duration_ = ms; }       // 5000 unless set
    void SetAnimationSpeed(int ms) { animation_ = ms; } // the fade-in step, 50 unless set

    QString Title() const { return title_; }
    QString Text() const { return text_; }
    Icon IconShown() const { return icon_; }
    QPoint Tip() const { return tip_; } // where the tail points, global
    int Duration() const { return duration_; }
    int AnimationSpeed() const { return animation_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void fadeStep();
    // The balloon and its tail, in the window's coordinates.
    QPainterPath shape() const;

    QString title_;
    QString text_;
    Icon icon_ = Icon::Error;
    QPixmap picture_;
    QPoint tip_;
    bool tailUp_ = true; // the balloon stands below the spot
    int duration_ = 5000;
    int animation_ = 50;
    QTimer hideTimer_;
    QTimer fadeTimer_;
    QRect body_;
    QRect titleRect_;
    QRect textRect_;
    bool translucent_ = true;
};
