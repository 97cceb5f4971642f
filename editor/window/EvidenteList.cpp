// The register editor's household list: the volume and position buttons, the filters, and the
// move to a household with the header it shows.

#include "editor/window/EvidenteU.h"

#include "core/startup/Unit1.h"
#include "core/ui/WindowHelpers.h"
#include "editor/household/IdentificationPage.h"
#include "editor/logic/ChapterButtons.h"
#include "editor/logic/ChapterCells.h"
#include "editor/logic/CheckReminder.h"
#include "editor/logic/ContractList.h"
#include "editor/logic/MemberLines.h"
#include "editor/positions/ListActions.h"
#include "editor/positions/ModiROLU.h"
#include "editor/positions/ProgramStore.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/VolAddU.h"
#include "editor/positions/Volumes.h"
#include "editor/save/Cap3Totals.h"
#include "editor/save/ChapterSave.h"
#include "editor/window/EvidenteRun.h"
#include "platform/sql/Database.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <optional>

// ---- The volume and position buttons ----

positions::ListPage TEvidente::listPage() const
{
    // The page is gathered afresh on each call, so an action works with the filters and the
    // household as they are when it asks. With no current row, page.current keeps the defaults of
    // ListPage.
    positions::ListPage page;
    for (int i = 0; i < LocalitC->count(); ++i)
        page.localities << LocalitC->itemText(i);
    page.locality = LocalitC->currentText();
    page.type = TipRAC->currentText();
    page.volume = VolumC->currentText();
    page.rowCount = list_->rowCount();
    const editor::HouseholdRows &rows = list_->rows();
    if (currentRow_ >= 0) {
        const auto number = [&](const char *field) { return positions::wholeNumber(rows.value(currentRow_, QLatin1String(field))); };
        const auto text = [&](const char *field) { return rows.text(currentRow_, QLatin1String(field)); };
        page.current.idId = text("IDID");
        page.current.poz = number("POZ");
        page.current.rol = text("ROL");
        page.current.pag = number("PAG");
        page.current.anulat = text("ANULAT");
        page.current.anulIn = int(number("ANULIN"));
        page.current.problem = !text("PROBLEME").trimmed().isEmpty();
        // The volume is a pair: its id as text, then its record of locality, type, SIRUTA, number
        // and NRFILE, all read from the household's own row and not from the filters.
        page.current.volume = {QString::number(number("IDVOL")),
                               {text("LOCALIT"), int(number("TIPRA")), text("SIRUTA"), number("VOLUM"), number("NRFILE")}};
    }
    page.householdName = DBText[1]->text();
    page.year = yearInWork();
    page.listGrid = SMDBGrid3;
    page.addVolumeButton = AddVolB;
    return page;
}

void TEvidente::runListAction(
    const QString &title,
    const std::function<void(const positions::RegisterStore &, const positions::ListHooks &)> &action)
{
    // Every button of wireListActions comes through here. A read-only user is turned away under
    // the button's title before a store exists; after that the action gets a store on the
    // program's context and the hooks it needs to reach the window.
    if (RefuseReadOnly(title))
        return;
    const positions::ListHooks hooks{[this](int max) { BeginBusy(max); }, [this] { EndBusy(); },
                                     [this](const QString &locality, const QString &type, const QString &volume) {
                                         // SelectVolumeFilter also reopens the list, so an action
                                         // that uses this hook finds other rows and another
                                         // current row afterwards.
                                         SelectVolumeFilter(locality, type, volume);
                                     }};
    ui::RunShowingError([&] { action(positions::ProgramStore(Context(), [this] { StepBusy(); }), hooks); });
}

void TEvidente::afterVolumeDeleted()
{
    // A count above zero makes FiltruCombo return at once, so the clearing and refilling below
    // starts no reload of its own.
    ListRefreshCount = 1;
    LocalitC->clear();
    ui::RunShowingError([this] { LocalitC->addItems(editor::LocalityChoices(evidente::Database(), evidente::DataFolder())); });
    // The first locality is chosen, or -1, no choice, when none is left.
    LocalitC->setCurrentIndex(LocalitC->count() > 0 ? 0 : -1);
    ListRefreshCount = 0;
    // The call acts as if the user had picked the locality: it refills the types and the volumes
    // and reopens the list. It must follow the reset of the counter, or FiltruCombo would return
    // without doing anything.
    FiltruCombo(LocalitC);
}

