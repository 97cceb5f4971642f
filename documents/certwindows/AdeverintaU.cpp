// TAdeverintaF, the certificate issue dialog "Adeverinte".
#include "documents/certwindows/AdeverintaU.h"

#include "core/controls/NumarF.h"
#include "core/fillers/rtf/RTFReplace.h"
#include "core/helpers/Texts.h"
#include "core/hints/Hints.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/settings/MachineSettings.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "documents/certwindows/CertificateRights.h"
#include "documents/certwindows/DefAdevU.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace documents::cert;

namespace {

// An editable list that offers names but accepts any typed text up to 80 characters. The limit
// belongs to the line edit, which a combo box has only while it is editable.
QComboBox *personField(QWidget *parent, const char *name)
{
    QComboBox *combo = dialogkit::SuggestionField(parent, QLatin1String(name), 300, dialogkit::LetterCase::AsTyped);
    if (combo->lineEdit())
        combo->lineEdit()->setMaxLength(80);
    return combo;
}

} // namespace

// Builds the controls once; their contents come from LoadDialog and TipAdevChange on each Execute.
// The context and the model definition dialog are kept by reference and must outlive this one.
TAdeverintaF::TAdeverintaF(const reg::RegisterContext &context, TDefAdev &defAdev, QWidget *parent)
    : TKeyPreviewDialog(parent), context_(context), defAdev_(defAdev)
{
    setObjectName(QStringLiteral("AdeverintaF"));
    setWindowTitle(QStringLiteral("Adeverinte"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(640, 452);
    TipAdev = dialogkit::FixedList(this, QStringLiteral("TipAdev"), {});
    Obs = new QLabel(QStringLiteral("-"), this);
    Obs->setObjectName(QStringLiteral("Obs"));
    Obs->setWordWrap(true);
    Label5 = new QLabel(QStringLiteral("<u>Descriere</u>"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Labels have no click signal, so both are watched through eventFilter, which turns a mouse
    // release into ObsClick.
    Obs->installEventFilter(this);
    Label5->installEventFilter(this);
    Serveste = dialogkit::TextField(this, QStringLiteral("Serveste"), 440, dialogkit::LetterCase::AsTyped);
    Serveste->setMaxLength(50);
    AlteMentiuni = new QPlainTextEdit(this);
    AlteMentiuni->setObjectName(QStringLiteral("AlteMentiuni"));
    // QPlainTextEdit has no length limit of its own. Cutting the text fires this signal again, but
    // the second pass finds 250 characters and stops: 260 typed or pasted become 250.
    connect(AlteMentiuni, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = AlteMentiuni->toPlainText();
        if (text.size() > 250)
            AlteMentiuni->setPlainText(text.left(250));
    });
    NrAdev = dialogkit::NumberField(this, QStringLiteral("NrAdev"), 10, 0);
    DataAdev = dialogkit::DateField(this, QStringLiteral("DataAdev"));
    NrChit = dialogkit::NumberField(this, QStringLiteral("NrChit"), 10, 0);
    DataChit = dialogkit::DateField(this, QStringLiteral("DataChit"));
    Titular = personField(this, "Titular");
    Titular2 = personField(this, "Titular2");
    Calitate = personField(this, "Calitate");
    Intocmit = dialogkit::TextField(this, QStringLiteral("Intocmit"), 440, dialogkit::LetterCase::AsTyped);

    // Sets a field and its caption together. Fields in the left column, with x below 300, get the
    // caption at 12; others get it 80 to their left, so the date at 400 has its caption at 320.
    // The extra 3 pixels lower the caption towards the middle of the field.
    auto place = [this](const char *caption, QWidget *field, const QRect &geometry) {
        if (caption)
            dialogkit::FieldLabel(this, QLatin1String(caption), geometry.x() < 300 ? 12 : geometry.x() - 80, geometry.y() + 3);
        field->setGeometry(geometry);
    };
    place("Denumire Adeverinta", TipAdev, QRect(180, 12, 448, 24));
    Label5->setGeometry(12, 44, 150, 20);
    Obs->setGeometry(180, 42, 448, 36);
    place("Numarul", NrAdev, QRect(180, 84, 120, 24));
    place("din data", DataAdev, QRect(400, 84, 120, 24));
    place("achitata cu Chitanta Nr.", NrChit, QRect(180, 114, 120, 24));
    place("din data", DataChit, QRect(400, 114, 120, 24));
    place("Titularul adeverintei", Titular, QRect(180, 144, 448, 24));
    place("si", Titular2, QRect(180, 174, 448, 24));
    place("in calitate de", Calitate, QRect(180, 204, 448, 24));
    place("Alte Mentiuni", AlteMentiuni, QRect(180, 234, 448, 58));
    place("Prezenta serveste la", Serveste, QRect(180, 300, 448, 24));
    place("Intocmit", Intocmit, QRect(180, 330, 448, 24));
    AddModelBut = dialogkit::DialogButton(this, QStringLiteral("AddModelBut"), QStringLiteral("&Adauga Model Nou"), QRect(12, 370, 150, 28));
    Button2 = dialogkit::DialogButton(this, QStringLiteral("Button2"), QStringLiteral("&Sterge Modelul ales"), QRect(170, 370, 160, 28));
    Button3 = dialogkit::DialogButton(this, QStringLiteral("Button3"), QStringLiteral("&Aranjeaza Modelul"), QRect(338, 370, 150, 28));
    BitBtn1 = dialogkit::DialogButton(this, QStringLiteral("BitBtn1"), QStringLiteral("A&jutor"), QRect(496, 370, 132, 28));
    BitBtn1->setToolTip(QStringLiteral("Explicatii si imbunatatiri ale modelului de adeverinta."));
    ListButon = dialogkit::DialogButton(this, QStringLiteral("ListButon"), QStringLiteral("&Memoreaza"), QRect(358, 412, 130, 28));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(498, 412, 130, 28));
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);

    // Clearing and refilling the list also changes the index. The filling_ flag mutes those
    // changes, so code that calls fillKinds must call TipAdevChange itself afterwards.
    connect(TipAdev, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            TipAdevChange();
    });
    connect(AddModelBut, &QPushButton::clicked, this, &TAdeverintaF::AddModelButClick);
    connect(Button2, &QPushButton::clicked, this, &TAdeverintaF::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TAdeverintaF::Button3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TAdeverintaF::BitBtn1Click);
    connect(ListButon, &QPushButton::clicked, this, &TAdeverintaF::ListButonClick);
    PreviewKeys();
}

