#pragma once

#include "core/controls/DialogKit.h"
#include "editor/positions/RegisterStore.h"
#include "records/contracts/Contracts.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TNumericF;
class TSelParc;

// The program's person search (TOmFind): true with the household chosen and its name.
bool FindWithPersonSearch(qint64 &idid, QString &name);

// The contract dialog, "Cap.15 a)" (lease) or "Cap.15 b)" (concession): the giver and the taker
// with their names as the contract writes them, number, date, period and years, the parcel of
// the giver and, for a lease, the rent and remarks; its checks in their order on "&Memoreaza".
class TAddContract : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TAddContract(QWidget *parent = nullptr);
    ~TAddContract() override;

    // The register, year and settings file the dialog reads; the parcel chooser it runs; the
    // person search (the program's TOmFind), true with the household chosen and its name; today.
    std::optional<positions::RegisterStore> Store;
    int Year = 0;
    QString SettingsFile;
    TSelParc *ParcelChooser = nullptr;
    std::function<bool(qint64 &idid, QString &name)> FindHousehold = FindWithPersonSearch;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // Shows the dialog on the page of the household; true when the user saved. Add mode starts
    // with the household as giver and the values of the last new contract.
    bool ExecuteContractDialog(bool lease, bool add, const QString &name, qint64 household);
    // Fills the dialog from the pair of the id, before a modify.
    void LoadContract(bool lease, qint64 id);
    // The contract as the dialog holds it (id 0).
    records::Contract ContractValues() const;

    void FillPersonCombo(QComboBox *combo, qint64 household);
    QString ReadHouseholdName(qint64 household) const;
    void ClearParcel();
    void SetContractKind(bool lease);
    void ResetForNewContract(qint64 household);

    QLabel *TitluF = nullptr;
    QPushButton *ArendatorB = nullptr, *ArendasB = nullptr;
    QLabel *ArendatorL = nullptr, *ArendasL = nullptr;
    QComboBox *ArendatorE = nullptr, *ArendasE = nullptr;
    QLineEdit *NrCon = nullptr;
    QDateEdit *DataCon = nullptr, *Per0 = nullptr, *Per1 = nullptr;
    TNumericF *NrAni = nullptr;
    QPushButton *ParcelaB = nullptr;
    QLabel *Categ = nullptr, *BlocF = nullptr, *NrTarla = nullptr, *Tarla = nullptr, *NrParc = nullptr, *Supraf = nullptr;
    QLabel *RedeventaL = nullptr, *LeiL = nullptr, *MentiuniL = nullptr;
    TNumericF *Redeventa = nullptr;
    QLineEdit *Mentiuni = nullptr;
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;

    bool Ok = false;
    qint64 Giver = 0;
    qint64 Taker = -1;

public Q_SLOTS:
    void MemoButClick();
    void ArendatorBClick();
    void ArendasBClick();
    void ParcelaBClick();
    void Per1Change();
    void NrAniChange();
    void DataConChange();

private:
    bool checksPass();
    // The person search: the household chosen and its name; nothing when cancelled or when it
    // is the page's own.
    std::optional<std::pair<qint64, QString>> chooseHousehold();
    void setParty(QLabel *label, QComboBox *names, qint64 household, const QString &name);

    bool lease_ = true;
    bool add_ = true;
    QString loadedNumber_;
    qint64 household_ = 0;
    QString householdName_;
    records::ContractParcel parcel_;
    bool settingEnd_ = false;
    bool opening_ = false; // the years follow the period shown, the end stays
};
