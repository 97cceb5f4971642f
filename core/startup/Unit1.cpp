// TForm1, the start-up window "Pornire...", owner of the shared folder fields and services.
#include "core/startup/Unit1.h"

#include "core/hints/BalloonHint.h"
#include "core/ui/WindowHelpers.h"
#include "core/ui/WindowManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

TForm1 *Form1 = nullptr;

namespace {

// The first show of the start-up window: messages are pumped so that it is painted, then the
// one-shot timer of the start sequence is started.
class FirstShow : public QObject {
public:
    explicit FirstShow(TForm1 *form)
        : QObject(form), form_(form)
    {
        form->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == form_ && event->type() == QEvent::Show && !started_) {
            started_ = true;
            QTimer::singleShot(0, form_, [form = form_] {
                ui::PaintWindows();
                form->Timer1->start();
            });
        }
        return false;
    }

private:
    TForm1 *form_;
    bool started_ = false;
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pornire..."));
    // A single border without border icons, above the other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    ui::WithoutBorderIcons(*this);
    setCursor(Qt::WaitCursor);
    setFixedSize(420, 150);

    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(DisplayName(), this);
    QFont big = picture->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    picture->setFont(big);
    picture->setAlignment(Qt::AlignCenter);
    Label5 = new QLabel(QStringLiteral("Incarcare date"), this);
    Ver1 = new QLabel(VersionLabel(), this);
    Ver1->setAlignment(Qt::AlignRight);
    Bar1 = new QProgressBar(this);
    Bar1->setMaximum(100);
    Bar1->setTextVisible(false);
    layout->addWidget(picture);
    layout->addWidget(Label5);
    layout->addWidget(Bar1);
    layout->addWidget(Ver1);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    new FirstShow(this);

    Hint1 = hints::MakeBalloon(this);
    hints::SetRunBalloon(Hint1);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

QString TForm1::VersionLabel()
{
    return QStringLiteral("ver. %1.%2").arg(int(Version)).arg(MinorVersion, 4, 10, QLatin1Char('0'));
}

void TForm1::ShowStartStatus(const QString &text)
{
    Label5->setText(text);
}

void TForm1::SetStartProgressMaximum(int maximum)
{
    Bar1->setMaximum(maximum);
}

void TForm1::SetStartProgress(int value)
{
    Bar1->setValue(value);
}

void TForm1::StepStartProgress()
{
    Bar1->setValue(Bar1->value() + 1);
}

void TForm1::StopStartTimer()
{
    Timer1->stop();
}

void TForm1::EndStartShowing()
{
    unsetCursor();
    hide();
}
