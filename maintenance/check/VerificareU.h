// TVerificareF, "Registru Agricol": the integrity check's window.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace reg {
class RegisterContext;
}

class TVerificareF : public QDialog {
    Q_OBJECT

public:
    explicit TVerificareF(QWidget *parent = nullptr);
    ~TVerificareF() override;

    reg::RegisterContext *Context = nullptr;
    std::function<QStringList()> Years; // the register years of the main window

    // Refuses a read-only user; else shows the window, which runs the check once a second after
    // it shows. Returns when the window closes.
    void Start();
    void Timer1Timer();
    // While the check runs: asks for the stop, read at the next checkpoint; after it: closes.
    void CloseButClick();

    QLabel *TitluF = nullptr;
    QLabel *Label1 = nullptr;
    QPlainTextEdit *Afis = nullptr;
    QProgressBar *Bar1 = nullptr;
    QProgressBar *B2 = nullptr;
    QPushButton *CloseBut = nullptr; // "&Inchide"
    QTimer *Timer1 = nullptr;

private:
    bool running_ = false;
};

extern TVerificareF *VerificareF;
