// TContractsPage: pages P24 (leases) and P25 (concessions) of the register editor.
#include "records/contractdialogs/ContractsPage.h"

#include "core/startup/Unit1.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/resources/Resources.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WholeTitles.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/ContractList.h"
#include "editor/logic/PageHost.h"
#include "editor/logic/RecordPages.h"
#include "editor/positions/ProgramStore.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "records/contracts/Cap3FromContracts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

namespace hs = settings::halmexset;
using records::ContractKind;

QPushButton *pageButton(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &caption,
                        const QString &hint = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // Qt makes buttons inside a QDialog auto-default, and Enter would then press the focused one;
    // here Enter must not start an action on a contract.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// Adds a caption and a value label to the row and returns the value label, which opened() rewrites
// with the totals of the rows shown. The starting text is the one opened() uses for an empty list.
QLabel *totalLabel(QWidget *parent, QHBoxLayout *row, const QString &caption, const QString &name)
{
    row->addWidget(new QLabel(caption, parent));
    auto *label = new QLabel(QStringLiteral("0.0000"), parent);
    label->setObjectName(name);
    row->addWidget(label);
    return label;
}

records::Household householdOf(const TPageHost &host)
{
    const household::CurrentHousehold h = host.Household();
    return {h.idid, h.rol, h.locality, QString::number(h.registerType), h.volume, h.position, h.displayName};
}

} // namespace

