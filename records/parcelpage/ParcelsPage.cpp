// TParcelsPage: page P5 of the register editor, the parcels of chapter 2b.
#include "records/parcelpage/ParcelsPage.h"

#include "core/startup/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/ChoiceLists.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WholeTitles.h"
#include "core/ui/WindowHelpers.h"
#include "editor/dialogs/RecalcSelectU.h"
#include "editor/household/OmFindU.h"
#include "editor/positions/ProgramStore.h"
#include "records/parceldialogs/ParcelaAddU.h"
#include "records/parceldialogs/SmallParcelDialogs.h"
#include "records/parcelpage/ParcelList.h"
#include "records/parcelpage/ParcelTableModel.h"
#include "records/parcels/LandFromParcels.h"
#include "records/parcels/ParcelPhotos.h"
#include "records/parcels/ParcelRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString PageTitle = QStringLiteral("Cap. 2 b) - Identificarea pe parcele a terenurilor aflate in proprietate");
const QString RecalcTitle = QStringLiteral("Recalculare Cap.2a) si 3");

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QString &hint)
{
    QPushButton *b = dialogkit::Button(parent, name, caption);
    b->setToolTip(hint);
    return b;
}

QPlainTextEdit *memo(QWidget *parent, const QString &name)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setFixedHeight(70);
    return m;
}

// The choice of a list whose first item is "* indiferent *": empty for any.
QString chosen(const QComboBox *list)
{
    return list->currentIndex() > 0 ? list->currentText() : QString();
}

// The code of the parcel that becomes current when the current one goes: the next, or the
// previous when it is the last; 0 when it is the only one.
qint64 neighbourCode(const QList<records::Parcel> &shown, int row)
{
    // With codes 10, 20, 30 shown, row 1 gives 30 and row 2, the last, gives 20. A row of -1, for
    // a code that is not shown, gives 0.
    if (shown.size() < 2 || row < 0)
        return 0;
    return shown.at(row + 1 < shown.size() ? row + 1 : row - 1).rand;
}

bool confirmed(const QString &title, const QString &text)
{
    return dialogkit::Confirmed(title, text, TErori::Confirmation);
}

} // namespace

