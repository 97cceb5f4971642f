// TContor, the progress window of long operations.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class TGradientPanel;

// The progress window of long operations on the user-interface thread. The caller sets the
// text of Descr and the maximum of Bar, calls Start, Step once per unit of work and Finish when
// done (also on its failure paths). While shown, the window that was active is disabled, and each
// step paints without letting user input through to any window.
class TContor : public QWidget {
    Q_OBJECT

public:
    explicit TContor(QWidget *parent = nullptr);
    ~TContor() override;

    void Start();
    void Step();
    void Finish();

    // The window that Start disabled; none while the progress window is hidden.
    QWidget *DisabledWindow() const { return disabled_; }

    TGradientPanel *GP1 = nullptr;
    QLabel *Descr = nullptr;
    QProgressBar *Bar = nullptr;

private:
    QPointer<QWidget> disabled_;
    QPointer<QWidget> disabledFocus_; // its focused control, given the focus back by Finish
};

// The one progress window of the run (set by its constructor, cleared by its destructor).
extern TContor *Contor;
