// The editor's contract pages P24 (leases) and P25 (concessions): their buttons, totals,
// filters, search and export; the contract dialogs are reached through the editor's calls.

#include "editor/window/EvidenteU.h"

#include "core/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/resources/Resources.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/ContractList.h"
#include "platform/base/Error.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace {

// Adds one push button to the row and returns it unconnected; buildContractPages does the wiring.
// The parent widget owns the button, so the member pointers stored later must not delete it.
QPushButton *pageButton(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &caption,
                        const QString &hint = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // A push button in a dialog is auto-default unless told otherwise, so Enter could press it;
    // switching this off keeps Enter from starting a contract action.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// Places a caption and a value side by side and returns only the value label, the one
// contractsOpened rewrites. It starts as "0.0000", the text an empty list also gets there.
QLabel *totalLabel(QWidget *parent, QHBoxLayout *row, const QString &caption, const QString &name)
{
    row->addWidget(new QLabel(caption, parent));
    auto *label = new QLabel(QStringLiteral("0.0000"), parent);
    label->setObjectName(name);
    row->addWidget(label);
    return label;
}

} // namespace

// One lambda builds both pages: lease true takes page 24, SMDBGrid4, Panel15 and the A members,
// lease false takes page 25, SMDBGrid5, Panel16 and the B members. The pages, grids and panels are
// used here, not created, so they must exist before this runs.
void TEvidente::buildContractPages()
{
    const auto page = [this](bool lease) {
        QWidget *p = P[lease ? 24 : 25];
        const QString s = lease ? QStringLiteral("A") : QStringLiteral("B");
        auto *title = new QLabel(lease ? QStringLiteral("Cap.15 a) - Inregistrari privind contractele de arendare")
                                       : QStringLiteral("Cap.15 b) - Inregistrari privind contractele de concesiune"),
                                 p);
        // Index 0 puts the title above what the page's layout already holds. The cast relies on
        // the page having a box layout, which buildPages gives it.
        qobject_cast<QBoxLayout *>(p->layout())->insertWidget(0, title);
        QTableView *grid = lease ? SMDBGrid4 : SMDBGrid5;
        auto *list = new editor::ContractListModel(lease, this);
        // The model has to be set before the connection to selectionModel() further down: setModel
        // gives the view a new selection model, and a connection to an earlier one would no longer
        // follow the grid.
        grid->setModel(list);
        (lease ? S15AList : S15BList) = list;

        QFrame *panel = lease ? Panel15 : Panel16;
        auto *rows = new QVBoxLayout(panel);
        auto *totals = new QHBoxLayout;
        rows->addLayout(totals);
        (lease ? C15ATLuat : C15BTLuat) = totalLabel(panel, totals, QStringLiteral("TOTAL (ha): Primit:"), QStringLiteral("C15%1TLuat").arg(s));
        (lease ? C15ATDat : C15BTDat) = totalLabel(panel, totals, QStringLiteral("Dat:"), QStringLiteral("C15%1TDat").arg(s));
        auto *search = new QToolButton(panel);
        search->setObjectName(lease ? QStringLiteral("Cap15aSearch") : QStringLiteral("Cap15bSearch"));
        search->setCheckable(true);
        search->setAutoRaise(true);
        search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        search->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        search->setToolTip(QStringLiteral("Cauta un contract dupa numar."));
        totals->addWidget(search);
        totals->addStretch(1);
        (lease ? Cap15aSearch : Cap15bSearch) = search;
        if (lease) {
            MentiuniC15A = new QLabel(panel);
            MentiuniC15A->setObjectName(QStringLiteral("MentiuniC15A"));
            MentiuniC15A->setWordWrap(true);
            rows->addWidget(MentiuniC15A);
        }
        auto *buttons = new QHBoxLayout;
        rows->addLayout(buttons);
        // The suffix completes the object names, so "AddPC15%1" becomes AddPC15A for leases and
        // AddPC15B for concessions.
        QPushButton *add = pageButton(panel, buttons, QStringLiteral("AddPC15%1").arg(s), QStringLiteral("&Adauga Contract"));
        QPushButton *edit = pageButton(panel, buttons, QStringLiteral("EditPC15%1").arg(s), QStringLiteral("&Modifica Contract"));
        QPushButton *del = pageButton(panel, buttons, QStringLiteral("DelPC15%1").arg(s), QStringLiteral("&Sterge Contract"));
        QPushButton *print = pageButton(panel, buttons, QStringLiteral("PrintC15%1").arg(s), QStringLiteral("Tipareste"));
        QPushButton *calc = pageButton(panel, buttons, QStringLiteral("CalcC15%1").arg(s), QStringLiteral("Recalculeaza Cap.3"));
        // lease is captured by value because the parameter is gone when a click arrives. The
        // handlers are shared by both pages and choose their list, grid and rows from this flag.
        connect(add, &QPushButton::clicked, this, [this, lease] { AddContractClick(lease); });
        connect(edit, &QPushButton::clicked, this, [this, lease] { EditContractClick(lease); });
        connect(del, &QPushButton::clicked, this, [this, lease] { DelContractClick(lease); });
        connect(print, &QPushButton::clicked, this, [this, lease] { PrintC15AClick(lease); });
        connect(calc, &QPushButton::clicked, this, [this, lease] { CalcC15AClick(lease); });
        connect(search, &QToolButton::clicked, this, [this, lease] { ContractSearchClick(lease); });
        if (lease) {
            AddPC15A = add, EditPC15A = edit, DelPC15A = del, PrintC15A = print, CalcC15A = calc;
            // Only leases can be copied, so CopyPC15A has no counterpart on the concessions page;
            // like MentiuniC15A, it may be touched only where lease is true.
            CopyPC15A = pageButton(panel, buttons, QStringLiteral("CopyPC15A"), QStringLiteral("Copie Contract"),
                                   QStringLiteral("Fac o copie la contractul selectat."));
            connect(CopyPC15A, &QPushButton::clicked, this, &TEvidente::CopyPC15AClick);
        } else {
            AddPC15B = add, EditPC15B = edit, DelPC15B = del, PrintC15B = print, CalcC15B = calc;
        }
        buttons->addStretch(1);
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, lease](const QModelIndex &) {
            // The copy is offered on a lease whose lessee is the page's household (S15AAfterScroll).
            if (!lease)
                return;
            // The view's current index is already the new one when this signal arrives, so
            // SelectedContractRow can be asked again here. A SUPPRIM of 1.5 enables the copy; 0 or
            // an empty value disables it.
            const int row = SelectedContractRow(true);
            CopyPC15A->setEnabled(row >= 0 && S15AList->fieldAt(row, QStringLiteral("SUPPRIM")).toDouble() > 0);
            MentiuniC15A->setText(S15AList->fieldAt(row, QStringLiteral("MENTIUNI")).toString().trimmed());
        });
        // Gives the button its off state at the start; this also replaces the tooltip set above.
        SetSearchButton(search, true);
    };
    page(true);
    page(false);
}