// Builds the page in its empty state; parcels arrive with LoadPage. The grid gets its model before
// anything connects to its selection, and buildButtons comes before afterOpen and afterScroll
// because those two use the buttons.
TParcelsPage::TParcelsPage(TPageHost &host, QWidget *parent)
    : TRecordPage(parent), host_(host)
{
    setObjectName(QStringLiteral("ParcelsPage"));
    // The picker is a replaceable function, so a caller can supply a file without opening the
    // system dialog.
    PickFile = [this](const QString &title, const QString &startFile) {
        return QFileDialog::getOpenFileName(this, title, startFile);
    };
    // The three dialogs are created once and live as long as the page. ParcelaAdd therefore keeps
    // its state between openings, which AddparcClick and RenumClick read.
    ParcelaAdd = new TParcelaAdd(this);
    MutaParc = new TMutaParc(this);
    SelParcela = new TSelParcela(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(PageTitle, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    model_ = new TParcelTableModel(this);
    SMDBGrid2 = new QTableView(this);
    SMDBGrid2->setObjectName(QStringLiteral("SMDBGrid2"));
    SMDBGrid2->setModel(model_);
    ui::KeepTitlesWhole(*SMDBGrid2->horizontalHeader());
    SMDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    SMDBGrid2->setAlternatingRowColors(true);
    SMDBGrid2->verticalHeader()->hide();
    SMDBGrid2->installEventFilter(this);
    layout->addWidget(SMDBGrid2, 1);
    // setModel gives the view its selection model, so this connection has to come after it; a
    // later setModel would need a new connection.
    connect(SMDBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { afterScroll(); });
    connect(SMDBGrid2, &QTableView::doubleClicked, this, [this] { editFromGrid(); });

    auto *details = new QGridLayout;
    layout->addLayout(details);
    Mentiuni = memo(this, QStringLiteral("Mentiuni"));
    TitulariM = memo(this, QStringLiteral("TitulariM"));
    details->addWidget(new QLabel(QStringLiteral("Adresa / mentiuni"), this), 0, 0);
    details->addWidget(Mentiuni, 1, 0);
    details->addWidget(new QLabel(QStringLiteral("Titulari"), this), 0, 1);
    details->addWidget(TitulariM, 1, 1);
    auto *neighbours = new QGridLayout;
    const auto neighbour = [this, neighbours](const QString &name, const QString &caption, int row) {
        auto *value = new QLabel(this);
        value->setObjectName(name);
        neighbours->addWidget(new QLabel(caption, this), row, 0);
        neighbours->addWidget(value, row, 1);
        return value;
    };
    VecN = neighbour(QStringLiteral("VecN"), QStringLiteral("Nord"), 0);
    VecS = neighbour(QStringLiteral("VecS"), QStringLiteral("Sud"), 1);
    VecE = neighbour(QStringLiteral("VecE"), QStringLiteral("Est"), 2);
    VecV = neighbour(QStringLiteral("VecV"), QStringLiteral("Vest"), 3);
    details->addWidget(new QLabel(QStringLiteral("Vecini"), this), 0, 2);
    details->addLayout(neighbours, 1, 2);
    auto *photo = new QVBoxLayout;
    FisD = new QLabel(this);
    FisD->setObjectName(QStringLiteral("FisD"));
    FisD->setTextInteractionFlags(Qt::TextSelectableByMouse);
    photo->addWidget(FisD);
    auto *photoButtons = new QHBoxLayout;
    photo->addLayout(photoButtons);
    AddPoza = button(this, QStringLiteral("AddPoza"), QStringLiteral("Alege o poza"), QStringLiteral("Alege o poza pentru parcela selectata."));
    DelPoza = button(this, QStringLiteral("DelPoza"), QStringLiteral("Sterge poza"), QStringLiteral("Sterge poza atasata."));
    ViewPoza = button(this, QStringLiteral("ViewPoza"), QStringLiteral("Arata poza"), QStringLiteral("Arata poza atasata."));
    for (QPushButton *b : {AddPoza, DelPoza, ViewPoza})
        photoButtons->addWidget(b);
    details->addWidget(new QLabel(QStringLiteral("Poza (fisier atasat)"), this), 0, 3);
    details->addLayout(photo, 1, 3);

    // Until this call the pointers to the parcel buttons are null, and afterOpen would fail on
    // them.
    buildButtons();
    afterOpen();
    afterScroll();
}

TParcelsPage::~TParcelsPage() = default;

void TParcelsPage::buildButtons()
{
    // The parcel buttons on one row, the list's own on the next, so that the page fits a
    // 1024-pixel screen beside the chapter list.
    auto *row = new QHBoxLayout;
    auto *listRow = new QHBoxLayout;
    // Relies on the constructor having already installed a QVBoxLayout on the page; with another
    // layout type the cast would give null.
    qobject_cast<QVBoxLayout *>(layout())->addLayout(row);
    qobject_cast<QVBoxLayout *>(layout())->addLayout(listRow);
    // One frame holds the five parcel buttons, so LoadPage hides them together, and editFromGrid
    // reads its hidden state to learn whether editing is offered.
    Panel11 = new QFrame(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    auto *panel = new QHBoxLayout(Panel11);
    panel->setContentsMargins(0, 0, 0, 0);
    Addparc = button(Panel11, QStringLiteral("Addparc"), QStringLiteral("&Adauga parcela"), QString());
    EditParc = button(Panel11, QStringLiteral("EditParc"), QStringLiteral("&Modifica parcela"), QString());
    DelParc = button(Panel11, QStringLiteral("DelParc"), QStringLiteral("&Sterge parcela"), QString());
    MoveParc = button(Panel11, QStringLiteral("MoveParc"), QStringLiteral("M&uta parcela"),
                      QStringLiteral("Muta parcela selectata la alta pozitie."));
    RecalcBut = button(Panel11, QStringLiteral("RecalcBut"), QStringLiteral("&Recalculeaza Cap.2a) si 3"),
                       QStringLiteral("Recalculeaza Cap.2 a) si Cap.3 cu datele din Cap.2 b)."));
    for (QPushButton *b : {Addparc, EditParc, DelParc, MoveParc, RecalcBut})
        panel->addWidget(b);
    row->addWidget(Panel11);
    row->addStretch(1);
    Renum = button(this, QStringLiteral("Renum"), QStringLiteral("Renumeroteaza cod rand"), QString());
    listRow->addWidget(Renum);
    Search2b = new QToolButton(this);
    Search2b->setObjectName(QStringLiteral("Search2b"));
    Search2b->setText(QStringLiteral("Filtru"));
    Search2b->setToolTip(QStringLiteral("Filtreaza parcelele dupa Numar."));
    // A checkable button flips its check mark before clicked is sent, so Search2bClick sets the
    // mark itself to match the filter.
    Search2b->setCheckable(true);
    listRow->addWidget(Search2b);
    Button2 = button(this, QStringLiteral("Button2"), QStringLiteral("Tipareste"), QStringLiteral("Exporta in Excel lista de mai sus."));
    listRow->addWidget(Button2);
    listRow->addStretch(1);

    connect(Addparc, &QPushButton::clicked, this, &TParcelsPage::AddparcClick);
    connect(EditParc, &QPushButton::clicked, this, &TParcelsPage::EditParcClick);
    connect(DelParc, &QPushButton::clicked, this, &TParcelsPage::DelParcClick);
    connect(MoveParc, &QPushButton::clicked, this, &TParcelsPage::MoveParcClick);
    connect(RecalcBut, &QPushButton::clicked, this, &TParcelsPage::RecalcButClick);
    connect(Renum, &QPushButton::clicked, this, &TParcelsPage::RenumClick);
    connect(Search2b, &QToolButton::clicked, this, &TParcelsPage::Search2bClick);
    connect(Button2, &QPushButton::clicked, this, &TParcelsPage::Button2Click);
    connect(AddPoza, &QPushButton::clicked, this, &TParcelsPage::AddPozaClick);
    connect(DelPoza, &QPushButton::clicked, this, &TParcelsPage::DelPozaClick);
    connect(ViewPoza, &QPushButton::clicked, this, &TParcelsPage::ViewPozaClick);
}

// ---- Loading and the current parcel ----

bool TParcelsPage::LoadPage()
{
    // Hides the controls that write and the export button. The filter and the button that shows a
    // photo stay for a read-only user. This is presentation; the refusal itself is in change().
    for (QWidget *w : std::initializer_list<QWidget *>{Panel11, Renum, Button2, AddPoza, DelPoza})
        w->setVisible(!host_.ReadOnlyUser());
    // A filter that is still set stays in force here, as ClosePage is where it is dropped without
    // a click.
    reload(-1);
    return true;
}

// Empties the filter and the lists before calling afterOpen, so that the buttons are switched off
// from the new state. Resetting the model does not announce a changed row, so afterScroll is
// called directly to blank the details.
void TParcelsPage::ClosePage()
{
    filter_.clear();
    Search2b->setChecked(false);
    all_.clear();
    model_->reset({});
    afterOpen();
    afterScroll();
}

const QList<records::Parcel> &TParcelsPage::Parcels() const
{
    return model_->parcels();
}

std::optional<records::Parcel> TParcelsPage::CurrentParcel() const
{
    // With no current row the index is invalid and its row is -1, which the next test turns into
    // an empty result. The parcel comes back as a copy, so callers can keep it across a reload.
    const int row = SMDBGrid2->selectionModel()->currentIndex().row();
    if (row < 0 || row >= model_->rowCount())
        return std::nullopt;
    return model_->parcels().at(row);
}

records::Household TParcelsPage::household() const
{
    const household::CurrentHousehold h = host_.Household();
    // The fields go in by position: id, rol, locality, register type as text, volume, position,
    // name. MoveParcClick fills the target household in the same order.
    return {h.idid, h.rol, h.locality, QString::number(h.registerType), h.volume, h.position, h.displayName};
}

int TParcelsPage::year() const
{
    return host_.Year();
}

// The common end of the changes: it reads the household's parcels, applies the filter, swaps the
// model's list and then refreshes the buttons and details once. A code that is not among the shown
// rows, such as a new parcel the filter leaves out, leaves no row current.
void TParcelsPage::reload(qint64 code)
{
    const qint64 idid = household().idid;
    // An id of zero means there is no household, so nothing is read and the page is empty.
    all_ = idid ? records::ReadParcels(positions::ProgramStore(host_.Context()), idid, year()) : QList<records::Parcel>();
    QList<records::Parcel> shown;
    for (const records::Parcel &p : all_)
        if (filter_.isEmpty() || records::ParcelNumberMatches(p.nrParc, filter_))
            shown << p;
    {
        // Keeps setCurrentIndex from starting afterScroll while the swap is under way. The block
        // ends before the single explicit refresh below.
        const QSignalBlocker quiet(SMDBGrid2->selectionModel());
        model_->reset(std::move(shown));
        // The row is looked up after the reset, in the filtered list. For an empty list the last
        // row works out as 0 - 1 = -1, and the next test skips the selection.
        const int row = code < 0 ? model_->rowCount() - 1 : model_->rowOfCode(code);
        if (row >= 0) {
            SMDBGrid2->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            SMDBGrid2->scrollTo(model_->index(row, 0));
        }
    }
    afterOpen();
    afterScroll();
}

void TParcelsPage::afterOpen()
{
    const int rows = model_->rowCount();
    for (QPushButton *b : {EditParc, DelParc, Renum, MoveParc})
        b->setEnabled(rows > 0);
    // A filter that leaves three rows or fewer can still be switched off.
    Search2b->setEnabled(rows > 3 || !filter_.isEmpty());
}

// Fills the detail fields from the current parcel and guards against being entered again while it
// does so. The first call raises scrolling_ from 0 to 1 and works; a call arriving meanwhile
// raises it further and returns, leaving the work to the first.
void TParcelsPage::afterScroll()
{
    if (scrolling_++ > 0)
        return;
    for (;;) {
        const std::optional<records::Parcel> p = CurrentParcel();
        // Cleared before the lookup, so a failed one leaves no photo and not the previous
        // parcel's. The other fields are still filled, and the buttons that delete and show a
        // photo go off.
        photo_.reset();
        if (p) {
            ui::RunShowingError([&] { photo_ = records::PhotoPath(positions::ProgramStore(host_.Context()), household().idid, year(), p->rand); });
        }
        Mentiuni->setPlainText(p ? p->mentiuni : QString());
        TitulariM->setPlainText(p ? records::HolderLines(p->titulari).join(u'\n') : QString());
        VecN->setText(p ? p->vecN : QString());
        VecS->setText(p ? p->vecS : QString());
        VecE->setText(p ? p->vecE : QString());
        VecV->setText(p ? p->vecV : QString());
        FisD->setText(photo_.value_or(QString()));
        AddPoza->setEnabled(p.has_value());
        DelPoza->setEnabled(photo_.has_value());
        ViewPoza->setEnabled(photo_.has_value());
        // A count above 1 means the row may have changed during this pass. If two calls came in,
        // the count is 3; it drops to 1 and one more pass serves both. With none, it drops to 0
        // and the loop ends.
        const bool again = scrolling_ > 1;
        scrolling_ = again ? 1 : 0;
        if (!again)
            break;
    }
}

bool TParcelsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SMDBGrid2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the number pad. Returning true keeps the key
        // from the grid, so it does not act on it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editFromGrid();
            return true;
        }
    }
    return TRecordPage::eventFilter(watched, event);
}