// Builds the page for one kind of contract. The letter A or B goes into the object names, and the
// lease page gets two extra widgets, the remarks label and the copy button. No contracts are read
// here; LoadPage does that.
TContractsPage::TContractsPage(TPageHost &host, bool lease, ContractDialogs &dialogs, QWidget *parent)
    : TRecordPage(parent), host_(host), lease_(lease), dialogs_(dialogs)
{
    const QString s = lease ? QStringLiteral("A") : QStringLiteral("B");
    setObjectName(QStringLiteral("ContractsPage%1").arg(s));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(lease ? QStringLiteral("Cap.15 a) - Inregistrari privind contractele de arendare")
                                       : QStringLiteral("Cap.15 b) - Inregistrari privind contractele de concesiune"),
                                 this));
    Grid = new QTableView(this);
    Grid->setObjectName(lease ? QStringLiteral("SMDBGrid4") : QStringLiteral("SMDBGrid5"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setAlternatingRowColors(true);
    layout->addWidget(Grid);
    List = new editor::ContractListModel(lease, this);
    // Must come before the connection to selectionModel() further down: setModel gives the view a
    // new selection model, and a handler connected to the earlier one would miss the row changes.
    Grid->setModel(List);
    ui::KeepTitlesWhole(*Grid->horizontalHeader());

    // The totals, the search and the remarks stay for a read-only user; only the button panel hides.
    auto *info = new QWidget(this);
    layout->addWidget(info);
    auto *rows = new QVBoxLayout(info);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *totals = new QHBoxLayout;
    rows->addLayout(totals);
    TLuat = totalLabel(info, totals, QStringLiteral("TOTAL (ha): Primit:"), QStringLiteral("C15%1TLuat").arg(s));
    TDat = totalLabel(info, totals, QStringLiteral("Dat:"), QStringLiteral("C15%1TDat").arg(s));
    Search = new QToolButton(info);
    Search->setObjectName(lease ? QStringLiteral("Cap15aSearch") : QStringLiteral("Cap15bSearch"));
    Search->setCheckable(true);
    Search->setAutoRaise(true);
    Search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Search->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Search->setToolTip(QStringLiteral("Cauta un contract dupa numar."));
    totals->addWidget(Search);
    totals->addStretch(1);
    // The remarks label is not made for concessions, so code that uses it must test lease_ first;
    // the same holds for CopyPC15A below.
    if (lease) {
        MentiuniC15A = new QLabel(info);
        MentiuniC15A->setObjectName(QStringLiteral("MentiuniC15A"));
        MentiuniC15A->setWordWrap(true);
        rows->addWidget(MentiuniC15A);
    }
    Panel = new QFrame(this);
    Panel->setObjectName(lease ? QStringLiteral("Panel15") : QStringLiteral("Panel16"));
    layout->addWidget(Panel);
    // Two rows of buttons, so that the page fits a 1024-pixel screen beside the chapter list.
    auto *rowsOfButtons = new QVBoxLayout(Panel);
    auto *buttons = new QHBoxLayout;
    auto *moreButtons = new QHBoxLayout;
    rowsOfButtons->addLayout(buttons);
    rowsOfButtons->addLayout(moreButtons);
    AddPC = pageButton(Panel, buttons, QStringLiteral("AddPC15%1").arg(s), QStringLiteral("&Adauga Contract"));
    EditPC = pageButton(Panel, buttons, QStringLiteral("EditPC15%1").arg(s), QStringLiteral("&Modifica Contract"));
    DelPC = pageButton(Panel, buttons, QStringLiteral("DelPC15%1").arg(s), QStringLiteral("&Sterge Contract"));
    PrintC = pageButton(Panel, moreButtons, QStringLiteral("PrintC15%1").arg(s), QStringLiteral("Tipareste"));
    CalcC = pageButton(Panel, moreButtons, QStringLiteral("CalcC15%1").arg(s), QStringLiteral("Recalculeaza Cap.3"));
    connect(AddPC, &QPushButton::clicked, this, &TContractsPage::AddContractClick);
    connect(EditPC, &QPushButton::clicked, this, &TContractsPage::EditContractClick);
    connect(DelPC, &QPushButton::clicked, this, &TContractsPage::DelContractClick);
    connect(PrintC, &QPushButton::clicked, this, &TContractsPage::PrintClick);
    connect(CalcC, &QPushButton::clicked, this, &TContractsPage::CalcClick);
    // The button is checkable, so Qt has already toggled it when SearchClick runs; setSearchButton
    // then sets the checked state that fits the outcome.
    connect(Search, &QToolButton::clicked, this, &TContractsPage::SearchClick);
    if (lease) {
        CopyPC15A = pageButton(Panel, moreButtons, QStringLiteral("CopyPC15A"), QStringLiteral("Copie Contract"),
                               QStringLiteral("Fac o copie la contractul selectat."));
        connect(CopyPC15A, &QPushButton::clicked, this, &TContractsPage::CopyPC15AClick);
    }
    buttons->addStretch(1);
    moreButtons->addStretch(1);
    // Runs when the user moves in the grid and also when opened() or reopen() selects a row, so
    // those need not refresh the copy button and the remarks themselves.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &) {
        // The copy is offered on a lease whose lessee is the page's household (S15AAfterScroll).
        if (!lease_)
            return;
        const int row = SelectedContractRow();
        // SUPPRIM above 0 marks the household as the receiving side: 1.5 enables the copy, 0
        // disables it. The row test comes first so that no field is read without a selection.
        CopyPC15A->setEnabled(row >= 0 && List->fieldAt(row, QStringLiteral("SUPPRIM")).toDouble() > 0);
        MentiuniC15A->setText(List->fieldAt(row, QStringLiteral("MENTIUNI")).toString().trimmed());
    });
    setSearchButton(true);

    auto *filter = new QHBoxLayout;
    Neexpirate = new QCheckBox(lease ? QStringLiteral("Arata doar contractele active: ") : QStringLiteral("Arata doar contractele active"),
                               this);
    Neexpirate->setObjectName(QStringLiteral("Cap15%1Neexpirate").arg(s));
    NeAzi = new QRadioButton(QStringLiteral("Astazi"), this);
    NeAzi->setObjectName(QStringLiteral("Cap15%1NeAzi").arg(s));
    // Both radio buttons have the page as parent, so Qt keeps them exclusive: checking one clears
    // the other.
    NeAn = new QRadioButton(QStringLiteral("In anul curent"), this);
    NeAn->setObjectName(QStringLiteral("Cap15%1NeAn").arg(s));
    NeAn->setChecked(true);
    filter->addWidget(Neexpirate);
    filter->addWidget(NeAzi);
    filter->addWidget(NeAn);
    filter->addStretch(1);
    layout->addLayout(filter);
    // clicked is emitted for the user's clicks and not for setChecked, so putting the kept
    // settings back does not reload the page.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Neexpirate, NeAzi, NeAn})
        connect(b, &QAbstractButton::clicked, this, &TContractsPage::NeexpirateClick);
}

QString TContractsPage::title() const
{
    return lease_ ? QStringLiteral("Cap.15 a)") : QStringLiteral("Cap.15 b)");
}

