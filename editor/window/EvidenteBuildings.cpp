// The editor's buildings page P21: its grid, its buttons and their handlers over the records'
// building call. After every change the page is loaded again from Cap11.

#include "editor/window/EvidenteU.h"

#include "core/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/ListModels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace {

// The column titles of the buildings grid; IDCON and FISIER are not shown.
class BuildingColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The source model's display header is the field name, and the title is chosen from it.
    // Vertical headers and other roles pass through unchanged.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QIdentityProxyModel::headerData(section, orientation, role);
        const QString field = QIdentityProxyModel::headerData(section, orientation, Qt::DisplayRole).toString();
        // An invalid QVariant means no tooltip, so just the two address fields have one.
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
        // The digits after the 7 letters of VALOARE count years from 2019: VALOARE1 is headed 2020
        // and VALOARE3 is headed 2022.
        if (field.startsWith(u"VALOARE"))
            return QString::number(2019 + field.mid(7).toInt());
        return field;
    }
};

// Runs the action when the watched label is clicked.
class ClickFilter : public QObject {
public:
    // The parent owns the filter, so a filter made on its own label lives as long as that label.
    ClickFilter(QObject *parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    // Acts on the release of any mouse button. The event is then passed on rather than swallowed,
    // so the label still handles it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            action_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// The parent owns the button while the layout only places it. Both are passed because a layout may
// be filled before it is attached to the page.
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

// Needs Grid11 with its source model, Panel14, and P[21] with a QVBoxLayout to exist already; the
// casts below are used without a null check.
void TEvidente::buildBuildingsPage()
{
    auto *columns = new BuildingColumns(this);
    columns->setSourceModel(Grid11->model());
    Grid11->setModel(columns);
    // setModel gives the view a new selection model, so this connection has to come after it.
    // Setting another model later would leave the connection on the old selection model.
    connect(Grid11->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { S11AfterScroll(); });
    connect(Grid11, &QTableView::doubleClicked, this, [this] { Grid11DblClick(); });

    // Buttons placed in Panel14 are hidden along with it, which Grid11DblClick notices through
    // EditConB->isVisible().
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
                         P[21], views);
    ShowPozaCap11 = pageButton(QStringLiteral("ShowPozaCap11"), QStringLiteral("Arata poza"), QString(), P[21], views);
    views->addWidget(new QLabel(QStringLiteral("Poza"), P[21]));
    Cap11Fis = new QLabel(P[21]);
    Cap11Fis->setObjectName(QStringLiteral("Cap11Fis"));
    Cap11Fis->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the filter supplies one.
    Cap11Fis->installEventFilter(new ClickFilter(Cap11Fis, [this] { Cap11FisClick(); }));
    views->addWidget(Cap11Fis, 1);
    qobject_cast<QVBoxLayout *>(P[21]->layout())->addLayout(views);
    auto *remarks = new QHBoxLayout;
    remarks->addWidget(new QLabel(QStringLiteral("Observatii"), P[21]));
    Cap11Det = new QLabel(P[21]);
    Cap11Det->setObjectName(QStringLiteral("Cap11Det"));
    Cap11Det->setWordWrap(true);
    Cap11Det->setTextInteractionFlags(Qt::TextSelectableByMouse);
    remarks->addWidget(Cap11Det, 1);
    qobject_cast<QVBoxLayout *>(P[21]->layout())->addLayout(remarks);

    connect(AddConB, &QPushButton::clicked, this, &TEvidente::AddConBClick);
    connect(EditConB, &QPushButton::clicked, this, &TEvidente::EditConBClick);
    connect(DelConB, &QPushButton::clicked, this, &TEvidente::DelConBClick);
    connect(MutaConB, &QPushButton::clicked, this, &TEvidente::MutaConBClick);
    connect(Button3, &QPushButton::clicked, this, &TEvidente::Button3Click);
    connect(AddPozaCap11, &QPushButton::clicked, this, &TEvidente::AddPozaCap11Click);
    connect(DelPozaCap11, &QPushButton::clicked, this, &TEvidente::DelPozaCap11Click);
    connect(ShowPozaCap11, &QPushButton::clicked, this, &TEvidente::ShowPozaCap11Click);
    // Comes last because it sets the state of the buttons and labels made above.
    S11AfterOpen();
}

// The field's index in the dataset serves directly as the model column, which holds because the
// title proxy keeps the source's columns in place. Gives empty text when no row is current, the
// dataset is closed or the field is unknown.
QString TEvidente::buildingValue(const QString &field) const
{
    const int row = Grid11->currentIndex().row();
    const int column = s11_.rows.isOpen() ? s11_.rows.fieldIndex(field) : -1;
    if (row < 0 || column < 0)
        return {};
    return Grid11->model()->index(row, column).data().toString();
}

// Empty text converts to 0, so 0 is what callers get when no building is current.
qint64 TEvidente::CurrentBuildingRow() const
{
    return buildingValue(QStringLiteral("RAND")).toLongLong();
}

// Fits the grid and buttons to the rows just opened. Columns are looked up by field name, and a
// closed dataset or a missing field skips that column's setting.
void TEvidente::S11AfterOpen()
{
    const bool rows = Grid11->model()->rowCount() > 0;
    const int rand = s11_.rows.isOpen() ? s11_.rows.fieldIndex(QStringLiteral("RAND")) : -1;
    for (const QString &hidden : {QStringLiteral("IDCON"), QStringLiteral("FISIER")}) {
        const int c = s11_.rows.isOpen() ? s11_.rows.fieldIndex(hidden) : -1;
        if (c >= 0)
            Grid11->setColumnHidden(c, true);
    }
    if (rand >= 0)
        Grid11->horizontalHeader()->setSectionResizeMode(rand, QHeaderView::ResizeToContents);
    // These act on the selected building, so an empty list disables them; AddConB is left alone
    // because adding needs no selection.
    for (QPushButton *b : {EditConB, DelConB, MutaConB})
        b->setEnabled(rows);
    AddPozaCap11->setEnabled(rows);
    // Called directly because a model reset clears the current row without emitting
    // currentRowChanged, which would leave the previous building's details on show.
    S11AfterScroll();
}

// Brings the photo buttons and the two labels in line with the current row. A blank FISIER means
// there is no photo; with no current row both texts are empty, so the buttons go off as well.
void TEvidente::S11AfterScroll()
{
    const QString file = buildingValue(QStringLiteral("FISIER")).trimmed();
    DelPozaCap11->setEnabled(!file.isEmpty());
    ShowPozaCap11->setEnabled(!file.isEmpty());
    Cap11Fis->setText(file);
    Cap11Det->setText(buildingValue(QStringLiteral("DET")).trimmed());
}

// Selects the first row whose RAND is at least displayRow, or the last row when there is none.
// With rows 1, 2 and 4, asking for 2 selects 2, asking for 3 selects 4 and asking for 9 selects 4.
// This relies on the rows being in ascending RAND order.
void TEvidente::ShowBuildingRow(qint64 displayRow)
{
    const int column = s11_.rows.isOpen() ? s11_.rows.fieldIndex(QStringLiteral("RAND")) : -1;
    QAbstractItemModel *rows = Grid11->model();
    if (column < 0 || rows->rowCount() == 0)
        return;
    int row = rows->rowCount() - 1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, column).data().toLongLong() >= displayRow) {
            row = r;
            break;
        }
    // Moving the current index to another row also runs S11AfterScroll, through the connection
    // made when the page was built.
    Grid11->setCurrentIndex(rows->index(row, std::max(column, 0)));
    Grid11->selectRow(row);
}

