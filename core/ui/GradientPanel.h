#pragma once

#include <QColor>
#include <QWidget>

// A panel filled with a stepped gradient between two colours: the header and footer bands of
// the message box and the background of the progress window.
class TGradientPanel : public QWidget {
    Q_OBJECT

public:
    enum class Direction {
        RightToLeft, // From at the right edge, To at the left edge
        CentreOut,   // From at the horizontal centre, To at both edges
    };

    explicit TGradientPanel(QWidget *parent = nullptr);

    void SetColours(const QColor &from, const QColor &to);
    void SetSteps(int steps);
    void SetDirection(Direction direction);

    QColor From() const { return from_; }
    QColor To() const { return to_; }
    int Steps() const { return steps_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor from_{Qt::white};
    QColor to_{Qt::black};
    int steps_ = 64;
    Direction direction_ = Direction::RightToLeft;
};
