#include "editor/exports/OpisOrdU.h"

#include "core/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TOpisOrd::TOpisOrd(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OpisOrd"));
    setWindowTitle(QStringLiteral("Opis"));
    setModal(true);
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Alegeti modul de ordonare"), this));
    Ord1 = new QRadioButton(QStringLiteral("Ordonare dupa numarul pozitiei"), this);
    Ord1->setObjectName(QStringLiteral("Ord1"));
    Ord2 = new QRadioButton(QStringLiteral("Ordonare dupa numele gospodariei"), this);
    Ord2->setObjectName(QStringLiteral("Ord2"));
    Ord1->setChecked(true);
    layout->addWidget(Ord1);
    layout->addWidget(Ord2);
    auto *buttons = new QHBoxLayout;
    MemoBut = new QPushButton(QStringLiteral("&Am ales"), this);
    CloseBut = new QPushButton(QStringLiteral("&Renunt"), this);
    buttons->addWidget(MemoBut);
    buttons->addWidget(CloseBut);
    layout->addLayout(buttons);
    connect(MemoBut, &QPushButton::clicked, this, [this] {
        Accepted = true;
        accept();
    });
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject); // Esc as well
}

bool TOpisOrd::ExecuteOrderDialog()
{
    Accepted = false;
    exec();
    return Accepted;
}
