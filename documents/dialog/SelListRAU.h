// TSelRAL, the register print dialog "Listare Registru Agricol".
#pragma once

#include "documents/page/PageValues.h"
#include "documents/print/RegisterPrint.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QPushButton;
class TNumericF;

namespace reg {
class RegisterContext;
}

// Picks a locality, a register type, a volume and a range of positions, then prints their
// register pages one after the other, offering after each page to stop. One instance is made at
// start; its fields keep their values from one use to the next. The register editor also uses
// it to open the page of its current position without showing it.
class TSelRAL : public QDialog {
    Q_OBJECT

public:
    explicit TSelRAL(reg::RegisterContext &context, QWidget *parent = nullptr);
    ~TSelRAL() override;

    // The main window's entry: fills the choices, shows the dialog and runs the batch on "&Listeaza".
    void Execute();
    // Empties and refills the locality and volume lists from the register's volumes.
    void FillChoices();
    // The page of the range's first position, printed or opened; the editor's entry after it has
    // set the choices to its position. A database error reaches the caller.
    void PrintPosition(bool Print);
    // The editor's "Listeaza Pozitie": the choices become the position (the lists hold it alone)
    // and its page opens; errors are shown.
    void OpenPositionPage(const QString &locality, const QString &type, const QString &volume,
                          const QString &position);

    // What the page takes from the administration and the main window; set by app.
    std::function<documents::page::PageSettings()> Settings;

    QComboBox *LocalitC = nullptr;
    QComboBox *TipRAC = nullptr;
    QComboBox *VolumC = nullptr;
    TNumericF *DeLaPoz = nullptr;
    TNumericF *PanaLaPoz = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

private Q_SLOTS:
    void MemoButClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    documents::print::RangeChoice choice() const;
    documents::print::PrintedPage printPage(const documents::print::RangeChoice &choice, bool print);

    reg::RegisterContext &context_;
    bool ok_ = false;
    int positionCount_ = 0;
};

// The one print dialog of the run (set by its constructor, cleared by its destructor).
extern TSelRAL *SelRAL;
