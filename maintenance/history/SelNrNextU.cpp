// TSelNrNext, the registration number dialog "Rapoarte".
#include "maintenance/history/SelNrNextU.h"

#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/ui/WindowHelpers.h"

#include <QLabel>
#include <QPushButton>

TSelNrNext::TSelNrNext(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SelNrNext"));
    setWindowTitle(QStringLiteral("Rapoarte"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(330, 130);
    Heading = new QLabel(QStringLiteral("Borderou incasari"), this);
    Heading->setGeometry(12, 10, 306, 20);
    Heading->setAlignment(Qt::AlignCenter);
    auto *label = new QLabel(QStringLiteral("Numere de inregistrare incepand cu"), this);
    label->setGeometry(12, 46, 200, 20);
    NrNext = dialogkit::NumberField(this, QStringLiteral("NrNext"), 10, 0);
    NrNext->setGeometry(216, 44, 100, 24);
    // Set here only: the dialog keeps the last number typed from one Execute() to the next unless
    // the caller sets another.
    NrNext->setText(QStringLiteral("0"));
    MemoBut = new QPushButton(QStringLiteral("&Am ales"), this);
    MemoBut->setGeometry(70, 88, 90, 28);
    CloseBut = new QPushButton(QStringLiteral("&Renunt"), this);
    CloseBut->setGeometry(180, 88, 90, 28);
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

// Caption changes the heading line; the window title stays "Rapoarte".
bool TSelNrNext::Execute(const QString &Caption)
{
    Heading->setText(Caption);
    NrNext->setFocus();
    // True only through "&Am ales". "&Renunt", Escape and the window's close button all end in
    // reject() and give false, but the field still keeps what was typed.
    return exec() == QDialog::Accepted;
}
