#pragma once

#include "core/controls/DialogKit.h"
#include "editor/household/HouseholdTables.h"

#include "platform/sql/Dataset.h"

#include <QList>
#include <QString>

#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCNPEdit;
class TNumeric;

// "Date de identificare" of a household of individuals (register types 1 and 2): the holder
// (panel Tip1P) and the fiscal domicile (panel Tip2P), with the code, locality and e-mail checks
// and the question of a personal or fiscal code that another member of the year has. The caller
// fills the controls before and reads them after; Reg and Year name where the checks look.
class TModiIdentif : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TModiIdentif(QWidget *parent = nullptr);
    ~TModiIdentif() override;

    bool ExecuteIdentification(const QString &IdidText, int Kind);
    // The suggestion lists; those of the fiscal domicile only for ShownKind 2.
    void FillIdentificationLists();

    // The text controls by the column each edits (the name, the check box and the holding type
    // apart).
    QList<std::pair<QString, QWidget *>> TextFields() const;

    int ShownKind = 1;

    household::Register Reg;
    int Year = 0;

    QGroupBox *Tip1P = nullptr;
    QLineEdit *Nume1 = nullptr;
    QComboBox *Strada1 = nullptr;
    QLineEdit *Nr1 = nullptr, *Bloc1 = nullptr, *Scara1 = nullptr;
    QComboBox *Etaj1 = nullptr;
    QLineEdit *Apart1 = nullptr, *CodExpl1 = nullptr, *NUI1 = nullptr;
    TCNPEdit *CNP1 = nullptr;
    QLineEdit *Telefon = nullptr, *Email = nullptr;
    QCheckBox *TipGosp = nullptr;   // "Tip Gospodarie"
    QComboBox *TipExploat = nullptr;
    QGroupBox *Tip2P = nullptr;     // "Domiciliul fiscal:"
    QLabel *Nume2 = nullptr;        // repeats the name
    QComboBox *Jud2 = nullptr, *Loc2 = nullptr, *Strada2 = nullptr;
    QLineEdit *Nr2 = nullptr, *Bloc2 = nullptr, *Scara2 = nullptr;
    QComboBox *Etaj2 = nullptr;
    QLineEdit *Apart2 = nullptr;
    TNumeric *Siruta2 = nullptr;
    QPushButton *SirSearch = nullptr; // "Alege  "
    QPushButton *MemoBut = nullptr;   // "&Memoreaza"
    QPushButton *CloseBut = nullptr;  // "&Inchide"

    bool Ok = false;

public Q_SLOTS:
    void MemoButClick();
    void Loc2Change();
    void SirSearchClick();
    void Nume1Change();

private:
    QString idid_;
    int changeLock_ = 0;
    sql::Dataset Cx; // the stored pairs (LOC2, SIRUTA2) while the dialog is shown
};

// The one dialog of the run (set by its constructor, cleared by its destructor).
extern TModiIdentif *ModiIdentif;