void TEvidente::wireListActions()
{
    using Store = positions::RegisterStore;
    using Hooks = positions::ListHooks;
    // The slot keeps its own copies of the title and the action, because both parameters are gone
    // by the time the button is clicked.
    const auto wire = [this](QPushButton *b, const QString &title, std::function<void(const Store &, const Hooks &)> action) {
        connect(b, &QPushButton::clicked, this, [this, title, action] { runListAction(title, action); });
    };
    wire(AddVolB, QStringLiteral("Adaugarea volumelor"), [this](const Store &store, const Hooks &hooks) {
        positions::RunAddVolume(store, *VolAdd, hooks);
    });
    wire(ModiVolB, QStringLiteral("Modificarea volumelor"), [this](const Store &store, const Hooks &hooks) {
        positions::RunModifyVolume(store, *VolAdd, listPage(), hooks);
    });
    wire(DelVolB, QStringLiteral("Stergerea volumelor"), [this](const Store &store, const Hooks &hooks) {
        if (positions::RunDeleteVolume(store, listPage(), hooks))
            afterVolumeDeleted();
    });
    wire(AddPozB, QStringLiteral("Adaugarea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        // An empty result means that no position was added, and the list then stays as it is.
        // Otherwise the rows in memory lack the new household, so the list is read again before
        // its row is looked up.
        if (const std::optional<QString> idId = positions::RunAddPosition(store, *ModiRol, listPage(), hooks)) {
            ReopenHouseholdList();
            MoveToRow(list_->rows().rowOfIdid(idId->toLongLong()));
        }
    });
    wire(ModiPozB, QStringLiteral("Modificarea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        if (CurrentPage != 1)
            return;
        // The page is kept because its IDID names the household being modified. The action may
        // refill the list through the hooks, and the current row could then be another household.
        const positions::ListPage page = listPage();
        if (positions::RunModifyPosition(store, *ModiRol, page, hooks))
            MoveToRow(list_->rows().rowOfIdid(page.current.idId.toLongLong()));
    });
    wire(DelPozB, QStringLiteral("Stergerea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        // The row is noted before the deletion, since reopening the list makes row 0 current.
        const int row = currentRow_;
        switch (positions::RunDeletePosition(store, listPage(), hooks)) {
        case positions::Deleted::Position:
            ReopenHouseholdList();
            // The selection stays at the same place, or goes to the new last row. With five
            // households, deleting row 2 selects row 2 again, now the next household, while
            // deleting row 4 gives min(4, 3) = 3. If the list is now empty the result is -1, and
            // MoveToRow clears the header.
            MoveToRow(std::min(row, list_->rowCount() - 1));
            break;
        case positions::Deleted::Volume:
            afterVolumeDeleted();
            break;
        case positions::Deleted::Nothing:
            break;
        }
    });
    wire(RenumB, QStringLiteral("Renumerotarea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        if (positions::RunRenumberLocality(store, listPage(), hooks)) {
            ReopenHouseholdList();
            MoveToRow(list_->rowCount() - 1);
        }
    });
}

// ---- The list and its filters ----

void TEvidente::FiltruCombo(QComboBox *source)
{
    // The filters are being set by code, or the list is being reopened; the routine that raised
    // the counter finishes the work itself.
    if (ListRefreshCount > 0)
        return;
    // This comes before the filters move, while the current row still is the household that was
    // being edited.
    FlushPendingSave();
    ++ListRefreshCount;
    {
        TPageBusy busy(*this, 2);
        ui::RunShowingError([this, source] {
            // The choices narrow downwards: a new locality refills types and volumes, a new type
            // refills only the volumes, and a new volume refills nothing and just reopens the
            // list.
            if (source == LocalitC) {
                TipRAC->clear();
                TipRAC->addItems(editor::TypeChoices(evidente::Database(), evidente::DataFolder(), LocalitC->currentText()));
                // The first type is selected here because the volume choices below are read for
                // the type that the combo shows.
                TipRAC->setCurrentIndex(TipRAC->count() > 0 ? 0 : -1);
            }
            Bar->setValue(1);
            if (source == LocalitC || source == TipRAC) {
                VolumC->clear();
                VolumC->addItems(editor::VolumeChoices(evidente::Database(), evidente::DataFolder(), LocalitC->currentText(), TipRAC->currentText()));
                VolumC->setCurrentIndex(VolumC->count() > 0 ? 0 : -1);
            }
            Bar->setValue(2);
        });
    }
    // The counter must be back at zero before the call below; ReopenHouseholdList would otherwise
    // take itself for a nested call and return with the old rows still shown.
    ListRefreshCount = 0;
    ReopenHouseholdList();
}

