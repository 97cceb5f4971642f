// TViewUp, the updater's status window "Actualizare RA".
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <functional>

// The small status window that slides up above the taskbar with the check's progress and result.
namespace upgrade {

class TViewUp : public QWidget {
    Q_OBJECT

public:
    explicit TViewUp(QWidget *parent = nullptr);

    QLabel *Descr;
    QProgressBar *Bar;
    QTimer Closer; // 4 s after the result: the hand-over

    // Run when Closer fires, after the window is hidden.
    std::function<void()> onHandOver;

    // Shows the window in the bottom right corner of its screen's free area (above the taskbar),
    // growing a pixel at a time; nothing when it is already shown.
    void SlideUp();

    // Sets the bar's position, held within its maximum.
    void setBarPosition(int position);

    static constexpr int ClientWidth = 222;
    static constexpr int ClientHeight = 42;

private:
    void CloserTimer();
    void placeInCorner();
};

} // namespace upgrade
