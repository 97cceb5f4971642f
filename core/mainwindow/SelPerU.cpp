// TSelPer, the period dialog "Raport".
#include "core/mainwindow/SelPerU.h"

#include "core/mainwindow/ChoiceControls.h"
#include "core/ui/WindowHelpers.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

TSelPer *SelPer = nullptr;

TSelPer::TSelPer(QWidget *parent)
    : QDialog(parent)
{
    // Makes this instance the one reached through the global pointer.
    SelPer = this;
    setObjectName(QStringLiteral("SelPer"));
    setWindowTitle(QStringLiteral("Raport"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(330, 150);
    Label1 = new QLabel(this);
    Label1->setGeometry(12, 10, 306, 20);
    Label1->setAlignment(Qt::AlignCenter);
    choices::Label(this, QStringLiteral("de la data"), 12, 44);
    Data0 = choices::DateEdit(this, QStringLiteral("Data0"), 130, 40);
    choices::Label(this, QStringLiteral("pana la data"), 12, 76);
    Data1 = choices::DateEdit(this, QStringLiteral("Data1"), 130, 72);
    OkBut = choices::Button(this, QStringLiteral("&OK"), 70, 110);
    CloseBut = choices::Button(this, QStringLiteral("&Renunt"), 180, 110);
    OkBut->setDefault(true);
    // accept and reject end the modal run with the result that Execute compares, so the button
    // handlers need no code of their own.
    connect(OkBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

TSelPer::~TSelPer()
{
    // A newer instance may have taken the pointer, which then must stay.
    if (SelPer == this)
        SelPer = nullptr;
}

bool TSelPer::Execute(const QString &Caption)
{
    // Only the caption changes between runs. Data0 and Data1 are left alone, which is why they
    // still show the last period when the dialog opens again.
    Label1->setText(Caption);
    Data0->setFocus();
    return exec() == QDialog::Accepted;
}
