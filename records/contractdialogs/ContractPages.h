#pragma once

#include "records/contractdialogs/AddContractU.h"
#include "records/contractdialogs/Copy15AU.h"
#include "records/contractdialogs/SelParcU.h"
#include "records/contractdialogs/SmallContractDialogs.h"

#include <QString>

#include <optional>

class TEvidente;

// The dialogs of the editor's contract pages, made once with the program's windows.
struct ContractDialogs {
    TAddContract add;
    TSelParc parcels;
    TSelData date;
    TSelCon search;
    TCopy15A copy;
    ContractDialogs() { add.ParcelChooser = &parcels; }
};

// What pages P24 (lease) and P25 (concession) of the editor do with the contracts of its
// current household; the editor reaches them through its calls.
namespace contractpages {

// The contract dialog: adds (id 0) or modifies the contract of id; the id saved, 0 for none.
qint64 EditContract(ContractDialogs &dialogs, TEvidente &editor, bool lease, qint64 id);
// Deletes the contract of id with its mirror row; true when deleted.
bool DeleteContract(TEvidente &editor, bool lease, qint64 id);
// Chapter 3 from the contracts active at a date the user picks: from the page for the household
// and its partners, or after a delete (partner set) for the partner and the household.
void ContractsToCap3(ContractDialogs &dialogs, TEvidente &editor, bool lease, std::optional<qint64> partner);
// The copy of the lease of id whose lessee is the household; true when a copy was made.
bool CopyLease(ContractDialogs &dialogs, TEvidente &editor, qint64 id);
// The search dialog; true with the number and block typed.
bool SearchContract(ContractDialogs &dialogs, QString &number, QString &block);

} // namespace contractpages
