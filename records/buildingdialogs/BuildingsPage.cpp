// TBuildingsPage: page P21 of the register editor, the buildings of chapter 11.
#include "records/buildingdialogs/BuildingsPage.h"

#include "core/startup/Unit1.h"
#include "core/ui/WholeTitles.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/ListModels.h"
#include "editor/logic/PageHost.h"
#include "editor/logic/RecordPages.h"
#include "editor/positions/ProgramStore.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using records::BuildingButton;

namespace {

// The column titles of the buildings grid; IDCON and FISIER are not shown.
class BuildingColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The field name from the source model decides the title, so columns are matched by name and
    // not by position. Vertical headers and roles other than display and tooltip pass through
    // unchanged. A tooltip is given for ADRESA and ZONA alone.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QIdentityProxyModel::headerData(section, orientation, role);
        const QString field = QIdentityProxyModel::headerData(section, orientation, Qt::DisplayRole).toString();
        if (role == Qt::ToolTipRole)
            return field == u"ADRESA" || field == u"ZONA" ? QStringLiteral("Date privind identificarea cladirii") : QVariant();
        if (field == u"ADRESA")
            return QStringLiteral("Adresa cladirii");
        if (field == u"ZONA")
            return QStringLiteral("Zona");
        if (field == u"TITLU")
            return QString();
        if (field == u"RAND")
            return QStringLiteral("Cod rand");
        if (field == u"DET")
            return QStringLiteral("Observatii");
        // The digits after the seven letters of VALOARE count years from 2019: VALOARE1 shows 2020
        // and VALOARE5 shows 2024. A suffix that is not a number converts to 0 and would show
        // 2019.
        if (field.startsWith(u"VALOARE"))
            return QString::number(2019 + field.mid(7).toInt());
        return field;
    }
};

// Runs the action when the watched label is clicked.
class ClickFilter : public QObject {
public:
    // The parent owns the filter; with the watched label as parent, both are destroyed together.
    ClickFilter(QObject *parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The release of any mouse button counts as a click. The event is still passed on, so the
        // label handles it as usual.
        if (event->type() == QEvent::MouseButtonRelease)
            action_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

QPushButton *pageButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent,
                        QLayout *layout)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    layout->addWidget(button);
    return button;
}

} // namespace