// ---- The filters kept over a run ----

void TContractsPage::ApplyReadOnly(bool readOnly)
{
    // Hiding the panel is not the whole rule: the add, modify, delete, copy and recalculate
    // handlers ask RefuseReadOnly as well.
    Panel->setVisible(!readOnly);
}

void TContractsPage::EditorOpened()
{
    if (!Form1)
        return;
    // A setting counts as on only when it equals hs::Yes; other text reads as off.
    const auto read = [](const QString &key) { return Form1->ReadSetting(hs::Const, key) == hs::Yes; };
    const bool active = read(lease_ ? hs::Cap15AFiltru1 : hs::Cap15BFiltru1);
    // The first setting is the check box, the second chooses the radio button: on for today, off
    // for the current year. EditorClosed writes the same pair of keys.
    const bool today = read(lease_ ? hs::Cap15AFiltru2 : hs::Cap15BFiltru2);
    const QSignalBlocker b1(Neexpirate), b2(NeAzi), b3(NeAn);
    Neexpirate->setChecked(active);
    (today ? NeAzi : NeAn)->setChecked(true);
    // The choice between today and the year matters only with the check box on, so both are hidden
    // otherwise, as in NeexpirateClick.
    NeAzi->setVisible(active);
    NeAn->setVisible(active);
}

void TContractsPage::EditorClosed()
{
    if (!Form1)
        return;
    // A setting that can't be written is reported by RunShowingError, and closing the editor goes
    // on.
    ui::RunShowingError([this] {
        const auto yesNo = [](bool on) { return on ? hs::Yes : hs::No; };
        Form1->WriteSetting(hs::Const, lease_ ? hs::Cap15AFiltru1 : hs::Cap15BFiltru1, yesNo(Neexpirate->isChecked()));
        // One value is enough for the two radio buttons, since NeAn is checked when NeAzi is not.
        Form1->WriteSetting(hs::Const, lease_ ? hs::Cap15AFiltru2 : hs::Cap15BFiltru2, yesNo(NeAzi->isChecked()));
    });
}

void TContractsPage::NeexpirateClick()
{
    NeAzi->setVisible(Neexpirate->isChecked());
    NeAn->setVisible(Neexpirate->isChecked());
    // Without open rows there is nothing to filter again; the new choice is picked up by the next
    // LoadPage through ActiveFilter.
    if (rows_.isOpen())
        host_.ReloadPage();
}

QString TContractsPage::ActiveFilter() const
{
    // An empty text means no filter, and LoadPage and applyFilter both test for it. With the check
    // box on, 1 stands for today and 2 for the current year.
    return !Neexpirate->isChecked() ? QString()
                                    : editor::ActiveContractsFilter(NeAzi->isChecked() ? 1 : 2, host_.Year(), host_.Today());
}

// ---- Loading ----

bool TContractsPage::LoadPage()
{
    // Taken before any work and compared again after StepBusy. If the number has moved by then,
    // this load is out of date: its rows are dropped, and rows_ and the grid keep what they had.
    const quint64 serial = host_.PageSerial();
    TPageBusy busy(host_, 2);
    const positions::RegisterStore store = positions::ProgramStore(host_.Context());
    editor::PageQuery q = editor::ContractListQuery(store.dataFolder(), lease_, host_.Household().idid);
    q.filter = ActiveFilter();
    sql::Dataset rows = store.db().select(q.statement, q.params);
    // The filter is set on the dataset instead of in the statement, so applyFilter can later
    // exchange it on the same rows without a new select.
    if (!q.filter.isEmpty()) {
        rows.setFilter(q.filter);
        rows.setFiltered(true);
    }
    host_.StepBusy();
    if (host_.PageSerial() != serial)
        return false;
    // rows_ changes only here, once the load is known to be current; opened() then reads the list
    // and the totals from it.
    rows_ = std::move(rows);
    opened(true);
    return true;
}

void TContractsPage::ClosePage()
{
    // With rows_ closed, applyFilter and PrintClick return at once and NeexpirateClick no longer
    // reloads.
    rows_.close();
}