void TEvidente::ReopenHouseholdList()
{
    // The counter is both a guard and a request. The first call raises it from 0 to 1 and does the
    // work; a call that arrives during a pass only raises it further and returns, and the loop
    // then makes another pass.
    if (ListRefreshCount++ > 0)
        return;
    for (;;) {
        // The rows and the current row are cleared together before the pump, so that nothing
        // handled there can use a row number of the old list.
        list_->reset({});
        currentRow_ = -1;
        evidente::Pump();
        listQuery_.setFilter(LocalitC->currentText(), TipRAC->currentText(), VolumC->currentText());
        editor::HouseholdRows rows;
        // When the query cannot be opened, the error is shown and rows stays empty; the pass still
        // goes on, so that the count, the buttons and the header match the list.
        ui::RunShowingError([this, &rows] {
            sql::Dataset ox = listQuery_.open(evidente::Database());
            rows.load(ox, year_);
        });
        list_->reset(std::move(rows));
        // The buttons and the count follow the new rows before a household is chosen; MoveToRow
        // may load a page at once.
        OxAfterOpen();
        evidente::Pump();
        // On an empty list this still does its part: it sets the current row to -1 and refreshes
        // the header.
        MoveToRow(0);
        evidente::Pump();
        // However many calls came in, one more pass serves them all, since it reads the filters
        // anew. Two nested calls leave the counter at 3; it goes back to 1 and the loop runs once
        // more.
        const bool again = ListRefreshCount > 1;
        ListRefreshCount = again ? 1 : 0;
        if (!again)
            break;
    }
}

void TEvidente::SelectVolumeFilter(const QString &locality, const QString &registerType, const QString &volume)
{
    ListRefreshCount = 1;
    {
        TPageBusy busy(*this, 3);
        ui::RunShowingError([&] {
            const auto refill = [](QComboBox *combo, const QStringList &items, const QString &wanted) {
                // The combo's signals are blocked while it is refilled, so its handlers never see
                // an empty or half-set filter.
                const QSignalBlocker quiet(combo);
                combo->clear();
                combo->addItems(items);
                TForm1::SelectComboText(combo, wanted);
            };
            refill(LocalitC, editor::LocalityChoices(evidente::Database(), evidente::DataFolder()), locality);
            StepBusy();
            // The choices are read for the wanted locality and type passed in, not for what the
            // combos show, so the result does not depend on whether the selection above succeeded.
            refill(TipRAC, editor::TypeChoices(evidente::Database(), evidente::DataFolder(), locality), registerType);
            StepBusy();
            refill(VolumC, editor::VolumeChoices(evidente::Database(), evidente::DataFolder(), locality, registerType), volume);
        });
    }
    // As in FiltruCombo, the counter is cleared first so that the reopening really runs, once, for
    // all three filters.
    ListRefreshCount = 0;
    ReopenHouseholdList();
}

void TEvidente::showPosition(const QString &locality, const QString &registerType, const QString &volume,
                             const QString &position)
{
    SelectVolumeFilter(locality, registerType, volume);
    const int row = list_->rows().rowOfPosition(position);
    // A position that is not in the volume leaves the first row selected, as the reopening set it.
    if (row >= 0)
        MoveToRow(row);
}

void TEvidente::reopenOn(qint64 idid)
{
    ReopenHouseholdList();
    // The household may no longer be in the filtered list; the first row then stays current.
    const int row = list_->rows().rowOfIdid(idid);
    if (row >= 0)
        MoveToRow(row);
}

