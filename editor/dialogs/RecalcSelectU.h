#pragma once

// TRecalcSelect: which households the recalculation of chapters 2a and 3 works on.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// "Registru Agricol": locality, type, volume and position ("* indiferent *" for any) and whether
// land in other localities counts; the box's confirmed state is kept in the settings (SiAlte).
class TRecalcSelect : public QDialog {
    Q_OBJECT

public:
    explicit TRecalcSelect(QWidget *parent = nullptr);
    ~TRecalcSelect() override;

    static QString Any(); // "* indiferent *"

    // Refills the locality, volume and position choices from the register.
    void FillChoices();
    // True when confirmed; the caller then reads the four lists and SiAlte.
    bool ExecuteRecalcSelection();

    QComboBox *Localit = nullptr;
    QComboBox *Tip = nullptr;
    QComboBox *Volum = nullptr;
    QComboBox *Poz = nullptr;
    QCheckBox *SiAlte = nullptr;
    QPushButton *MemoBut = nullptr;  // "&Recalculeaza"
    QPushButton *CloseBut = nullptr; // "&Inchide"

public Q_SLOTS:
    void MemoButClick();

private:
    bool result_ = false;
};

extern TRecalcSelect *RecalcSelect;
