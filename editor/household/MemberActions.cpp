/*
 * Carries out the add, change, delete and renumber requests of a members grid. An action first
 * checks that there is a household and, where needed, a selected row, then asks the user, calls
 * the matching Cap1 function inside ui::RunShowingError and returns what to reload and which rank
 * to select. Add and change clear the TOmAdd dialog and hand it the register and year before
 * running it, then read the new values back from it. A refusal or a cancelled question returns
 * with changed false.
 */
#include "editor/household/MemberActions.h"

#include "core/controls/DialogKit.h"
#include "core/log/LogTexts.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/household/MemberRules.h"
#include "editor/household/OmAddU.h"

#include <QLineEdit>

namespace household {

namespace {

void log(const Register &reg, const CurrentHousehold &h, logbook::LogAction action, const QString &name)
{
    if (reg.context)
        reg.context->WriteLog(h.rol, logbook::MemberLogText(action, name, LogPositionOf(h)));
}

HeadCopy headCopy(const CurrentHousehold &h)
{
    return {h.registerType, h.displayName.trimmed().isEmpty()};
}

// Fails for -1, the grid's value for no selection, so at() is reached only with an existing row.
bool valid(const QList<Member> &members, int row)
{
    return row >= 0 && row < members.size();
}

} // namespace

MemberOutcome AddMemberAction(const Register &reg, const CurrentHousehold &h, TOmAdd &dialog, const QList<Member> &members,
                              int selectedRow)
{
    if (!h.idid)
        return {};
    dialog.ClearMemberDialog();
    // A new member starts with the NUME of the selected row.
    if (valid(members, selectedRow))
        dialog.Nume->setText(members.at(selectedRow).nume);
    dialog.Reg = reg;
    dialog.Year = h.year;
    // The last argument is the rank handed to the dialog: with 3 members it is "4", the end of the
    // list.
    if (!dialog.ExecuteMemberDialog(QStringLiteral("Adaugare persoana"), QString::number(h.idid), QString::number(members.size() + 1)))
        return {};
    const Member m = dialog.MemberValues();
    ui::RunShowingError([&] {
        AddMember({reg, h.idid, h.year}, m, headCopy(h));
        log(reg, h, logbook::LogAction::Added, m.name());
    });
    return {true, true, m.rank};
}

MemberOutcome ChangeMemberAction(const Register &reg, const CurrentHousehold &h, TOmAdd &dialog, const QList<Member> &members,
                                 int selectedRow)
{
    if (!h.idid || !valid(members, selectedRow))
        return {};
    // The old values outlive the dialog: ChangeMember finds the row by old.rank and tells from
    // old.cod whether the member already was the head.
    const Member old = members.at(selectedRow);
    dialog.ClearMemberDialog();
    dialog.FillFrom(old);
    dialog.Reg = reg;
    dialog.Year = h.year;
    if (!dialog.ExecuteMemberDialog(QStringLiteral("Modificare date"), QString::number(h.idid), QString::number(old.rank)))
        return {false, false, old.rank};
    const Member m = dialog.MemberValues();
    int rank = old.rank;
    ui::RunShowingError([&] {
        // The log names the member changed.
        log(reg, h, logbook::LogAction::Changed, m.name());
        rank = ChangeMember({reg, h.idid, h.year}, old.rank, old.cod, m, headCopy(h));
    });
    // The household itself is refreshed only when the saved kinship is the head's.
    return {true, KinshipCode(m.kinship) == 1, rank};
}

MemberOutcome DeleteMemberAction(const Register &reg, const CurrentHousehold &h, const QList<Member> &members, int selectedRow,
                                 QWidget *grid)
{
    if (!h.idid || !valid(members, selectedRow)) {
        dialogkit::ShowProblem(QStringLiteral("Nu aveti ce sterge!"), grid);
        return {};
    }
    const Member m = members.at(selectedRow);
    // The head cannot be deleted; another member has to be made head first, which gives this one
    // the code "5".
    if (m.cod.trimmed() == u"1") {
        ui::Mesaj(QStringLiteral("Stergere persoana"), QStringLiteral("Nu puteti sterge Capul de gospodarie!"), TErori::Error,
                  TErori::OK);
        return {};
    }
    if (ui::Mesaj(QStringLiteral("Stergere persoana"), QStringLiteral("Doriti sa stergeti pe ") + m.name() + u'?',
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return {};
    ui::RunShowingError([&] {
        log(reg, h, logbook::LogAction::Deleted, m.name());
        DeleteMember({reg, h.idid, h.year}, m.rank);
    });
    // The selection goes to the member before the deleted one: after deleting rank 3, rank 2.
    return {true, true, m.rank - 1};
}

MemberOutcome RenumberMembersAction(const Register &reg, const CurrentHousehold &h, int selectedRank)
{
    if (!h.idid)
        return {};
    if (ui::Mesaj(QStringLiteral("Renumerotare Cap.1"), QStringLiteral("\rDoriti Renumerotare Rand dupa Gradul de rudenie?"),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return {};
    ui::RunShowingError([&] { RenumberByKinship({reg, h.idid, h.year}); });
    // The rank stays selected, not the member, who may have moved to another rank.
    return {true, true, selectedRank};
}

} // namespace household
