#pragma once

#include <functional>

class QWidget;

namespace testsupport {

// What whenShown does with a window that act left open.
enum class LeftOpen { Allowed, IsAFailure };

// Runs act once the window shows (call it before the call that shows the window modally); a
// window that does not show within a few seconds fails the test. With IsAFailure, a window that
// act should have closed is closed here and fails the test, so a fault never hangs the run.
void whenShown(QWidget &window, std::function<void()> act, LeftOpen leftOpen = LeftOpen::Allowed);

} // namespace testsupport
