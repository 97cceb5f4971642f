/*
 * Builds the volume dialog, fills its lists from the register and accepts the typed volume once
 * its fields are complete and no other volume has the same locality, type and number. The caller
 * fills the lists, may show a stored volume, then runs ExecuteVolumeDialog and reads Fields.
 * LocalitC and SirutaC are parallel lists, and a change of the locality text selects the code at
 * the same index. The dialog only reads the register; writing the volume is left to the caller.
 */
#include "editor/positions/VolAddU.h"

#include "core/startup/Unit1.h"
#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "editor/positions/RegisterStore.h"
#include "core/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QComboBox *editableList(QWidget *parent, const QString &name, int maxLength, QRect geometry)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // Typed text is not added to the list, so the entries of LocalitC and SirutaC keep matching
    // indexes.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(maxLength);
    dialogkit::TypeInCapitals(c->lineEdit());
    c->setGeometry(geometry);
    return c;
}

} // namespace

TVolAdd::TVolAdd(QWidget *parent)
    : QDialog(parent, ui::FixedDialogFlags)
{
    setObjectName(QStringLiteral("VolAdd"));
    setWindowTitle(QStringLiteral("Volume"));
    setFixedSize(380, 300);

    Label2 = new QLabel(QStringLiteral("Adaugare Volum"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 10, 348, 24);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);

    using dialogkit::FieldLabel;
    FieldLabel(this, QStringLiteral("Localitatea"), 16, 46);
    LocalitC = editableList(this, QStringLiteral("LocalitC"), 40, {140, 42, 224, 24});
    connect(LocalitC, &QComboBox::editTextChanged, this, &TVolAdd::LocalitCChange);

    FieldLabel(this, QStringLiteral("TIP"), 16, 78);
    TipRAC = dialogkit::FixedList(this, QStringLiteral("TipRAC"),
                                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                                  {140, 74, 60, 24});

    FieldLabel(this, QStringLiteral("Cod SIRUTA"), 16, 110);
    SirutaC = editableList(this, QStringLiteral("SirutaC"), 6, {140, 106, 120, 24});

    FieldLabel(this, QStringLiteral("Volumul"), 16, 142);
    VolumE = dialogkit::WholeNumberEdit(this, QStringLiteral("VolumE"), {140, 138, 120, 24});
    FieldLabel(this, QStringLiteral("Numar pozitii fizice"), 16, 174);
    NrFileE = dialogkit::WholeNumberEdit(this, QStringLiteral("NrFileE"), {140, 170, 120, 24});

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(16, 202, 348, 28);
    RenumC = new QCheckBox(QStringLiteral("Renumeroteaza Volumul"), Panel1);
    RenumC->setObjectName(QStringLiteral("RenumC"));
    RenumC->setGeometry(0, 4, 348, 20);

    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Memoreaza"), {16, 252, 150, 30});
    connect(MemoBut, &QPushButton::clicked, this, &TVolAdd::MemoButClick);

    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Inchide"), {214, 252, 150, 30});
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);

    dialogkit::EnterMovesToNextField(this, {LocalitC, TipRAC, SirutaC, VolumE, NrFileE, RenumC});
}

TVolAdd::~TVolAdd() = default;

void TVolAdd::FillVolumeLocalities(const positions::RegisterStore &store)
{
    // Signals are held back because clearing and adding change the edit text, which would run
    // LocalitCChange while the two lists are only partly filled.
    LocalitC->blockSignals(true);
    LocalitC->clear();
    SirutaC->clear();
    // A locality stored with two different codes comes twice, once with each code; both lists get
    // one entry per pass, which keeps them in step.
    for (const positions::LocalityCode &entry : positions::VolumeLocalities(store)) {
        LocalitC->addItem(entry.localit);
        SirutaC->addItem(entry.siruta);
    }
    LocalitC->setCurrentIndex(LocalitC->count() ? 0 : -1);
    SirutaC->setCurrentIndex(SirutaC->count() ? 0 : -1);
    LocalitC->blockSignals(false);
}

