#pragma once

#include "core/controls/DialogKit.h"
#include "editor/household/HouseholdTables.h"

#include <QList>
#include <QString>

#include <utility>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TCNPEdit;
class TNumeric;

// "Date de identificare" of a legal entity (register types 3 and 4): the entity with its seat
// and legal representative (panel Tip3P) and, for type 4, the subunit (panel Tip4P), with the
// code, SIRUTA and e-mail checks. Enter on the last field saves. The caller fills the controls
// before and reads them after.
class TModiIdentif2 : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TModiIdentif2(QWidget *parent = nullptr);
    ~TModiIdentif2() override;

    bool ExecuteEntityIdentification(int Kind);
    // The suggestion lists; the subunit's floor only for ShownKind 4.
    void FillEntityLists();

    // The text controls by the column each edits (the holding type apart); group 4 only for 4.
    QList<std::pair<QString, QWidget *>> TextFields(int kind) const;

    int ShownKind = 3;

    household::Register Reg;

    QGroupBox *Tip3P = nullptr;
    QLineEdit *Nume3 = nullptr;
    QComboBox *Jud3 = nullptr, *Loc3 = nullptr, *Strada3 = nullptr;
    QLineEdit *Nr3 = nullptr, *Bloc3 = nullptr, *Scara3 = nullptr;
    QComboBox *Etaj3 = nullptr;
    QLineEdit *Apart3 = nullptr;
    TNumeric *Siruta3 = nullptr;
    QPushButton *BitBtn1 = nullptr; // the seat's "Alege  "
    QComboBox *TipExploat = nullptr;
    QLineEdit *Telefon = nullptr, *Email = nullptr;
    QLineEdit *NumeR = nullptr, *LocR = nullptr;
    TNumeric *SirutaR = nullptr;
    QPushButton *SirSearch = nullptr; // the representative's "Alege  "
    QLineEdit *StradaR = nullptr, *NrR = nullptr, *BlocR = nullptr, *ScaraR = nullptr;
    QComboBox *EtajR = nullptr;
    QLineEdit *ApartR = nullptr, *NUIR = nullptr;
    TCNPEdit *CUIR = nullptr;
    QGroupBox *Tip4P = nullptr;
    QLineEdit *Nume4 = nullptr;
    QComboBox *Jud4 = nullptr;
    QLineEdit *Loc4 = nullptr, *Strada4 = nullptr, *Nr4 = nullptr, *Bloc4 = nullptr, *Scara4 = nullptr;
    QComboBox *Etaj4 = nullptr;
    QLineEdit *Apart4 = nullptr, *CodExpl4 = nullptr;
    QPushButton *MemoBut = nullptr;  // "&Memoreaza"
    QPushButton *CloseBut = nullptr; // "&Renunt"

    bool Ok = false;

public Q_SLOTS:
    void MemoButClick();
    void BitBtn1Click();
    void SirSearchClick();

protected:
    void EnterPressed(QWidget *control) override;

private:
    void confirm();
};

// The one dialog of the run (set by its constructor, cleared by its destructor).
extern TModiIdentif2 *ModiIdentif2;