// Serves both the double click and the Enter key. isHidden reports an explicit hide, as LoadPage
// does for a read-only user, whereas isVisible would also be false whenever a parent is not on
// screen.
void TParcelsPage::editFromGrid()
{
    // A read-only user has no parcel buttons, so the grid opens no dialog for them.
    if (!Panel11->isHidden() && EditParc->isEnabled())
        EditParcClick();
}

// The handlers that write pass their whole body as the action, so the refusal comes before any
// dialog opens. A return inside the action ends just that action, and an exception releases its
// guards and busy panel on the way out.
void TParcelsPage::change(const QString &title, const std::function<void()> &action)
{
    if (host_.RefuseReadOnly(title))
        return;
    ui::RunShowingError(action);
}

// ---- The parcel buttons ----

void TParcelsPage::AddparcClick()
{
    change(QStringLiteral("Adaugare parcela"), [this] {
        const records::Household h = household();
        if (!h.idid)
            return;
        Addparc->setEnabled(false);
        // Restores the button on every way out: cancel, success or exception.
        const auto enable = qScopeGuard([this] { Addparc->setEnabled(true); });
        // The callback advances the host's busy panel as the store works.
        const positions::RegisterStore store = positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); });
        ParcelaAdd->Store.emplace(store);
        ParcelaAdd->Year = year();
        ParcelaAdd->FillChoices();
        ParcelaAdd->ClearFields(ParcelaAdd->LastHousehold() == h.idid);
        // The same list serves twice: to propose a free code and to tell the dialog which codes
        // the household already has in this year.
        const QList<qint64> codes = records::ParcelCodes(store, h.idid, year());
        if (!ParcelaAdd->ExecuteParcelDialog(true, h.idid, QString::number(records::ProposedCode(codes)),
                                             records::CodesText(codes), host_.MemberLines()))
            return;
        const records::Parcel parcel = ParcelaAdd->ParcelValues();
        {
            // The inner block closes the busy panel before the page is read again.
            TPageBusy busy(host_, 1);
            records::AddParcel(store, h, year(), parcel);
        }
        reload(parcel.rand);
    });
}