// The button itself holds the search state: an empty text means no search, "*" means the list
// shows a search result. IsSearchOff reads that text, so changing it elsewhere would change what
// the next click does.
void TContractsPage::setSearchButton(bool off)
{
    Search->setEnabled(false);
    Search->setText(off ? QString() : QStringLiteral("*"));
    Search->setToolTip(off ? QStringLiteral("Cautare contracte.") : QStringLiteral("Anuleaza cautarea."));
    Search->setChecked(!off);
    Search->setEnabled(true);
}

bool TContractsPage::IsSearchOff() const
{
    return Search->text().isEmpty();
}

int TContractsPage::SelectedContractRow() const
{
    const int row = Grid->currentIndex().row();
    // A current row outside the list counts as none: with 4 contracts, rows 0 to 3 pass and 4
    // gives -1.
    return row >= 0 && row < List->rowCount() ? row : -1;
}

// Brings the grid, the buttons and the totals in line with rows_. LoadPage calls it with loading
// true, applyFilter with false; the flag decides whether a search mark is taken off.
void TContractsPage::opened(bool loading)
{
    List->load(rows_);
    const bool any = List->rowCount() > 0;
    for (QPushButton *b : {EditPC, DelPC, PrintC})
        b->setEnabled(any);
    // Computed from rows_ as it stands, so the totals follow the active filter and the search, not
    // the whole list of the household.
    const editor::ContractTotals totals = rows_.isOpen() ? editor::TotalsOf(rows_) : editor::ContractTotals{};
    TLuat->setText(any ? totals.received : QStringLiteral("0.0000"));
    TDat->setText(any ? totals.given : QStringLiteral("0.0000"));
    Grid->resizeColumnsToContents();
    // Selecting a row sets off the currentRowChanged handler. An empty list has no row to select,
    // so the lease page clears its copy button and remarks by hand below.
    if (any)
        Grid->selectRow(0);
    else if (lease_) {
        CopyPC15A->setEnabled(false);
        MentiuniC15A->clear();
    }
    // Freshly loaded rows carry the active filter without the search, so the "*" must go. After
    // applyFilter it stays as it is, since SearchClick sets the button itself.
    if (!IsSearchOff() && loading)
        setSearchButton(true);
}

void TContractsPage::applyFilter(const QString &filter)
{
    if (!rows_.isOpen())
        return;
    // A filter the dataset refuses is shown as an error; opened() still runs afterwards, so the
    // grid matches whatever rows_ then holds.
    ui::RunShowingError([&] {
        rows_.setFilter(filter);
        rows_.setFiltered(!filter.isEmpty());
    });
    opened(false);
}

void TContractsPage::reopen(qint64 id, int fallbackRow)
{
    // Loads the page again and selects the contract of id. ReloadPage returning false means there
    // is no new list to select in.
    if (!host_.ReloadPage())
        return;
    int row = List->rowOfId(id);
    if (row < 0)
        row = std::min(fallbackRow, List->rowCount() - 1);
    if (row >= 0)
        Grid->selectRow(row);
}

// ---- The buttons ----

qint64 TContractsPage::editContract(qint64 id)
{
    // Adds for id 0, otherwise modifies that contract. The result is the id saved, and 0 covers a
    // cancelled dialog, an error and a page without household alike.
    const records::Household h = householdOf(host_);
    if (!h.idid || !Form1)
        return 0;
    // The dialog object lives on between calls and keeps its last store, year and date source, so
    // all of them are set again before it is used.
    TAddContract &dialog = dialogs_.add;
    dialog.Store.emplace(positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); }));
    dialog.Year = host_.Year();
    dialog.SettingsFile = Form1->SettingsFile();
    dialog.Today = [this] { return host_.Today(); };
    const ContractKind kind = lease_ ? ContractKind::Lease : ContractKind::Concession;
    qint64 saved = 0;
    ui::RunShowingError([&] {
        // ExecuteContractDialog with add false shows the values the fields hold, so they must be
        // loaded before it.
        if (id)
            dialog.LoadContract(lease_, id);
        if (!dialog.ExecuteContractDialog(lease_, id == 0, h.name, h.idid))
            return;
        records::Contract c = dialog.ContractValues();
        if (id) {
            // ContractValues returns id 0; without this line the modify would not name its
            // contract.
            c.id = id;
            records::ModifyContract(*dialog.Store, kind, h, c);
            saved = id;
        } else {
            saved = records::AddContract(*dialog.Store, kind, h, c);
        }
    });
    return saved;
}

