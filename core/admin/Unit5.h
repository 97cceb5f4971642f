// TForm5, the administrator password prompt "Autentificare".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The administrator password prompt "Autentificare" of the log-in.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    // Shows the prompt with an empty field; true when closed with "&Verifica" (or Enter in the
    // field), Answer then being the text typed; false otherwise, Answer untouched.
    bool InputQuery2(QString &Answer);

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *CheckBut = nullptr;
    QPushButton *CloseBut = nullptr;

private Q_SLOTS:
    void CheckButClick();

private:
    bool confirmed_ = false;
};

// The one password prompt of the run (set by its constructor, cleared by its destructor).
extern TForm5 *Form5;