void TParcelsPage::EditParcClick()
{
    change(QStringLiteral("Modificare parcela"), [this] {
        const std::optional<records::Parcel> current = CurrentParcel();
        if (!current)
            return;
        const records::Household h = household();
        EditParc->setEnabled(false);
        // Decides from the row count instead of simply enabling, because the guard runs after
        // reload. If the edited number no longer fits the filter and no rows remain, the button
        // must stay off.
        const auto enable = qScopeGuard([this] { EditParc->setEnabled(model_->rowCount() > 0); });
        const positions::RegisterStore store = positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); });
        ParcelaAdd->Store.emplace(store);
        ParcelaAdd->Year = year();
        ParcelaAdd->FillChoices();
        ParcelaAdd->FillFrom(*current);
        QList<qint64> others = records::ParcelCodes(store, h.idid, year());
        // The parcel's own code is taken out, so leaving it unchanged does not look like a
        // duplicate. With codes 10, 20, 30 and parcel 20 open, the dialog gets 10 and 30.
        others.removeAll(current->rand);
        if (!ParcelaAdd->ExecuteParcelDialog(false, h.idid, QString::number(current->rand), records::CodesText(others),
                                             host_.MemberLines()))
            return;
        const records::Parcel parcel = ParcelaAdd->ParcelValues();
        {
            TPageBusy busy(host_, 1);
            // The old code goes along separately because the dialog may have changed it: the old
            // one finds the stored parcel, while the reload below looks for the new one.
            records::ModifyParcel(store, h, year(), current->rand, parcel);
        }
        reload(parcel.rand);
    });
}

