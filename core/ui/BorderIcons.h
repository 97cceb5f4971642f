#pragma once

class QWidget;

// Windows with a title bar and no border icons at all (no close, minimise or maximise box).
namespace ui {

// Tells the window manager, each time the window shows, that the window has only its border
// and title and can only be moved. Qt leaves the decorations to the window manager when a
// window has no close box, and some managers then draw every box.
void WithoutBorderIcons(QWidget &window);

} // namespace ui
