// TFiltruAdd, the condition dialog "Adaugare Conditie".
#pragma once

#include "core/controls/DialogKit.h"
#include "reports/ListBuilder.h"

class QComboBox;
class QLabel;
class QPushButton;
class TNumericF;

// "Adaugare Conditie": a chapter, one of its rows and columns, a minimum and a maximum in the
// unit shown. Made once; the chapter chosen last stays chosen between calls.
class TFiltruAdd : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TFiltruAdd(QWidget *parent = nullptr);

    // The year in work names chapter 11's one column. Shows the dialog with the bounds at "0";
    // true when "&Am ales" accepted the values, which Chosen() then gives.
    bool Execute(int yearInWork);
    liste::Condition Chosen() const;

    void CapitolChange();
    void MemoButClick();

    QComboBox *Capitol = nullptr;
    QComboBox *Rand = nullptr;
    QComboBox *Coloana = nullptr;
    TNumericF *Minim = nullptr;
    TNumericF *Maxim = nullptr;
    QLabel *UM1 = nullptr;
    QLabel *UM2 = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

private:
    int year_ = 0;
    bool result_ = false;
};
