// TEviPop, the persons list window "Evidenta Populatiei", and TSelBordGospF, the chooser of the
// household composition slip.
#pragma once

#include "core/controls/DialogKit.h"

class QComboBox;
class QDateEdit;
class QPushButton;
namespace reg {
class RegisterContext;
}

// The choices of the persons list: sex, locality (register type 1) and the birth dates. Sex and
// dates stay as last chosen for the whole run; the localities are read again at each opening.
class TEviPop : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TEviPop(const reg::RegisterContext &context, QWidget *parent = nullptr);

    // Refills the localities and shows the window; "&Arata Lista" makes the list.
    void Execute();
    // The persons list of the current choices, saved and opened.
    void PersonsList();
    QString LastReport() const { return lastReport_; }

    QComboBox *Sex = nullptr;
    QComboBox *Localit = nullptr;
    QDateEdit *Data0 = nullptr;
    QDateEdit *Data1 = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

private:
    const reg::RegisterContext &context_;
    QString lastReport_;
};

// "Componenta gospodariei": locality, dwelling, living or deceased members and register type of
// the composition slip. The last three stay as last chosen.
class TSelBordGospF : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TSelBordGospF(const reg::RegisterContext &context, QWidget *parent = nullptr);

    // Refills the localities (every register type) and shows the chooser under the caption; true
    // when closed with "&Am ales".
    bool Execute(const QString &caption);

    QComboBox *LocalitC = nullptr;
    QComboBox *CuCasa = nullptr;
    QComboBox *Decedat = nullptr;
    QComboBox *TipRA = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

private:
    const reg::RegisterContext &context_;
};
