// TZonareF, "Zonare constructii", and the chapter-7 semester manoeuvres run through it.
#pragma once

#include <QDialog>

class QComboBox;
class QKeyEvent;
class QPushButton;

namespace reg {
class RegisterContext;
}

class TZonareF : public QDialog {
    Q_OBJECT

public:
    explicit TZonareF(QWidget *parent = nullptr);
    ~TZonareF() override;

    reg::RegisterContext *Context = nullptr;

    int Execute();
    void FillLocalities();
    // Asks, sets the zone of the locality's buildings, logs and tells; the dialog stays open.
    void MemoButClick();
    void CopySem1ToSem2();
    void MoveSem2ToSem1();

    QComboBox *Localit = nullptr;
    QComboBox *Zona = nullptr;
    QPushButton *MemoBut = nullptr;  // "&Schimba zona"
    QPushButton *CloseBut = nullptr; // "&Inchide"

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

extern TZonareF *ZonareF;
