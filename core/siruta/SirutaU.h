// TSirutaF, the locality code picker "Coduri Siruta" and its code list.
#pragma once

#include "platform/sql/Dataset.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

// The SIRUTA locality codes: the Siruta table of the data folder, built from the program's code
// list the first time it is needed, and the picker "Coduri Siruta" in which the user chooses a
// county, an administrative unit (UAT) of it and a locality of that UAT.
//
// The table is reached through Form1: its DataFolder and its database Db (both must be set).
class TSirutaF : public QDialog {
    Q_OBJECT

public:
    explicit TSirutaF(QWidget *parent = nullptr);
    ~TSirutaF() override;

    // Opens Sx on <DataFolder>/Siruta.dbf (built first when missing), every row ordered by
    // JUDET, UAT, LOC, with no filter. Callers then locate SLOC or SUAT in Sx and read the row.
    // Errors (a table that cannot be built or read) are platform::Error.
    void OpenCodes();
    // Closes Sx and clears its filter. Every opener closes again, also on failure.
    void CloseCodes();
    // Creates the table at FileName (no file of that name may exist) and fills it from the
    // program's code list. The table is written under a temp name beside it and appears under
    // FileName only whole, so an interrupted build never leaves a partial table behind.
    // A missing code list or a table that cannot be written is a platform::Error.
    static void BuildCodeTable(const QString &FileName);
    // Shows the picker positioned on Code (a locality's or a UAT's code; one shorter than 3 or
    // longer than 6 characters counts as none) and returns the SLOC of the locality chosen, or
    // an empty text when the user closed without choosing. A code list that cannot be opened is
    // told to the user in the message box, and the result is empty.
    QString ChooseCode(const QString &Code);

    // The administration window's county and UAT name, the picker's fallback when no Code is
    // given or it matches nothing. Set by whoever owns that window; empty when unset.
    std::function<QString()> AdminCounty;
    std::function<QString()> AdminUat;

    sql::Dataset Sx; // the code list while it is open

    QLabel *Label1 = nullptr;   // "Judetul"
    QLabel *Label2 = nullptr;   // "U.A.T."
    QLabel *Label3 = nullptr;   // "Localitatea"
    QComboBox *Judet = nullptr; // the 42 counties
    QComboBox *UAT = nullptr;   // the UATs of the county
    QComboBox *Loc = nullptr;   // the localities of the UAT
    QPushButton *MemoBut = nullptr;  // "&Am ales"
    QPushButton *CloseBut = nullptr; // "&Inchide"

public Q_SLOTS:
    void JudetChange();
    void UATChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString tableFile_;
    bool busy_ = false;
};

// The one code picker of the run (set by its constructor, cleared by its destructor).
extern TSirutaF *SirutaF;