void TParcelsPage::DelParcClick()
{
    change(QStringLiteral("Stergere Parcela"), [this] {
        const std::optional<records::Parcel> current = CurrentParcel();
        if (!current
            || !confirmed(QStringLiteral("Stergere Parcela"),
                          QStringLiteral("Doriti sa stergeti parcela de la randul ") + QString::number(current->rand) + u'?'))
            return;
        // Must be worked out before the deletion, while the row still has a position in the list.
        // It follows the shown rows, so the filter decides which parcel is next.
        const qint64 next = neighbourCode(Parcels(), model_->rowOfCode(current->rand));
        {
            TPageBusy busy(host_, 8);
            records::DeleteParcel(positions::ProgramStore(host_.Context()), household(), year(), current->rand);
            // No neighbour gives 0, which is turned into -1, the last row. Reloading inside the
            // block keeps the busy panel up until the grid is current, and the message appears
            // after it has closed.
            reload(next ? next : -1);
        }
        ui::Mesaj(QStringLiteral("Stergere Parcela"), QStringLiteral("\rParcela a fost stearsa!"), TErori::Information, TErori::OK);
    });
}

void TParcelsPage::RenumClick()
{
    change(QStringLiteral("Renumerotare Cod rand"), [this] {
        if (!confirmed(QStringLiteral("Renumerotare Cod rand"), QStringLiteral("\rDoriti sa renumerotam Cod rand?")))
            return;
        {
            // Sized by all_ and not by the shown rows, since the renumbering is given the
            // household and year but no filter.
            TPageBusy busy(host_, int(all_.size()));
            // The last argument is taken from the Rand field of the parcel dialog, which is not
            // opened here, so it is whatever that field holds at the moment.
            records::RenumberParcels(positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); }), household(), year(),
                                     qint64(ParcelaAdd->Rand->Value()));
        }
        // Codes from before the renumbering may now belong to other parcels, so no attempt is made
        // to return to the earlier one.
        reload(-1);
    });
}

