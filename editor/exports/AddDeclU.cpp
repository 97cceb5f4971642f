#include "editor/exports/AddDeclU.h"

#include "core/startup/Unit1.h"
#include "core/ui/WindowHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAddDeclF::TAddDeclF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AddDeclF"));
    setWindowTitle(QStringLiteral("Declaratii pe propria raspundere"));
    setModal(true);
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    TitluL = new QLabel(this);
    TitluL->setObjectName(QStringLiteral("TitluL"));
    layout->addWidget(TitluL);
    layout->addWidget(new QLabel(QStringLiteral("Numar / Data"), this));
    NrData = new QLineEdit(this);
    NrData->setObjectName(QStringLiteral("NrData"));
    NrData->setMaxLength(200);
    NrData->setMinimumWidth(420);
    layout->addWidget(NrData);
    auto *buttons = new QHBoxLayout;
    MemoBut = new QPushButton(QStringLiteral("&Memoreaza"), this);
    CloseBut = new QPushButton(QStringLiteral("&Renunt"), this);
    buttons->addWidget(MemoBut);
    buttons->addWidget(CloseBut);
    layout->addLayout(buttons);
    NrData->installEventFilter(this);
    connect(MemoBut, &QPushButton::clicked, this, &TAddDeclF::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject); // Esc as well
}

bool TAddDeclF::Execute(const QString &title)
{
    result_ = false;
    TitluL->setText(title);
    NrData->setFocus(Qt::OtherFocusReason);
    exec();
    return result_;
}

void TAddDeclF::MemoButClick()
{
    NrData->setText(TForm1::SqlSafe(NrData->text()));
    result_ = true;
    accept();
}

bool TAddDeclF::eventFilter(QObject *watched, QEvent *event)
{
    // The text is kept whole when the field takes the focus, so that a key does not replace it.
    if (watched == NrData && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(NrData, [this] { NrData->deselect(); }, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}
