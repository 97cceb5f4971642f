#pragma once

#include "core/controls/DialogKit.h"
#include "editor/household/Members.h"

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCNPEdit;
class TNumericF;

// The member dialog "Componenta gospodariei": one member's rank, names, personal code, kinship,
// death and land, with the checks that keep one head in rank 1, warn of a code used in another
// household and of a second living spouse. The caller fills the fields before and reads them
// after; Reg and Year name the register and year the checks look in.
class TOmAdd : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TOmAdd(QWidget *parent = nullptr);
    ~TOmAdd() override;

    void ClearMemberDialog();
    bool ExecuteMemberDialog(const QString &Title, const QString &IdidText, const QString &RankText);
    static int KinshipCode(const QString &Text);

    // The fields as a member, and a member into the fields.
    household::Member MemberValues() const;
    void FillFrom(const household::Member &member);

    household::Register Reg;
    int Year = 0;

    QLabel *Titlu = nullptr;
    TNumericF *NrRand = nullptr;   // "Numar Rand"
    QLineEdit *Nume = nullptr;     // "Nume"
    QLineEdit *Init = nullptr;     // "Initiala/Nume tata"
    QLineEdit *Prenume = nullptr;  // "Prenume"
    TCNPEdit *CNP = nullptr;       // "CNP"
    QComboBox *Denum = nullptr;    // "Grad de rudenie"
    QComboBox *Decedat = nullptr;  // "Decedat": "NU", "DA"
    QPlainTextEdit *Mentiuni = nullptr; // "Observatii", at most 240 characters
    QList<TNumericF *> SUP;        // SUP1 .. SUP11
    QPushButton *MemoBut = nullptr;  // "&Memoreaza"
    QPushButton *CloseBut = nullptr; // "&Inchide"

    bool Ok = false;

public Q_SLOTS:
    void MemoButClick();

private:
    bool asked(const QString &title, const QString &text) const;

    QString idid_;
    QString rank_;
};

// The one member dialog of the run (set by its constructor, cleared by its destructor).
extern TOmAdd *OmAdd;
