// The register editor's controls as the constructor lays them out: the header, the chapter list,
// the pages and the household list page.

#include "editor/window/EvidenteU.h"

#include "core/ui/WholeTitles.h"
#include "editor/chapters/Chapters.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"
#include "editor/household/IdentificationPage.h"
#include "editor/household/MembersPage.h"
#include "editor/logic/ChapterButtons.h"
#include "editor/logic/ChapterCells.h"
#include "editor/logic/CheckReminder.h"
#include "editor/logic/MemberLines.h"
#include "editor/window/ScreenFit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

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

// Lays out the header from left to right: the household texts, the navigation buttons, the list of
// members and the close button. Only the widgets are made here; apart from fixed captions, the
// labels stay empty.
void TEvidente::buildHeader()
{
    Panel2 = makePanel(QStringLiteral("Panel2"), this);
    auto *grid = new QHBoxLayout(Panel2);
    // The labels are numbered from 1 to match their names DBText1 to DBText6; index 0 is not set
    // here.
    for (int i = 1; i <= 6; ++i) {
        DBText[i] = new QLabel(Panel2);
        DBText[i]->setObjectName(QStringLiteral("DBText%1").arg(i));
        DBText[i]->setMinimumWidth(1); // a long name is cut, it does not widen the window
    }
    // The font is copied from the label, so only DBText1 becomes bold and two points larger.
    QFont bold = DBText[1]->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    DBText[1]->setFont(bold);
    auto *texts = new QVBoxLayout;
    texts->addWidget(DBText[1]);
    // The line does not follow the index order: locality 2, type 3, volume 4, then 6 as the number
    // of positions in brackets, and 5 as the position at the end.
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
    // The stretch factor gives spare width to the texts, so the buttons and the member list keep
    // their size.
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
    // The four buttons pass their target row unclamped: from row 0 the previous button asks for
    // -1, and on an empty list the last button does too. MoveToRow therefore has to deal with rows
    // outside the list.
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

// Creates one button per chapter and the panel with the progress bar. The chapter number serves as
// the object name's suffix, the id in the group and the index in But, so the three must stay
// equal.
void TEvidente::buildChapterList()
{
    Label1 = new QLabel(QStringLiteral("Alegeti capitolul de afisat"), this);
    ChapterGroup = new QButtonGroup(this);
    // An exclusive group keeps at most one chapter button checked; checking another releases the
    // previous one.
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
        // All buttons share one slot, so But1Click has to find out for itself which chapter was
        // chosen.
        connect(button, &QToolButton::clicked, this, &TEvidente::But1Click);
        But[b.number] = button;
    }
    Panel9 = makePanel(QStringLiteral("Panel9"), this);
    Bar = new QProgressBar(Panel9);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setRange(0, 100);
    (new QVBoxLayout(Panel9))->addWidget(Bar);
    // The bar's panel stays hidden until some work shows it.
    Panel9->hide();
}

// Makes a read-only grid where a click selects one whole row, so the current row stands for one
// record. The page must already have a layout, because the grid is added to it at once.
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