// Builds the grid, the buttons and the labels, but reads no data: until LoadPage succeeds, loaded_
// is false and runButton ignores every click.
TBuildingsPage::TBuildingsPage(TPageHost &host, records::BuildingPageDialogs dialogs, QWidget *parent)
    : TRecordPage(parent), host_(host), dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("BuildingsPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Cap. 11 - Constructii existente la inceputul anului pe raza localitatii"), this));
    Grid11 = new QTableView(this);
    Grid11->setObjectName(QStringLiteral("Grid11"));
    Grid11->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid11->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid11->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid11->setAlternatingRowColors(true);
    layout->addWidget(Grid11);
    model_ = new editor::DatasetTableModel(this);
    // The proxy changes only headers and keeps row and column numbers. A field index taken from
    // rows_ is therefore also valid in the grid's model, which buildingValue, afterOpen and
    // ShowBuildingRow depend on.
    auto *columns = new BuildingColumns(this);
    columns->setSourceModel(model_);
    Grid11->setModel(columns);
    ui::KeepTitlesWhole(*Grid11->horizontalHeader());
    // This must come after setModel, because the view gets a new selection model with each model
    // and a connection to the earlier one would not follow.
    connect(Grid11->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { afterScroll(); });
    connect(Grid11, &QTableView::doubleClicked, this, [this] { Grid11DblClick(); });

    Panel14 = new QFrame(this);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    layout->addWidget(Panel14);
    auto *edits = new QHBoxLayout(Panel14);
    edits->setContentsMargins(0, 0, 0, 0);
    AddConB = pageButton(QStringLiteral("AddConB"), QStringLiteral("Adauga"), QStringLiteral("Adauga o constructie noua."),
                         Panel14, edits);
    EditConB = pageButton(QStringLiteral("EditConB"), QStringLiteral("Modifica"),
                          QStringLiteral("Modifica constructia selectata."), Panel14, edits);
    DelConB = pageButton(QStringLiteral("DelConB"), QStringLiteral("Sterge"), QStringLiteral("Sterge constructia selectata."),
                         Panel14, edits);
    MutaConB = pageButton(QStringLiteral("MutaConB"), QStringLiteral("Muta"),
                          QStringLiteral("Muta Constructia selectata la alta pozitie."), Panel14, edits);
    AddPozaCap11 = pageButton(QStringLiteral("AddPozaCap11"), QStringLiteral("Alege o poza"),
                              QStringLiteral("Alege o poza pentru constructia selectata."), Panel14, edits);
    DelPozaCap11 = pageButton(QStringLiteral("DelPozaCap11"), QStringLiteral("Sterge poza"), QString(), Panel14, edits);
    edits->addStretch(1);

    // What a read-only user may still do: print and look at the photo.
    auto *views = new QHBoxLayout;
    Button3 = pageButton(QStringLiteral("Button3"), QStringLiteral("Tipareste Cap.11"), QStringLiteral("Exporta in Excel Cap.11"),
                         this, views);
    ShowPozaCap11 = pageButton(QStringLiteral("ShowPozaCap11"), QStringLiteral("Arata poza"), QString(), this, views);
    views->addWidget(new QLabel(QStringLiteral("Poza"), this));
    Cap11Fis = new QLabel(this);
    Cap11Fis->setObjectName(QStringLiteral("Cap11Fis"));
    Cap11Fis->setCursor(Qt::PointingHandCursor);
    Cap11Fis->installEventFilter(new ClickFilter(Cap11Fis, [this] { Cap11FisClick(); }));
    views->addWidget(Cap11Fis, 1);
    layout->addLayout(views);
    auto *remarks = new QHBoxLayout;
    remarks->addWidget(new QLabel(QStringLiteral("Observatii"), this));
    Cap11Det = new QLabel(this);
    Cap11Det->setObjectName(QStringLiteral("Cap11Det"));
    Cap11Det->setWordWrap(true);
    Cap11Det->setTextInteractionFlags(Qt::TextSelectableByMouse);
    remarks->addWidget(Cap11Det, 1);
    layout->addLayout(remarks);

    connect(AddConB, &QPushButton::clicked, this, &TBuildingsPage::AddConBClick);
    connect(EditConB, &QPushButton::clicked, this, &TBuildingsPage::EditConBClick);
    connect(DelConB, &QPushButton::clicked, this, &TBuildingsPage::DelConBClick);
    connect(MutaConB, &QPushButton::clicked, this, &TBuildingsPage::MutaConBClick);
    connect(Button3, &QPushButton::clicked, this, &TBuildingsPage::Button3Click);
    connect(AddPozaCap11, &QPushButton::clicked, this, &TBuildingsPage::AddPozaCap11Click);
    connect(DelPozaCap11, &QPushButton::clicked, this, &TBuildingsPage::DelPozaCap11Click);
    connect(ShowPozaCap11, &QPushButton::clicked, this, &TBuildingsPage::ShowPozaCap11Click);
    // With no rows yet, this call disables the buttons that need a building or a photo.
    afterOpen();
}

TBuildingsPage::~TBuildingsPage()
{
    removeTempTable();
}

void TBuildingsPage::ApplyReadOnly(bool readOnly)
{
    Panel14->setVisible(!readOnly);
}

