#pragma once

#include "editor/household/HouseholdTables.h"
#include "editor/household/Members.h"

#include <QList>

class QWidget;
class TOmAdd;

// The members page's four buttons as actions of their own, for any grid that lists the members
// of the current household: each asks through the member dialog or the message box, writes the
// change and its log row, and tells what the page shows next.
namespace household {

struct MemberOutcome {
    bool changed = false;          // the members were written: reload the list
    bool householdChanged = false; // the editor refreshes its current household (list and header)
    int rank = 0;                  // the rank to select afterwards
};

// members: the list as shown, in rank order; selectedRow: the grid's current row (-1 for none).
MemberOutcome AddMemberAction(const Register &reg, const CurrentHousehold &h, TOmAdd &dialog,
                              const QList<Member> &members, int selectedRow);
MemberOutcome ChangeMemberAction(const Register &reg, const CurrentHousehold &h, TOmAdd &dialog,
                                 const QList<Member> &members, int selectedRow);
// grid: where "Nu aveti ce sterge!" points.
MemberOutcome DeleteMemberAction(const Register &reg, const CurrentHousehold &h, const QList<Member> &members,
                                 int selectedRow, QWidget *grid);
MemberOutcome RenumberMembersAction(const Register &reg, const CurrentHousehold &h, int selectedRank);

} // namespace household