bool TVolAdd::ExecuteVolumeDialog(const positions::RegisterStore &store, const QString &Caption, const QString &IdVol)
{
    // The store is borrowed for the time exec runs and dropped afterwards, so it has to live only
    // as long as this call.
    store_ = &store;
    Label2->setText(Caption);
    VolumeId = IdVol;
    Panel1->setVisible(!IdVol.isEmpty());
    // Reset on each run, so closing with CloseBut returns false even after an earlier run was
    // accepted.
    Accepted = false;
    Checking = false;
    LocalitC->setFocus();
    exec();
    store_ = nullptr;
    return Accepted;
}

positions::VolumeFields TVolAdd::Fields() const
{
    return {LocalitC->currentText(), TipRAC->currentText().toInt(), SirutaC->currentText(),
            static_cast<qint64>(VolumE->Value()), static_cast<qint64>(NrFileE->Value())};
}

void TVolAdd::ShowVolume(const positions::VolumeFields &volume)
{
    TForm1::SelectComboText(LocalitC, volume.localit);
    // Puts the stored name in the edit field even if the list has no such entry. volume.siruta is
    // not used here: the code follows from LocalitCChange.
    LocalitC->setEditText(volume.localit);
    TForm1::SelectComboText(TipRAC, QString::number(volume.tipra));
    VolumE->setText(QString::number(volume.volum));
    NrFileE->setText(QString::number(volume.nrfile));
}

void TVolAdd::LocalitCChange()
{
    const int index = LocalitC->findText(LocalitC->currentText(), Qt::MatchExactly);
    // An unlisted locality gives index -1, which passes this test and clears the code. An empty
    // code later leaves the stored codes of the locality as they are.
    if (index < SirutaC->count())
        SirutaC->setCurrentIndex(index);
}

void TVolAdd::MemoButClick()
{
    // The locality goes first: if its text changes here, LocalitCChange runs at once and may
    // select another code, which the next line then treats as well.
    LocalitC->setEditText(TForm1::SqlSafe(LocalitC->currentText()));
    SirutaC->setEditText(TForm1::SqlSafe(SirutaC->currentText()));
    // The problems are reported one at a time, in the order number, size, locality name, and the
    // dialog stays open after each.
    if (VolumE->Value() < 1) {
        dialogkit::ShowProblem(QStringLiteral("Lipseste numarul volumului!"), VolumE);
        return;
    }
    if (NrFileE->Value() < 1) {
        dialogkit::ShowProblem(QStringLiteral("Lipseste numarul de pozitii!"), NrFileE);
        return;
    }
    if (LocalitC->currentText().size() < 2) {
        dialogkit::ShowProblem(QStringLiteral("Numele localitatii este incomplet!"), LocalitC);
        return;
    }
    // Checking turns away a call that comes while FindVolume is still running, and store_ is null
    // outside ExecuteVolumeDialog.
    if (Checking || !store_)
        return;
    Checking = true;
    const positions::VolumeFields volume = Fields();
    bool taken = false;
    const bool checked = ui::RunShowingError([&] {
        // VolumeId leaves the edited volume out of the search, so saving it under its unchanged
        // number is no duplicate; for a new volume it is empty and all volumes count.
        taken = positions::FindVolume(*store_, volume.localit, volume.tipra, volume.volum, VolumeId).has_value();
    });
    Checking = false;
    // If the check could not be carried out, taken says nothing, so the volume is not accepted.
    if (!checked)
        return;
    if (taken) {
        dialogkit::ShowProblem(QStringLiteral("Volumul exista deja !!"), VolumE);
        return;
    }
    // Set before accept ends exec, since ExecuteVolumeDialog returns this flag and not the result
    // of exec.
    Accepted = true;
    accept();
}
