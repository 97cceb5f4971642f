#pragma once

// The editor's window on a small screen: a size that fits the screen's free area and stays while
// the window is open, and areas that scroll where their content does not fit.

#include <QSize>
#include <QStackedWidget>

class QScrollArea;
class QWidget;

// A stack of pages sized by the page shown only, so that a large page does not make the others
// scroll (nor the window grow).
class TPageStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit TPageStack(QWidget *parent = nullptr);

    // Sizes the stack by the page shown; done at every change of page, and once the pages are in.
    void SizeByCurrent();
};

namespace screenfit {

// A frameless scroll area around content, which grows with it: it scrolls only where its own
// space is smaller than the content's smallest size.
QScrollArea *ScrollAround(QWidget *content, QWidget *parent);

// The size for a window that wants preferred: at most the free area of its screen less the
// window manager's frame (frame: the frame's extra width and height).
QSize FittedSize(const QSize &preferred, const QSize &available, const QSize &frame);

// Fixes the window's size at the fitted size and centres it, frame included, on the free area of
// its screen. The frame is the window's own once it has been shown, an estimate before.
void FitToScreen(QWidget &window, const QSize &preferred);

} // namespace screenfit
