#pragma once

#include <QString>

// What the update check shows: the status window, the tray icon's tip, the change list dialog
// and the message box. The program's windows implement it; tests record the calls.
namespace upgrade {

struct UpdateList;

class UpdaterScreens {
public:
    virtual ~UpdaterScreens() = default;

    virtual void setStatusText(const QString &text) = 0;
    virtual void setBarMaximum(int maximum) = 0;
    virtual void setBarPosition(int position) = 0;
    virtual void slideUp() = 0;
    virtual void hideStatus() = 0;
    virtual void setTrayHint(const QString &hint) = 0;

    // Shows the change list modally; true when the user chose to update.
    virtual bool offerUpdate(const UpdateList &list) = 0;

    // The message box with the OK button; waits until no other message box is shown.
    virtual void showMessage(const QString &title, const QString &text, int kind) = 0;

    // Starts the status window's closer, which hands over (removes the updater) 4 s later.
    virtual void startCloser() = 0;
};

} // namespace upgrade