// One button works both ways: with a filter in force a click drops it, otherwise a click asks for
// one.
void TParcelsPage::Search2bClick()
{
    if (!filter_.isEmpty()) {
        filter_.clear();
    } else {
        // The click has already checked the button. Unchecking it now leaves it right if the
        // dialog is cancelled.
        Search2b->setChecked(false);
        if (!SelParcela->Execute())
            return;
        filter_ = SelParcela->NrParc->text();
    }
    const std::optional<records::Parcel> current = CurrentParcel();
    // Uses the same match as reload, so the current parcel is kept exactly when it will be among
    // the shown rows; otherwise the last row becomes current.
    const bool stays = current && (filter_.isEmpty() || records::ParcelNumberMatches(current->nrParc, filter_));
    ui::RunShowingError([&] { reload(stays ? current->rand : -1); });
    // Derived from filter_ itself, so an empty number accepted in the dialog counts as no filter
    // and leaves the button unchecked.
    Search2b->setChecked(!filter_.isEmpty());
    if (!filter_.isEmpty() && Search2b->isVisible() && Form1)
        Form1->ShowWarningHint(QStringLiteral("Pentru a dezactiva filtrul, apasati aici."), Search2b);
}

// Exports the rows as shown, with the filter applied. It changes no parcels and therefore does not
// go through change().
void TParcelsPage::Button2Click()
{
    if (model_->rowCount() == 0) {
        dialogkit::ShowProblem(QStringLiteral("Nu aveti ce Tipari!"), SMDBGrid2);
        return;
    }
    if (!Form1 || !Form1->Context.Db)
        return;
    const records::Household h = household();
    ui::RunShowingError([&] {
        TExportXLSModel filler(Form1->Context.ProgramFolder);
        // Repaints the windows as the export advances, since the work runs on the interface
        // thread.
        filler.Progress = ui::PaintWindows;
        records::ExportParcelList(filler, Form1->Context, {h.locality, h.registerType, h.volume, h.position, h.name},
                                  model_->parcels());
    });
}

