// TListe, the list builder "Liste Diverse".
#pragma once

#include "core/controls/DialogKit.h"
#include "reports/ListBuilder.h"

#include <memory>

class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFiltruAdd;

// "Liste Diverse": the conditions of one opening, kept in a temp table while the window is open,
// and the list of the households that meet them. It also builds the positions directory.
class TListe : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    TListe(const reg::RegisterContext &context, TFiltruAdd &filtruAdd, QWidget *parent = nullptr);
    ~TListe() override;

    // Refills the localities, makes the condition table and shows the window modally; the table
    // goes when it closes.
    void Execute();
    // Builds the directory of the positions and opens it.
    void PositionsDirectory();

    void Button1Click(); // add a condition
    void Button2Click(); // delete the condition under the cursor
    void MemoButClick(); // show the list

    // The report the last list or directory wrote (empty before).
    QString LastReport() const { return lastReport_; }

    QComboBox *Localit = nullptr;
    QComboBox *TipRA = nullptr;
    QTableWidget *SMDBGrid3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;
    QRadioButton *ConditiiObligatorii = nullptr;
    QRadioButton *RadioButton2 = nullptr;

private:
    // Shows the conditions of the table, the cursor on the row given (-1: the last).
    void showConditions(int row = -1);

    const reg::RegisterContext &context_;
    TFiltruAdd &filtruAdd_;
    std::unique_ptr<liste::ConditionTable> conditions_;
    QList<liste::Condition> shown_;
    QString lastReport_;
};
