#include "editor/window/EvidenteU.h"

#include "core/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/log/LogTexts.h"
#include "core/mainwindow/Unit3.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/WindowHelpers.h"
#include "core/ui/ErrorUnit.h"
#include "editor/chapters/Chapters.h"
#include "editor/dialogs/VerifAntetU.h"
#include "editor/household/IdentificationPage.h"
#include "editor/household/MembersPage.h"
#include "editor/household/ModiIdentif2U.h"
#include "editor/household/ModiIdentifU.h"
#include "editor/household/OmAddU.h"
#include "editor/household/OmFindU.h"
#include "editor/logic/ChapterButtons.h"
#include "editor/logic/ChapterCells.h"
#include "editor/logic/CheckReminder.h"
#include "editor/logic/MemberLines.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/ErrorStrip.h"
#include "editor/grids/NiceGrid.h"
#include "editor/grids/SaveTrigger.h"
#include "editor/logic/ContractList.h"
#include "editor/positions/ListActions.h"
#include "editor/positions/ModiROLU.h"
#include "editor/positions/ProgramStore.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/VolAddU.h"
#include "editor/positions/Volumes.h"
#include "editor/save/Cap3Totals.h"
#include "editor/save/ChapterSave.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

TEvidente *Evidente = nullptr;

namespace {

namespace hs = settings::halmexset;

void pump()
{
    QCoreApplication::processEvents();
}

QString dataFolder()
{
    return Form1 ? Form1->DataFolder : QString();
}

sql::Database &database()
{
    if (!Form1 || !Form1->Db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    return *Form1->Db;
}

bool readOnlyUser()
{
    return Form1 && Form1->ReadOnlyUser != 0;
}

// Ends the busy state however the load ends.
class BusyScope {
public:
    BusyScope(TEvidente &editor, int max) : editor_(editor) { editor_.BeginBusy(max); }
    ~BusyScope() { editor_.EndBusy(); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    TEvidente &editor_;
};

QFrame *makePanel(const QString &name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

QPushButton *makeButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

} // namespace

TEvidente::TEvidente(QWidget *parent)
    : QDialog(parent)
{
    Evidente = this;
    RegisterEditor = this;
    setObjectName(QStringLiteral("Evidente"));
    setWindowTitle(QStringLiteral("Evidenta gospodarii"));
    setModal(true);
    VolAdd = new TVolAdd(this);
    ModiRol = new TModiROL(this);
    resize(1100, 720);

    auto *layout = new QVBoxLayout(this);
    buildHeader();
    layout->addWidget(Panel2);
    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);
    buildChapterList();
    auto *left = new QVBoxLayout;
    left->addWidget(Label1);
    for (const editor::ChapterButton &b : editor::ChapterButtons())
        left->addWidget(But[b.number]);
    left->addWidget(Panel9);
    left->addStretch(1);
    body->addLayout(left);
    auto *right = new QVBoxLayout;
    buildPages();
    buildExportButtons();
    right->addWidget(PageControl1, 1);
    EroPanel = new TErrorStrip(this);
    EroText = EroPanel->EroText;
    StopErori = EroPanel->StopErori;
    right->addWidget(EroPanel);
    body->addLayout(right, 1);

    wireChapterSave();
    DelFrameTime = new QTimer(this);
    DelFrameTime->setInterval(10);
    DelFrameTime->setSingleShot(true);
    wireMentionsPage();

    // The household dialogs, one each for the run, unless the program made them already.
    if (!ModiIdentif)
        new TModiIdentif(this);
    if (!ModiIdentif2)
        new TModiIdentif2(this);
    if (!OmAdd)
        new TOmAdd(this);
    if (!OmFind)
        new TOmFind(this);
    OmFind->EditorYear = [this] { return year_ ? year_ : yearInWork(); };
}

TEvidente::~TEvidente()
{
    if (RegisterEditor == this)
        RegisterEditor = nullptr;
    if (Evidente == this)
        Evidente = nullptr;
}

void TEvidente::buildHeader()
{
    Panel2 = makePanel(QStringLiteral("Panel2"), this);
    auto *grid = new QHBoxLayout(Panel2);
    for (int i = 1; i <= 6; ++i) {
        DBText[i] = new QLabel(Panel2);
        DBText[i]->setObjectName(QStringLiteral("DBText%1").arg(i));
    }
    QFont bold = DBText[1]->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    DBText[1]->setFont(bold);
    auto *texts = new QVBoxLayout;
    texts->addWidget(DBText[1]);
    auto *where = new QHBoxLayout;
    where->addWidget(new QLabel(QStringLiteral("Localitatea"), Panel2));
    where->addWidget(DBText[2]);
    where->addWidget(new QLabel(QStringLiteral("TIP"), Panel2));
    where->addWidget(DBText[3]);
    where->addWidget(new QLabel(QStringLiteral("Volumul"), Panel2));
    where->addWidget(DBText[4]);
    where->addWidget(new QLabel(QStringLiteral("("), Panel2));
    where->addWidget(DBText[6]);
    where->addWidget(new QLabel(QStringLiteral("pozitii )"), Panel2));
    where->addWidget(new QLabel(QStringLiteral("Pozitia"), Panel2));
    where->addWidget(DBText[5]);
    where->addStretch(1);
    texts->addLayout(where);
    auto *counts = new QHBoxLayout;
    PozAfis = new QLabel(Panel2);
    PozAfis->setObjectName(QStringLiteral("PozAfis"));
    Anul = new QLabel(Panel2);
    Anul->setObjectName(QStringLiteral("Anul"));
    counts->addWidget(new QLabel(QStringLiteral("Pozitii afisate:"), Panel2));
    counts->addWidget(PozAfis);
    counts->addWidget(new QLabel(QStringLiteral("Anul"), Panel2));
    counts->addWidget(Anul);
    counts->addStretch(1);
    texts->addLayout(counts);
    grid->addLayout(texts, 1);

    auto *navigator = new QHBoxLayout;
    const auto navButton = [this, navigator](const QString &name, const QString &glyph, const QString &hint) {
        auto *b = new QToolButton(Panel2);
        b->setObjectName(name);
        b->setText(glyph);
        b->setToolTip(hint);
        navigator->addWidget(b);
        return b;
    };
    NavFirst = navButton(QStringLiteral("NavFirst"), QStringLiteral("|<"), QStringLiteral("Prima pozitie"));
    NavPrior = navButton(QStringLiteral("NavPrior"), QStringLiteral("<"), QStringLiteral("Pozitia anterioara"));
    NavNext = navButton(QStringLiteral("NavNext"), QStringLiteral(">"), QStringLiteral("Pozitia urmatoare"));
    NavLast = navButton(QStringLiteral("NavLast"), QStringLiteral(">|"), QStringLiteral("Ultima pozitie"));
    connect(NavFirst, &QToolButton::clicked, this, [this] { MoveToRow(0); });
    connect(NavPrior, &QToolButton::clicked, this, [this] { MoveToRow(currentRow_ - 1); });
    connect(NavNext, &QToolButton::clicked, this, [this] { MoveToRow(currentRow_ + 1); });
    connect(NavLast, &QToolButton::clicked, this, [this] { MoveToRow(list_->rowCount() - 1); });
    grid->addLayout(navigator);

    ListaMembriM = new QPlainTextEdit(Panel2);
    ListaMembriM->setObjectName(QStringLiteral("ListaMembriM"));
    ListaMembriM->setReadOnly(true);
    ListaMembriM->setFixedSize(300, 70);
    grid->addWidget(ListaMembriM);
    CloseBut = makeButton(QStringLiteral("CloseBut"), QStringLiteral("&Inchide"), QStringLiteral("Inchide fereastra."), Panel2);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(CloseBut);
}

void TEvidente::buildChapterList()
{
    Label1 = new QLabel(QStringLiteral("Alegeti capitolul de afisat"), this);
    ChapterGroup = new QButtonGroup(this);
    ChapterGroup->setExclusive(true);
    for (const editor::ChapterButton &b : editor::ChapterButtons()) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("But%1").arg(b.number));
        button->setText(b.caption);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        ChapterGroup->addButton(button, b.number);
        connect(button, &QToolButton::clicked, this, &TEvidente::But1Click);
        But[b.number] = button;
    }
    Panel9 = makePanel(QStringLiteral("Panel9"), this);
    Bar = new QProgressBar(Panel9);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setRange(0, 100);
    (new QVBoxLayout(Panel9))->addWidget(Bar);
    Panel9->hide();
}

