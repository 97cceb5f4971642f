#pragma once

#include "updater/UpdaterScreens.h"

#include <functional>

// The update check shown in the updater's own windows.
namespace upgrade {

class TViewUp;
class TDownload;
class TCiaTray;

class UpdaterWindows : public UpdaterScreens {
public:
    UpdaterWindows(TViewUp &view, TDownload &download, TCiaTray &tray);

    // The message box: title, text, kind, with the OK button; and whether one is shown now.
    std::function<void(const QString &, const QString &, int)> message;
    std::function<bool()> messageShown;

    void setStatusText(const QString &text) override;
    void setBarMaximum(int maximum) override;
    void setBarPosition(int position) override;
    void slideUp() override;
    void hideStatus() override;
    void setTrayHint(const QString &hint) override;
    bool offerUpdate(const UpdateList &list) override;
    void showMessage(const QString &title, const QString &text, int kind) override;
    void startCloser() override;

private:
    TViewUp &view_;
    TDownload &download_;
    TCiaTray &tray_;
};

} // namespace upgrade
