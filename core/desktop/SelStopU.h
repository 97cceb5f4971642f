// TSelStop, the window "Listare pozitii" that stops a long listing.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The small dialog shown between two positions of a long print run, so that the user can stop
// it. Its button shows a count that goes down once a second; at 0 the dialog closes by itself
// and the printing goes on.
class TSelStop : public QDialog {
    Q_OBJECT

public:
    explicit TSelStop(QWidget *parent = nullptr);
    ~TSelStop() override;

    // Shows the dialog modally with Count on its button; true only when the user asked to stop.
    bool ExecuteStopDialog(int Count);
    // The button's caption with the remaining count; pending window messages are processed.
    void ShowStopCount();

    QLabel *Label2 = nullptr;
    QPushButton *StopBut = nullptr;
    QTimer *Timer1 = nullptr;

private Q_SLOTS:
    void StopButClick();
    void Timer1Timer();

private:
    bool stop_ = false;
    int remaining_ = 0;
};

// The one print-stop dialog of the run (set by its constructor, cleared by its destructor).
extern TSelStop *SelStop;