QTableView *TEvidente::makeRecordGrid(const QString &name, QWidget *page)
{
    auto *grid = new QTableView(page);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    page->layout()->addWidget(grid);
    return grid;
}

void TEvidente::buildPages()
{
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int n = 1; n <= editor::PageCount; ++n) {
        P[n] = new QWidget(PageControl1);
        P[n]->setObjectName(QStringLiteral("P%1").arg(n));
        new QVBoxLayout(P[n]);
        PageControl1->addWidget(P[n]);
    }
    const auto model = [this](PageData &data, QTableView *grid) {
        data.model = new editor::DatasetTableModel(this);
        if (grid)
            grid->setModel(data.model);
    };
    const auto panel = [](const QString &name, QWidget *page) {
        QFrame *p = makePanel(name, page);
        page->layout()->addWidget(p);
        return p;
    };

    buildListPage();

    // P2: the identification and the declarations line.
    NrData = new QLabel(P[2]);
    NrData->setObjectName(QStringLiteral("NrData"));
    P[2]->layout()->addWidget(NrData);
    IdentificationPage = new TIdentificationPage(P[2]);
    IdentificationPage->setObjectName(QStringLiteral("IdentificationPage"));
    IdentificationPage->Current = [this] { return Household(); };
    IdentificationPage->RefuseWrite = [this](const QString &title) { return RefuseReadOnly(title); };
    IdentificationPage->CurrentRow = [this] {
        const int row = currentRow_;
        return household::RowValue([this, row](const QString &column) { return list_->rows().value(row, column); });
    };
    P[2]->layout()->addWidget(IdentificationPage);
    Panel5 = IdentificationPage->Panel5;
    connect(IdentificationPage, &TIdentificationPage::HouseholdChanged, this,
            [this] { reopenOn(list_->rows().idid(currentRow_)); });
    ModiDeclB = makeButton(QStringLiteral("ModiDeclB"), QStringLiteral("Modifica Declaratia/ile"),
                           QStringLiteral("Adauga/Modifica/Sterge declaratiile pe proprie raspundere."), P[2]);
    P[2]->layout()->addWidget(ModiDeclB);
    connect(ModiDeclB, &QPushButton::clicked, this, &TEvidente::ModiDeclBClick);
    model(declX_, nullptr);

    // P3: the members.
    MembersPage = new TMembersPage(P[3]);
    MembersPage->setObjectName(QStringLiteral("MembersPage"));
    MembersPage->Current = [this] { return Household(); };
    MembersPage->RefuseWrite = [this](const QString &title) { return RefuseReadOnly(title); };
    P[3]->layout()->addWidget(MembersPage);
    SMDBGrid1 = MembersPage->SMDBGrid1;
    Panel6 = MembersPage->Panel6;
    connect(MembersPage, &TMembersPage::HouseholdChanged, this, [this] { reopenOn(list_->rows().idid(currentRow_)); });

    // Record pages.
    Grid11 = makeRecordGrid(QStringLiteral("Grid11"), P[21]);
    model(s11_, Grid11);
    Panel14 = panel(QStringLiteral("Panel14"), P[21]);
    buildBuildingsPage();
    SMDBGrid6 = makeRecordGrid(QStringLiteral("SMDBGrid6"), P[6]);
    model(s12_, SMDBGrid6);
    Panel17 = panel(QStringLiteral("Panel17"), P[6]);
    SMDBGrid7 = makeRecordGrid(QStringLiteral("SMDBGrid7"), P[22]);
    model(s13_, SMDBGrid7);
    Panel12 = panel(QStringLiteral("Panel12"), P[22]);
    SMDBGrid8 = makeRecordGrid(QStringLiteral("SMDBGrid8"), P[26]);
    model(s14_, SMDBGrid8);
    Panel18 = panel(QStringLiteral("Panel18"), P[26]);

    const auto contractPage = [&](int n, const QString &grid, PageData &data, QFrame *&buttons, const QString &box,
                                  QCheckBox *&active, QRadioButton *&today, QRadioButton *&year, const QString &suffix) {
        QTableView *view = makeRecordGrid(grid, P[n]);
        model(data, view);
        buttons = panel(QStringLiteral("Panel%1").arg(n == 24 ? 15 : 16), P[n]);
        auto *row = new QHBoxLayout;
        active = new QCheckBox(box, P[n]);
        active->setObjectName(QStringLiteral("Cap15%1Neexpirate").arg(suffix));
        today = new QRadioButton(QStringLiteral("Astazi"), P[n]);
        today->setObjectName(QStringLiteral("Cap15%1NeAzi").arg(suffix));
        year = new QRadioButton(QStringLiteral("In anul curent"), P[n]);
        year->setObjectName(QStringLiteral("Cap15%1NeAn").arg(suffix));
        year->setChecked(true);
        row->addWidget(active);
        row->addWidget(today);
        row->addWidget(year);
        row->addStretch(1);
        qobject_cast<QVBoxLayout *>(P[n]->layout())->addLayout(row);
    };
    contractPage(24, QStringLiteral("SMDBGrid4"), s15a_, Panel15, QStringLiteral("Arata doar contractele active: "),
                 Cap15ANeexpirate, Cap15ANeAzi, Cap15ANeAn, QStringLiteral("A"));
    contractPage(25, QStringLiteral("SMDBGrid5"), s15b_, Panel16, QStringLiteral("Arata doar contractele active"),
                 Cap15BNeexpirate, Cap15BNeAzi, Cap15BNeAn, QStringLiteral("B"));
    SMDBGrid4 = P[24]->findChild<QTableView *>(QStringLiteral("SMDBGrid4"));
    SMDBGrid5 = P[25]->findChild<QTableView *>(QStringLiteral("SMDBGrid5"));
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Cap15ANeexpirate, Cap15ANeAzi, Cap15ANeAn})
        connect(b, &QAbstractButton::clicked, this, &TEvidente::Cap15ANeexpirateClick);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Cap15BNeexpirate, Cap15BNeAzi, Cap15BNeAn})
        connect(b, &QAbstractButton::clicked, this, &TEvidente::Cap15BNeexpirateClick);
    buildContractPages();
    buildRecordPages();

    // P23: the mentions.
    ScrollBox1 = new QScrollArea(P[23]);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    P[23]->layout()->addWidget(ScrollBox1);
    Cap16But = makeButton(QStringLiteral("Cap16But"), QStringLiteral("Mentiune noua"), QString(), P[23]);
    P[23]->layout()->addWidget(Cap16But);

    // The fixed chapters.
    Grids = new TChapterGrids(this, [this](const QString &text) { ShowEditorError(text); });
    for (const chapters::ChapterInfo &chapter : chapters::all()) {
        TNiceGrid *grid = Grids->Grid(chapter.id);
        grid->setParent(P[chapter.pageNumber]);
        P[chapter.pageNumber]->layout()->addWidget(grid);
        grid->show();
        ChapterGrids.append(grid);
    }
}