// Reads the household's buildings, writes their display rows to a temporary table and shows that
// table. The page serial is taken first and compared after each busy step; if it has changed
// meanwhile, the load gives up with false and leaves the grid as it was.
bool TBuildingsPage::LoadPage()
{
    const quint64 serial = host_.PageSerial();
    TPageBusy busy(host_, 2);
    const positions::RegisterStore store = positions::ProgramStore(host_.Context());
    const editor::PageQuery q = editor::BuildingsQuery(store.dataFolder(), host_.Household().idid);
    sql::Dataset cap11 = store.db().select(q.statement, q.params);
    host_.StepBusy();
    if (host_.PageSerial() != serial)
        return false;
    // The earlier table is deleted only once the new query has succeeded and the serial still
    // matches, so a failed query leaves the earlier table in place.
    removeTempTable();
    // A missing Form1 gives an empty name, which ends the load with an error before anything is
    // written.
    tempTable_ = Form1 ? Form1->TempFileName(QStringLiteral("Cap11Tmp"), QStringLiteral(".dbf")) : QString();
    if (tempTable_.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot crea tabela temporara a constructiilor."));
    editor::WriteBuildingTable(store.db(), tempTable_, editor::BuildingDisplayRows(cap11));
    host_.StepBusy();
    if (host_.PageSerial() != serial)
        return false;
    // The order by RAND matters beyond display: ShowBuildingRow stops at the first row that
    // reaches the wanted number.
    rows_ = store.db().select(QStringLiteral("SELECT * FROM %1 ORDER BY RAND").arg(sql::table(tempTable_)));
    model_->load(rows_);
    // The column of the year in work stands out.
    const int yearColumn = rows_.fieldIndex(QStringLiteral("VALOARE%1").arg(host_.Year() - 2019));
    for (int k = 1; k <= 5; ++k) {
        const int c = rows_.fieldIndex(QStringLiteral("VALOARE%1").arg(k));
        model_->setColumnBackground(c, c == yearColumn ? QColor(255, 255, 187) : QColor(253, 251, 242));
    }
    loaded_ = true;
    afterOpen();
    return true;
}

// The flag goes first so that button clicks are ignored from here on, and the dataset is closed
// before its file is removed.
void TBuildingsPage::ClosePage()
{
    loaded_ = false;
    rows_.close();
    model_->clear();
    removeTempTable();
}

// An empty name means there is no table. Clearing the name after the removal lets ClosePage, the
// destructor and a new load all call this without tracking who came first.
void TBuildingsPage::removeTempTable()
{
    if (tempTable_.isEmpty())
        return;
    QFile::remove(tempTable_);
    tempTable_.clear();
}

// Reads a field of the current row as text. The result is empty when no row is current, the
// dataset is closed or the field does not exist, so callers need no checks of their own.
QString TBuildingsPage::buildingValue(const QString &field) const
{
    const int row = Grid11->currentIndex().row();
    const int column = rows_.isOpen() ? rows_.fieldIndex(field) : -1;
    if (row < 0 || column < 0)
        return {};
    return Grid11->model()->index(row, column).data().toString();
}

// An empty value converts to 0, which is how a page without a current row reports itself.
qint64 TBuildingsPage::CurrentBuildingRow() const
{
    return buildingValue(QStringLiteral("RAND")).toLongLong();
}

// Brings columns and buttons in line with what the grid holds. It also runs from the constructor,
// when rows_ is not open, hence the -1 indexes that skip the column settings.
void TBuildingsPage::afterOpen()
{
    const bool rows = Grid11->model()->rowCount() > 0;
    const int rand = rows_.isOpen() ? rows_.fieldIndex(QStringLiteral("RAND")) : -1;
    for (const QString &hidden : {QStringLiteral("IDCON"), QStringLiteral("FISIER")}) {
        const int c = rows_.isOpen() ? rows_.fieldIndex(hidden) : -1;
        if (c >= 0)
            Grid11->setColumnHidden(c, true);
    }
    if (rand >= 0)
        Grid11->horizontalHeader()->setSectionResizeMode(rand, QHeaderView::ResizeToContents);
    for (QPushButton *b : {EditConB, DelConB, MutaConB})
        b->setEnabled(rows);
    AddPozaCap11->setEnabled(rows);
    // Called directly because filling the model need not change the current row, and the signal
    // alone could leave the photo and remarks stale.
    afterScroll();
}

// Refreshes what depends on the current row: a blank FISIER disables removing and showing a photo,
// and both labels are emptied when no row is current.
void TBuildingsPage::afterScroll()
{
    const QString file = buildingValue(QStringLiteral("FISIER")).trimmed();
    DelPozaCap11->setEnabled(!file.isEmpty());
    ShowPozaCap11->setEnabled(!file.isEmpty());
    Cap11Fis->setText(file);
    Cap11Det->setText(buildingValue(QStringLiteral("DET")).trimmed());
}

// Selects the first row whose RAND is at least displayRow, otherwise the last. With RAND 1 to 6,
// asking for 4 selects index 3, while asking for 9 selects index 5, as can happen after the last
// building is deleted. An empty grid is left alone.
void TBuildingsPage::ShowBuildingRow(qint64 displayRow)
{
    const int column = rows_.isOpen() ? rows_.fieldIndex(QStringLiteral("RAND")) : -1;
    QAbstractItemModel *rows = Grid11->model();
    if (column < 0 || rows->rowCount() == 0)
        return;
    int row = rows->rowCount() - 1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, column).data().toLongLong() >= displayRow) {
            row = r;
            break;
        }
    Grid11->setCurrentIndex(rows->index(row, std::max(column, 0)));
    Grid11->selectRow(row);
}

