/*
 * Builds and runs the modal dialog that selects which households to recalculate, by locality,
 * type, volume and position. FillChoices loads the lists and is separate from
 * ExecuteRecalcSelection, which does not call it, so a caller wanting current values fills them
 * first. The check box is remembered through Form1's settings; the four selections stay in the
 * public combo boxes.
 */
#include "editor/dialogs/RecalcSelectU.h"

#include "core/startup/Unit1.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TRecalcSelect *RecalcSelect = nullptr;

TRecalcSelect::TRecalcSelect(QWidget *parent)
    : QDialog(parent)
{
    RecalcSelect = this;
    setObjectName(QStringLiteral("RecalcSelect"));
    setWindowTitle(QStringLiteral("Registru Agricol"));
    setModal(true);
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Recalculare Cap.2a) si.3 dupa Cap.2b)"), this));
    layout->addWidget(new QLabel(QStringLiteral("Alegeti gospodariile la care recalculam"), this));
    auto *form = new QFormLayout;
    Localit = new QComboBox(this);
    Tip = new QComboBox(this);
    Volum = new QComboBox(this);
    Poz = new QComboBox(this);
    for (QComboBox *c : {Localit, Volum, Poz})
        c->addItem(Any());
    // These types are fixed, which is why FillChoices leaves this box alone.
    Tip->addItems({Any(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    form->addRow(QStringLiteral("Localitatea"), Localit);
    form->addRow(QStringLiteral("TIP"), Tip);
    form->addRow(QStringLiteral("Volumul"), Volum);
    form->addRow(QStringLiteral("Pozitia"), Poz);
    layout->addLayout(form);
    SiAlte = new QCheckBox(QStringLiteral("Recalculeaza si terenurile din alte localitati"), this);
    layout->addWidget(SiAlte);
    auto *buttons = new QHBoxLayout;
    MemoBut = new QPushButton(QStringLiteral("&Recalculeaza"), this);
    CloseBut = new QPushButton(QStringLiteral("&Inchide"), this);
    buttons->addWidget(MemoBut);
    buttons->addWidget(CloseBut);
    layout->addLayout(buttons);

    connect(MemoBut, &QPushButton::clicked, this, &TRecalcSelect::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

TRecalcSelect::~TRecalcSelect()
{
    if (RecalcSelect == this)
        RecalcSelect = nullptr;
}

// The shared entry meaning no restriction; it is the first item of all four boxes, so index 0
// stands for it.
QString TRecalcSelect::Any()
{
    return QStringLiteral("* indiferent *");
}

// Without the main form there is no data folder to read, and the boxes keep what they hold.
void TRecalcSelect::FillChoices()
{
    if (!Form1)
        return;
    const auto refill = [](QComboBox *combo, const QString &table, const QString &field) {
        combo->clear();
        // Added before the table's values so that it stays at index 0, which is selected again
        // below; a refill thus discards the earlier choice.
        combo->addItem(Any());
        Form1->FillComboDistinct(combo, schema::tableFile(Form1->Context.DataFolder, table), field);
        combo->setCurrentIndex(0);
    };
    refill(Localit, QStringLiteral("Volume"), QStringLiteral("LOCALIT"));
    refill(Volum, QStringLiteral("Volume"), QStringLiteral("VOLUM"));
    // Each list is loaded by itself: choosing a locality does not narrow the volumes or positions.
    refill(Poz, QStringLiteral("Identificare"), QStringLiteral("POZ"));
}

bool TRecalcSelect::ExecuteRecalcSelection()
{
    result_ = false;
    // Read before each showing, so a tick left from a cancelled run is replaced by the stored
    // value. Without Form1 the box starts unticked.
    SiAlte->setChecked(Form1 && Form1->ReadSetting(settings::halmexset::Const, settings::halmexset::SiAlte) == settings::halmexset::Yes);
    exec();
    // Stored only after acceptance; closing the dialog otherwise leaves the setting as it was.
    if (result_ && Form1) {
        ui::RunShowingError([this] {
            Form1->WriteSetting(settings::halmexset::Const, settings::halmexset::SiAlte,
                                SiAlte->isChecked() ? settings::halmexset::Yes : settings::halmexset::No);
        });
    }
    return result_;
}

void TRecalcSelect::MemoButClick()
{
    // Set before accept, since exec returns to ExecuteRecalcSelection, which reads it.
    result_ = true;
    accept();
}
