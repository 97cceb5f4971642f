// TDefAdev, the definition of a new certificate kind "Definire Adeverinta Noua".
#include "documents/certwindows/DefAdevU.h"

#include "core/controls/NumarF.h"
#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/settings/SettingsFiles.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "documents/certwindows/CertificateRights.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace documents::cert;

// Lays the window out from top to bottom with a running y. The four field rows move it from 12 to
// 132, the chapter box fills 136 to 430, and the two button rows land at 442 and 482, inside the
// fixed height of 520. Another field row would push everything below it down by 30, so the fixed
// size has to grow with it.
TDefAdev::TDefAdev(const reg::RegisterContext &context, QWidget *parent) : TKeyPreviewDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("DefAdev"));
    setWindowTitle(QStringLiteral("Definire Adeverinta Noua"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(700, 520);
    TipAdev = dialogkit::TextField(this, QStringLiteral("TipAdev"), 500, dialogkit::LetterCase::Upper);
    TipAdev->setMaxLength(50);
    TaxaT = dialogkit::NumberField(this, QStringLiteral("TaxaT"), 6, 2);
    TaxaT->setMaxLength(7);
    Serveste = dialogkit::TextField(this, QStringLiteral("Serveste"), 500, dialogkit::LetterCase::AsTyped);
    Serveste->setMaxLength(50);
    Obs = dialogkit::TextField(this, QStringLiteral("Obs"), 500, dialogkit::LetterCase::AsTyped);
    Obs->setMaxLength(DescriptionLength);
    const std::pair<const char *, QWidget *> fields[] = {
        {"Denumirea adeverintei", TipAdev}, {"Taxe de timbru", TaxaT}, {"Prezenta serveste la", Serveste}, {"Observatii", Obs}};
    int y = 12;
    for (const auto &[caption, field] : fields) {
        dialogkit::FieldLabel(this, QLatin1String(caption), 12, y + 3);
        field->setGeometry(180, y, field == TaxaT ? 100 : 508, 24);
        y += 30;
    }
    auto *chapters = new QGroupBox(QStringLiteral("Capitole incluse in Adeverinta"), this);
    chapters->setGeometry(12, y + 4, 676, 11 * 24 + 30);
    for (int i = 0; i < ChapterBoxCount; ++i) {
        auto *box = new QCheckBox(ChapterBoxCaptions().at(i), chapters);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Eleven boxes fill the left column and the rest go to the right one. Index 13, for
        // example, is CheckBox14: x is 344 and y is 24 + 2 * 24 = 72.
        box->setGeometry(i < 11 ? 10 : 344, 24 + (i % 11) * 24, 326, 22);
        CheckBoxes.append(box);
    }
    y += 4 + 11 * 24 + 30 + 12;
    Button3 = dialogkit::DialogButton(this, QStringLiteral("Button3"), QStringLiteral("&Editeaza Matrita"), QRect(12, y, 190, 28));
    Button1 = dialogkit::DialogButton(this, QStringLiteral("Button1"), QStringLiteral("&Refa Matrita initiala"), QRect(212, y, 210, 28));
    y += 40;
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Memoreaza"), QRect(418, y, 130, 28));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(558, y, 130, 28));
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);

    connect(MemoBut, &QPushButton::clicked, this, &TDefAdev::MemoButClick);
    connect(Button3, &QPushButton::clicked, this, &TDefAdev::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TDefAdev::Button1Click);
    PreviewKeys();
}

// One window serves repeated definitions, so the name, purpose, duty and chapter boxes are reset
// at each opening. After a false result Definition() still holds the last accepted kind, because
// only MemoButClick writes it; read it only after true.
bool TDefAdev::Execute(const QStringList &existingNames)
{
    existing_ = existingNames;
    TipAdev->clear();
    Serveste->clear();
    TaxaT->setText(QStringLiteral("0"));
    for (QCheckBox *box : CheckBoxes)
        box->setChecked(false);
    // A read-only user can still open the window and look, with the three acting buttons greyed.
    // The handlers repeat the check because they are public and can be called without the buttons.
    const bool readOnly = context_.ReadOnlyUser != 0;
    MemoBut->setEnabled(!readOnly);
    Button1->setEnabled(!readOnly);
    Button3->setEnabled(!readOnly);
    TipAdev->setFocus();
    return exec() == QDialog::Accepted;
}

// Gathers the fields into a local definition and has it checked against the names given to
// Execute. A problem puts the user back at the field concerned with the window still open;
// definition_ changes only once both checks have passed.
void TDefAdev::MemoButClick()
{
    if (RefusedToReadOnly(context_, windowTitle()))
        return;
    KindDefinition d;
    d.name = TipAdev->text();
    d.serves = Serveste->text();
    d.description = Obs->text();
    d.stampDuty = TaxaT->Value();
    // The box order is the chapter order: CheckBox1 fills chapters[0]. Moving a box in the list
    // changes which chapter the kind includes.
    for (int i = 0; i < ChapterBoxCount; ++i)
        d.chapters[std::size_t(i)] = CheckBoxes.at(i)->isChecked();
    const DefinitionProblem problem = CheckDefinition(d, existing_);
    // The fields are filled back from d after the check, so the user sees the text that is judged
    // and stored. The purpose follows only once the name is accepted; until then it stays as
    // typed.
    TipAdev->setText(d.name);
    Obs->setText(d.description);
    if (problem.field == DefinitionProblem::Name) {
        dialogkit::ShowProblem(problem.text, TipAdev);
        return;
    }
    Serveste->setText(d.serves);
    if (problem.field == DefinitionProblem::Serves) {
        dialogkit::ShowProblem(problem.text, Serveste);
        return;
    }
    // Must be set before the window closes, since the caller reads Definition() as soon as Execute
    // returns true.
    definition_ = d;
    accept();
}

void TDefAdev::Button3Click()
{
    if (RefusedToReadOnly(context_, windowTitle()))
        return;
    TRTFReplace rtf(context_);
    rtf.RTFDest = MasterModelFile(context_.DataFolder);
    rtf.OpenResult(false);
}

// Goes back to the original master model in three steps: check that there is something to replace,
// ask the user, then restore. Any answer but Da leaves the model as it is.
void TDefAdev::Button1Click()
{
    const QString title = QStringLiteral("Refacere Matrita initiala");
    if (RefusedToReadOnly(context_, title))
        return;
    // An Adv.rtf in the data folder is the sign that the master model was replaced by an own one.
    // Without it the original is already in use, so the user is told so and not asked to delete
    // anything.
    if (!QFileInfo::exists(settings::fileInFolder(context_.DataFolder, QStringLiteral("Adv.rtf")))) {
        ui::Mesaj(title, QStringLiteral("Matrita este deja cea originala!"), TErori::Error, TErori::OK);
        return;
    }
    if (ui::Mesaj(title, QStringLiteral("Doriti sa stergem matrita existenta?"), TErori::Warning, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    // Every result other than Restored is reported as a failure, with the advice to close the
    // model and try again.
    if (RestoreMasterModel(context_.DataFolder) == MasterRestore::Restored)
        ui::Mesaj(title, QStringLiteral("Matrita a fost inlocuita cu cea originala!"), TErori::Information, TErori::OK);
    else
        ui::Mesaj(title, QStringLiteral("Matrita nu poate fi inlocuita!\rDaca e deschisa, va rog sa o inchideti si reincercati!"),
                  TErori::Error, TErori::OK);
}
