// TDataNSel, the birth-date range dialog "Lista nr.persoane dupa varsta".
#include "core/mainwindow/DataNSelU.h"

#include "core/mainwindow/ChoiceControls.h"
#include "core/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

// Builds the age-range dialog and publishes it through the global DataNSel, where AfterAgeChoice
// finds it. The constructor sets the pointer and the destructor clears it, and between them the
// same dialog is shown again for each choice.
TDataNSel *DataNSel = nullptr;

TDataNSel::TDataNSel(QWidget *parent)
    : QDialog(parent)
{
    DataNSel = this;
    setObjectName(QStringLiteral("DataNSel"));
    setWindowTitle(QStringLiteral("Lista nr.persoane dupa varsta"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(330, 160);
    choices::Label(this, QStringLiteral("incepand cu data"), 12, 16);
    Data0 = choices::DateEdit(this, QStringLiteral("Data0"), 150, 12);
    choices::Label(this, QStringLiteral("pana la data"), 12, 48);
    Data1 = choices::DateEdit(this, QStringLiteral("Data1"), 150, 44);
    SiDecedati = new QCheckBox(QStringLiteral("Si persoanele decedate"), this);
    SiDecedati->setObjectName(QStringLiteral("SiDecedati"));
    SiDecedati->setGeometry(12, 80, 306, 22);
    OkBut = choices::Button(this, QStringLiteral("&OK"), 70, 118);
    CloseBut = choices::Button(this, QStringLiteral("&Renunt"), 180, 118);
    OkBut->setDefault(true);
    connect(OkBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

TDataNSel::~TDataNSel()
{
    // Clears the global only if it still points here, so destroying an older dialog doesn't drop a
    // newer one.
    if (DataNSel == this)
        DataNSel = nullptr;
}

// Nothing resets the fields, so dates changed before "Renunt" are still there at the next opening;
// only the result tells the caller whether to use them.
bool TDataNSel::Execute()
{
    Data0->setFocus();
    return exec() == QDialog::Accepted;
}
