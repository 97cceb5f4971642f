/*
 * Answers the message box from a prepared list and records each message; once the list is empty,
 * the fallback answers.
 */
#include "core/ui/ScriptedAnswers.h"

TScriptedAnswers::TScriptedAnswers(TErori &box, QList<int> answers, int fallback)
    : box_(box)
    , answers_(std::move(answers))
    , fallback_(fallback)
{
    box_.SetAnswerHook([this](const TErori::Message &message) {
        Shown shown;
        static_cast<TErori::Message &>(shown) = message;
        shown.Caption = box_.windowTitle();
        shown_.append(shown);
        return answers_.isEmpty() ? fallback_ : answers_.takeFirst();
    });
}

TScriptedAnswers::~TScriptedAnswers()
{
    // The hook captures this object, so it must not outlive it.
    box_.SetAnswerHook({});
}
