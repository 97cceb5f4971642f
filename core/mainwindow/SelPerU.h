// TSelPer, the period dialog "Raport".
#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

// "Raport": a period from Data0 to Data1 under a caption that tells what the period is for.
// Created at start like the other dialogs; the dates stay as last chosen.
class TSelPer : public QDialog {
    Q_OBJECT

public:
    explicit TSelPer(QWidget *parent = nullptr);
    ~TSelPer() override;

    // Shown modally with Caption in its top label and Data0 focused; true when closed with OK.
    // The caller then reads Data0 (from) and Data1 (to).
    bool Execute(const QString &Caption);

    QLabel *Label1 = nullptr;
    QDateEdit *Data0 = nullptr; // "de la data"
    QDateEdit *Data1 = nullptr; // "pana la data"
    QPushButton *OkBut = nullptr;
    QPushButton *CloseBut = nullptr;
};

extern TSelPer *SelPer;
