#pragma once

// TParcelaAdd: the parcel dialog "Identificarea pe parcele".

#include "core/controls/DialogKit.h"
#include "records/parcels/ParcelActions.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TNumericF;

// The parcel dialog "Identificarea pe parcele": one parcel's document, plot, numbers, category,
// area and neighbours, with the checks of its code, its area and the register-wide duplicate
// warning. Store and Year name the register and year the checks look in.
class TParcelaAdd : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TParcelaAdd(QWidget *parent = nullptr);
    ~TParcelaAdd() override;

    std::optional<positions::RegisterStore> Store;
    int Year = 0;

    // The suggestions of Act and Tarla from the year's parcels, the categories with the first chosen.
    void FillChoices();
    // Empty fields; keepDocument keeps the document, plot, remarks, neighbours and holders.
    void ClearFields(bool keepDocument);
    void FillTitularsFromMembers(const QStringList &memberLines);
    // Shows the dialog; true when "&Memoreaza" accepted. otherCodes: "1;2;5;".
    bool ExecuteParcelDialog(bool adding, qint64 idid, const QString &code, const QString &otherCodes,
                             const QStringList &memberLines = {});
    // The household the dialog was last used for (0 before the first use).
    qint64 LastHousehold() const { return idid_; }

    records::Parcel ParcelValues() const;
    void FillFrom(const records::Parcel &parcel);

    QLabel *Label2 = nullptr;
    TNumericF *Rand = nullptr;
    QComboBox *Act = nullptr, *Tarla = nullptr;
    QLineEdit *NrAct = nullptr, *NrTarla = nullptr, *NrParc = nullptr, *NrCad = nullptr, *BlocF = nullptr;
    QLineEdit *VecN = nullptr, *VecS = nullptr, *VecE = nullptr, *VecV = nullptr;
    QDateEdit *DataElib = nullptr;
    QPlainTextEdit *Titulari = nullptr, *Mentiuni = nullptr;
    QComboBox *Incadrare = nullptr, *Categ = nullptr;
    QCheckBox *InLoc = nullptr;
    TNumericF *Ha = nullptr, *Ari = nullptr, *mp = nullptr;
    QPushButton *MemoBut = nullptr, *Button1 = nullptr, *CloseBut = nullptr;

    bool Ok = false;

public Q_SLOTS:
    void MemoButClick();
    void Button1Click();

private:
    bool checksPass();

    bool adding_ = true;
    qint64 idid_ = 0;
    qint64 oldCode_ = 0;
    QString otherCodes_;
    QStringList memberLines_;
};
