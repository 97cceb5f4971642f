// TLogView, the change history window "Istoric modificari date".
#pragma once

#include <QDialog>

#include <functional>

class QPushButton;
class QTableView;
namespace reg {
class RegisterContext;
}

// "Istoric modificari date": the whole log, newest first, as it was when the window opened; two
// outputs for the local taxes department. It only reads the log.
class TLogView : public QDialog {
    Q_OBJECT

public:
    explicit TLogView(const reg::RegisterContext &context, QWidget *parent = nullptr);

    // Opens the window modally on the whole log.
    void Execute();

    // The fiscal protocols of "Genereaza PV-uri pentru Financiar"; unset: not in this build.
    std::function<void()> FiscalProtocols;

    QTableView *SMDBGrid3 = nullptr;
    QPushButton *Button1 = nullptr;     // "Export Excel pentru Dep.Financiar"
    QPushButton *PVFinanciar = nullptr; // "Genereaza PV-uri pentru Financiar"
    QPushButton *CloseBut = nullptr;

    void Button1Click();
    void PVFinanciarClick();

private:
    void load();

    const reg::RegisterContext &context_;
    class Rows;
    Rows *Lx = nullptr;
};
