/*
 * Shows a household's members in a read-only grid, with two texts of the selected row below it,
 * and runs the add, change, delete and renumber buttons. Load copies the list into members_ and
 * writes one grid row per entry in the same order, so a grid row is also an index into members_,
 * and the selection code relies on that match. Each button slot asks refused() first, then calls
 * an action function and gives its outcome to apply(), which decides between reloading and
 * reselecting. The owner supplies Reg, Current and Dialog; without Dialog, adding and changing do
 * nothing.
 */
#include "editor/household/MembersPage.h"

#include "core/ui/WholeTitles.h"
#include "editor/household/MemberActions.h"

#include "editor/household/MemberRules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace household;

namespace {

// Replaces the whole flag set, which drops Qt's default editable flag among others: the cell can
// be selected but not changed. The table owns the item once setItem has taken it.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TMembersPage::TMembersPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("P3"));
    auto *layout = new QVBoxLayout(this);
    Titlu = new QLabel(QStringLiteral("Cap.1 - Componenta gospodariei/exploatatiei agricole fara pesonalitate juridica"), this);
    layout->addWidget(Titlu);
    SMDBGrid1 = new QTableWidget(0, 6, this);
    SMDBGrid1->setObjectName(QStringLiteral("SMDBGrid1"));
    SMDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nume si prenume"), QStringLiteral("Rand"), QStringLiteral("CNP"),
                                          QStringLiteral("Legatura de rudenie\nDenumire"), QStringLiteral("Legatura de rudenie\nCod"),
                                          QStringLiteral("Decedat")});
    SMDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SMDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid1->setAlternatingRowColors(true);
    SMDBGrid1->verticalHeader()->hide();
    // The names get room of their own and the last column the rest: a stretched names column
    // would shrink below its title on a narrow screen.
    SMDBGrid1->horizontalHeader()->resizeSection(0, 220);
    SMDBGrid1->horizontalHeader()->setStretchLastSection(true);
    ui::KeepTitlesWhole(*SMDBGrid1->horizontalHeader());
    layout->addWidget(SMDBGrid1, 1);
    auto *memos = new QHBoxLayout;
    ObsMemo = new QPlainTextEdit(this);
    SupsMemo = new QPlainTextEdit(this);
    for (auto [memo, caption] : {std::pair{ObsMemo, "Observatii"}, std::pair{SupsMemo, "Mentiuni speciale"}}) {
        memo->setReadOnly(true);
        memo->setMaximumHeight(60);
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(QLatin1String(caption), this));
        column->addWidget(memo);
        memos->addLayout(column);
    }
    layout->addLayout(memos);
    Panel6 = new QWidget(this);
    auto *buttons = new QHBoxLayout(Panel6);
    AddOmB = new QPushButton(QStringLiteral("Adau&ga persoana"), Panel6);
    ModiOmB = new QPushButton(QStringLiteral("Modi&fica persoana"), Panel6);
    DelOmB = new QPushButton(QStringLiteral("St&erge persoana"), Panel6);
    RenOm = new QPushButton(QStringLiteral("Renumeroteaza"), Panel6);
    for (QPushButton *b : {AddOmB, ModiOmB, DelOmB, RenOm})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addWidget(Panel6);
    connect(AddOmB, &QPushButton::clicked, this, &TMembersPage::AddOmBClick);
    connect(ModiOmB, &QPushButton::clicked, this, &TMembersPage::ModiOmBClick);
    connect(DelOmB, &QPushButton::clicked, this, &TMembersPage::DelOmBClick);
    connect(RenOm, &QPushButton::clicked, this, &TMembersPage::RenOmClick);
    connect(SMDBGrid1, &QTableWidget::itemSelectionChanged, this, &TMembersPage::showSelected);
    // Nothing is loaded yet; Load switches the button on when the list is long enough.
    RenOm->setEnabled(false);
}

