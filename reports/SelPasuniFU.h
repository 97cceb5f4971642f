// TSelPasuniF, the chooser of the Format 2 pasture tables.
#pragma once

#include "core/controls/DialogKit.h"
#include "reports/PastureTables.h"

class QComboBox;
class QPushButton;
namespace reg {
class RegisterContext;
}

// "Selectati": the locality (of the volumes of types 1 and 2), the category and the placing.
// The category and the placing stay as last chosen; the localities are read again at each opening.
class TSelPasuniF : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TSelPasuniF(const reg::RegisterContext &context, QWidget *parent = nullptr);

    // Refills the localities, "* INDIFERENT" first and chosen, and shows the chooser; true when
    // closed with "&Am ales".
    bool Execute();
    // The current choices as the tables take them.
    reports::PastureChoice Choice() const;

    QComboBox *LocalitC = nullptr;
    QComboBox *CategC = nullptr;
    QComboBox *IncadrareC = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

private:
    const reg::RegisterContext &context_;
};