void TContractsPage::AddContractClick()
{
    if (host_.Household().idid == 0 || host_.RefuseReadOnly(title()))
        return;
    // An add has no earlier row; the list is loaded again and the new contract selected by its id.
    // With 0 returned, the list is left alone.
    if (const qint64 id = editContract(0))
        reopen(id);
}

void TContractsPage::EditContractClick()
{
    const int row = SelectedContractRow();
    if (row < 0 || host_.RefuseReadOnly(title()))
        return;
    const qint64 id = List->idAt(row);
    // The old row serves as fallback: a changed period can take the contract out of the active
    // filter, and the selection then stays near its former place.
    if (editContract(id))
        reopen(id, row);
}

void TContractsPage::DelContractClick()
{
    const int row = SelectedContractRow();
    if (row < 0 || host_.RefuseReadOnly(QStringLiteral("Stergere Contract")))
        return;
    // Anything but Da, also closing the question, ends here before a record is touched.
    if (ui::Mesaj(QStringLiteral("Stergere Contract"), QStringLiteral("Doriti sa stergeti Contractul selectat?"),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    // The id, the partner and the following contract are read before the delete, because reopen()
    // replaces the list these row numbers refer to.
    const qint64 id = List->idAt(row);
    // Kept for the recalculation after the delete, when the contract can no longer tell who the
    // other household was.
    const qint64 partner = List->fieldAt(row, QStringLiteral("IDID2")).toLongLong();
    // The selection moves on to the next contract. When the deleted one was last, reopen() finds
    // no such id and falls back on the row.
    const qint64 following = List->idAt(row + 1);
    const records::Household h = householdOf(host_);
    bool deleted = false;
    if (h.idid)
        ui::RunShowingError([&] {
            deleted = records::DeleteContract(positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); }),
                                              lease_ ? ContractKind::Lease : ContractKind::Concession, h, id);
        });
    // The list follows the table also when another workstation deleted the contract first.
    reopen(following, row);
    // The recalculation is offered only after a real delete; a failed one leaves deleted false.
    if (!deleted)
        return;
    if (ui::Mesaj(QStringLiteral("Recalculare cap.3"), QStringLiteral("\rDoriti recalcularea Cap.3 ?"), TErori::Confirmation,
                  TErori::Da | TErori::Nu)
        == TErori::ResultDa)
        contractsToCap3(partner);
}

void TContractsPage::CalcClick()
{
    if (host_.Household().idid == 0 || host_.RefuseReadOnly(QStringLiteral("Recalculare Cap.3")))
        return;
    // No partner means the wider course of contractsToCap3, for the household and those
    // HouseholdsToRecalculate finds with it.
    contractsToCap3(std::nullopt);
}

void TContractsPage::contractsToCap3(std::optional<qint64> partner)
{
    // Takes one of two courses after the user picks a date: with a partner, exactly two households
    // are recalculated; without one, the list comes from the contracts.
    const records::Household h = householdOf(host_);
    if (!h.idid)
        return;
    const QString kindLetter = lease_ ? QStringLiteral("A") : QStringLiteral("B");
    // The kind letter belongs to the second title alone, as + binds tighter than ?:, so a lease
    // page asks under "Recalculare Cap.15 A".
    if (!dialogs_.date.Execute(partner ? QStringLiteral("Recalculare Cap.3") : QStringLiteral("Recalculare Cap.15 ") + kindLetter))
        return;
    const QDate date = dialogs_.date.LaData->date();
    const int year = host_.Year();
    const ContractKind kind = lease_ ? ContractKind::Lease : ContractKind::Concession;
    bool done = false;
    if (partner) {
        done = ui::RunShowingError([&] {
            // Both sides of the deleted contract are named outright, since a search through the
            // remaining contracts might no longer link them.
            records::Cap3FromContracts(positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); }), kind, {*partner, h.idid}, date, year);
        });
        // Only a recalculation that wrote every row says so.
        if (done)
            ui::Mesaj(QStringLiteral("Recalculare cap.3"), QStringLiteral("\rRecalcularea s-a facut cu succes!"),
                      TErori::Information, TErori::OK);
        return;
    }
    done = ui::RunShowingError([&] {
        const positions::RegisterStore store = positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); });
        const QList<qint64> households = records::HouseholdsToRecalculate(store.db(), store.dataFolder(), kind, h.idid, date);
        // Made only now because its length is the number of households: 5 households give 5 steps.
        // It sits inside the lambda, so it is destroyed before the message below, also after an
        // error.
        TPageBusy busy(host_, int(households.size()));
        records::Cap3FromContracts(store, kind, households, date, year);
    });
    if (done)
        ui::Mesaj(QStringLiteral("Recalculare Cap.3"), QStringLiteral("\rCapitolul 3 a fost actualizat cu succes!"),
                  TErori::Information, TErori::OK);
}