// Adds the editor's year and today's date to the kind chosen by the caller, which is 1 or 2 in the
// two methods below.
QString TEvidente::ActiveContractsFilter(int kind) const
{
    return editor::ActiveContractsFilter(kind, year_, Today());
}

// An empty result means no filtering, which is the case while Cap15ANeexpirate is unchecked.
// Otherwise Cap15ANeAzi decides: checked gives kind 1, unchecked gives kind 2.
QString TEvidente::Cap15AActiveFilter() const
{
    return !Cap15ANeexpirate->isChecked() ? QString() : ActiveContractsFilter(Cap15ANeAzi->isChecked() ? 1 : 2);
}

// The concessions follow the same rule with their own controls: Cap15BNeexpirate checked and
// Cap15BNeAzi unchecked gives kind 2.
QString TEvidente::Cap15BActiveFilter() const
{
    return !Cap15BNeexpirate->isChecked() ? QString() : ActiveContractsFilter(Cap15BNeAzi->isChecked() ? 1 : 2);
}

// The button's text carries the search state: empty is off, "*" is on. IsSearchOff reads the text
// and not the check mark, because a click flips the mark of a checkable button before the handler
// runs.
void TEvidente::SetSearchButton(QToolButton *button, bool off)
{
    button->setEnabled(false);
    button->setText(off ? QString() : QStringLiteral("*"));
    button->setToolTip(off ? QStringLiteral("Cautare contracte.") : QStringLiteral("Anuleaza cautarea."));
    // Puts back the mark that the click has flipped, so a cancelled search leaves the button
    // unpressed.
    button->setChecked(!off);
    button->setEnabled(true);
}