// Creates all the pages first and then fills them, since the later steps reach a page through P[n]
// and its layout. Widgets appear on a page in the order they are added.
void TEvidente::buildPages()
{
    auto *stack = new TPageStack(this);
    PageControl1 = stack;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int n = 1; n <= editor::PageCount; ++n) {
        P[n] = new QWidget(PageControl1);
        P[n]->setObjectName(QStringLiteral("P%1").arg(n));
        // Constructing the layout with the page as parent also installs it, so layout() is valid
        // from here on although no pointer is kept.
        new QVBoxLayout(P[n]);
        PageControl1->addWidget(P[n]);
    }
    // Called only once every page is in the stack.
    stack->SizeByCurrent();
    // Gives a page's data its table model and, where there is a grid, shows it there. declX_
    // passes no grid, so it has a model without a view.
    const auto model = [this](PageData &data, QTableView *grid) {
        data.model = new editor::DatasetTableModel(this);
        if (grid)
            grid->setModel(data.model);
    };

    buildListPage();

    // P2: the identification and the declarations line.
    NrData = new QLabel(P[2]);
    NrData->setObjectName(QStringLiteral("NrData"));
    P[2]->layout()->addWidget(NrData);
    IdentificationPage = new TIdentificationPage(P[2]);
    IdentificationPage->setObjectName(QStringLiteral("IdentificationPage"));
    // The page holds no household of its own: it asks the editor through these callbacks each
    // time, and so follows the current row without being told about moves.
    IdentificationPage->Current = [this] { return Household(); };
    IdentificationPage->RefuseWrite = [this](const QString &title) { return RefuseReadOnly(title); };
    IdentificationPage->CurrentRow = [this] {
        // The row is copied when the callback is called, so the returned reader stays on that
        // household even if currentRow_ changes before a column is read.
        const int row = currentRow_;
        return household::RowValue([this, row](const QString &column) { return list_->rows().value(row, column); });
    };
    P[2]->layout()->addWidget(IdentificationPage);
    Panel5 = IdentificationPage->Panel5;
    // The list is reopened by the household's id and not by its row, as an edit may change its
    // place in the list. The members page does the same.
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
    // The members page is tied to the editor like the identification page: it asks for the current
    // household and for permission to write.
    MembersPage->Current = [this] { return Household(); };
    MembersPage->RefuseWrite = [this](const QString &title) { return RefuseReadOnly(title); };
    P[3]->layout()->addWidget(MembersPage);
    SMDBGrid1 = MembersPage->SMDBGrid1;
    Panel6 = MembersPage->Panel6;
    connect(MembersPage, &TMembersPage::HouseholdChanged, this, [this] { reopenOn(list_->rows().idid(currentRow_)); });

    // The fixed chapters.
    Grids = new TChapterGrids(this, [this](const QString &text) { ShowEditorError(text); });
    for (const chapters::ChapterInfo &chapter : chapters::all()) {
        TNiceGrid *grid = Grids->Grid(chapter.id);
        // Changing a widget's parent hides it in Qt, so the show() below is needed; without it the
        // grid would stay invisible on its page.
        grid->setParent(P[chapter.pageNumber]);
        P[chapter.pageNumber]->layout()->addWidget(grid);
        grid->show();
        ChapterGrids.append(grid);
    }
}

// Builds the household list with its filters and buttons. The list's current row drives the whole
// editor: a move here sets currentRow_ and runs OxAfterScroll.
void TEvidente::buildListPage()
{
    QWidget *page = P[1];
    auto *title = new QLabel(QStringLiteral("Lista Gospodariilor"), page);
    title->setObjectName(QStringLiteral("Label3"));
    page->layout()->addWidget(title);
    SMDBGrid3 = makeRecordGrid(QStringLiteral("SMDBGrid3"), page);
    list_ = new editor::HouseholdListModel(this);
    // The model comes before the connections below, because they attach to the selection model
    // that setModel creates.
    SMDBGrid3->setModel(list_);
    ui::KeepTitlesWhole(*SMDBGrid3->horizontalHeader());
    SMDBGrid3->installEventFilter(this);
    connect(SMDBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Invalid indexes and a row equal to currentRow_ are ignored, so selecting the
                // household that is already current does not run OxAfterScroll again.
                if (current.isValid() && current.row() != currentRow_) {
                    currentRow_ = current.row();
                    OxAfterScroll();
                }
            });
    // The selection always shows the household of the header: a click that unselects it selects it again.
    connect(SMDBGrid3->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // currentRow_ is checked against the row count, since the selection may also be cleared
        // while the list is shorter than before. Selecting the row again ends the matter, because
        // the grid then has a selection.
        if (currentRow_ >= 0 && currentRow_ < list_->rowCount() && !SMDBGrid3->selectionModel()->hasSelection())
            SMDBGrid3->selectRow(currentRow_);
    });
    connect(SMDBGrid3, &QTableView::doubleClicked, this, [this] {
        // isHidden() tells whether the button itself was hidden, not whether its page is showing.
        // A double click thus offers no more than the button: click() also does nothing while it
        // is disabled.
        if (!ModiPozB->isHidden())
            ModiPozB->click();
    });

    auto *filters = new QHBoxLayout;
    // Makes one labelled filter box and connects it to FiltruCombo. The signal also comes when
    // code changes the index, for instance when the first item is added to an empty box, so
    // filling the boxes can start the filter.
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
    // Six buttons to a row: RenumB has index 6 and opens the second row at column 0, and SearchB
    // with index 7 stands beside it. The list's order therefore decides the places on screen.
    for (int i = 0; i < all.size(); ++i)
        buttons->addWidget(all[i], i / 6, i % 6);
    qobject_cast<QVBoxLayout *>(page->layout())->addLayout(buttons);

    wireListActions();
    connect(SearchB, &QPushButton::clicked, this, &TEvidente::SearchBClick);
    connect(ExportB, &QPushButton::clicked, this, &TEvidente::ExportP);
    connect(AdevBut, &QPushButton::clicked, this, &TEvidente::AdevP);
    connect(Button4, &QPushButton::clicked, this, &TEvidente::Button4Click);
}