void TEvidente::buildListPage()
{
    QWidget *page = P[1];
    auto *title = new QLabel(QStringLiteral("Lista Gospodariilor"), page);
    title->setObjectName(QStringLiteral("Label3"));
    page->layout()->addWidget(title);
    SMDBGrid3 = makeRecordGrid(QStringLiteral("SMDBGrid3"), page);
    list_ = new editor::HouseholdListModel(this);
    SMDBGrid3->setModel(list_);
    SMDBGrid3->installEventFilter(this);
    connect(SMDBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() != currentRow_) {
                    currentRow_ = current.row();
                    OxAfterScroll();
                }
            });
    connect(SMDBGrid3, &QTableView::doubleClicked, this, [this] {
        if (!ModiPozB->isHidden())
            ModiPozB->click();
    });

    auto *filters = new QHBoxLayout;
    const auto combo = [this, filters, page](const QString &name, const QString &label) {
        auto *c = new QComboBox(page);
        c->setObjectName(name);
        c->setMinimumWidth(120);
        filters->addWidget(new QLabel(label, page));
        filters->addWidget(c);
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { FiltruCombo(c); });
        return c;
    };
    LocalitC = combo(QStringLiteral("LocalitC"), QStringLiteral("Localitatea"));
    TipRAC = combo(QStringLiteral("TipRAC"), QStringLiteral("TIP"));
    VolumC = combo(QStringLiteral("VolumC"), QStringLiteral("Volumul"));
    filters->addStretch(1);
    qobject_cast<QVBoxLayout *>(page->layout())->addLayout(filters);

    auto *buttons = new QGridLayout;
    const auto button = [this, page](const QString &name, const QString &caption, const QString &hint) {
        return makeButton(name, caption, hint, page);
    };
    AddVolB = button(QStringLiteral("AddVolB"), QStringLiteral("&Adauga Volum"), QStringLiteral("Adauga un volum nou, gol."));
    ModiVolB = button(QStringLiteral("ModiVolB"), QStringLiteral("&Modifica Volum"), QStringLiteral("Modifica volumul ales."));
    DelVolB = button(QStringLiteral("DelVolB"), QStringLiteral("&Sterge Volum"), QStringLiteral("Sterge volumul ales."));
    AddPozB = button(QStringLiteral("AddPozB"), QStringLiteral("A&dauga pozitie"), QStringLiteral("Adauga o pozitie noua."));
    ModiPozB = button(QStringLiteral("ModiPozB"), QStringLiteral("Modifica &pozitie"), QStringLiteral("Modifica pozitia selectata."));
    DelPozB = button(QStringLiteral("DelPozB"), QStringLiteral("Sterge po&zitie"), QStringLiteral("Sterge pozitia selectata."));
    RenumB = button(QStringLiteral("RenumB"), QStringLiteral("Renumeroteaza"),
                    QStringLiteral("Renumeroteaza toata localitatea pe tipul ales, incepand cu volumul selectat."));
    SearchB = button(QStringLiteral("SearchB"), QStringLiteral("&Cautare om"), QStringLiteral("Cauta o pozitie."));
    AdevBut = button(QStringLiteral("AdevBut"), QStringLiteral("Ade&verinta"), QStringLiteral("Evidenta adeverinte."));
    ExportB = button(QStringLiteral("ExportB"), QStringLiteral("&Opis"), QStringLiteral("Listeaza Opisul volumului ales."));
    Button4 = button(QStringLiteral("Button4"), QStringLiteral("Listeaza Pozitie"), QStringLiteral("Arata pozitia in Word."));
    const QList<QPushButton *> all = {AddVolB, ModiVolB, DelVolB, AddPozB, ModiPozB, DelPozB,
                                      RenumB,  SearchB,  AdevBut, ExportB, Button4};
    for (int i = 0; i < all.size(); ++i)
        buttons->addWidget(all[i], i / 6, i % 6);
    qobject_cast<QVBoxLayout *>(page->layout())->addLayout(buttons);

    wireListActions();
    connect(SearchB, &QPushButton::clicked, this, &TEvidente::SearchBClick);
    connect(ExportB, &QPushButton::clicked, this, &TEvidente::ExportP);
    connect(AdevBut, &QPushButton::clicked, this, &TEvidente::AdevP);
    connect(Button4, &QPushButton::clicked, this, &TEvidente::Button4Click);
}

