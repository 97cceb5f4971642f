/*
 * Shows a modal window and runs the integrity check inside it, on the GUI thread. Start blocks in
 * exec, whose event loop delivers the one-shot timer that begins the check. The check reports
 * through callbacks that write to the widgets and pump events, which is how a click on the close
 * button gets through during the run. That click only disables the button, and the disabled button
 * is itself the stop request the check reads.
 */
#include "maintenance/check/VerificareU.h"

#include "core/mainwindow/ChoiceControls.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/check/IntegrityCheck.h"
#include "platform/base/Error.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

TVerificareF *VerificareF = nullptr;

TVerificareF::TVerificareF(QWidget *parent)
    : QDialog(parent)
{
    VerificareF = this;
    setObjectName(QStringLiteral("VerificareF"));
    setWindowTitle(QStringLiteral("Registru Agricol"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(560, 460);
    TitluF = choices::Label(this, QStringLiteral("Verificare integritate date"), 12, 10);
    Label1 = choices::Label(this, QString(), 12, 36);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFixedWidth(536);
    Afis = new QPlainTextEdit(this);
    Afis->setObjectName(QStringLiteral("Afis"));
    Afis->setReadOnly(true);
    Afis->setGeometry(12, 60, 536, 300);
    Bar1 = new QProgressBar(this);
    Bar1->setObjectName(QStringLiteral("Bar1"));
    Bar1->setGeometry(12, 368, 536, 18);
    B2 = new QProgressBar(this);
    B2->setObjectName(QStringLiteral("B2"));
    B2->setGeometry(12, 390, 536, 12);
    B2->hide();
    CloseBut = choices::Button(this, QStringLiteral("&Inchide"), 230, 414);
    connect(CloseBut, &QPushButton::clicked, this, &TVerificareF::CloseButClick);
    Timer1 = new QTimer(this);
    // One shot, because the running check pumps events and a repeating timer would enter
    // Timer1Timer again in the middle of it.
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TVerificareF::Timer1Timer);
}

TVerificareF::~TVerificareF()
{
    // A window created later may have taken over the global pointer, so it is cleared only if it
    // still points here.
    if (VerificareF == this)
        VerificareF = nullptr;
}

void TVerificareF::Start()
{
    // Also the editor's reminder comes here: a read-only user repairs nothing.
    if (!Context || Context->ReadOnlyUser != 0) {
        ui::Mesaj(QStringLiteral("Verificare integritate date"), QStringLiteral("Nu aveti dreptul sa va jucati aici!"), TErori::Error,
                  TErori::OK);
        return;
    }
    // A stopped run leaves the button disabled, and the next run would read that as a stop request
    // at its first checkpoint.
    CloseBut->setEnabled(true);
    Label1->setText(QStringLiteral("Start..."));
    Afis->clear();
    Bar1->setValue(0);
    // Started before exec, which does not return until the window closes; the timeout arrives
    // inside its event loop.
    Timer1->start();
    exec();
    // If the user closes within the first second the timer is still pending; stopping it keeps the
    // check from starting behind a closed window.
    Timer1->stop();
}

void TVerificareF::CloseButClick()
{
    if (!running_) {
        reject();
        return;
    }
    Label1->setText(QStringLiteral("Oprire fortata..."));
    CloseBut->setEnabled(false);
}

void TVerificareF::Timer1Timer()
{
    Bar1->setRange(0, maint::IntegrityCheck::kOverallSteps);
    Bar1->setValue(0);
    maint::CheckWindow window;
    auto pump = [] { QApplication::processEvents(); };
    window.addLine = [this, pump](const QString &line) {
        Afis->appendPlainText(line);
        pump();
    };
    // appendPlainText would open a new paragraph, so the tail goes in through a separate cursor at
    // the end of the last block.
    window.appendToLine = [this, pump](const QString &tail) {
        QTextCursor cursor(Afis->document()->lastBlock());
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(tail);
        pump();
    };
    window.setLabel = [this](const QString &label) { Label1->setText(label); };
    window.advance = [this] { Bar1->setValue(Bar1->value() + 1); };
    window.stopRequested = [this] { return !CloseBut->isEnabled(); };
    window.pump = pump;
    maint::IntegrityCheck check(*Context, Years ? Years() : QStringList(), window);
    running_ = true;
    maint::IntegrityCheck::End end = maint::IntegrityCheck::End::Finished;
    QString error;
    try {
        end = check.Run();
    } catch (const platform::Error &e) {
        error = e.message();
    }
    running_ = false;
    // An error at step 2, for example, keeps the window open and writes no log row here; one at
    // step 7 is logged with that step and then handled as an interruption.
    if (!error.isEmpty() && check.step() <= 3) {
        // Before the first checkpoint: the report stays, with the error, for the user to close.
        CloseBut->setEnabled(true);
        ui::Mesaj(QStringLiteral("Verificare integritate"), error, TErori::Error, TErori::OK);
        return;
    }
    if (!error.isEmpty()) {
        Context->WriteLog(QString(), QStringLiteral("Scanare intrerupta la pasul %1.").arg(check.step()));
        end = maint::IntegrityCheck::End::Interrupted;
    }
    // A click after the last checkpoint leaves the button disabled although the run finished;
    // without enabling it again the button could not close the window.
    if (end == maint::IntegrityCheck::End::Finished) {
        CloseBut->setEnabled(true);
        return;
    }
    // This ends exec's loop, but Start resumes only once this method has returned, so the messages
    // below come first.
    reject();
    ui::Mesaj(QStringLiteral("Verificare integritate"),
              QStringLiteral("\rVerificarea a fost intrerupta fortat.\rPuteti porni din nou verificarea cand aveti 15 min. pauza."),
              TErori::Warning, TErori::OK);
    if (!error.isEmpty())
        ui::Mesaj(QStringLiteral("Verificare integritate"), error, TErori::Error, TErori::OK);
}
