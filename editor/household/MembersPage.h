#pragma once

#include "editor/household/HouseholdTables.h"
#include "editor/household/MemberActions.h"
#include "editor/household/Members.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TOmAdd;

// The members page of the editor: the household's members of the year in a grid with the
// selected member's remarks and land text, and the buttons that add, change, delete and
// renumber them through the member dialog (MemberActions). The editor gives the register, the current household
// and the dialog; Load shows the household, and HouseholdChanged asks the editor to refresh its
// current household (list and header) after a change.
class TMembersPage : public QWidget {
    Q_OBJECT

public:
    explicit TMembersPage(QWidget *parent = nullptr);

    household::Register Reg;
    std::function<household::CurrentHousehold()> Current;
    TOmAdd *Dialog = nullptr;
    // Asked before every change; true refuses it (a read-only user), whatever controls show.
    std::function<bool(const QString &title)> RefuseWrite;

    // The member list (Cx) of the current household, the selection on the rank when listed.
    void Load(int rank = 0);
    const QList<household::Member> &Members() const { return members_; }
    int SelectedRank() const;
    void SelectRank(int rank);

    QLabel *Titlu = nullptr;
    QTableWidget *SMDBGrid1 = nullptr;
    QPlainTextEdit *ObsMemo = nullptr;  // "Observatii"
    QPlainTextEdit *SupsMemo = nullptr; // "Mentiuni speciale"
    QPushButton *AddOmB = nullptr;      // "Adau&ga persoana"
    QPushButton *ModiOmB = nullptr;     // "Modi&fica persoana"
    QPushButton *DelOmB = nullptr;      // "St&erge persoana"
    QPushButton *RenOm = nullptr;       // "Renumeroteaza"
    QWidget *Panel6 = nullptr;          // the buttons, hidden for a read-only user

Q_SIGNALS:
    void HouseholdChanged();

public Q_SLOTS:
    void AddOmBClick();
    void ModiOmBClick();
    void DelOmBClick();
    void RenOmClick();

private:
    household::MemberScope scope(const household::CurrentHousehold &h) const { return {Reg, h.idid, h.year}; }
    void showSelected();
    void apply(const household::MemberOutcome &outcome);
    bool refused() const;

    QList<household::Member> members_;
};