// ---- What the other subsystems read ----

QVariant TEvidente::HouseholdValue(const QString &field) const
{
    return list_->rows().value(currentRow_, field);
}

QString TEvidente::HeaderText(int n) const
{
    return n >= 1 && n <= 5 ? DBText[n]->text() : QString();
}

QString TEvidente::RegisterTypeText() const
{
    return TipRAC->currentText();
}

QString TEvidente::YearText() const
{
    return Anul->text();
}

QStringList TEvidente::MemberLines() const
{
    const QString text = ListaMembriM->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

std::optional<TRegisterEditor::GridRows> TEvidente::ChapterGridRows(const QString &name) const
{
    const TNiceGrid *grid = Grids->FindGrid(name);
    if (!grid)
        return std::nullopt;
    GridRows rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        rows.captions.append(grid->Cells(0, r));
        rows.codes.append(grid->Cells(1, r));
    }
    return rows;
}

sql::Query &TEvidente::Sx()
{
    if (!sx_)
        sx_ = std::make_unique<sql::Query>(database());
    return *sx_;
}

sql::Dataset &TEvidente::Tx()
{
    return tx_;
}

// ---- Opening and closing ----

int TEvidente::yearInWork() const
{
    return Form3 ? Form3->YearInWork() : 2020;
}

void TEvidente::ShowRegisterEditor(const QString &locality, const QString &registerType, const QString &volume,
                                   const QString &position)
{
    year_ = yearInWork();
    Anul->setText(QString::number(year_));
    ApplyReadOnlyMode();
    listQuery_ = editor::HouseholdListQuery(dataFolder(), year_);

    ListRefreshCount = 1;
    LocalitC->clear();
    ui::RunShowingError([this] { LocalitC->addItems(editor::LocalityChoices(database(), dataFolder())); });
    LocalitC->setCurrentIndex(LocalitC->count() > 0 ? 0 : -1);
    if (LocalitC->count() == 0) {
        if (Calls.importPreviousGeneration) {
            if (Calls.importPreviousGeneration()) {
                ListRefreshCount = 0;
                QCoreApplication::quit();
                return;
            }
        } else {
            ShowNotAvailable(QStringLiteral("Preluarea datelor din versiunea anterioara"), NameGender::Feminine);
        }
    }

    CurrentPage = 0;
    if (VerifAntetF && !VerifAntetF->Postponed() && Form1) {
        const Currency last = Form1->ReadSettingNumber(hs::Const, hs::LastCheck);
        if (editor::CheckDue(editor::DayNumber(Today()), last) && VerifAntetF->Execute()) {
            if (Calls.startIntegrityCheck)
                Calls.startIntegrityCheck();
            else
                ShowNotAvailable(QStringLiteral("Verificarea integritatii bazei de date"), NameGender::Feminine);
        }
    }
    ListRefreshCount = ScrollCount = PageClickCount = 0;

    FiltruCombo(LocalitC);
    But[1]->setChecked(true);
    But1Click();
    if (!locality.isEmpty())
        showPosition(locality, registerType, volume, position);
    readContractFilters();

    exec();

    CloseChapterPage();
    list_->reset({});
    currentRow_ = -1;
    ListaMembriM->clear();
    updateHeader();
    sx_.reset();
    tx_.close();
    writeContractFilters();
}

void TEvidente::readContractFilters()
{
    if (!Form1)
        return;
    const auto read = [](const QString &key) { return Form1->ReadSetting(hs::Const, key) == hs::Yes; };
    const auto set = [](QCheckBox *box, QRadioButton *today, QRadioButton *year, bool active, bool isToday) {
        const QSignalBlocker b1(box), b2(today), b3(year);
        box->setChecked(active);
        (isToday ? today : year)->setChecked(true);
        today->setVisible(active);
        year->setVisible(active);
    };
    set(Cap15ANeexpirate, Cap15ANeAzi, Cap15ANeAn, read(hs::Cap15AFiltru1), read(hs::Cap15AFiltru2));
    set(Cap15BNeexpirate, Cap15BNeAzi, Cap15BNeAn, read(hs::Cap15BFiltru1), read(hs::Cap15BFiltru2));
}

void TEvidente::writeContractFilters()
{
    if (!Form1)
        return;
    ui::RunShowingError([this] {
        const auto yesNo = [](bool on) { return on ? hs::Yes : hs::No; };
        Form1->WriteSetting(hs::Const, hs::Cap15AFiltru1, yesNo(Cap15ANeexpirate->isChecked()));
        Form1->WriteSetting(hs::Const, hs::Cap15AFiltru2, yesNo(Cap15ANeAzi->isChecked()));
        Form1->WriteSetting(hs::Const, hs::Cap15BFiltru1, yesNo(Cap15BNeexpirate->isChecked()));
        Form1->WriteSetting(hs::Const, hs::Cap15BFiltru2, yesNo(Cap15BNeAzi->isChecked()));
    });
}

void TEvidente::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TEvidente::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SMDBGrid3 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (!DelPozB->isHidden())
            DelPozB->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Busy panel ----

void TEvidente::BeginBusy(int max)
{
    busy_ = true;
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    Bar->setRange(0, std::max(max, 1));
    Bar->setValue(0);
    Panel9->show();
    pump();
}

void TEvidente::StepBusy()
{
    if (Bar->value() < Bar->maximum())
        Bar->setValue(Bar->value() + 1);
    pump();
}

void TEvidente::EndBusy()
{
    if (!busy_)
        return;
    busy_ = false;
    unsetCursor();
    Panel9->hide();
    setEnabled(true);
    pump();
}

// ---- Read-only mode ----

void TEvidente::ApplyReadOnlyMode()
{
    const bool r = readOnlyUser();
    for (QWidget *w : std::initializer_list<QWidget *>{AddVolB, ModiVolB, DelVolB, RenumB, ExportB, AddPozB, ModiPozB, DelPozB,
                                                       Panel5, ModiDeclB, Panel6,
                                                       Panel14, Panel17, Panel12, Panel18, Panel15, Panel16})
        w->setVisible(!r);
    for (TNiceGrid *grid : ChapterGrids)
        grid->SetReadOnly(r);
    Cap16But->setEnabled(!r);
}

