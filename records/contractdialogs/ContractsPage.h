#pragma once

// TContractsPage: pages P24 (leases, chapter 15a) and P25 (concessions, chapter 15b) of the
// register editor.

#include "editor/logic/RecordPage.h"
#include "platform/sql/Dataset.h"
#include "records/contractdialogs/AddContractU.h"
#include "records/contractdialogs/Copy15AU.h"
#include "records/contractdialogs/SelParcU.h"
#include "records/contractdialogs/SmallContractDialogs.h"

#include <QString>

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class TPageHost;
namespace editor {
class ContractListModel;
}

// The dialogs of the editor's contract pages, made once with the program's windows.
struct ContractDialogs {
    TAddContract add;
    TSelParc parcels;
    TSelData date;
    TSelCon search;
    TCopy15A copy;
    ContractDialogs() { add.ParcelChooser = &parcels; }
};

// The contracts of the host's current household, as giver and as taker, with their totals, the
// filter of the contracts active today or in the register year (kept in the settings from one
// opening of the editor to the next), the search by number, the list exported, and the buttons
// that add, modify, delete and copy contracts and rebuild chapter 3 from them.
class TContractsPage : public TRecordPage {
    Q_OBJECT

public:
    // lease: page P24, else P25.
    TContractsPage(TPageHost &host, bool lease, ContractDialogs &dialogs, QWidget *parent = nullptr);

    bool LoadPage() override;
    void ClosePage() override;
    void ApplyReadOnly(bool readOnly) override;
    void EditorOpened() override;
    void EditorClosed() override;

    bool Lease() const { return lease_; }
    // The dataset filter of the active contracts in force; empty when off.
    QString ActiveFilter() const;
    // The row selected; -1 for none.
    int SelectedContractRow() const;
    bool IsSearchOff() const;

    QTableView *Grid = nullptr;  // SMDBGrid4 or SMDBGrid5
    QFrame *Panel = nullptr;     // Panel15 or Panel16, hidden for a read-only user
    QCheckBox *Neexpirate = nullptr;
    QRadioButton *NeAzi = nullptr, *NeAn = nullptr;
    QPushButton *AddPC = nullptr, *EditPC = nullptr, *DelPC = nullptr, *PrintC = nullptr, *CalcC = nullptr;
    QPushButton *CopyPC15A = nullptr; // the leases' page only
    QToolButton *Search = nullptr;
    QLabel *TLuat = nullptr, *TDat = nullptr;
    QLabel *MentiuniC15A = nullptr; // the remarks of the selected lease; the leases' page only
    editor::ContractListModel *List = nullptr;

public Q_SLOTS:
    void AddContractClick();
    void EditContractClick();
    void DelContractClick();
    void PrintClick();
    void CalcClick();
    void CopyPC15AClick();
    void SearchClick();
    void NeexpirateClick();

private:
    QString title() const;
    void setSearchButton(bool off);
    // After the list opened or its filter changed: buttons, totals, first row.
    void opened(bool loading);
    void applyFilter(const QString &filter);
    // The page loaded again with the row of id selected (the row at fallbackRow when it is gone).
    void reopen(qint64 id, int fallbackRow = 0);
    // The contract dialog: adds (id 0) or modifies the contract of id; the id saved, 0 for none.
    qint64 editContract(qint64 id);
    // Chapter 3 from the contracts active at a date the user picks: for the household and its
    // partners, or after a delete (partner set) for the partner and the household.
    void contractsToCap3(std::optional<qint64> partner);

    TPageHost &host_;
    const bool lease_;
    ContractDialogs &dialogs_;
    sql::Dataset rows_;
};
