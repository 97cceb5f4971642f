#pragma once

#include "updater/UpdateList.h"
#include "updater/UpdaterScreens.h"

#include <QStringList>
#include <functional>

// Records what the update check shows; the change list dialog answers as told.
struct FakeScreens : upgrade::UpdaterScreens {
    QStringList statusTexts;
    QStringList hints;
    QStringList messages; // "title|text|kind"
    int barMaximum = 100;
    int barPosition = 0;
    int slideUps = 0;
    bool statusHidden = false;
    bool closerStarted = false;
    bool acceptUpdate = true;
    int offers = 0;
    upgrade::UpdateList offered;
    std::function<void()> onBlock; // run on each progress step

    void setStatusText(const QString &text) override { statusTexts.append(text); }
    void setBarMaximum(int maximum) override { barMaximum = maximum; }
    void setBarPosition(int position) override
    {
        barPosition = position;
        if (onBlock && position > 0)
            onBlock();
    }
    void slideUp() override { ++slideUps; }
    void hideStatus() override { statusHidden = true; }
    void setTrayHint(const QString &hint) override { hints.append(hint); }
    bool offerUpdate(const upgrade::UpdateList &list) override
    {
        ++offers;
        offered = list;
        return acceptUpdate;
    }
    void showMessage(const QString &title, const QString &text, int kind) override
    {
        messages.append(title + QLatin1Char('|') + text + QLatin1Char('|') + QString::number(kind));
    }
    void startCloser() override { closerStarted = true; }
};
