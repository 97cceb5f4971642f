#pragma once

class QWidget;

// What the program tells the desktop's window manager, or asks it, beyond what Qt does.
namespace ui {

// Tells the window manager, each time the window shows, that the window has only its border
// and title and can only be moved. Qt leaves the decorations to the window manager when a
// window has no close box, and some managers then draw every box.
void WithoutBorderIcons(QWidget &window);

// True when windows with see-through parts are drawn as such: false on an X11 desktop where no
// compositing manager runs, which draws those parts black.
bool TranslucentWindowsDrawn();

} // namespace ui
