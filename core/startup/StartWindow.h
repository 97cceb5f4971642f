// What the start sequence asks of the start-up window, which implements it.
#pragma once

#include <QString>

namespace startup {

class StartWindow {
public:
    virtual void ShowStartStatus(const QString &text) = 0;
    virtual void SetStartProgressMaximum(int maximum) = 0;
    virtual void SetStartProgress(int value) = 0;
    virtual void StepStartProgress() = 0;
    virtual void StopStartTimer() = 0;
    // The wait cursor off and the window hidden: the main window follows, or the run ends.
    virtual void EndStartShowing() = 0;
    // The archive opened from the command line, else empty; other windows read it.
    virtual QString &OpenedArchive() = 0;
    virtual void SetLoggedIn(bool loggedIn) = 0;

protected:
    ~StartWindow() = default;
};

} // namespace startup