void TParcelsPage::MoveParcClick()
{
    const QString title = QStringLiteral("Mutare parcela");
    // Capturing by reference works because change() runs the action before it returns, while title
    // still exists.
    change(title, [&] {
        const std::optional<records::Parcel> current = CurrentParcel();
        if (!current)
            return;
        if (!OmFind) {
            ShowNotAvailable(QStringLiteral("Cautarea persoanelor"), NameGender::Feminine);
            return;
        }
        const records::Household from = household();
        const positions::RegisterStore store = positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); });
        ui::Mesaj(title, QStringLiteral("Alegeti pozitia la care ducem parcela!"), TErori::Information, TErori::OK);
        // The search gets the address of this local store's context, which is good just for the
        // length of this action, so it is set anew for each move.
        OmFind->Reg = {&store.context};
        OmFind->DoarCapi->setChecked(true);
        OmFind->SiDecedati->setChecked(true);
        if (!OmFind->BuildSearchTable())
            return;
        // Compared by id, so picking the household the parcel already belongs to ends here, before
        // anything is written.
        if (OmFind->ChosenIdid == from.idid) {
            ui::Mesaj(title, QStringLiteral("Alegeti o alta gospodarie, nu tot asta!"), TErori::Error, TErori::OK);
            return;
        }
        const records::Household to{OmFind->ChosenIdid, OmFind->ChosenRol,   OmFind->ChosenLocalit, OmFind->ChosenTipRA,
                                    OmFind->ChosenVolum, OmFind->ChosenPoz, OmFind->ChosenNumeG};
        // Proposes a reason naming the source household. Type 1, volume 2, position 34 gives
        // "Mutat de la Tip 1 Vol.2 Poz.34-" followed by the name.
        if (!MutaParc->Execute(QStringLiteral("Mutat de la Tip ") + from.registerType + QStringLiteral(" Vol.") + from.volume
                               + QStringLiteral(" Poz.") + from.position + u'-' + from.name))
            return;
        const qint64 next = neighbourCode(Parcels(), model_->rowOfCode(current->rand));
        TPageBusy busy(host_, 2);
        records::MoveParcel(store, from, to, year(), current->rand, MutaParc->Motiv->text());
        // The neighbour was found before the parcel left the list. Here 0 is passed on as it is:
        // it means no other row was shown, so there is nothing to select.
        reload(next);
    });
}

void TParcelsPage::RecalcButClick()
{
    change(RecalcTitle, [this] {
        if (!RecalcSelect) {
            ShowNotAvailable(QStringLiteral("Recalcularea Cap.2a) si 3"), NameGender::Feminine);
            return;
        }
        const records::Household h = household();
        // The lists need their items before the current household's values can be selected in
        // them. The user starts from this household and can widen any of the four to all.
        RecalcSelect->FillChoices();
        helpers::SelectComboText(RecalcSelect->Localit, h.locality);
        helpers::SelectComboText(RecalcSelect->Tip, h.registerType);
        helpers::SelectComboText(RecalcSelect->Volum, h.volume);
        helpers::SelectComboText(RecalcSelect->Poz, h.position);
        if (!RecalcSelect->ExecuteRecalcSelection())
            return;
        const records::LandChoice choice{chosen(RecalcSelect->Localit), chosen(RecalcSelect->Tip),
                                         chosen(RecalcSelect->Volum), chosen(RecalcSelect->Poz),
                                         RecalcSelect->SiAlte->isChecked()};
        const positions::RegisterStore store = positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); });
        // The count comes first because it decides three things: none ends with a message, more
        // than one needs a confirmation, and the number sets the length of the busy panel. A
        // single household is recalculated without a question.
        const int count = records::CountLandHouseholds(store, year(), choice);
        if (count == 0) {
            ui::Mesaj(RecalcTitle, QStringLiteral("Nu exista nicio gospodarie cu aceste conditii!"), TErori::Error, TErori::OK);
            return;
        }
        if (count > 1
            && !confirmed(RecalcTitle, QStringLiteral("Exista %1 gospodarii cu aceste conditii.\rLe recalculam ?").arg(count)))
            return;
        records::LandReport report;
        {
            TPageBusy busy(host_, count);
            // The page is not reloaded afterwards, because the parcels are the source of this
            // calculation and not its result.
            report = records::RecalculateLand(store, year(), choice, h.rol);
        }
        QString text = QStringLiteral("Recalcularea s-a incheiat cu succes!");
        // Groups with an unknown category do not stop the run; they are left out and reported. Two
        // such groups add a line beginning "2 grupuri de parcele" to the success message.
        if (!report.badCategories.isEmpty())
            text += QStringLiteral("\r%1 grupuri de parcele cu o categorie de folosinta necunoscuta (in afara 1-11) "
                                   "nu au intrat in calcul.")
                        .arg(report.badCategories.size());
        ui::Mesaj(RecalcTitle, text, TErori::Information, TErori::OK);
    });
}
