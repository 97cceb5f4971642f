/*
 * Lays out the position dialog, runs it modally and checks its fields before it may close as
 * accepted. The caller first fills the lists with FillPositionCombos, then sets any values of its
 * own, and last calls ExecutePositionDialog. MemoButClick runs the checks; a refusal leaves the
 * dialog open with what was typed. After closing, the caller reads the widgets directly, along
 * with TargetVolumeId and ShiftPositions, which the checks may have changed.
 */
#include "editor/positions/ModiROLU.h"

#include "core/startup/Unit1.h"
#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/settings/MachineSettings.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/positions/Positions.h"
#include "editor/positions/RegisterStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The cast drops any decimals, so 12.7 would give "12".
QString wholeText(const TNumericF *edit)
{
    return QString::number(static_cast<qint64>(edit->Value()));
}

} // namespace

TModiROL::TModiROL(QWidget *parent)
    : QDialog(parent, ui::FixedDialogFlags)
{
    setObjectName(QStringLiteral("ModiROL"));
    setWindowTitle(QStringLiteral("Detalii Pozitie"));
    setFixedSize(400, 370);

    using dialogkit::FieldLabel;
    using dialogkit::FixedList;
    using dialogkit::WholeNumberEdit;
    FieldLabel(this, QStringLiteral("Numar ROL"), 16, 16);
    ROLE = new QLineEdit(this);
    ROLE->setObjectName(QStringLiteral("ROLE"));
    ROLE->setMaxLength(9);
    dialogkit::TypeInCapitals(ROLE);
    ROLE->setGeometry(140, 12, 120, 24);

    FieldLabel(this, QStringLiteral("Numele omului"), 16, 48);
    NumeL = new QLabel(this);
    NumeL->setObjectName(QStringLiteral("NumeL"));
    NumeL->setGeometry(140, 48, 244, 18);

    FieldLabel(this, QStringLiteral("Localitatea"), 16, 80);
    LocalitC = FixedList(this, QStringLiteral("LocalitC"), {}, {140, 76, 244, 24});
    FieldLabel(this, QStringLiteral("TIP"), 16, 112);
    TipRAC = FixedList(this, QStringLiteral("TipRAC"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                 {140, 108, 60, 24});
    FieldLabel(this, QStringLiteral("Volumul"), 16, 144);
    VolumC = FixedList(this, QStringLiteral("VolumC"), {}, {140, 140, 120, 24});
    FieldLabel(this, QStringLiteral("Pozitia"), 16, 176);
    PozitiaE = WholeNumberEdit(this, QStringLiteral("PozitiaE"), {140, 172, 120, 24});
    FieldLabel(this, QStringLiteral("Pagina"), 16, 208);
    PagE = WholeNumberEdit(this, QStringLiteral("PagE"), {140, 204, 120, 24});
    FieldLabel(this, QStringLiteral("Pozitie anulata"), 16, 240);
    // "NU" has to stay first: FillPositionCombos resets to index 0 to mean not annulled.
    Anulat = FixedList(this, QStringLiteral("Anulat"), {QStringLiteral("NU"), QStringLiteral("DA")}, {140, 236, 60, 24});

    PozNoua = new QCheckBox(QStringLiteral("Pozitie noua"), this);
    PozNoua->setObjectName(QStringLiteral("PozNoua"));
    PozNoua->setGeometry(16, 272, 180, 20);
    Probleme = new QCheckBox(QStringLiteral("Afisare cu rosu"), this);
    Probleme->setObjectName(QStringLiteral("Probleme"));
    Probleme->setGeometry(204, 272, 180, 20);

    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Memoreaza"), {16, 320, 170, 30});
    connect(MemoBut, &QPushButton::clicked, this, &TModiROL::MemoButClick);
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Inchide"), {214, 320, 170, 30});
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);

    // The two buttons are left out, so this rule does not turn Enter on them into a move of the
    // focus.
    dialogkit::EnterMovesToNextField(this, {ROLE, LocalitC, TipRAC, VolumC, PozitiaE, PagE, Anulat, PozNoua, Probleme});
}

