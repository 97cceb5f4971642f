// TSelNrNext, the registration number dialog "Rapoarte".
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TNumericF;

// "Rapoarte": the first registration number of a run of documents, under a heading that says
// which. The caller sets NrNext before and reads it after a true result.
class TSelNrNext : public QDialog {
    Q_OBJECT

public:
    explicit TSelNrNext(QWidget *parent = nullptr);

    bool Execute(const QString &Caption);

    QLabel *Heading = nullptr;
    TNumericF *NrNext = nullptr;
    QPushButton *MemoBut = nullptr;  // "&Am ales"
    QPushButton *CloseBut = nullptr; // "&Renunt"
};