bool TEvidente::IsSearchOff(const QToolButton *button) const
{
    return button->text().isEmpty();
}

// Returns the current row of the page's grid, or -1 when there is none. The upper bound is tested
// too, so callers can use any row that is not negative as an index into the list.
int TEvidente::SelectedContractRow(bool lease) const
{
    const QTableView *grid = lease ? SMDBGrid4 : SMDBGrid5;
    const editor::ContractListModel *list = lease ? S15AList : S15BList;
    const int row = grid->currentIndex().row();
    return row >= 0 && row < list->rowCount() ? row : -1;
}

// Brings the page's list, buttons and totals in line with the rows of its dataset.
// applyContractFilter calls it after each change of filter, so it must cope with a list that has
// just become empty.
void TEvidente::contractsOpened(bool lease)
{
    PageData &data = lease ? s15a_ : s15b_;
    editor::ContractListModel *list = lease ? S15AList : S15BList;
    list->load(data.rows);
    const bool any = list->rowCount() > 0;
    // These buttons work on existing contracts and go off with an empty list. Adding and
    // recalculating stay available, as neither needs a selected row.
    for (QPushButton *b : lease ? QList<QPushButton *>{EditPC15A, DelPC15A, PrintC15A}
                                : QList<QPushButton *>{EditPC15B, DelPC15B, PrintC15B})
        b->setEnabled(any);
    // Totals are computed only from an open dataset; a closed one gets a default object, and with
    // no rows the labels show "0.0000" whatever that object holds.
    const editor::ContractTotals totals = data.rows.isOpen() ? editor::TotalsOf(data.rows) : editor::ContractTotals{};
    (lease ? C15ATLuat : C15BTLuat)->setText(any ? totals.received : QStringLiteral("0.0000"));
    (lease ? C15ATDat : C15BTDat)->setText(any ? totals.given : QStringLiteral("0.0000"));
    QTableView *grid = lease ? SMDBGrid4 : SMDBGrid5;
    grid->resizeColumnsToContents();
    // Selecting the first row lets the row handler set the copy button and the remarks. An empty
    // list has no row to select, so the lease page clears both by hand.
    if (any)
        grid->selectRow(0);
    else if (lease) {
        CopyPC15A->setEnabled(false);
        MentiuniC15A->clear();
    }
    // The search mark is dropped only while loadingPage_ names this page. A plain refilter leaves
    // it alone, and ContractSearchClick sets it itself.
    if (!IsSearchOff(lease ? Cap15aSearch : Cap15bSearch) && loadingPage_ == (lease ? 24 : 25))
        SetSearchButton(lease ? Cap15aSearch : Cap15bSearch, true);
}

// Changes the filter on the open dataset and refreshes the page from it; a closed dataset is left
// as it is. An empty filter also switches filtering off, so the rows are no longer restricted.
void TEvidente::applyContractFilter(bool lease, const QString &filter)
{
    PageData &data = lease ? s15a_ : s15b_;
    if (!data.rows.isOpen())
        return;
    ui::RunShowingError([&] {
        data.rows.setFilter(filter);
        data.rows.setFiltered(!filter.isEmpty());
    });
    contractsOpened(lease);
}

