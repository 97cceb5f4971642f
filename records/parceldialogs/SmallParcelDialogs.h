#pragma once

// TMutaParc "Mutare parcela" and TSelParcela "Cautare Parcela", the parcel move and filter dialogs.

#include "core/controls/DialogKit.h"

class QLineEdit;
class QPushButton;

// "Mutare parcela": the reason a parcel moves to another household.
class TMutaParc : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TMutaParc(QWidget *parent = nullptr);

    // Motiv starts as text; true when "&Muta" closed the dialog, Motiv then in its stored form.
    bool Execute(const QString &text);

    QLineEdit *Motiv = nullptr; // "Detalii transfer", up to 160 characters
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;
};

// "Cautare Parcela": the beginning of the parcel numbers the page shows.
class TSelParcela : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TSelParcela(QWidget *parent = nullptr);

    bool Execute();

    QLineEdit *NrParc = nullptr; // "Numarul Parcelei"
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;
    bool Ok = false;

public Q_SLOTS:
    void MemoButClick();
};
