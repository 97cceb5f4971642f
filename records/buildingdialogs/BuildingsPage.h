#pragma once

// TBuildingsPage: page P21 of the register editor, the buildings of chapter 11.

#include "editor/logic/RecordPage.h"
#include "records/buildingdialogs/BuildingButtons.h"
#include "platform/sql/Dataset.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class TPageHost;
namespace editor {
class DatasetTableModel;
}

// The current household's buildings, three display rows each, read into a temporary table with
// the year in work standing out, the current row's photo and remarks, and the buttons that add,
// modify, delete, move and print them and choose, remove and show their photos. After every
// change the page is loaded again from Cap11.
class TBuildingsPage : public TRecordPage {
    Q_OBJECT

public:
    TBuildingsPage(TPageHost &host, records::BuildingPageDialogs dialogs, QWidget *parent = nullptr);
    ~TBuildingsPage() override;

    bool LoadPage() override;
    void ClosePage() override;
    void ApplyReadOnly(bool readOnly) override;

    // The display row that is current (0 for none), and moving to a display row (the last when
    // there is none so far down).
    qint64 CurrentBuildingRow() const;
    void ShowBuildingRow(qint64 displayRow);
    // The temporary table the page shows; empty when closed.
    QString TempTable() const { return tempTable_; }

    QTableView *Grid11 = nullptr;
    QFrame *Panel14 = nullptr; // the changing buttons, hidden for a read-only user
    QPushButton *AddConB = nullptr, *EditConB = nullptr, *DelConB = nullptr, *MutaConB = nullptr, *Button3 = nullptr,
                *AddPozaCap11 = nullptr, *DelPozaCap11 = nullptr, *ShowPozaCap11 = nullptr;
    QLabel *Cap11Fis = nullptr, *Cap11Det = nullptr; // the current row's photo path and remarks

public Q_SLOTS:
    void AddConBClick();
    void EditConBClick();
    void DelConBClick();
    void MutaConBClick();
    void Button3Click();
    void AddPozaCap11Click();
    void DelPozaCap11Click();
    void ShowPozaCap11Click();
    void Cap11FisClick();
    void Grid11DblClick();

private:
    QString buildingValue(const QString &field) const;
    void afterOpen();
    void afterScroll();
    void runButton(records::BuildingButton button, const QString &title, bool writes);
    void removeTempTable();

    TPageHost &host_;
    records::BuildingPageDialogs dialogs_;
    sql::Dataset rows_;
    editor::DatasetTableModel *model_ = nullptr;
    QString tempTable_;
    bool loaded_ = false;
};
