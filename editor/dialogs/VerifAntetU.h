#pragma once

// TVerifAntetF: the reminder that the periodic integrity check is due.

#include <QDate>
#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

// "Intretinere baza de date": starts the integrity check or postpones the reminder.
class TVerifAntetF : public QDialog {
    Q_OBJECT

public:
    explicit TVerifAntetF(QWidget *parent = nullptr);
    ~TVerifAntetF() override;

    // True when the user chose to start the check.
    bool Execute();
    // Set once the user has postponed the reminder; kept until the program ends.
    bool Postponed() const { return postponed_; }

    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    QLabel *TitluF = nullptr;
    QPushButton *MemoBut = nullptr;  // "&Porneste verificarea"
    QPushButton *CloseBut = nullptr; // "&Amana"
    QComboBox *AmanaB = nullptr;

public Q_SLOTS:
    void MemoButClick();
    void CloseButClick();

private:
    bool result_ = false;
    bool postponed_ = false;
};

extern TVerifAntetF *VerifAntetF;