// Closes and loads the page again, then selects a contract by id, since its row number may have
// changed. If the id is not in the list, the fallback row is used.
void TEvidente::reopenContracts(bool lease, qint64 id, int fallbackRow)
{
    const int page = lease ? 24 : 25;
    CloseChapterPage();
    LoadChapterPage(page);
    // The load may end with another page current; its selection must then stay untouched.
    if (CurrentPage != page)
        return;
    editor::ContractListModel *list = lease ? S15AList : S15BList;
    int row = list->rowOfId(id);
    // Caps the fallback at the last row. After deleting the last of 5 contracts the fallback is 4
    // and 4 rows remain, so row 3 is selected; an empty list gives -1 and selects nothing.
    if (row < 0)
        row = std::min(fallbackRow, list->rowCount() - 1);
    if (row >= 0)
        (lease ? SMDBGrid4 : SMDBGrid5)->selectRow(row);
}

// Needs a household and write access before it opens the contract dialog. An id of 0 passed to the
// call stands for a new contract; a result of 0 leaves the page as it is, any other id is reloaded
// and selected.
void TEvidente::AddContractClick(bool lease)
{
    const QString title = lease ? QStringLiteral("Cap.15 a)") : QStringLiteral("Cap.15 b)");
    if (Household().idid == 0 || RefuseReadOnly(title))
        return;
    if (!Calls.editContract)
        return ShowNotAvailable(QStringLiteral("Adaugarea contractelor"), NameGender::Feminine);
    if (const qint64 id = Calls.editContract(lease, 0))
        reopenContracts(lease, id);
}

// Works on the selected contract. The page is reloaded only when the call reports a change; the
// old row is the fallback should the contract no longer be in the list, for example under the
// active filter.
void TEvidente::EditContractClick(bool lease)
{
    const QString title = lease ? QStringLiteral("Cap.15 a)") : QStringLiteral("Cap.15 b)");
    const int row = SelectedContractRow(lease);
    if (row < 0 || RefuseReadOnly(title))
        return;
    if (!Calls.editContract)
        return ShowNotAvailable(QStringLiteral("Modificarea contractelor"), NameGender::Feminine);
    const qint64 id = (lease ? S15AList : S15BList)->idAt(row);
    if (Calls.editContract(lease, id))
        reopenContracts(lease, id, row);
}

