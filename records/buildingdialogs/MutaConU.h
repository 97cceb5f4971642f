#pragma once

// TMutaCon: the building move dialog "Mutare Constructie".

#include "core/controls/DialogKit.h"

#include <QDate>
#include <QString>

#include <functional>

class QDateEdit;
class QLineEdit;
class QPushButton;

// The date and the reason of a building's move. The date must lie in a register year.
class TMutaCon : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TMutaCon(QWidget *parent = nullptr);

    // Today's date; tests put a fixed day in its place.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // DataOut starts as today, Motiv as text; true when "&Memoreaza" accepted.
    bool Execute(const QString &text);

    QDateEdit *DataOut = nullptr; // "Data Mutarii"
    QLineEdit *Motiv = nullptr;   // "Observatii", up to MoveReasonWidth characters
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;
    bool Ok = false;

public Q_SLOTS:
    void MemoButClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool reasonCut_ = false;
};
