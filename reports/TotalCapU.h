// TTotalCap, the chapter totals dialog "Totaluri pe capitole".
#pragma once

#include "core/controls/DialogKit.h"

class QComboBox;
class QPushButton;
namespace reg {
class RegisterContext;
}

// "Totaluri pe capitole": the choice of the households to sum (a locality, a register type) and
// the workbook of their chapter totals for the year in work. The type chosen stays from one
// opening to the next; the localities are read again at each.
class TTotalCap : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TTotalCap(const reg::RegisterContext &context, QWidget *parent = nullptr);

    // Refills the localities and shows the window modally; "&Totalizeaza" makes the totals.
    void Execute();
    // Builds, saves and opens the workbook of the current choice.
    void MakeTotals();

    // The report the last totals wrote (empty before).
    QString LastReport() const { return lastReport_; }

    QComboBox *Localit = nullptr;
    QComboBox *TipRA = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

private:
    const reg::RegisterContext &context_;
    QString lastReport_;
};