// The common path of the page's buttons: check that the action may run, gather its input, run it,
// then reload the page if there is something to show. The title names the action in the read-only
// refusal; writes tells whether that refusal applies.
void TEvidente::runBuildingButton(editor::BuildingButton button, const QString &title, bool writes)
{
    // Does nothing unless the buildings page is the current one and no other work is in progress.
    if (CurrentPage != 21 || IsBusy())
        return;
    if (writes && RefuseReadOnly(title))
        return;
    if (!Calls.buildingButton) {
        ShowNotAvailable(QStringLiteral("Lucrul cu constructiile"), NameGender::Masculine);
        return;
    }
    editor::BuildingButtonRun run;
    run.button = button;
    run.household = Household();
    // Trimming drops the joining space when either the locality or the address is empty.
    run.address = (run.household.locality + u' ' + HouseholdValue(QStringLiteral("ADRESAAF")).toString()).trimmed();
    // Read before the call, while the grid still has the row the user chose; it is also the row to
    // return to after a failure.
    run.displayRow = CurrentBuildingRow();
    // Passed on because actions with writes false get past the check above even for a read-only
    // user.
    run.readOnly = Form1 && Form1->ReadOnlyUser != 0;
    run.parent = this;
    run.beginBusy = [this](int max) { BeginBusy(max); };
    run.stepBusy = [this] { StepBusy(); };
    run.endBusy = [this] { EndBusy(); };
    std::optional<qint64> show;
    const bool ran = ui::RunShowingError([&] { show = Calls.buildingButton(run); });
    if (!ran)
        show = run.displayRow; // what did land shows as the table holds it
    // No value from a call that ran to its end means the page stays as it is, selection included.
    if (!show)
        return;
    // The row is selected last, since loading the page again replaces the rows it would be looked
    // up in.
    CloseChapterPage();
    LoadChapterPage(21);
    ShowBuildingRow(*show);
}

void TEvidente::AddConBClick()
{
    runBuildingButton(editor::BuildingButton::Add, QStringLiteral("Adaugare Constructie"), true);
}

void TEvidente::EditConBClick()
{
    runBuildingButton(editor::BuildingButton::Modify, QStringLiteral("Modificare constructie"), true);
}

void TEvidente::DelConBClick()
{
    runBuildingButton(editor::BuildingButton::Delete, QStringLiteral("Stergere Constructie"), true);
}

void TEvidente::MutaConBClick()
{
    runBuildingButton(editor::BuildingButton::Move, QStringLiteral("Mutare Constructie"), true);
}

// Passes writes as false, so printing is open to a read-only user.
void TEvidente::Button3Click()
{
    runBuildingButton(editor::BuildingButton::Print, QStringLiteral("Tiparire Cap.11"), false);
}

void TEvidente::AddPozaCap11Click()
{
    runBuildingButton(editor::BuildingButton::ChoosePhoto, QStringLiteral("Alegere poza"), true);
}

void TEvidente::DelPozaCap11Click()
{
    runBuildingButton(editor::BuildingButton::RemovePhoto, QStringLiteral("Stergere poza"), true);
}

void TEvidente::ShowPozaCap11Click()
{
    // Finding a moved folder again writes the new paths.
    runBuildingButton(editor::BuildingButton::ShowPhoto, QStringLiteral("Arata Poza"), false);
}

// The label takes clicks even while the button is disabled, so the button's state is checked to
// ignore a click when the building has no photo.
void TEvidente::Cap11FisClick()
{
    if (ShowPozaCap11->isEnabled())
        ShowPozaCap11Click();
}

// Double-clicking is a shortcut for EditConB and works only when that button could be pressed.
// isVisible() is also false when a parent of the button is hidden.
void TEvidente::Grid11DblClick()
{
    if (EditConB->isVisible() && EditConB->isEnabled())
        EditConBClick();
}
