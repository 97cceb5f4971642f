/*
 * Wraps a piece of work in a command that first shows a choice dialog and then passes on the
 * values left in its controls. The global dialog pointers are looked up when the command runs, not
 * when it is built, so the command table can be filled before the dialogs exist.
 */
#include "core/mainwindow/ChoiceCommands.h"

#include "core/mainwindow/DataNSelU.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/mainwindow/SelPerU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace mainwindow {

Command AfterPeriodChoice(const QString &caption, std::function<void(const QDate &, const QDate &)> run)
{
    return [caption, run = std::move(run)](TForm3 &) {
        // A dialog not created yet counts as cancelled: nothing runs and no message is shown.
        if (SelPer && SelPer->Execute(caption))
            run(SelPer->Data0->date(), SelPer->Data1->date());
    };
}

Command AfterAgeChoice(std::function<void(bool, const QDate &, const QDate &)> run)
{
    return [run = std::move(run)](TForm3 &) {
        if (DataNSel && DataNSel->Execute())
            run(DataNSel->SiDecedati->isChecked(), DataNSel->Data0->date(), DataNSel->Data1->date());
    };
}

Command AfterLocalityChoice(std::function<void(int)> run)
{
    return [run = std::move(run)](TForm3 &) {
        if (SelLocalit && SelLocalit->Execute())
            run(SelLocalit->TipC->currentIndex());
    };
}

} // namespace mainwindow