// The common path of all the page's buttons: check, run, reload, then select a row. The title
// serves only the read-only refusal, and writes tells whether that refusal applies.
void TBuildingsPage::runButton(BuildingButton button, const QString &title, bool writes)
{
    if (!loaded_ || host_.IsBusy())
        return;
    if (writes && host_.RefuseReadOnly(title))
        return;
    // Taken before the action runs, since it is both the row to act on and the row to return to
    // after an error.
    const qint64 displayRow = CurrentBuildingRow();
    // Stays empty when the action names no row to show; the page is then not reloaded.
    std::optional<qint64> show;
    const bool ran = ui::RunShowingError([&] {
        show = records::RunBuildingButton(button, host_, displayRow, window(),
                                          positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); }), dialogs_);
    });
    if (!ran)
        show = displayRow; // what did land shows as the table holds it
    // The row is selected only after a successful reload, because its number refers to the new
    // table. If an action on row 4 fails, the page reloads and returns to row 4.
    if (show && host_.ReloadPage())
        ShowBuildingRow(*show);
}

void TBuildingsPage::AddConBClick()
{
    runButton(BuildingButton::Add, QStringLiteral("Adaugare Constructie"), true);
}

void TBuildingsPage::EditConBClick()
{
    runButton(BuildingButton::Modify, QStringLiteral("Modificare constructie"), true);
}

void TBuildingsPage::DelConBClick()
{
    runButton(BuildingButton::Delete, QStringLiteral("Stergere Constructie"), true);
}

void TBuildingsPage::MutaConBClick()
{
    runButton(BuildingButton::Move, QStringLiteral("Mutare Constructie"), true);
}

// Passing false for writes keeps printing open to a read-only user.
void TBuildingsPage::Button3Click()
{
    runButton(BuildingButton::Print, QStringLiteral("Tiparire Cap.11"), false);
}

void TBuildingsPage::AddPozaCap11Click()
{
    runButton(BuildingButton::ChoosePhoto, QStringLiteral("Alegere poza"), true);
}

void TBuildingsPage::DelPozaCap11Click()
{
    runButton(BuildingButton::RemovePhoto, QStringLiteral("Stergere poza"), true);
}

void TBuildingsPage::ShowPozaCap11Click()
{
    // Finding a moved folder again writes the new paths.
    runButton(BuildingButton::ShowPhoto, QStringLiteral("Arata Poza"), false);
}

// The label takes clicks even when it is empty, so the button's state decides whether there is a
// photo to show.
void TBuildingsPage::Cap11FisClick()
{
    if (ShowPozaCap11->isEnabled())
        ShowPozaCap11Click();
}

// Hiding Panel14 makes EditConB invisible too, so a double click by a read-only user does nothing
// instead of raising the refusal.
void TBuildingsPage::Grid11DblClick()
{
    if (EditConB->isVisible() && EditConB->isEnabled())
        EditConBClick();
}
