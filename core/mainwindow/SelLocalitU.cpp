// TSelLocalit, the locality and person-type chooser.
#include "core/mainwindow/SelLocalitU.h"

#include "core/startup/Unit1.h"
#include "core/mainwindow/ChoiceControls.h"
#include "core/schema/TableShapes.h"
#include "core/ui/WindowHelpers.h"

#include <QComboBox>
#include <QPushButton>

TSelLocalit *SelLocalit = nullptr;

TSelLocalit::TSelLocalit(QWidget *parent)
    : QDialog(parent)
{
    // The newest instance takes over the global pointer.
    SelLocalit = this;
    setObjectName(QStringLiteral("SelLocalit"));
    setWindowTitle(QStringLiteral("Alegeti localitatea"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(360, 130);
    choices::Label(this, QStringLiteral("Localitatea"), 12, 16);
    LocalitC = new QComboBox(this);
    LocalitC->setObjectName(QStringLiteral("LocalitC"));
    LocalitC->setGeometry(130, 12, 218, 24);
    choices::Label(this, QStringLiteral("Persoane"), 12, 50);
    TipC = new QComboBox(this);
    TipC->setObjectName(QStringLiteral("TipC"));
    TipC->setGeometry(130, 46, 218, 24);
    // Entry 0 stands for no choice of person type, and Execute selects it by index, so it must
    // stay first.
    TipC->addItems({QStringLiteral("- indiferent *"), QStringLiteral("Fizica"), QStringLiteral("Juridica")});
    OkBut = choices::Button(this, QStringLiteral("&Am ales"), 90, 90);
    CloseBut = choices::Button(this, QStringLiteral("&Renunt"), 200, 90);
    OkBut->setDefault(true);
    connect(OkBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

TSelLocalit::~TSelLocalit()
{
    // Cleared only while it still points here, so destroying an older instance does not wipe the
    // pointer to a newer one.
    if (SelLocalit == this)
        SelLocalit = nullptr;
}

bool TSelLocalit::Execute()
{
    // The dialog is reused between runs, so the old entries go first; otherwise the localities
    // would pile up.
    LocalitC->clear();
    LocalitC->addItem(QStringLiteral(" toate localitatile"));
    // Read again at each run from the current DataFolder. Without Form1 the list offers just the
    // entry for all localities.
    if (Form1)
        Form1->FillComboDistinct(LocalitC, schema::tableFile(Form1->Context.DataFolder, QStringLiteral("Volume")), QStringLiteral("LOCALIT"));
    // Both choices start over at each run; a choice from the previous run is not kept.
    LocalitC->setCurrentIndex(0);
    TipC->setCurrentIndex(0);
    return exec() == QDialog::Accepted;
}
