#include "core/Unit1.h"
#include "core/hints/BalloonHint.h"

#include <QCursor>

namespace {

void showHint(TForm1 &form, const QString &title, const QString &text, TBalloonHint::Icon icon, QWidget *control)
{
    if (!form.Hint1) {
        form.Hint1 = new TBalloonHint(&form);
        form.Hint1->SetDuration(5000);
        form.Hint1->SetAnimationSpeed(50);
    }
    const QPoint tip = control ? control->mapToGlobal(control->rect().center()) : QCursor::pos();
    form.Hint1->ShowBalloon(title, text, icon, tip, 300);
}

} // namespace

void TForm1::ShowProblem(const QString &text, QWidget *control)
{
    showHint(*this, QStringLiteral("Problema !"), text, TBalloonHint::Icon::Error, control);
}

void TForm1::ShowWarningHint(const QString &text, QWidget *control)
{
    showHint(*this, QStringLiteral("Atentie!"), text, TBalloonHint::Icon::Warning, control);
}
