#pragma once

#include "core/controls/DialogKit.h"
#include "editor/household/HouseholdTables.h"
#include "editor/household/PersonSearch.h"

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TCNPEdit;
class TSearchModel;

// "Cautare": finds a position of the register by any of its members. Each call gathers the
// members of the editor's year into a table of its own, lets the user filter and sort it as they
// type, and keeps the chosen row's position in the results for the caller (the editor, or the
// transfers and contracts of the record pages). The check boxes keep their state between calls.
class TOmFind : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TOmFind(QWidget *parent = nullptr);
    ~TOmFind() override;

    // Builds the table, shows the dialog and deletes the table; true when a row was chosen.
    bool BuildSearchTable();

    household::Register Reg;
    std::function<int()> EditorYear; // TEvidente.Anul; the year in work when not set

    // The chosen row, kept after the dialog closes until the next call.
    QString ChosenLocalit, ChosenPoz, ChosenVolum, ChosenTipRA, ChosenNumeP, ChosenNumeG, ChosenRol;
    qint64 ChosenIdid = -1;

    QLineEdit *NumeP = nullptr;   // "Nume si prenume membru"
    QLineEdit *NumeG = nullptr;   // "Cap gosp. / Societatea"
    QLineEdit *Strada = nullptr;  // "Strada"
    QLineEdit *Nr = nullptr;      // "Numarul"
    QComboBox *LocDom = nullptr;  // "Localitatea de domiciliu"
    TCNPEdit *CNP = nullptr;      // "C.N.P./C.U.I."
    QComboBox *TipRAC = nullptr;  // "TIP"
    QLineEdit *ROL = nullptr;     // "ROL unic"
    QCheckBox *DoarCapi = nullptr;   // "Afiseaza numai capii de gospodarie"
    QCheckBox *SiDecedati = nullptr; // "Afiseaza si persoanele decedate"
    QPushButton *ClearB = nullptr;   // "Sterge cautarea anterioara"
    QPushButton *MemoBut = nullptr;  // "&Am ales"
    QLabel *LiniiAfisate = nullptr;
    QTableView *SMDBGrid3 = nullptr;

public Q_SLOTS:
    void Filtrare();
    void MemoButClick();
    void SMDBGrid3TitleClick(int column);
    void ClearBClick();

protected:
    void EnterPressed(QWidget *control) override;

private:
    void resetResults();
    qint64 selectedKey() const;
    void selectKey(qint64 key);
    household::SearchFilter filter() const;

    household::SearchList list_;
    TSearchModel *model_ = nullptr;
    QString table_;
    int changeLock_ = 0;
};

// The one search dialog of the run (set by its constructor, cleared by its destructor).
extern TOmFind *OmFind;
