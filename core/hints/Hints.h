// The balloon hints that point at the control holding a wrong value.
#pragma once

#include <QString>

class QWidget;
class TBalloonHint;

namespace hints {

// A balloon as the register shows them: 5 s, fade-in step 50 ms.
TBalloonHint *MakeBalloon(QWidget *parent);
// Shows the balloon, 300 wide, its tail at the middle of control (at the mouse when none):
// "Problema !" with the error icon, or "Atentie!" with the warning icon.
void ShowProblem(TBalloonHint &balloon, const QString &text, QWidget *control);
void ShowWarning(TBalloonHint &balloon, const QString &text, QWidget *control);

// The balloon of the run, which dialogs without one of their own show their problems on: the
// start-up window's, set for its life; none before and after.
TBalloonHint *RunBalloon();
void SetRunBalloon(TBalloonHint *balloon);

} // namespace hints
