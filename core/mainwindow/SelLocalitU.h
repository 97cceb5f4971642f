// TSelLocalit, the locality and person-type chooser.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// The locality (" toate localitatile" or one of the register's) and the person type
// ("- indiferent *", "Fizica", "Juridica") of the owner reports. Created at start like the other
// dialogs.
class TSelLocalit : public QDialog {
    Q_OBJECT

public:
    explicit TSelLocalit(QWidget *parent = nullptr);
    ~TSelLocalit() override;

    // Fills LocalitC with " toate localitatile" and the register's localities (the first
    // selected), selects the first TipC entry and shows the chooser modally; true when closed
    // with "&Am ales". Engine errors reach the caller.
    bool Execute();

    QComboBox *LocalitC = nullptr;
    QComboBox *TipC = nullptr;
    QPushButton *OkBut = nullptr;    // "&Am ales"
    QPushButton *CloseBut = nullptr; // "&Renunt"
};

extern TSelLocalit *SelLocalit;
