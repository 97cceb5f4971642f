// TAdevTab, the certificates issued to one household.
#include "documents/certwindows/AdevTabU.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/controls/NumarF.h"
#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "documents/aid/AidWorkbook.h"
#include "documents/certwindows/CertificateRights.h"
#include "editor/grids/NiceGrid.h"
#include "platform/shell/Shell.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>

using namespace documents::cert;

namespace {

const QString ListTitle = QStringLiteral("Listare Adeverinta");
// The band "Adeverinta" over the first four columns.
const QStringList ListTitles{QStringLiteral("Adeverinta|Numarul"), QStringLiteral("Adeverinta|Data"),
                             QStringLiteral("Adeverinta|Titular"), QStringLiteral("Adeverinta|Tip"),
                             QStringLiteral("Serveste la"), QStringLiteral("Autor")};

// Auto-default is switched off because a push button in a QDialog has it on by default, and Enter
// would then press one of them, deletion included.
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The window is built once and filled anew by Execute. It keeps references to the register context
// and the issue dialog, so both must outlive it.
TAdevTab::TAdevTab(const reg::RegisterContext &context, TAdeverintaF &issue, QWidget *parent)
    : QDialog(parent), context_(context), issue_(issue)
{
    setObjectName(QStringLiteral("AdevTab"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    heading_ = new QLabel(QStringLiteral("Lista Adeverintelor eliberate"), this);
    heading_->setAlignment(Qt::AlignCenter);
    Grid = new TNiceGrid(this);
    Grid->setObjectName(QStringLiteral("AdevGrid"));
    Grid->Setup(ListTitles, 0);
    Grid->SetReadOnly(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->SetFitToWidth(true);
    AddBut = button(this, "AddBut", QStringLiteral("Adauga Adeverinta"));
    ShowBut = button(this, "ShowBut", QStringLiteral("Arata Adeverinta"));
    QFont bold = ShowBut->font();
    bold.setBold(true);
    ShowBut->setFont(bold);
    DelBut = button(this, "DelBut", QStringLiteral("Sterge Adeverinta"));
    CopyBut = button(this, "CopyBut", QStringLiteral("Copie adeverinta"));
    social_ = new QGroupBox(QStringLiteral("Formular Venit ajutor social"), this);
    AjSoc2024But = button(social_, "AjSoc2024But", QStringLiteral("Caldura 2023"));
    // Positions inside the group box count from the box's own corner, so they stay put when
    // resizeEvent moves the box.
    AjSoc2024But->setGeometry(8, 20, 110, 26);
    Button1 = button(social_, "Button1", QStringLiteral("V.M.I. 2024"));
    Button1->setGeometry(124, 20, 110, 26);
    AjSoc2024But->setToolTip(QStringLiteral("Arata formularul de calcul a venitului pentru ajutor social, conf.HG 778-2013."));
    Button1->setToolTip(QStringLiteral("Arata formularul de calcul al venitului pentru V.M.I."));
    JudCod = new QComboBox(this);
    JudCod->setObjectName(QStringLiteral("JudCod"));
    // The list is never shown; Button1Click uses it as a table, looking up the code at the
    // commune's county index. Its order must therefore match the numbering of that index.
    JudCod->addItems(documents::aid::CountyCodes());
    JudCod->hide();
    CloseBut = button(this, "CloseBut", QStringLiteral("&Inchide"));
    resize(900, 440);

    connect(AddBut, &QPushButton::clicked, this, &TAdevTab::AddButClick);
    connect(ShowBut, &QPushButton::clicked, this, &TAdevTab::ShowButClick);
    connect(DelBut, &QPushButton::clicked, this, &TAdevTab::DelButClick);
    connect(CopyBut, &QPushButton::clicked, this, &TAdevTab::CopyButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(AjSoc2024But, &QPushButton::clicked, this, &TAdevTab::AjSoc2024ButClick);
    connect(Button1, &QPushButton::clicked, this, &TAdevTab::Button1Click);
}

// There is no layout manager, so a new control must be placed here by hand. The grid ends 66
// pixels above the bottom edge and the button strip starts 54 above it, which leaves a gap of 12.
// The four buttons stand 136 apart, at 8, 144, 280 and 416, and the group box follows at 556.
void TAdevTab::resizeEvent(QResizeEvent *event)
{
    // The list takes the window's room above one row of buttons, the window being maximisable.
    const int w = width(), h = height();
    heading_->setGeometry(8, 6, w - 16, 20);
    Grid->setGeometry(8, 30, w - 16, h - 30 - 66);
    const int y = h - 54;
    int x = 8;
    for (QPushButton *b : {AddBut, ShowBut, DelBut, CopyBut}) {
        b->setGeometry(x, y + 14, 130, 28);
        x += 136;
    }
    social_->setGeometry(x + 4, y, 242, 50);
    CloseBut->setGeometry(w - 108, y + 14, 100, 28);
    QDialog::resizeEvent(event);
}

void TAdevTab::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Gives an index into rows_, which matches the grid row because reload fills both in the same
// order. When the grid has no usable current row the last certificate counts as selected, so a
// result below zero means just an empty list. Callers test for that before they use rows_.at().
int TAdevTab::Selected() const
{
    if (rows_.isEmpty())
        return -1;
    const int row = Grid->currentIndex().row();
    return row >= 0 && row < rows_.size() ? row : int(rows_.size()) - 1;
}

// Reads the household's certificates again and rebuilds the grid from them, so it must follow each
// change to the records. An id in select makes that row current; with 0, or an id that is not in
// the list, the last row is chosen.
void TAdevTab::reload(qint64 select)
{
    rows_ = ListIssued(context_, idid_);
    Grid->Setup(ListTitles, int(rows_.size()));
    Grid->SetReadOnly(true);
    Grid->BeginUpdate();
    // This is -1 for an empty list, which skips the row selection below.
    int current = int(rows_.size()) - 1;
    for (int r = 0; r < rows_.size(); ++r) {
        const IssuedCertificate &c = rows_.at(r);
        Grid->SetCells(0, r, QString::number(c.number));
        Grid->SetCells(1, r, c.date.toString(QStringLiteral("dd.MM.yyyy")));
        Grid->SetCells(2, r, c.holder);
        Grid->SetCells(3, r, c.kind);
        Grid->SetCells(4, r, c.serves);
        Grid->SetCells(5, r, c.author);
        if (select != 0 && c.id == select)
            current = r;
    }
    Grid->EndUpdate();
    if (current >= 0)
        Grid->selectRow(current);
    // Showing needs a row; deleting and copying need a row and the right to change; adding needs
    // the right alone, so an empty list can still get its first certificate.
    const bool any = !rows_.isEmpty();
    ShowBut->setEnabled(any);
    const bool changes = context_.ReadOnlyUser == 0;
    DelBut->setEnabled(any && changes);
    CopyBut->setEnabled(any && changes);
    AddBut->setEnabled(changes);
}

// Runs the window for one household and returns when it is closed. The caption is more than a
// title: deletion, the copy's log entry and the aid workbook's labels take it from windowTitle().
// The id must be set before reload, which queries by it. The rows are dropped at the end, so
// Rows() is empty after the call.
void TAdevTab::Execute(const QString &caption, const QString &householdId)
{
    setWindowTitle(caption);
    idid_ = householdId.toLongLong();
    reload();
    exec();
    rows_.clear();
}

// Tells whether the certificates folder is set and exists, and shows the clerk the message itself,
// so callers just return on false. Without a Settings callback the folder counts as not set.
bool TAdevTab::folderReady() const
{
    const QString folder = Settings ? Settings().certificatesFolder : QString();
    if (folder.size() < 2 || !QFileInfo(folder).isDir()) {
        ui::Mesaj(ListTitle, QStringLiteral("\rStabiliti mai intai de la Administrare > Cale Adeverinte!"), TErori::Error, TErori::OK);
        return false;
    }
    return true;
}

// Opens the saved file of a certificate, after checking that it exists. With cuOffice off the
// desktop gets the first try, and TRTFReplace steps in if that fails; with cuOffice on the desktop
// is passed over.
void TAdevTab::open(qint64 id)
{
    const CertificateSettings settings = Settings ? Settings() : CertificateSettings{};
    const QString file = IssuedFile(settings.certificatesFolder, id);
    if (!QFileInfo::exists(file)) {
        ui::Mesaj(ListTitle, QStringLiteral("\rAdeverinta ") + QDir::toNativeSeparators(file) + QStringLiteral(" nu a fost salvata!"),
                  TErori::Error, TErori::OK);
        return;
    }
    if (!settings.cuOffice && shell::desktop().open(file))
        return;
    // The button stays disabled while the document is being opened, so a second click cannot start
    // another opening.
    ShowBut->setEnabled(false);
    TRTFReplace rtf(context_);
    rtf.RTFDest = file;
    rtf.OpenResult(false);
    ShowBut->setEnabled(true);
}

// The folder is checked before the selection, so a missing folder is reported even when the list
// is empty.
void TAdevTab::ShowButClick()
{
    if (!folderReady() || Selected() < 0)
        return;
    open(rows_.at(Selected()).id);
}

// The issue dialog produces the document and returns its id; the entry in the list is recorded
// here. An empty id means that the clerk gave up, and nothing is recorded.
void TAdevTab::AddButClick()
{
    if (RefusedToReadOnly(context_, QStringLiteral("Adaugare Adeverinta")) || !folderReady())
        return;
    // The household is asked for at this moment, not when the window opens, so the certificate
    // gets the editor's current data.
    const HouseholdView household = Household ? Household() : HouseholdView{};
    const QString id = issue_.Execute(household);
    if (id.isEmpty())
        return;
    // The dialog is closed by now, but its fields keep their contents until its next Execute, and
    // the number field holds the number finally issued. If the kind's name is not found, the entry
    // is recorded with kind id 0.
    const std::optional<Kind> kind = FindKind(context_, issue_.TipAdev->currentText());
    RecordIssued(context_, {id.toLongLong(), kind ? kind->id : 0, idid_, issue_.DataAdev->date(),
                            issue_.NrAdev->text().toLongLong(), issue_.Titular->currentText(), issue_.TipAdev->currentText(),
                            {}, issue_.Serveste->text()});
    setEnabled(false);
    // The new entry is made current, with the window disabled while the list is rebuilt. The
    // windows are then repainted before the document opens.
    reload(id.toLongLong());
    setEnabled(true);
    ui::PaintWindows();
    open(id.toLongLong());
}

// Asks for confirmation, with the refusal of read-only users and the empty list handled before it.
// The row is handed over before reload replaces rows_; afterwards the last remaining certificate
// is selected.
void TAdevTab::DelButClick()
{
    if (RefusedToReadOnly(context_, QStringLiteral("Stergere Adeverinta")) || Selected() < 0)
        return;
    if (ui::Mesaj(QStringLiteral("Stergere Adeverinta"), QStringLiteral("\rStergem Adeverinta selectata?"), TErori::Confirmation,
                  TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const CertificateSettings settings = Settings ? Settings() : CertificateSettings{};
    DeleteIssued(context_, windowTitle(), rows_.at(Selected()), settings.certificatesFolder);
    reload();
}

void TAdevTab::CopyButClick()
{
    if (RefusedToReadOnly(context_, QStringLiteral("Copiere Adeverinta")) || Selected() < 0 || !folderReady())
        return;
    if (ui::Mesaj(QStringLiteral("Copiere Adeverinta"), QStringLiteral("\rDoriti sa copiati Adeerinta selectata cu data de azi?"),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    // A copy of the row is taken, so it does not depend on rows_, which is replaced further down.
    const IssuedCertificate source = rows_.at(Selected());
    // The copy is issued anew from its kind's model, so that its paper says what its row says.
    std::optional<Kind> kind;
    // The kind is sought by id, not by the name stored in the row, so a kind whose name has
    // changed is still found; the copy then carries the present name.
    for (const Kind &k : ListKinds(context_))
        if (k.id == source.kindId)
            kind = k;
    // Without a kind this text is never empty, so past the check below kind holds a value and can
    // be dereferenced.
    const QString missing = kind ? MissingModelText(context_.DataFolder, *kind)
                                 : QStringLiteral("\rModelul ") + QDir::toNativeSeparators(ModelFile(context_.DataFolder, source.kindId))
                                       + QStringLiteral(" nu exista!\rStergeti Adeverinta si creati-o din nou!");
    if (!missing.isEmpty()) {
        ui::Mesaj(QStringLiteral("Copiere Adeverinta"), missing, TErori::Error, TErori::OK);
        return;
    }
    const CertificateSettings settings = Settings ? Settings() : CertificateSettings{};
    // Only the holder and the purpose come from the old certificate. The number and date are new,
    // the clerk is the one remembered on this machine, and the second person, relation, remarks
    // and receipt number stay at their defaults.
    IssueRequest request;
    request.household = Household ? Household() : HouseholdView{};
    request.unit = settings.unit;
    request.certificatesFolder = settings.certificatesFolder;
    // The date comes from the issue dialog's clock, as it does for a certificate issued there;
    // this window's own Today serves the aid workbooks.
    request.today = issue_.Today();
    request.offeredNumber = context_.CurrentIdText(QStringLiteral("NRADEV"));
    request.form.kind = kind->name;
    request.form.number = request.offeredNumber;
    request.form.date = request.today;
    request.form.receiptDate = request.today;
    request.form.holder = source.holder;
    request.form.serves = source.serves;
    request.form.preparedBy = context_.ReadMachineSetting(QStringLiteral("RAIntocmit"));
    // An error ends the copy before the log and the list are written, so neither mentions a
    // certificate that was not produced.
    const IssueOutcome outcome = IssueCertificate(context_, request, *kind);
    if (!outcome.error.isEmpty()) {
        ui::Mesaj(QStringLiteral("Copiere Adeverinta"), outcome.error, TErori::Error, TErori::OK);
        return;
    }
    context_.WriteLog(QString(), QStringLiteral("Copiere Adeverinta ") + windowTitle() + QStringLiteral(" nr.") + outcome.number);
    // The number recorded is the one the issue returned, not the one offered in the request.
    RecordIssued(context_, {outcome.id.toLongLong(), kind->id, idid_, request.today, outcome.number.toLongLong(), source.holder,
                            kind->name, {}, source.serves});
    reload(outcome.id.toLongLong());
    open(outcome.id.toLongLong());
}

// This form is written without a county code, so no county has to be set first.
void TAdevTab::AjSoc2024ButClick() { writeAidForm(int(documents::aid::AidForm::HeatingAid), {}); }

// The minimum income form needs the county code. An index that is negative or past the end of the
// list, or an entry that is blank, gives an empty code, and the clerk is sent to the settings
// instead.
void TAdevTab::Button1Click()
{
    const CertificateSettings settings = Settings ? Settings() : CertificateSettings{};
    const int county = settings.unit.countyIndex;
    const QString code = county >= 0 && county < JudCod->count() ? JudCod->itemText(county).trimmed() : QString();
    if (code.isEmpty()) {
        ui::Mesaj(QStringLiteral("V.M.I. 2024"), QStringLiteral("\rAlegeti judetul la Administrare!"), TErori::Error, TErori::OK);
        return;
    }
    writeAidForm(int(documents::aid::AidForm::MinimumIncome), code);
}

// Shared by both aid buttons. The form travels as an int, which keeps the AidForm type out of the
// header; both callers pass a converted AidForm, so converting it back is valid.
void TAdevTab::writeAidForm(int form, const QString &countyCode)
{
    using namespace documents::aid;
    const AidForm which = AidForm(form);
    const HouseholdView household = Household ? Household() : HouseholdView{};
    const HouseholdLabels labels{household.locality, household.volume, household.position, windowTitle()};
    ui::RunShowingError([&] {
        const ChapterSource source{context_.Database(QStringLiteral("Venit")), context_.DataFolder, idid_, household.year, Today()};
        TExportXLSModel filler(context_.ProgramFolder);
        // Without a progress window the callbacks stay empty. With one, the maximum must equal the
        // number of steps the chosen form reports, 7 or 8, so change it together with the
        // workbook's steps.
        AidProgress progress;
        if (Contor) {
            Contor->Descr->setText(QStringLiteral("Caut datele..."));
            Contor->Bar->setMaximum(which == AidForm::HeatingAid ? 7 : 8);
            Contor->Start();
            progress = {[] { Contor->Step(); }, [] { Contor->Finish(); }};
        }
        try {
            // When the writing fails the progress window is closed here, and the exception goes on
            // to RunShowingError.
            WriteAidWorkbook(which, filler, context_, source, labels, countyCode, progress);
        } catch (...) {
            if (Contor)
                Contor->Finish();
            throw;
        }
    });
}