household::Register TEvidente::householdRegister() const
{
    evidente::Database(); // no register before the database is open
    return {&Form1->Context};
}

household::CurrentHousehold TEvidente::Household() const
{
    household::CurrentHousehold h;
    // Without a current row the default household is returned; AddRecordClick recognises it by its
    // idid of 0.
    if (currentRow_ < 0)
        return h;
    const editor::HouseholdRows &rows = list_->rows();
    h.idid = rows.idid(currentRow_);
    h.registerType = rows.value(currentRow_, QStringLiteral("TIPRA")).toInt();
    h.rol = rows.text(currentRow_, QStringLiteral("ROL"));
    h.locality = rows.text(currentRow_, QStringLiteral("LOCALIT"));
    h.volume = rows.text(currentRow_, QStringLiteral("VOLUM"));
    h.position = rows.text(currentRow_, QStringLiteral("POZ"));
    h.siruta = rows.text(currentRow_, QStringLiteral("SIRUTA"));
    h.displayName = rows.text(currentRow_, QStringLiteral("NUMEAF"));
    h.year = year_;
    return h;
}

void TEvidente::OxAfterOpen()
{
    const bool any = list_->rowCount() > 0;
    // The loop starts at 2 because button 1, the list itself, must stay usable with no household;
    // the other pages need one.
    for (int n = 2; n <= editor::PageCount; ++n)
        But[n]->setEnabled(any);
    AdevBut->setEnabled(any);
    PozAfis->setText(QString::number(list_->rowCount()));
}

void TEvidente::MoveToRow(int row)
{
    // An empty list has no row to select, but the header and the member lines of the previous
    // household still have to go.
    if (list_->rowCount() == 0) {
        currentRow_ = -1;
        OxAfterScroll();
        return;
    }
    // A row outside the list is ignored and the selection stays, so callers may pass on a lookup
    // that found nothing.
    if (row < 0 || row >= list_->rowCount())
        return;
    // The grid sees the move (it repaints both rows); its own handler finds the row current already.
    currentRow_ = row;
    SMDBGrid3->selectionModel()->setCurrentIndex(list_->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    SMDBGrid3->scrollTo(list_->index(row, 0));
    OxAfterScroll();
}

void TEvidente::updateHeader()
{
    const editor::HouseholdRows &rows = list_->rows();
    // The empty first entry lets the index match the labels, which count from 1. The order matters
    // beyond this method: other methods read label 1 as the name and labels 2 to 5 as locality,
    // type, volume and position.
    static const char *const fields[] = {"", "NUMEAF", "LOCALIT", "TIPRA", "VOLUM", "POZ", "NRFILE"};
    for (int i = 1; i <= 6; ++i)
        DBText[i]->setText(rows.text(currentRow_, QLatin1String(fields[i])));
}

void TEvidente::OxAfterScroll()
{
    // This works like the counter of ReopenHouseholdList: a move that arrives during a pass causes
    // one more pass, for the row that is current by then.
    if (ScrollCount++ > 0)
        return;
    for (;;) {
        // A page load in progress noted the old serial at its start; the new value tells it that
        // its household is no longer the current one.
        ++pageSerial_;
        updateHeader();
        ListaMembriM->clear();
        if (currentRow_ >= 0 && Form1 && Form1->Context.Db) {
            const QStringList lines =
                editor::HouseholdMemberLines(*Form1->Context.Db, evidente::DataFolder(), list_->rows().idid(currentRow_), year_);
            ListaMembriM->setPlainText(lines.join(QLatin1Char('\n')));
            ListaMembriM->moveCursor(QTextCursor::Start);
        }
        // loadingPage_ covers a page that is still being loaded and is not yet in CurrentPage.
        // Closing leaves CurrentPage different from the checked button, so But1Click loads the
        // page for the new household; if But1Click is already running, the call only makes it
        // repeat. While the list page is shown there is nothing to reload.
        if (CurrentPage > 1 || loadingPage_ > 1) {
            CloseChapterPage();
            But1Click();
        }
        const bool again = ScrollCount > 1;
        ScrollCount = again ? 1 : 0;
        if (!again)
            break;
    }
}
