#pragma once

#include <QString>
#include <Qt>

#include <functional>

// What every window does the same way: ask through the one message box, show an operation's
// error, keep the progress window and the wait cursor up for a scope, and the flags of a
// fixed dialog.
namespace ui {

// A title and a close box; no minimise or maximise box, no resizing.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                                    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                    | Qt::WindowCloseButtonHint;

// TErori::Mesaj on the one box of the run; TErori::ResultRenunt, with nothing shown, before the
// box exists (or in a process without one).
int Mesaj(const QString &title, const QString &text, int kind, int buttons);

// Runs the operation; a platform::Error it raises is shown in the standard error box. True when
// it ran through.
bool RunShowingError(const std::function<void()> &operation);

// A busy state for the life of a scope, ended also when the operation raises: begin(max) now and
// end() when it goes, each only when set (the editor's busy panel, through its window's hooks).
class BusyScope {
public:
    BusyScope(const std::function<void(int max)> &begin, std::function<void()> end, int max);
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    std::function<void()> end_;
};

// Paints the windows of the run now, in the middle of a long step on this thread: the progress
// callback of a long operation ends here. No user input reaches any window meanwhile (it waits
// for the message loop), so no window is entered again while its own step runs.
void PaintWindows();

// The wait cursor over the whole program while alive.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The progress window (TContor) with the text, its bar at 0, while alive; Finish ends it early.
// Nothing is shown in a process without the window.
class ProgressWindow {
public:
    explicit ProgressWindow(const QString &text);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    void Finish();

private:
    bool shown_ = false;
};

} // namespace ui