TModiROL::~TModiROL() = default;

// Brings the lists and most fields back to a neutral state, so it must run before any text is
// selected; run later, it would wipe the choice. The check boxes and the name label are not
// touched and keep what the last use left in them.
void TModiROL::FillPositionCombos(const positions::RegisterStore &store, const QStringList &localities)
{
    // Sorting a copy leaves the caller's order alone.
    QStringList sorted = localities;
    sorted.sort();
    LocalitC->clear();
    LocalitC->addItems(sorted);
    TipRAC->setCurrentIndex(0);
    VolumC->clear();
    for (const qint64 volum : positions::VolumeNumbers(store))
        VolumC->addItem(QString::number(volum));
    PozitiaE->setText(QStringLiteral("0"));
    ROLE->setText(QStringLiteral("0"));
    PagE->setText(QStringLiteral("0"));
    Anulat->setCurrentIndex(0);
}

// Starts each run from fresh flags, since the same dialog object can be run again and again. For
// an existing position the fields must already hold its values; for a new one the number and both
// check boxes are set here.
bool TModiROL::ExecutePositionDialog(const positions::RegisterStore &store, const QString &Caption,
                                     const QString &IdId, qint64 NrFile, bool FixedVolume, const QString &IdVol)
{
    // Kept only while the dialog is open, for the checks to use, and cleared after exec;
    // MemoButClick does nothing without it.
    store_ = &store;
    Accepted = false;
    Checking = false;
    PositionId = IdId;
    TargetVolumeId = IdVol;
    MaxPositions = NrFile;
    setWindowTitle(Caption);
    for (QWidget *choice : {static_cast<QWidget *>(LocalitC), static_cast<QWidget *>(TipRAC), static_cast<QWidget *>(VolumC)})
        choice->setEnabled(!FixedVolume);
    const bool isNew = IdId == u"-1";
    if (isNew) {
        // Replaces the "0" from FillPositionCombos with the remembered next number, or with empty
        // text when there is no main form.
        PozitiaE->setText(Form1 ? Form1->ReadMachineSetting(settings::kvx::UltimaPoz) : QString());
        PozNoua->setChecked(false);
        Probleme->setChecked(false);
    }
    // Taken after the reset above, so a new position is compared with an unticked box.
    entryShown_ = PozNoua->isChecked();
    if (FixedVolume)
        PozitiaE->setFocus();
    else
        LocalitC->setFocus();
    exec();
    store_ = nullptr;
    // Remembers the number after the accepted one: saving position 12 makes the next new position
    // start at 13. Closing without accepting leaves the remembered number as it was.
    if (isNew && Accepted && Form1)
        Form1->WriteMachineSetting(settings::kvx::UltimaPoz, QString::number(static_cast<qint64>(PozitiaE->Value()) + 1));
    return Accepted;
}

// Compares only the first and last state, so ticking the box and unticking it again counts as no
// change.
bool TModiROL::EntryYearChanged() const
{
    return PozNoua->isChecked() != entryShown_;
}

void TModiROL::MemoButClick()
{
    // The checks open message boxes, which run their own event loop; the flag keeps a second click
    // from starting the checks again meanwhile.
    if (Checking || !store_)
        return;
    Checking = true;
    bool accepted = false;
    // If checks leaves by an exception, accepted is never assigned and stays false, so the dialog
    // remains open.
    ui::RunShowingError([&] { accepted = checks(); });
    Checking = false;
    if (accepted) {
        Accepted = true;
        accept();
    }
}

