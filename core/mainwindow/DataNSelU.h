// TDataNSel, the birth-date range dialog "Lista nr.persoane dupa varsta".
#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QPushButton;

// The range of birth dates of the list of persons by age, and whether the deceased are listed.
// Created at start like the other dialogs; the choices stay as last made.
class TDataNSel : public QDialog {
    Q_OBJECT

public:
    explicit TDataNSel(QWidget *parent = nullptr);
    ~TDataNSel() override;

    // Shown modally with Data0 focused; true when closed with OK. The caller then reads Data0,
    // Data1 and SiDecedati.
    bool Execute();

    QDateEdit *Data0 = nullptr; // "incepand cu data"
    QDateEdit *Data1 = nullptr; // "pana la data"
    QCheckBox *SiDecedati = nullptr;
    QPushButton *OkBut = nullptr;
    QPushButton *CloseBut = nullptr;
};

extern TDataNSel *DataNSel;
