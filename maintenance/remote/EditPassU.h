// TEditPassF, "Schimbare parola": the new password of the remote backup account.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TEditPassF : public QDialog {
    Q_OBJECT

public:
    explicit TEditPassF(QWidget *parent = nullptr);

    // Shows the dialog with an empty field; true when a password was given (PassN holds it).
    bool Execute();
    void MemoButClick();

    QLabel *Label1 = nullptr;          // "Parola noua"
    QLineEdit *PassN = nullptr;        // capitals, at most 40 characters
    QPushButton *MemoBut = nullptr;    // "&Memoreaza"
    QPushButton *CloseBut = nullptr;   // "&Renunt"

private:
    bool Confirmed = false;
};
