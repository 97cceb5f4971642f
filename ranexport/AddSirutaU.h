// TAddSiruta, the SIRUTA correction dialog "Verificare".
#pragma once

#include "core/controls/DialogKit.h"
#include "ranexport/CodeList.h"

#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class TGradientPanel;

// Shown by the national export for a locality of the volumes whose code is wrong: the user picks
// the right locality among the unit's, and its code is written into every volume of the locality.
class TAddSiruta : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TAddSiruta(QWidget *parent = nullptr);

    // Fills the lists with the unit's localities (names in Loc, codes in Siruta, entry for entry).
    void FillCombos(const QList<ranexport::CodeRow> &localities);
    // Shows the dialog for the locality, with the entry of the same name (letter case aside)
    // chosen when there is one; true when the user confirmed a locality.
    bool Execute(const QString &Locality, const QList<ranexport::CodeRow> &localities);
    // The same, giving the chosen locality's code, nothing when the user gave up.
    std::optional<QString> ChooseCode(const QString &Locality, const QList<ranexport::CodeRow> &localities);

    TGradientPanel *GP1 = nullptr;
    QLabel *TitluF = nullptr;   // "Corectare cod SIRUTA"
    QLabel *LocOld = nullptr;   // the locality whose code is wrong
    QComboBox *Loc = nullptr;   // the unit's localities
    QComboBox *Siruta = nullptr; // their codes, following Loc
    QPushButton *MemoBut = nullptr;  // "&Corecteaza"
    QPushButton *CloseBut = nullptr; // "&Renunt"

public Q_SLOTS:
    void LocChange();
    void MemoButClick();

private:
    bool result_ = false;
};