bool TEvidente::RefuseReadOnly(const QString &title)
{
    if (!readOnlyUser())
        return false;
    ui::Mesaj(title, QStringLiteral("\rNu aveti dreptul sa modificati datele!"), TErori::Error, TErori::OK);
    return true;
}

bool TEvidente::DeleteVolumeRow(const QString &idVol)
{
    if (RefuseReadOnly(QStringLiteral("Stergere Volum")))
        return false;
    positions::DeleteVolumeRow(positions::ProgramStore(), idVol);
    return true;
}

// ---- The volume and position buttons ----

positions::ListPage TEvidente::listPage() const
{
    positions::ListPage page;
    for (int i = 0; i < LocalitC->count(); ++i)
        page.localities << LocalitC->itemText(i);
    page.locality = LocalitC->currentText();
    page.type = TipRAC->currentText();
    page.volume = VolumC->currentText();
    page.rowCount = list_->rowCount();
    const editor::HouseholdRows &rows = list_->rows();
    if (currentRow_ >= 0) {
        const auto number = [&](const char *field) { return positions::wholeNumber(rows.value(currentRow_, QLatin1String(field))); };
        const auto text = [&](const char *field) { return rows.text(currentRow_, QLatin1String(field)); };
        page.current.idId = text("IDID");
        page.current.poz = number("POZ");
        page.current.rol = text("ROL");
        page.current.pag = number("PAG");
        page.current.anulat = text("ANULAT");
        page.current.anulIn = int(number("ANULIN"));
        page.current.problem = !text("PROBLEME").trimmed().isEmpty();
        page.current.volume = {QString::number(number("IDVOL")),
                               {text("LOCALIT"), int(number("TIPRA")), text("SIRUTA"), number("VOLUM"), number("NRFILE")}};
    }
    page.householdName = DBText[1]->text();
    page.year = yearInWork();
    page.listGrid = SMDBGrid3;
    page.addVolumeButton = AddVolB;
    return page;
}

void TEvidente::runListAction(
    const QString &title,
    const std::function<void(const positions::RegisterStore &, const positions::ListHooks &)> &action)
{
    if (RefuseReadOnly(title))
        return;
    const positions::ListHooks hooks{[this](int max) { BeginBusy(max); }, [this] { EndBusy(); },
                                     [this](const QString &locality, const QString &type, const QString &volume) {
                                         SelectVolumeFilter(locality, type, volume);
                                     }};
    ui::RunShowingError([&] { action(positions::ProgramStore([this] { StepBusy(); }), hooks); });
}

void TEvidente::afterVolumeDeleted()
{
    ListRefreshCount = 1;
    LocalitC->clear();
    ui::RunShowingError([this] { LocalitC->addItems(editor::LocalityChoices(database(), dataFolder())); });
    LocalitC->setCurrentIndex(LocalitC->count() > 0 ? 0 : -1);
    ListRefreshCount = 0;
    FiltruCombo(LocalitC);
}

void TEvidente::wireListActions()
{
    using Store = positions::RegisterStore;
    using Hooks = positions::ListHooks;
    const auto wire = [this](QPushButton *b, const QString &title, std::function<void(const Store &, const Hooks &)> action) {
        connect(b, &QPushButton::clicked, this, [this, title, action] { runListAction(title, action); });
    };
    wire(AddVolB, QStringLiteral("Adaugarea volumelor"), [this](const Store &store, const Hooks &hooks) {
        positions::RunAddVolume(store, *VolAdd, hooks);
    });
    wire(ModiVolB, QStringLiteral("Modificarea volumelor"), [this](const Store &store, const Hooks &hooks) {
        positions::RunModifyVolume(store, *VolAdd, listPage(), hooks);
    });
    wire(DelVolB, QStringLiteral("Stergerea volumelor"), [this](const Store &store, const Hooks &hooks) {
        if (positions::RunDeleteVolume(store, listPage(), hooks))
            afterVolumeDeleted();
    });
    wire(AddPozB, QStringLiteral("Adaugarea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        if (const std::optional<QString> idId = positions::RunAddPosition(store, *ModiRol, listPage(), hooks)) {
            ReopenHouseholdList();
            MoveToRow(list_->rows().rowOfIdid(idId->toLongLong()));
        }
    });
    wire(ModiPozB, QStringLiteral("Modificarea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        if (CurrentPage != 1)
            return;
        const positions::ListPage page = listPage();
        if (positions::RunModifyPosition(store, *ModiRol, page, hooks))
            MoveToRow(list_->rows().rowOfIdid(page.current.idId.toLongLong()));
    });
    wire(DelPozB, QStringLiteral("Stergerea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        const int row = currentRow_;
        switch (positions::RunDeletePosition(store, listPage(), hooks)) {
        case positions::Deleted::Position:
            ReopenHouseholdList();
            MoveToRow(std::min(row, list_->rowCount() - 1));
            break;
        case positions::Deleted::Volume:
            afterVolumeDeleted();
            break;
        case positions::Deleted::Nothing:
            break;
        }
    });
    wire(RenumB, QStringLiteral("Renumerotarea pozitiilor"), [this](const Store &store, const Hooks &hooks) {
        if (positions::RunRenumberLocality(store, listPage(), hooks)) {
            ReopenHouseholdList();
            MoveToRow(list_->rowCount() - 1);
        }
    });
}

// ---- The list and its filters ----

void TEvidente::FiltruCombo(QComboBox *source)
{
    if (ListRefreshCount > 0)
        return;
    FlushPendingSave();
    ++ListRefreshCount;
    {
        BusyScope busy(*this, 2);
        ui::RunShowingError([this, source] {
            if (source == LocalitC) {
                TipRAC->clear();
                TipRAC->addItems(editor::TypeChoices(database(), dataFolder(), LocalitC->currentText()));
                TipRAC->setCurrentIndex(TipRAC->count() > 0 ? 0 : -1);
            }
            Bar->setValue(1);
            if (source == LocalitC || source == TipRAC) {
                VolumC->clear();
                VolumC->addItems(editor::VolumeChoices(database(), dataFolder(), LocalitC->currentText(), TipRAC->currentText()));
                VolumC->setCurrentIndex(VolumC->count() > 0 ? 0 : -1);
            }
            Bar->setValue(2);
        });
    }
    ListRefreshCount = 0;
    ReopenHouseholdList();
}

