#pragma once

#include "core/controls/DialogKit.h"
#include "editor/positions/RegisterStore.h"
#include "records/contracts/Contracts.h"
#include "records/parcels/ParcelActions.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TNumericF;

// "Alegeti o parcela": a parcel of a household's year lying in the locality, for a contract,
// with the contracted area (the parcel's by default) and its physical block, both correctable.
class TSelParc : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TSelParc(QWidget *parent = nullptr);
    ~TSelParc() override;

    std::optional<positions::RegisterStore> Store;

    // Lists the household's parcels of the year; true after "&Am ales".
    bool Execute(qint64 household, const QString &caption, int year);

    // After a choice: the parcel with the block as typed, and the contracted hectares.
    records::ContractParcel ChosenParcel() const;
    Currency ChosenArea() const;

    QLabel *NumeGosp = nullptr;
    QLineEdit *NrParcFind = nullptr;
    QTableView *Grid = nullptr;
    QLineEdit *BlocFE = nullptr;
    TNumericF *Supraf = nullptr;
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;
    bool Ok = false;

public Q_SLOTS:
    void ApplyParcelFilter();
    void NrParcFindChange() { ApplyParcelFilter(); }
    void MemoButClick();

private:
    int currentParcel() const; // -1 when no visible row is current
    void showCurrent();

    QStandardItemModel *model_ = nullptr;
    QList<records::Parcel> parcels_;
};
