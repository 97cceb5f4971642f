/*
 * Builds and runs the modal dialog that asks how an import orders positions and how many go into
 * each new volume. Execute blocks until the dialog closes and returns true only if MemoButClick
 * accepted the count; the caller then reads the choices from the public controls, so the dialog
 * must still exist at that point.
 */
#include "editor/dialogs/PreluareModU.h"

#include "core/startup/Unit1.h"
#include "core/controls/NumarF.h"
#include "core/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Points to the instance constructed last; null before the first one and after that one is
// destroyed.
TPreluareMod *PreluareMod = nullptr;

TPreluareMod::TPreluareMod(QWidget *parent)
    : QDialog(parent)
{
    PreluareMod = this;
    setObjectName(QStringLiteral("PreluareMod"));
    setWindowTitle(QStringLiteral("Preluare date din Tirnak"));
    setModal(true);
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Alegeti modul de ordonare la preluare al gospodariilor"), this));
    auto *warning = new QLabel(QStringLiteral("ATENTIE!"), this);
    warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    layout->addWidget(warning);
    layout->addWidget(new QLabel(QStringLiteral("Se vor prelua datele de pe anul 2019 !"), this));

    auto *form = new QFormLayout;
    Criteriu = new QComboBox(this);
    Criteriu->addItems({QStringLiteral("Localitate, TIP, volum, pozitie 2019"), QStringLiteral("Localitate, TIP, strada, numar 2019")});
    // Both criteria are told apart by their place in this list, so keep the order if the index is
    // used.
    Criteriu->setCurrentIndex(0);
    form->addRow(QStringLiteral("Criteriul de ordonare"), Criteriu);
    auto *count = new QHBoxLayout;
    NrPoz = new TNumericF(this);
    NrPoz->setObjectName(QStringLiteral("NrPoz"));
    NrPoz->MaskInt = 3;
    NrPoz->MaskZec = 0;
    // The starting value is the lowest count MemoButClick accepts.
    NrPoz->setText(QStringLiteral("50"));
    count->addWidget(NrPoz);
    count->addWidget(new QLabel(QStringLiteral("pozitii"), this));
    form->addRow(QStringLiteral("Noile volume vor avea cate"), count);
    layout->addLayout(form);
    CuReordonare = new QCheckBox(QStringLiteral("Se vor reordona pozitiile"), this);
    CuReordonare->setChecked(true);
    layout->addWidget(CuReordonare);

    auto *buttons = new QHBoxLayout;
    MemoBut = new QPushButton(QStringLiteral("&Preia"), this);
    CloseBut = new QPushButton(QStringLiteral("&Renunt"), this);
    buttons->addWidget(MemoBut);
    buttons->addWidget(CloseBut);
    layout->addLayout(buttons);

    connect(MemoBut, &QPushButton::clicked, this, &TPreluareMod::MemoButClick);
    // Rejecting leaves result_ false, so Execute reports a cancel.
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

TPreluareMod::~TPreluareMod()
{
    // Compared first, so destroying an older dialog does not clear the pointer to a newer one.
    if (PreluareMod == this)
        PreluareMod = nullptr;
}

bool TPreluareMod::Execute()
{
    // Reset on each run, otherwise an earlier acceptance would survive a later cancel.
    result_ = false;
    Criteriu->setFocus();
    exec();
    return result_;
}

void TPreluareMod::MemoButClick()
{
    const double count = NrPoz->Value();
    // Both limits are allowed: 50 and 100 pass, 49 and 101 keep the dialog open.
    if (count < 50 || count > 100) {
        if (Form1)
            Form1->ShowProblem(QStringLiteral("Numar de pozitii dintr-un volum incorect!"), NrPoz);
        return;
    }
    result_ = true;
    accept();
}
