#include "core/hints/Hints.h"

#include "core/hints/BalloonHint.h"

#include <QCursor>
#include <QPointer>

namespace hints {

namespace {

QPointer<TBalloonHint> runBalloon;

void show(TBalloonHint &balloon, const QString &title, const QString &text, TBalloonHint::Icon icon, QWidget *control)
{
    const QPoint tip = control ? control->mapToGlobal(control->rect().center()) : QCursor::pos();
    balloon.ShowBalloon(title, text, icon, tip, 300);
}

} // namespace

TBalloonHint *MakeBalloon(QWidget *parent)
{
    auto *balloon = new TBalloonHint(parent);
    balloon->SetDuration(5000);
    balloon->SetAnimationSpeed(50);
    return balloon;
}

void ShowProblem(TBalloonHint &balloon, const QString &text, QWidget *control)
{
    show(balloon, QStringLiteral("Problema !"), text, TBalloonHint::Icon::Error, control);
}

void ShowWarning(TBalloonHint &balloon, const QString &text, QWidget *control)
{
    show(balloon, QStringLiteral("Atentie!"), text, TBalloonHint::Icon::Warning, control);
}

TBalloonHint *RunBalloon()
{
    return runBalloon.data();
}

void SetRunBalloon(TBalloonHint *balloon)
{
    runBalloon = balloon;
}

} // namespace hints