// A release on either label is consumed here; other events go on to the base class, which must
// keep seeing them.
bool TAdeverintaF::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Obs || watched == Label5) && event->type() == QEvent::MouseButtonRelease) {
        ObsClick();
        return true;
    }
    return TKeyPreviewDialog::eventFilter(watched, event);
}

// True means that the user was refused, so the handlers return at once when they get it.
bool TAdeverintaF::readOnly(const QString &title) const { return RefusedToReadOnly(context_, title); }

// Rebuilds the list of kinds and selects one by name, without regard to upper or lower case. An
// empty or unknown name selects the first kind, and an empty list leaves nothing selected.
void TAdeverintaF::fillKinds(const QString &select)
{
    filling_ = true;
    TipAdev->clear();
    for (const Kind &kind : ListKinds(context_))
        TipAdev->addItem(kind.name);
    // findText gives -1 for a name that is not there; std::max turns that into 0, the first entry.
    const int at = select.isEmpty() ? 0 : TipAdev->findText(select, Qt::MatchFixedString);
    TipAdev->setCurrentIndex(TipAdev->count() > 0 ? std::max(0, at) : -1);
    filling_ = false;
}

// The kind is looked up again on each call from the name shown, not remembered from when the list
// was filled. Callers must therefore allow for no result even when a name is selected.
std::optional<Kind> TAdeverintaF::locatedKind() const
{
    if (TipAdev->currentText().isEmpty())
        return std::nullopt;
    return FindKind(context_, TipAdev->currentText());
}

