#pragma once

// TPreluareMod: how the import of the previous product generation orders the positions.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TNumericF;

// "Preluare date din Tirnak": the order criterion, the positions per new volume (50 to 100) and
// whether the positions are renumbered.
class TPreluareMod : public QDialog {
    Q_OBJECT

public:
    explicit TPreluareMod(QWidget *parent = nullptr);
    ~TPreluareMod() override;

    // True when the user pressed "&Preia" with a valid number of positions.
    bool Execute();

    QComboBox *Criteriu = nullptr;
    TNumericF *NrPoz = nullptr;
    QCheckBox *CuReordonare = nullptr;
    QPushButton *MemoBut = nullptr;  // "&Preia"
    QPushButton *CloseBut = nullptr; // "&Renunt"

public Q_SLOTS:
    void MemoButClick();

private:
    bool result_ = false;
};

extern TPreluareMod *PreluareMod;
