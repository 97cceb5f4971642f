/*
 * Runs the contract operations for the household current in the editor: it copies that household,
 * opens a store that reports progress to the editor, shows a dialog where input is needed and
 * hands the result to the records functions. The dialogs belong to the caller and outlive the
 * call, so their store and date source are set again before they run. The records calls run inside
 * ui::RunShowingError, and the results start at "nothing done", so a failure leaves them there. A
 * household id of 0 means no household, and the operations then stop early.
 */
#include "records/contractdialogs/ContractPages.h"

#include "core/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/household/HouseholdTables.h"
#include "editor/positions/ProgramStore.h"
#include "editor/window/EvidenteU.h"
#include "records/contracts/Cap3FromContracts.h"

#include <QDateEdit>
#include <QLineEdit>

namespace contractpages {
namespace {

using records::ContractKind;

ContractKind kindOf(bool lease)
{
    return lease ? ContractKind::Lease : ContractKind::Concession;
}

// The fields are filled by position, so their order must match records::Household; the register
// type goes in as text, 2 as "2".
records::Household householdOf(const TEvidente &editor)
{
    const household::CurrentHousehold h = editor.Household();
    return {h.idid, h.rol, h.locality, QString::number(h.registerType), h.volume, h.position, h.displayName};
}

// The callback holds the editor by reference, so it may run only while the editor exists.
positions::RegisterStore storeOf(TEvidente &editor)
{
    return positions::ProgramStore([&editor] { editor.StepBusy(); });
}

} // namespace

qint64 EditContract(ContractDialogs &dialogs, TEvidente &editor, bool lease, qint64 id)
{
    const records::Household h = householdOf(editor);
    if (!h.idid || !Form1)
        return 0;
    TAddContract &dialog = dialogs.add;
    dialog.Store.emplace(storeOf(editor));
    dialog.Year = editor.Household().year;
    dialog.SettingsFile = Form1->SettingsFile();
    dialog.Today = editor.Today;
    qint64 saved = 0;
    ui::RunShowingError([&] {
        // Loading comes first because a modify opens on the values already in the fields.
        if (id)
            dialog.LoadContract(lease, id);
        if (!dialog.ExecuteContractDialog(lease, id == 0, h.name, h.idid))
            return;
        records::Contract c = dialog.ContractValues();
        if (id) {
            // ContractValues gives id 0, so the id being modified is put back before the write.
            c.id = id;
            records::ModifyContract(*dialog.Store, kindOf(lease), h, c);
            saved = id;
        } else {
            saved = records::AddContract(*dialog.Store, kindOf(lease), h, c);
        }
    });
    return saved;
}

bool DeleteContract(TEvidente &editor, bool lease, qint64 id)
{
    const records::Household h = householdOf(editor);
    bool deleted = false;
    if (h.idid)
        ui::RunShowingError([&] { deleted = records::DeleteContract(storeOf(editor), kindOf(lease), h, id); });
    return deleted;
}

void ContractsToCap3(ContractDialogs &dialogs, TEvidente &editor, bool lease, std::optional<qint64> partner)
{
    const records::Household h = householdOf(editor);
    if (!h.idid)
        return;
    const QString kindLetter = lease ? QStringLiteral("A") : QStringLiteral("B");
    // The letter joins the second title alone, since + binds tighter than ?: here.
    if (!dialogs.date.Execute(partner ? QStringLiteral("Recalculare Cap.3") : QStringLiteral("Recalculare Cap.15 ") + kindLetter))
        return;
    const QDate date = dialogs.date.LaData->date();
    const int year = editor.Household().year;
    const positions::RegisterStore store = storeOf(editor);
    bool done = false;
    if (partner) {
        done = ui::RunShowingError(
            [&] { records::Cap3FromContracts(store, kindOf(lease), {*partner, h.idid}, date, year); });
        // Only a recalculation that wrote every row says so.
        if (done)
            ui::Mesaj(QStringLiteral("Recalculare cap.3"), QStringLiteral("\rRecalcularea s-a facut cu succes!"),
                      TErori::Information, TErori::OK);
        return;
    }
    done = ui::RunShowingError([&] {
        const QList<qint64> households =
            records::HouseholdsToRecalculate(store.db, store.dataFolder, kindOf(lease), h.idid, date);
        editor.BeginBusy(int(households.size()));
        // The destructor ends the busy state also when the recalculation throws.
        struct EndBusy {
            TEvidente &e;
            ~EndBusy() { e.EndBusy(); }
        } end{editor};
        records::Cap3FromContracts(store, kindOf(lease), households, date, year);
    });
    if (done)
        ui::Mesaj(QStringLiteral("Recalculare Cap.3"), QStringLiteral("\rCapitolul 3 a fost actualizat cu succes!"),
                  TErori::Information, TErori::OK);
}

bool CopyLease(ContractDialogs &dialogs, TEvidente &editor, qint64 id)
{
    const records::Household h = householdOf(editor);
    if (!h.idid)
        return false;
    TCopy15A &dialog = dialogs.copy;
    dialog.Store.emplace(storeOf(editor));
    dialog.Today = editor.Today;
    bool copied = false;
    ui::RunShowingError([&] {
        const std::optional<records::Contract> c =
            records::ReadContract(dialog.Store->db, dialog.Store->dataFolder, ContractKind::Lease, id);
        // A copy is made for the lessee only: with taker 30 and household 12 on the page, nothing
        // happens and the result stays false.
        if (!c || c->taker != h.idid)
            return;
        copied = dialog.CopyLeaseContract(h.name, c->number, c->signedOn, h.idid);
    });
    return copied;
}

bool SearchContract(ContractDialogs &dialogs, QString &number, QString &block)
{
    // A cancelled search leaves number and block as the caller had them.
    if (!dialogs.search.Execute())
        return false;
    number = dialogs.search.NrCon->text().trimmed();
    block = dialogs.search.BlocF->text().trimmed();
    return true;
}

} // namespace contractpages