// Without a Current callback, or with an idid of 0, the list is empty and the grid and both texts
// end up blank. members_ is replaced before the rows change, because changing them can fire
// showSelected, which reads members_.
void TMembersPage::Load(int rank)
{
    const CurrentHousehold h = Current ? Current() : CurrentHousehold{};
    members_ = h.idid ? LoadMembers(scope(h)) : QList<Member>{};
    // Going through zero rows deletes the old items and the old selection, so nothing of the
    // previous household stays behind.
    SMDBGrid1->setRowCount(0);
    SMDBGrid1->setRowCount(int(members_.size()));
    for (int row = 0; row < members_.size(); ++row) {
        const Member &m = members_.at(row);
        // The order must match the six column titles set in the constructor.
        const QStringList texts{m.name(), QString::number(m.rank), m.cnp, m.kinship, m.cod, m.decedat};
        for (int column = 0; column < texts.size(); ++column)
            SMDBGrid1->setItem(row, column, cell(texts.at(column)));
    }
    // Renumbering needs more than one member.
    RenOm->setEnabled(members_.size() > 1);
    SelectRank(rank);
}

// 0 stands for no selected member; Load and apply use 0 in the same sense.
int TMembersPage::SelectedRank() const
{
    const int row = SMDBGrid1->currentRow();
    return row >= 0 && row < members_.size() ? members_.at(row).rank : 0;
}

// Starts from the first row, so a rank that is not listed falls back to it: with ranks 1, 2 and 4,
// asking for 4 gives row 2 and asking for 3 gives row 0. An empty list gives -1, which leaves no
// current cell.
void TMembersPage::SelectRank(int rank)
{
    int row = members_.isEmpty() ? -1 : 0;
    for (int i = 0; i < members_.size(); ++i)
        if (members_.at(i).rank == rank)
            row = i;
    SMDBGrid1->setCurrentCell(row, 0);
    // Called directly because the selection signal does not fire when the selection stays the
    // same, while the texts may still have to change.
    showSelected();
}

void TMembersPage::showSelected()
{
    const int row = SMDBGrid1->currentRow();
    const bool any = row >= 0 && row < members_.size();
    ObsMemo->setPlainText(any ? members_.at(row).mentiuni : QString());
    SupsMemo->setPlainText(any ? LandText(members_.at(row).land) : QString());
}

// The signal goes out before Load, so directly connected slots can refresh what Current returns
// before the list is read again. An unchanged outcome with rank 0 leaves the selection alone.
void TMembersPage::apply(const MemberOutcome &outcome)
{
    if (outcome.householdChanged)
        Q_EMIT HouseholdChanged();
    if (outcome.changed)
        Load(outcome.rank);
    else if (outcome.rank)
        SelectRank(outcome.rank);
}

// With no callback set, nothing is refused.
bool TMembersPage::refused() const
{
    return RefuseWrite && RefuseWrite(QStringLiteral("Componenta gospodariei"));
}

// The current row is passed on as it is, -1 when there is none.
void TMembersPage::AddOmBClick()
{
    if (refused())
        return;
    if (Dialog)
        apply(AddMemberAction(Reg, Current ? Current() : CurrentHousehold{}, *Dialog, members_, SMDBGrid1->currentRow()));
}

void TMembersPage::ModiOmBClick()
{
    if (refused())
        return;
    if (Dialog)
        apply(ChangeMemberAction(Reg, Current ? Current() : CurrentHousehold{}, *Dialog, members_, SMDBGrid1->currentRow()));
}

void TMembersPage::DelOmBClick()
{
    if (refused())
        return;
    apply(DeleteMemberAction(Reg, Current ? Current() : CurrentHousehold{}, members_, SMDBGrid1->currentRow(), SMDBGrid1));
}

// Passes the selected rank instead of a row, 0 when no member is selected.
void TMembersPage::RenOmClick()
{
    if (refused())
        return;
    apply(RenumberMembersAction(Reg, Current ? Current() : CurrentHousehold{}, SelectedRank()));
}
