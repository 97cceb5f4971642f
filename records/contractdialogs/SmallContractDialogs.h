#pragma once

#include "core/controls/DialogKit.h"

#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// "Alegeti data calcularii": the reference date of chapter 3 from contracts. Made once, so the
// picker keeps the date last chosen for the run.
class TSelData : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TSelData(QWidget *parent = nullptr);

    // The caption given; true after "&Am ales". The caller reads LaData.
    bool Execute(const QString &caption);

    QLabel *Label1 = nullptr;
    QDateEdit *LaData = nullptr;
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;
    bool Ok = false;
};

// "Cautare Contract": a contract number and a physical block to look for on a contract page.
class TSelCon : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TSelCon(QWidget *parent = nullptr);

    // True after "&Cauta"; the caller reads NrCon and BlocF.
    bool Execute();

    QLineEdit *NrCon = nullptr;
    QLineEdit *BlocF = nullptr;
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;
    bool Ok = false;
};