// Goes from the plain field checks to those that read the register, and stops at the first
// refusal. It also writes tidied values back into the fields, so the caller later reads the values
// that were checked.
bool TModiROL::checks()
{
    const positions::RegisterStore &store = *store_;
    ROLE->setText(TForm1::SqlSafe(ROLE->text()));
    // An empty role becomes "0", the value for which the duplicate search below is skipped.
    if (ROLE->text().isEmpty())
        ROLE->setText(QStringLiteral("0"));
    PagE->setText(wholeText(PagE));
    const QString title = QStringLiteral("Verificare Pozitie");
    // An index below 0 means that nothing is selected, as in an empty list.
    if (LocalitC->currentIndex() < 0) {
        dialogkit::Tell(title, QStringLiteral("Nu ati ales Localitatea!!"), TErori::Error);
        return false;
    }
    if (VolumC->currentIndex() < 0) {
        dialogkit::Tell(title, QStringLiteral("Nu ati ales Volumul!!"), TErori::Error);
        return false;
    }
    if (PozitiaE->text().isEmpty())
        PozitiaE->setText(QStringLiteral("0"));
    const qint64 poz = static_cast<qint64>(PozitiaE->Value());
    // The "0" that stands for an empty field is refused here too.
    if (poz < 1) {
        dialogkit::ShowProblem(QStringLiteral("Nu ati scris nicio pozitie!"), PozitiaE);
        return false;
    }
    const QString locality = LocalitC->currentText();
    // A modified position may go to another volume: the volume is found first, so that its own
    // size is the one a number is checked against.
    if (PositionId != u"-1") {
        const std::optional<positions::VolumeRow> target =
            positions::FindVolume(store, locality, TipRAC->currentText().toInt(), VolumC->currentText().toLongLong());
        if (!target) {
            dialogkit::ShowProblem(QStringLiteral("Volumul %1 loc.%2 TIP %3 nu exista!")
                                       .arg(VolumC->currentText(), locality, TipRAC->currentText()),
                                   VolumC);
            return false;
        }
        // Both values passed to ExecutePositionDialog are replaced by those of the chosen volume;
        // the limit, the taken-number check and the caller all use them from here on.
        TargetVolumeId = target->idVol;
        MaxPositions = target->fields.nrfile;
    }
    // The limit can be overridden. With 100 as the limit, 100 passes without a question and 101
    // asks first.
    if (poz > MaxPositions
        && !dialogkit::Confirmed(QStringLiteral("Adaugare Pozitie"),
                                 QStringLiteral("\rNumarul de pozitie depaseste %1 !\rContinuam asa?").arg(MaxPositions),
                                 TErori::Warning))
        return false;
    const QString rol = ROLE->text();
    if (rol != u"0") {
        // A role already in use in this locality is only a warning, and the user may keep it.
        // PositionId goes along, "-1" for a new position.
        if (const std::optional<positions::RoleUse> use = positions::FindRole(store, rol, locality, PositionId);
            use && !dialogkit::Confirmed(QStringLiteral("Verificare ROL"),
                                         QStringLiteral("ROLUL %1 exista in %2 la Volumul %3\r pozitia %4 TIP %5!\r"
                                                        "Continuam asa?")
                                             .arg(rol, locality)
                                             .arg(use->volum)
                                             .arg(use->poz)
                                             .arg(use->tipra),
                                         TErori::Warning))
            return false;
    }
    // Cleared on each check, because a yes from an earlier run of the dialog would otherwise still
    // stand.
    ShiftPositions = false;
    // Has to follow the volume lookup, since a number is taken or free only within its target
    // volume.
    if (positions::PositionTaken(store, TargetVolumeId, poz, PositionId)) {
        if (!dialogkit::Confirmed(QStringLiteral("Verificare pozitie"),
                                  QStringLiteral("Pozitia %1 exista deja!\rDoriti sa inseram pozitia in acel loc ?").arg(poz),
                                  TErori::Warning))
            return false;
        // Only records the wish to insert; moving the other positions is left to the caller's
        // write.
        ShiftPositions = true;
    }
    return true;
}
