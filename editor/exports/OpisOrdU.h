#pragma once

// TOpisOrd: how the volume index is ordered.

#include <QDialog>

class QPushButton;
class QRadioButton;

// "Opis": by position number or by household name; the choice stays while the dialog lives.
class TOpisOrd : public QDialog {
    Q_OBJECT

public:
    explicit TOpisOrd(QWidget *parent = nullptr);

    bool ExecuteOrderDialog();

    bool Accepted = false;
    QRadioButton *Ord1 = nullptr; // "Ordonare dupa numarul pozitiei"
    QRadioButton *Ord2 = nullptr; // "Ordonare dupa numele gospodariei"
    QPushButton *MemoBut = nullptr;  // "&Am ales"
    QPushButton *CloseBut = nullptr; // "&Renunt"
};
