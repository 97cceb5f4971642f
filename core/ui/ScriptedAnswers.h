#pragma once

#include "core/ui/ErrorUnit.h"

#include <QList>

// For tests of code that asks the user: while alive, answers every message of one box with the
// given results in turn (then with the fallback) and records each message with the window
// caption it showed.
class TScriptedAnswers {
public:
    struct Shown : TErori::Message {
        QString Caption;
    };

    explicit TScriptedAnswers(TErori &box, QList<int> answers = {}, int fallback = TErori::ResultRenunt);
    ~TScriptedAnswers();
    TScriptedAnswers(const TScriptedAnswers &) = delete;
    TScriptedAnswers &operator=(const TScriptedAnswers &) = delete;

    const QList<Shown> &shown() const { return shown_; }

private:
    TErori &box_;
    QList<int> answers_;
    int fallback_;
    QList<Shown> shown_;
};