void TContractsPage::CopyPC15AClick()
{
    const int row = SelectedContractRow();
    if (row < 0 || host_.RefuseReadOnly(QStringLiteral("Contract de arenda")))
        return;
    const qint64 id = List->idAt(row);
    const records::Household h = householdOf(host_);
    if (!h.idid)
        return;
    TCopy15A &dialog = dialogs_.copy;
    dialog.Store.emplace(positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); }));
    dialog.Today = [this] { return host_.Today(); };
    bool copied = false;
    ui::RunShowingError([&] {
        const std::optional<records::Contract> c =
            records::ReadContract(dialog.Store->db(), dialog.Store->dataFolder(), ContractKind::Lease, id);
        // Checked on the contract just read, not on the grid row, which may be older than the
        // table. A missing contract or another lessee ends the copy with no message from here.
        if (!c || c->taker != h.idid)
            return;
        copied = dialog.CopyLeaseContract(h.name, c->number, c->signedOn, h.idid);
    });
    // The id is that of the source lease, so the selection returns to it and not to the new copy.
    if (copied)
        reopen(id, row);
}

void TContractsPage::SearchClick()
{
    // Needed on two ways out: to restore the plain list when a search is cancelled, and to be
    // combined with the search terms for a new one.
    const QString active = ActiveFilter();
    // A click while "*" is shown cancels the search: the button goes back to off and the rows
    // return to the active filter, without a new select.
    if (!IsSearchOff()) {
        setSearchButton(true);
        applyFilter(active);
        return;
    }
    if (!dialogs_.search.Execute()) {
        // The click has already checked the button, so a cancelled dialog must uncheck it; the
        // filter in force is not touched.
        setSearchButton(true);
        return;
    }
    const QString number = dialogs_.search.NrCon->text().trimmed();
    const QString block = dialogs_.search.BlocF->text().trimmed();
    applyFilter(editor::ContractSearchFilter(active, number, block));
    // Set also when nothing was found, so that the next click brings the list back.
    setSearchButton(false);
}

void TContractsPage::PrintClick()
{
    if (!rows_.isOpen() || rows_.recordCount() == 0 || !Form1)
        return;
    // Remembered so that the selection can be set again once the report has gone through rows_.
    const qint64 id = List->idAt(SelectedContractRow());
    const editor::ContractTotals totals = editor::TotalsOf(rows_);
    ui::RunShowingError([&] {
        const QString temp =
            resources::TemplateCopy(lease_ ? QStringLiteral("CAP15A") : QStringLiteral("CAP15B"),
                                    Form1->TempFileName(QStringLiteral("Cap15T"), QStringLiteral(".xls")));
        if (temp.isEmpty())
            throw platform::Error(QStringLiteral("Nu pot scrie modelul listei contractelor."));
        // Deletes the temporary copy on success and on error. It is declared before filler because
        // locals are destroyed in reverse order: filler goes first, then its file.
        struct Remove {
            QString file;
            ~Remove() { QFile::remove(file); }
        } remove{temp};
        TExportXLSModel filler(Form1->Context.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        if (!filler.OpenTemplate(temp))
            throw platform::Error(QStringLiteral("Nu pot deschide modelul listei contractelor."));
        // The fill starts from the first record wherever rows_ stood before; the second first()
        // puts it back at the start afterwards.
        rows_.first();
        filler.FillFromDataset(rows_);
        // The totals were computed before the fill from the same filtered rows, so the printed
        // sums agree with the printed contracts.
        filler.ReplaceMarker(QStringLiteral("%TOTDAT"), totals.given);
        filler.ReplaceMarker(QStringLiteral("%TOTPRIM"), totals.received);
        rows_.first();
        filler.SaveReport(true);
    });
    const int row = List->rowOfId(id);
    if (row >= 0)
        Grid->selectRow(row);
}