void TEvidente::ReopenHouseholdList()
{
    if (ListRefreshCount++ > 0)
        return;
    for (;;) {
        list_->reset({});
        currentRow_ = -1;
        pump();
        listQuery_.setFilter(LocalitC->currentText(), TipRAC->currentText(), VolumC->currentText());
        editor::HouseholdRows rows;
        ui::RunShowingError([this, &rows] {
            sql::Dataset ox = listQuery_.open(database());
            rows.load(ox, year_);
        });
        list_->reset(std::move(rows));
        OxAfterOpen();
        pump();
        MoveToRow(0);
        pump();
        const bool again = ListRefreshCount > 1;
        ListRefreshCount = again ? 1 : 0;
        if (!again)
            break;
    }
}

void TEvidente::SelectVolumeFilter(const QString &locality, const QString &registerType, const QString &volume)
{
    ListRefreshCount = 1;
    {
        BusyScope busy(*this, 3);
        ui::RunShowingError([&] {
            const auto refill = [](QComboBox *combo, const QStringList &items, const QString &wanted) {
                const QSignalBlocker quiet(combo);
                combo->clear();
                combo->addItems(items);
                TForm1::SelectComboText(combo, wanted);
            };
            refill(LocalitC, editor::LocalityChoices(database(), dataFolder()), locality);
            StepBusy();
            refill(TipRAC, editor::TypeChoices(database(), dataFolder(), locality), registerType);
            StepBusy();
            refill(VolumC, editor::VolumeChoices(database(), dataFolder(), locality, registerType), volume);
        });
    }
    ListRefreshCount = 0;
    ReopenHouseholdList();
}

void TEvidente::showPosition(const QString &locality, const QString &registerType, const QString &volume,
                             const QString &position)
{
    SelectVolumeFilter(locality, registerType, volume);
    const int row = list_->rows().rowOfPosition(position);
    if (row >= 0)
        MoveToRow(row);
}

void TEvidente::reopenOn(qint64 idid)
{
    ReopenHouseholdList();
    const int row = list_->rows().rowOfIdid(idid);
    if (row >= 0)
        MoveToRow(row);
}

household::Register TEvidente::householdRegister() const
{
    return {&database(), dataFolder()};
}

household::CurrentHousehold TEvidente::Household() const
{
    household::CurrentHousehold h;
    if (currentRow_ < 0)
        return h;
    const editor::HouseholdRows &rows = list_->rows();
    h.idid = rows.idid(currentRow_);
    h.registerType = rows.value(currentRow_, QStringLiteral("TIPRA")).toInt();
    h.rol = rows.text(currentRow_, QStringLiteral("ROL"));
    h.locality = rows.text(currentRow_, QStringLiteral("LOCALIT"));
    h.volume = rows.text(currentRow_, QStringLiteral("VOLUM"));
    h.position = rows.text(currentRow_, QStringLiteral("POZ"));
    h.siruta = rows.text(currentRow_, QStringLiteral("SIRUTA"));
    h.displayName = rows.text(currentRow_, QStringLiteral("NUMEAF"));
    h.year = year_;
    return h;
}

void TEvidente::OxAfterOpen()
{
    const bool any = list_->rowCount() > 0;
    for (int n = 2; n <= editor::PageCount; ++n)
        But[n]->setEnabled(any);
    AdevBut->setEnabled(any);
    PozAfis->setText(QString::number(list_->rowCount()));
}

