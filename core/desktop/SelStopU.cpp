// TSelStop, the window "Listare pozitii" that stops a long listing.
#include "core/desktop/SelStopU.h"

#include "core/ui/WindowHelpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

TSelStop *SelStop = nullptr;

TSelStop::TSelStop(QWidget *parent)
    : QDialog(parent, ui::FixedDialogFlags)
{
    setObjectName(QStringLiteral("SelStop"));
    setWindowTitle(QStringLiteral("Listare pozitii"));
    setFixedSize(299, 102);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(2, 82, 130));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    Label2 = new QLabel(QStringLiteral("Doriti sa opriti listarea?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(0, 16, 299, 24);

    StopBut = new QPushButton(QStringLiteral("&Opreste listarea"), this);
    StopBut->setObjectName(QStringLiteral("StopBut"));
    StopBut->setGeometry((299 - 157) / 2, 56, 157, 25);
    StopBut->setCursor(Qt::PointingHandCursor);
    connect(StopBut, &QPushButton::clicked, this, &TSelStop::StopButClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TSelStop::Timer1Timer);

    SelStop = this;
}

TSelStop::~TSelStop()
{
    if (SelStop == this)
        SelStop = nullptr;
}

bool TSelStop::ExecuteStopDialog(int Count)
{
    stop_ = false;
    StopBut->setFocus();
    remaining_ = Count;
    ShowStopCount();
    Timer1->start();
    exec();
    Timer1->stop();
    return stop_;
}

void TSelStop::ShowStopCount()
{
    StopBut->setText(QStringLiteral("&Opreste listarea (%1)").arg(remaining_));
    ui::PaintWindows();
}

void TSelStop::StopButClick()
{
    stop_ = true;
    accept();
}

void TSelStop::Timer1Timer()
{
    --remaining_;
    if (remaining_ <= 0) {
        Timer1->stop();
        reject(); // nobody asked to stop: the printing goes on
        return;
    }
    ShowStopCount();
}