// Deletes the selected contract after a confirmation, then moves the selection to the one that
// followed it and offers to recalculate chapter 3.
void TEvidente::DelContractClick(bool lease)
{
    const int row = SelectedContractRow(lease);
    if (row < 0 || RefuseReadOnly(QStringLiteral("Stergere Contract")))
        return;
    if (!Calls.deleteContract)
        return ShowNotAvailable(QStringLiteral("Stergerea contractelor"), NameGender::Feminine);
    if (ui::Mesaj(QStringLiteral("Stergere Contract"), QStringLiteral("Doriti sa stergeti Contractul selectat?"),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const editor::ContractListModel *list = lease ? S15AList : S15BList;
    // All three values are read before the deletion, because reopenContracts reloads the list and
    // the row would then belong to another contract.
    const qint64 id = list->idAt(row);
    const qint64 partner = list->fieldAt(row, QStringLiteral("IDID2")).toLongLong();
    const qint64 following = list->idAt(row + 1);
    // The list follows the table also when another workstation deleted the contract first.
    const bool deleted = Calls.deleteContract(lease, id);
    reopenContracts(lease, following, row);
    if (!deleted)
        return;
    // Asked only after a real deletion. The recalculation gets the deleted contract's IDID2, while
    // CalcC15AClick passes no partner at all.
    if (ui::Mesaj(QStringLiteral("Recalculare cap.3"), QStringLiteral("\rDoriti recalcularea Cap.3 ?"), TErori::Confirmation,
                  TErori::Da | TErori::Nu)
            == TErori::ResultDa
        && Calls.contractsToCap3)
        Calls.contractsToCap3(lease, partner);
}

// Serves the recalculation button of both pages. std::nullopt tells the call that no single
// partner is meant, unlike the recalculation after a deletion.
void TEvidente::CalcC15AClick(bool lease)
{
    if (Household().idid == 0 || RefuseReadOnly(QStringLiteral("Recalculare Cap.3")))
        return;
    if (!Calls.contractsToCap3)
        return ShowNotAvailable(QStringLiteral("Recalcularea Cap.3 din contracte"), NameGender::Feminine);
    Calls.contractsToCap3(lease, std::nullopt);
}

// Copies the selected lease and reloads the page. The id passed on is that of the source, so the
// selection stays on the original and not on the copy.
void TEvidente::CopyPC15AClick()
{
    const int row = SelectedContractRow(true);
    if (row < 0 || RefuseReadOnly(QStringLiteral("Contract de arenda")))
        return;
    if (!Calls.copyLease)
        return ShowNotAvailable(QStringLiteral("Copierea contractelor"), NameGender::Feminine);
    const qint64 id = S15AList->idAt(row);
    if (Calls.copyLease(id))
        reopenContracts(true, id, row);
}

// A click toggles the search: when one is on, it is cancelled and the page returns to the filter
// of its check boxes; when none is on, the dialog asks for a number and a block.
void TEvidente::ContractSearchClick(bool lease)
{
    QToolButton *button = lease ? Cap15aSearch : Cap15bSearch;
    const QString active = lease ? Cap15AActiveFilter() : Cap15BActiveFilter();
    if (!IsSearchOff(button)) {
        SetSearchButton(button, true);
        applyContractFilter(lease, active);
        return;
    }
    QString number, block;
    if (!Calls.searchContract || !Calls.searchContract(number, block)) {
        SetSearchButton(button, true);
        if (!Calls.searchContract)
            ShowNotAvailable(QStringLiteral("Cautarea contractelor"), NameGender::Feminine);
        return;
    }
    // The active filter is passed along, so the search is built on top of the check boxes' choice.
    // The mark is set last, after the refreshed list is in place.
    applyContractFilter(lease, editor::ContractSearchFilter(active, number, block));
    SetSearchButton(button, false);
}

// Fills a temporary copy of the page's template with the dataset's rows and totals. Without an
// open dataset, rows or Form1 it does nothing.
void TEvidente::PrintC15AClick(bool lease)
{
    PageData &data = lease ? s15a_ : s15b_;
    if (!data.rows.isOpen() || data.rows.recordCount() == 0 || !Form1)
        return;
    const int selected = SelectedContractRow(lease);
    const editor::ContractListModel *list = lease ? S15AList : S15BList;
    // The id is kept because the export walks through the dataset; the selection is restored from
    // it at the end.
    const qint64 id = list->idAt(selected);
    const editor::ContractTotals totals = editor::TotalsOf(data.rows);
    ui::RunShowingError([&] {
        const QString temp =
            resources::TemplateCopy(lease ? QStringLiteral("CAP15A") : QStringLiteral("CAP15B"), QStringLiteral("Cap15T"));
        if (temp.isEmpty())
            throw platform::Error(QStringLiteral("Nu pot scrie modelul listei contractelor."));
        // Deletes the temporary file on every way out of the block, a thrown error included. It is
        // declared before the filler, so the filler is destroyed first and the file is removed
        // after it.
        struct Remove {
            QString file;
            ~Remove() { QFile::remove(file); }
        } remove{temp};
        TExportXLSModel filler(Form1->ProgramFolder);
        if (!filler.OpenTemplate(temp))
            throw platform::Error(QStringLiteral("Nu pot deschide modelul listei contractelor."));
        // The export starts from the first record, wherever the dataset stood; the second call to
        // first() puts it back at the top afterwards.
        data.rows.first();
        filler.FillFromDataset(data.rows);
        filler.ReplaceMarker(QStringLiteral("%TOTDAT"), totals.given);
        filler.ReplaceMarker(QStringLiteral("%TOTPRIM"), totals.received);
        data.rows.first();
        filler.SaveReport(true);
    });
    const int row = list->rowOfId(id);
    if (row >= 0)
        (lease ? SMDBGrid4 : SMDBGrid5)->selectRow(row);
}