// Resets the dialog for household_, which must be set before. The purpose, the description and the
// remarks are not touched here, because they depend on the kind; Execute calls TipAdevChange next
// for those.
void TAdeverintaF::LoadDialog()
{
    fillKinds();
    Calitate->clear();
    // The relations offered are the distinct ones found in the register's members table, trimmed,
    // with blank ones left out.
    sql::Dataset kinships = context_.Database(QStringLiteral("Cap1")).select(
        QStringLiteral("SELECT DISTINCT DENUM FROM %1 ORDER BY DENUM").arg(sql::table(QDir(context_.DataFolder).filePath(QStringLiteral("Cap1.dbf")))));
    for (kinships.first(); !kinships.eof(); kinships.next()) {
        const QString kinship = kinships.value(0).toString().trimmed();
        if (!kinship.isEmpty())
            Calitate->addItem(kinship);
    }
    // A combo box selects its first entry by itself when items are added to an empty list, so the
    // selection has to be taken back; otherwise a relation would appear that nobody chose.
    Calitate->setCurrentIndex(-1);
    // The offered number is kept apart from the field, which the clerk may change: the issue
    // request carries both.
    offeredNumber_ = context_.CurrentIdText(QStringLiteral("NRADEV"));
    NrAdev->setText(offeredNumber_);
    DataAdev->setDate(Today());
    NrChit->clear();
    DataChit->setDate(Today());
    Titular->clear();
    Titular2->clear();
    const QStringList names = household_.memberNames();
    Titular->addItems(names);
    Titular2->addItems(names);
    // The first member is proposed as the holder. Without members the field is left empty for
    // typing.
    Titular->setCurrentIndex(names.isEmpty() ? -1 : 0);
    if (names.isEmpty())
        Titular->setEditText(QString());
    // The second person is optional, so the first member that the list selected by itself is
    // removed again.
    Titular2->setCurrentIndex(-1);
    Titular2->setEditText(QString());
    Intocmit->setText(context_.ReadMachineSetting(settings::kvx::RAIntocmit));
    // Read-only users do not see the buttons that change models. The handlers check the right
    // again on their own.
    const bool changes = context_.ReadOnlyUser == 0;
    for (QWidget *w : {static_cast<QWidget *>(AddModelBut), static_cast<QWidget *>(Button2), static_cast<QWidget *>(Button3)})
        w->setVisible(changes);
}

// Runs the dialog for one household and returns the id of the certificate issued, or an empty text
// if it was closed without one. Only the document is produced here; the caller records it in the
// list and reads the date, number, holder, kind and purpose from the fields after the return.
QString TAdeverintaF::Execute(const HouseholdView &household)
{
    household_ = household;
    // Cleared first, so that giving up cannot return the id of an earlier run.
    issuedId_.clear();
    TipAdev->setFocus();
    // This comes before LoadDialog, so that the list is read after any change made to the kinds
    // here.
    for (const KindMessage &message : EnsureApiaKinds(context_))
        ui::Mesaj(message.title, message.text, TErori::Information, TErori::OK);
    LoadDialog();
    TipAdevChange();
    exec();
    return issuedId_;
}

// Both accept and reject end in QDialog::done, so this one place covers issuing, giving up and
// closing the window. LoadDialog reads the name back on the next run, and so does the copy made
// from the list.
void TAdeverintaF::done(int result)
{
    // The clerk is remembered whatever the dialog ends with.
    try {
        context_.WriteMachineSetting(settings::kvx::RAIntocmit, helpers::SqlSafe(Intocmit->text()));
    } catch (const platform::Error &) {
        // a machine settings file that cannot be written keeps the last clerk it had
    }
    TKeyPreviewDialog::done(result);
}

// Fills in what belongs to the chosen kind. A change of kind replaces a purpose the clerk has
// typed and empties the remarks. With no kind found the purpose is empty and the description shows
// "-".
void TAdeverintaF::TipAdevChange()
{
    const std::optional<Kind> kind = locatedKind();
    Serveste->setText(kind ? kind->serves : QString());
    Obs->setText(kind ? kind->description : QStringLiteral("-"));
    AlteMentiuni->clear();
}

