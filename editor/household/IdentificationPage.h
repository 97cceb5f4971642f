#pragma once

#include "editor/household/HouseholdTables.h"
#include "editor/household/Identification.h"

#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TModiIdentif;
class TModiIdentif2;

// The identification page of the editor: the current household's identification as read-only
// panels by register type and the button that edits it in the dialog of its register type. The editor gives the
// register, the current household and its row of the household list;
// HouseholdChanged asks it to reopen the list on the same household after a save.
class TIdentificationPage : public QWidget {
    Q_OBJECT

public:
    explicit TIdentificationPage(QWidget *parent = nullptr);

    household::Register Reg;
    std::function<household::CurrentHousehold()> Current;
    std::function<household::RowValue()> CurrentRow;
    TModiIdentif *Dialog = nullptr;
    TModiIdentif2 *EntityDialog = nullptr;
    // Asked before every change; true refuses it (a read-only user), whatever controls show.
    std::function<bool(const QString &title)> RefuseWrite;

    // Shows the current household's identification.
    void Load();

    // Tabel1 to Tabel4, each with its lines in a label; only those of the register type show.
    std::array<QGroupBox *, 4> Tabel{};
    std::array<QLabel *, 4> TabelText{};
    QWidget *Panel5 = nullptr;        // hidden for a read-only user
    QPushButton *DateIdB = nullptr;   // "M&odifica Datele de identificare"

Q_SIGNALS:
    void HouseholdChanged();

public Q_SLOTS:
    void ModiDateIP();

};

namespace household {

// Edits the identification of the household (row: its row of the household list) in the dialog
// of its register type and writes it when confirmed; true when written. Errors are shown.
bool EditIdentification(const Register &reg, const CurrentHousehold &h, const RowValue &row, TModiIdentif *individual,
                        TModiIdentif2 *entity);

} // namespace household