void TEvidente::MoveToRow(int row)
{
    if (list_->rowCount() == 0) {
        currentRow_ = -1;
        OxAfterScroll();
        return;
    }
    if (row < 0 || row >= list_->rowCount())
        return;
    {
        const QSignalBlocker quiet(SMDBGrid3->selectionModel());
        SMDBGrid3->selectionModel()->setCurrentIndex(list_->index(row, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    SMDBGrid3->scrollTo(list_->index(row, 0));
    currentRow_ = row;
    OxAfterScroll();
}

void TEvidente::updateHeader()
{
    const editor::HouseholdRows &rows = list_->rows();
    static const char *const fields[] = {"", "NUMEAF", "LOCALIT", "TIPRA", "VOLUM", "POZ", "NRFILE"};
    for (int i = 1; i <= 6; ++i)
        DBText[i]->setText(rows.text(currentRow_, QLatin1String(fields[i])));
}

void TEvidente::OxAfterScroll()
{
    if (ScrollCount++ > 0)
        return;
    for (;;) {
        ++pageSerial_;
        updateHeader();
        ListaMembriM->clear();
        if (currentRow_ >= 0 && Form1 && Form1->Db) {
            const QStringList lines =
                editor::HouseholdMemberLines(*Form1->Db, dataFolder(), list_->rows().idid(currentRow_), year_);
            ListaMembriM->setPlainText(lines.join(QLatin1Char('\n')));
            ListaMembriM->moveCursor(QTextCursor::Start);
        }
        if (CurrentPage > 1 || loadingPage_ > 1) {
            CloseChapterPage();
            But1Click();
        }
        const bool again = ScrollCount > 1;
        ScrollCount = again ? 1 : 0;
        if (!again)
            break;
    }
}

// ---- Pages ----

void TEvidente::But1Click()
{
    if (PageClickCount++ > 0)
        return;
    for (;;) {
        const int down = std::max(ChapterGroup->checkedId(), 0);
        if (down != CurrentPage) {
            CloseChapterPage();
            LoadChapterPage(down);
        }
        pump();
        const bool again = PageClickCount > 1;
        PageClickCount = again ? 1 : 0;
        if (!again)
            break;
    }
}

void TEvidente::CloseChapterPage()
{
    FlushPendingSave();
    ++pageSerial_;
    if (CurrentPage <= 1)
        return;
    const auto close = [](PageData &data) {
        data.rows.close();
        data.model->clear();
    };
    switch (CurrentPage) {
    case 2: close(declX_); break;
    case 5:
        if (ParcelsPage)
            ParcelsPage->ClosePage();
        break;
    case 6:
        close(s12_);
        recordsOpened(6);
        break;
    case 21:
        close(s11_);
        if (!BuildingTempTable.isEmpty()) {
            QFile::remove(BuildingTempTable);
            BuildingTempTable.clear();
        }
        break;
    case 22:
        close(s13_);
        recordsOpened(22);
        break;
    case 23:
        freeMentionFrames();
        LoadedMentions.clear();
        break;
    case 24: close(s15a_); break;
    case 25: close(s15b_); break;
    case 26:
        close(s14_);
        recordsOpened(26);
        break;
    default: break;
    }
    CurrentPage = 0;
}

void TEvidente::LoadChapterPage(int pageNumber)
{
    if (pageNumber < 1) {
        But[1]->setChecked(true);
        But1Click();
        return;
    }
    if (pageNumber > editor::PageCount)
        return;
    if (pageNumber > 1 && currentRow_ < 0) {
        // No household: only the list can be shown.
        But[1]->setChecked(true);
        pageNumber = 1;
    }
    const qint64 idid = list_->rows().idid(currentRow_);
    loadingPage_ = pageNumber;
    bool loaded = false;
    const bool ran = ui::RunShowingError([&] { loaded = loadPage(pageNumber, idid); });
    loadingPage_ = 0;
    if (!ran || !loaded)
        return; // the household changed meanwhile: the repeat loads the page for the new one
    PageControl1->setCurrentWidget(P[pageNumber]);
    CurrentPage = pageNumber;
    pump();
}

bool TEvidente::loadPage(int page, qint64 idid)
{
    const quint64 serial = pageSerial_;
    using editor::PageKind;
    switch (editor::KindOfPage(page)) {
    case PageKind::List:
        if (list_->rowCount() > 0)
            reopenOn(idid);
        return true;
    case PageKind::Identification: {
        BusyScope busy(*this, 2);
        const editor::PageQuery q = editor::DeclarationQuery(dataFolder(), idid, year_);
        sql::Dataset decl = database().select(q.statement, q.params);
        decl.first();
        NrData->setText(decl.eof() ? QString() : decl.value(QStringLiteral("NRDATA")).toString());
        IdentificationPage->Reg = householdRegister();
        IdentificationPage->Dialog = ModiIdentif;
        IdentificationPage->EntityDialog = ModiIdentif2;
        IdentificationPage->Load();
        return stillLoading(serial);
    }
    case PageKind::Members:
        MembersPage->Reg = householdRegister();
        MembersPage->Dialog = OmAdd;
        MembersPage->Load();
        return stillLoading(serial);
    case PageKind::FixedChapter:
        return loadFixedChapter(page, idid, serial);
    case PageKind::Parcels:
        return loadParcels() && stillLoading(serial);
    case PageKind::Buildings:
        return loadBuildings(idid, serial);
    case PageKind::Mentions:
        return loadMentions(idid, serial);
    case PageKind::Attestations:
    case PageKind::Successions:
    case PageKind::Preemptions:
    case PageKind::Leases:
    case PageKind::Concessions:
        return loadRecordList(page, idid, serial);
    }
    return true;
}

bool TEvidente::loadDataset(sql::Dataset &target, editor::DatasetTableModel &model, const editor::PageQuery &query,
                            quint64 serial)
{
    sql::Dataset rows = database().select(query.statement, query.params);
    if (!query.filter.isEmpty()) {
        rows.setFilter(query.filter);
        rows.setFiltered(true);
    }
    StepBusy();
    if (!stillLoading(serial))
        return false;
    target = std::move(rows);
    model.load(target);
    return true;
}

bool TEvidente::loadFixedChapter(int page, qint64 idid, quint64 serial)
{
    const chapters::ChapterInfo *chapter = chapters::findByPage(page);
    if (!chapter)
        return true;
    BusyScope busy(*this, 2);
    const QList<QStringList> cells = editor::ReadChapterCells(database(), dataFolder(), *chapter, idid, year_);
    StepBusy();
    if (!stillLoading(serial))
        return false;
    TNiceGrid *grid = Grids->Grid(chapter->id);
    grid->BeginUpdate();
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            grid->SetCells(c + 2, r, cells[r][c]);
    grid->EndUpdate();
    chapterSave_->Loaded(chapter->id, QString::number(idid), QString::number(year_));
    StepBusy();
    return stillLoading(serial);
}

bool TEvidente::loadRecordList(int page, qint64 idid, quint64 serial)
{
    struct Source {
        const char *table;
        const char *id;
        PageData *data;
    };
    const Source source = page == 6    ? Source{"Cap12", "ID12", &s12_}
                          : page == 22 ? Source{"Cap13", "ID13", &s13_}
                          : page == 26 ? Source{"Cap14", "ID14", &s14_}
                          : page == 24 ? Source{"Cap15A", "ID15A", &s15a_}
                                       : Source{"Cap15B", "ID15B", &s15b_};
    BusyScope busy(*this, 2);
    const bool contracts = page == 24 || page == 25;
    editor::PageQuery q = contracts ? editor::ContractListQuery(dataFolder(), page == 24, idid)
                                    : editor::RecordListQuery(dataFolder(), QLatin1String(source.table),
                                                              QLatin1String(source.id), idid);
    if (contracts)
        q.filter = page == 24 ? Cap15AActiveFilter() : Cap15BActiveFilter();
    if (!loadDataset(source.data->rows, *source.data->model, q, serial))
        return false;
    if (contracts)
        contractsOpened(page == 24);
    else
        recordsOpened(page);
    return true;
}

bool TEvidente::loadBuildings(qint64 idid, quint64 serial)
{
    BusyScope busy(*this, 2);
    const editor::PageQuery q = editor::BuildingsQuery(dataFolder(), idid);
    sql::Dataset cap11 = database().select(q.statement, q.params);
    StepBusy();
    if (!stillLoading(serial))
        return false;
    BuildingTempTable = Form1 ? Form1->TempFileName(QStringLiteral("Cap11Tmp"), QStringLiteral(".dbf")) : QString();
    if (BuildingTempTable.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot crea tabela temporara a constructiilor."));
    editor::WriteBuildingTable(database(), BuildingTempTable, editor::BuildingDisplayRows(cap11));
    StepBusy();
    if (!stillLoading(serial))
        return false;
    s11_.rows = database().select(QStringLiteral("SELECT * FROM %1 ORDER BY RAND").arg(sql::table(BuildingTempTable)));
    s11_.model->load(s11_.rows);
    // The column of the year in work stands out.
    const int yearColumn = s11_.rows.fieldIndex(QStringLiteral("VALOARE%1").arg(year_ - 2019));
    for (int k = 1; k <= 5; ++k) {
        const int c = s11_.rows.fieldIndex(QStringLiteral("VALOARE%1").arg(k));
        s11_.model->setColumnBackground(c, c == yearColumn ? QColor(255, 255, 187) : QColor(253, 251, 242));
    }
    S11AfterOpen();
    return true;
}

bool TEvidente::loadMentions(qint64 idid, quint64 serial)
{
    BusyScope busy(*this, 2);
    const editor::PageQuery q = editor::MentionsQuery(dataFolder(), idid);
    sql::Dataset slices = database().select(q.statement, q.params);
    QList<editor::Mention> mentions = editor::JoinMentionSlices(slices);
    StepBusy();
    if (!stillLoading(serial))
        return false;
    LoadedMentions = std::move(mentions);
    showMentionFrames();
    return true;
}

bool TEvidente::loadParcels()
{
    if (!ParcelsPage && Calls.parcelsPage) {
        ParcelsPage = Calls.parcelsPage(*this, P[5]);
        P[5]->layout()->addWidget(ParcelsPage);
    }
    if (ParcelsPage) {
        ParcelsPage->LoadPage();
        return true;
    }
    if (!PageNotice[5]) {
        PageNotice[5] = new QLabel(NotAvailableText(QStringLiteral("Evidenta parcelelor"), NameGender::Feminine).trimmed(), P[5]);
        PageNotice[5]->setWordWrap(true);
        P[5]->layout()->addWidget(PageNotice[5]);
    }
    return true;
}

// ---- Contract filters, position buttons, error strip ----

void TEvidente::Cap15ANeexpirateClick()
{
    Cap15ANeAzi->setVisible(Cap15ANeexpirate->isChecked());
    Cap15ANeAn->setVisible(Cap15ANeexpirate->isChecked());
    if (CurrentPage == 24) {
        CloseChapterPage();
        But1Click();
    }
}

void TEvidente::Cap15BNeexpirateClick()
{
    Cap15BNeAzi->setVisible(Cap15BNeexpirate->isChecked());
    Cap15BNeAn->setVisible(Cap15BNeexpirate->isChecked());
    if (CurrentPage == 25) {
        CloseChapterPage();
        But1Click();
    }
}

void TEvidente::Button4Click()
{
    if (currentRow_ < 0) {
        ui::Mesaj(QStringLiteral("Tiparire Pozitie"), QStringLiteral("\rNu aveti ce lista!"), TErori::Error, TErori::OK);
        return;
    }
    if (!Calls.printPosition) {
        ShowNotAvailable(QStringLiteral("Listarea pozitiei"), NameGender::Feminine);
        return;
    }
    const editor::HouseholdRows &rows = list_->rows();
    Calls.printPosition(rows.text(currentRow_, QStringLiteral("LOCALIT")), rows.text(currentRow_, QStringLiteral("TIPRA")),
                        rows.text(currentRow_, QStringLiteral("VOLUM")), rows.text(currentRow_, QStringLiteral("POZ")));
}

void TEvidente::SearchBClick()
{
    if (!OmFind)
        return;
    ui::RunShowingError([this] {
        OmFind->Reg = householdRegister();
        if (OmFind->BuildSearchTable())
            showPosition(OmFind->ChosenLocalit, OmFind->ChosenTipRA, OmFind->ChosenVolum, OmFind->ChosenPoz);
    });
}

void TEvidente::AdevP()
{
    if (!Calls.householdCertificates) {
        ShowNotAvailable(QStringLiteral("Evidenta adeverintelor"), NameGender::Feminine);
        return;
    }
    Calls.householdCertificates(DBText[1]->text(), list_->rows().text(currentRow_, QStringLiteral("IDID")));
}

void TEvidente::wireChapterSave()
{
    SaveTrigger = new TSaveTrigger([this](const ChapterEdit &edit) { SalvareGrila(edit); }, this);
    SaveTime = SaveTrigger->SaveTime;
    connect(Grids, &TChapterGrids::CellAssigned, this, [this](chapters::Chapter chapter, int column, int row) {
        EditedColumn = column;
        EditedRow = row;
        if (currentRow_ < 0)
            return;
        const editor::HouseholdRows &rows = list_->rows();
        ChapterEdit edit;
        edit.idid = QString::number(rows.idid(currentRow_));
        edit.year = QString::number(year_);
        edit.rol = rows.text(currentRow_, QStringLiteral("ROL"));
        edit.locality = DBText[2]->text();
        edit.registerType = DBText[3]->text();
        edit.volume = DBText[4]->text();
        edit.position = DBText[5]->text();
        edit.householdName = DBText[1]->text();
        edit.chapter = chapter;
        edit.column = column;
        edit.row = row;
        SaveTrigger->Assigned(edit);
    });
    TChapterSave::Environment save;
    save.database = []() -> sql::Database & { return database(); };
    save.dataFolder = [] { return dataFolder(); };
    save.writeLog = [](const QString &rol, const QString &action) { Form1->WriteLog(rol, action); };
    save.showError = [this](const QString &text) { ShowEditorError(text); };
    save.beginBusy = [this](int steps) { BeginBusy(steps); };
    save.stepBusy = [this] { StepBusy(); };
    save.endBusy = [this] { EndBusy(); };
    save.reportFailure = [] {
        ui::Mesaj(QStringLiteral("Memorare modificari"), QStringLiteral("Eroare la memorarea datelor!\rNu s-a memorat modificarea."),
                  TErori::Error, TErori::OK);
    };
    save.processMessages = [] { pump(); };
    save.grid = [this](chapters::Chapter chapter) -> grids::GridCells * { return &Grids->Grid(chapter)->CellModel(); };
    save.logPrefix = [](const ChapterEdit &edit) {
        return logbook::ChapterCellLogPrefix({edit.locality, edit.registerType, edit.volume, edit.position}, edit.rol);
    };
    chapterSave_ = std::make_unique<TChapterSave>(save);
}

void TEvidente::StopEroriTimer()
{
    EroPanel->StopEroriTimer();
}

void TEvidente::ShowEditorError(const QString &Text)
{
    EroPanel->ShowEditorError(Text);
}

void TEvidente::SalvareGrila(const ChapterEdit &edit)
{
    chapterSave_->Save(edit);
}

void TEvidente::FlushPendingSave()
{
    if (SaveTrigger)
        SaveTrigger->Flush();
}

void TEvidente::RecalcCap3Sums(qint64 idid)
{
    save::RecalcCap3Sums(database(), dataFolder(), year_, idid);
    pump();
}