void TAdeverintaF::AddModelButClick()
{
    if (readOnly(QStringLiteral("Adaugare Model")))
        return;
    // The definition dialog receives the names already in the list.
    QStringList names;
    for (int i = 0; i < TipAdev->count(); ++i)
        names << TipAdev->itemText(i);
    if (!defAdev_.Execute(names))
        return;
    const Kind kind = CreateKind(context_, defAdev_.Definition(), Settings ? Settings().unit : admin::CommuneIdentity{});
    // The new kind is selected at once, and its purpose and description are loaded by the explicit
    // call, since the list's signal is muted during the refill.
    fillKinds(kind.name);
    TipAdevChange();
    // The hint points at the button that opens the model, and is left out when there is no balloon
    // to show it with.
    if (hints::RunBalloon())
        hints::ShowWarning(*hints::RunBalloon(), QStringLiteral("Puteti aranja putin modelul de aici!"), Button3);
}

// Deletes the selected kind after confirmation. The name is read before the question and used for
// both the question and the deletion. Afterwards the first remaining kind is selected, or none.
void TAdeverintaF::Button2Click()
{
    if (readOnly(QStringLiteral("Stergere Adeverinta")))
        return;
    if (TipAdev->count() == 0) {
        dialogkit::ShowProblem(QStringLiteral("Nu mai aveti ce sterge!"), TipAdev);
        return;
    }
    const QString name = TipAdev->currentText();
    if (ui::Mesaj(QStringLiteral("Stergere Adeverinta"), QStringLiteral("Doriti sa stergeti adeverinta ") + name + QStringLiteral(" ?"),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    DeleteKind(context_, name);
    fillKinds();
    TipAdevChange();
}

// Opens the kind's model file itself, not a working copy, so what the clerk saves there changes
// the model. A kind without its file gets a message that names the path.
void TAdeverintaF::Button3Click()
{
    if (readOnly(QStringLiteral("Aranjare Model")))
        return;
    if (TipAdev->count() == 0) {
        dialogkit::ShowProblem(QStringLiteral("Nu aveti niciun model definit!"), TipAdev);
        return;
    }
    const std::optional<Kind> kind = locatedKind();
    if (!kind)
        return;
    TRTFReplace rtf(context_);
    rtf.RTFDest = ModelFile(context_.DataFolder, kind->id);
    if (QFileInfo::exists(rtf.RTFDest))
        rtf.OpenResult(false);
    else
        ui::Mesaj(QStringLiteral("Aranjare Model"),
                  QStringLiteral("Fisierul ") + QDir::toNativeSeparators(rtf.RTFDest) + QStringLiteral(" nu exista!"), TErori::Error,
                  TErori::OK);
}

// Edits the description of the selected kind. The labels stay clickable for read-only users, so
// the right is checked here; with no kind the click does nothing.
void TAdeverintaF::ObsClick()
{
    const std::optional<Kind> kind = TipAdev->count() > 0 ? locatedKind() : std::nullopt;
    if (!kind || readOnly(kind->name))
        return;
    bool ok = false;
    const QString text = QInputDialog::getText(this, kind->name, QStringLiteral("Descriere"), QLineEdit::Normal, Obs->text(), &ok);
    if (!ok)
        return;
    // The label shows the text that SetDescription returns, which need not be the text as typed.
    Obs->setText(SetDescription(context_, kind->id, text));
}

// The help document is a resource of the program, so it is written to a temporary file first and
// opened only if that succeeded. An empty file name means that no temporary file can be had.
void TAdeverintaF::BitBtn1Click()
{
    TRTFReplace rtf(context_);
    rtf.RTFDest = context_.TempFileName(QStringLiteral("HelpModel"), QStringLiteral(".rtf"));
    if (rtf.RTFDest.isEmpty()) {
        dialogkit::ShowProblem(QStringLiteral("Nu pot scrie in Windows\\Temp !!"), BitBtn1);
        return;
    }
    if (resources::ExtractResource(QStringLiteral("HelpMA"), QStringLiteral("MODEL"), rtf.RTFDest))
        rtf.OpenResult(false);
}

// Gathers the fields, has them checked, issues the document and closes the dialog only on success.
// Each earlier return leaves the dialog open with issuedId_ still empty.
void TAdeverintaF::ListButonClick()
{
    IssueForm form;
    form.kind = TipAdev->currentText();
    form.number = NrAdev->text().trimmed();
    form.date = DataAdev->date();
    form.receiptNumber = NrChit->text().trimmed();
    form.receiptDate = DataChit->date();
    form.holder = Titular->currentText();
    form.second = Titular2->currentText();
    form.relation = Calitate->currentText();
    form.remarks = AlteMentiuni->toPlainText();
    form.serves = Serveste->text();
    form.preparedBy = Intocmit->text();
    const IssueProblem problem = CheckIssue(form, household_);
    // The names are put back from the form after the check, so the dialog shows what the request
    // will carry. A relation makes sense only with a second person, so its field is emptied when
    // there is none.
    Titular->setEditText(form.holder);
    Titular2->setEditText(form.second);
    if (form.second.isEmpty())
        Calitate->setEditText(QString());
    QWidget *at = nullptr;
    switch (problem.field) {
    case IssueProblem::Kind: at = TipAdev; break;
    case IssueProblem::Holder: at = Titular; break;
    case IssueProblem::Second: at = Titular2; break;
    case IssueProblem::Serves: at = Serveste; break;
    case IssueProblem::PreparedBy: at = Intocmit; break;
    case IssueProblem::None: break;
    }
    // This comparison relies on the order of the IssueProblem values: Serves and those declared
    // after it write the purpose back. Keep that in mind when adding or moving one.
    if (problem.field >= IssueProblem::Serves)
        Serveste->setText(form.serves);
    // The clerk's name is written back when the check found nothing wrong or stopped at that very
    // field; for other problems the typed text is left alone.
    if (problem.field == IssueProblem::None || problem.field == IssueProblem::PreparedBy)
        Intocmit->setText(form.preparedBy);
    if (at) {
        dialogkit::ShowProblem(problem.text, at);
        return;
    }
    // The kind is read again, as it may be gone from the register although its name is still in
    // the list. That case gets a text of its own, so past the check kind holds a value.
    const std::optional<Kind> kind = locatedKind();
    const QString missing = kind ? MissingModelText(context_.DataFolder, *kind) : QStringLiteral("\rModelul nu exista!");
    if (!missing.isEmpty()) {
        ui::Mesaj(QStringLiteral("Listare Adeverinta"), missing, TErori::Error, TErori::OK);
        return;
    }
    const CertificateSettings settings = Settings ? Settings() : CertificateSettings{};
    IssueRequest request{form, offeredNumber_, household_, settings.unit, settings.certificatesFolder, Today()};
    IssueOutcome outcome;
    // The bar is reset before it starts, since the progress window is shared and may still hold
    // the position of an earlier task.
    if (Contor) {
        Contor->Descr->setText(QStringLiteral("Caut datele..."));
        Contor->Bar->setMaximum(20);
        Contor->Bar->setValue(0);
        Contor->Start();
    }
    // The callback moves the bar and repaints the windows, because the issue runs in this thread
    // and the event loop does not get its turn meanwhile.
    outcome = IssueCertificate(context_, request, *kind, [] {
        if (Contor)
            Contor->Step();
        ui::PaintWindows();
    });
    // The progress window is closed before any message, so an error or a warning does not appear
    // over a running bar.
    if (Contor)
        Contor->Finish();
    if (!outcome.error.isEmpty()) {
        // Nothing was recorded: the dialog stays, with the clerk's input, for another try.
        ui::Mesaj(QStringLiteral("Listare Adeverinta"), outcome.error, TErori::Error, TErori::OK);
        return;
    }
    // A warning does not stop the issue: the document exists, and the dialog goes on to close.
    if (!outcome.warning.isEmpty())
        ui::Mesaj(QStringLiteral("Listare Adeverinta"), outcome.warning, TErori::Warning, TErori::OK);
    // This is the only place that sets the id, which makes a non-empty result of Execute proof of
    // an issued certificate. The final number goes into the field because the caller records it
    // from there, and it may differ from the one typed.
    issuedId_ = outcome.id;
    NrAdev->setText(outcome.number);
    accept();
}
