// TParcele, the parcel search "Liste Parcele / Acte de proprietate".
#include "reports/ParceleU.h"

#include "core/controls/DialogKit.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/ChoiceLists.h"
#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "core/ui/WindowHelpers.h"
#include "editor/grids/NiceHeader.h"
#include "editor/logic/RegisterEditor.h"
#include "reports/ReportGround.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// First item of the choice lists. filters() relies on it: fixed lists treat index 0 as no filter,
// typed ones compare their text with it.
const QString kAny = QStringLiteral("* INDIFERENT *");

struct GridColumn {
    const char *field;
    const char *title; // "|" parts the band from the column
};
// The position here is the grid's column number, shared by the model, the header titles and the
// title click. Each field must be a column of parcele::RowsStatement, including the computed
// CATEGS and DATAELIBS.
const GridColumn kColumns[] = {
    {"LOCALIT", "Localitatea"}, {"TIPRA", "TIP"}, {"VOLUM", "Volum"}, {"POZ", "Pozitia"}, {"ROL", "ROL"},
    {"NUME1", "Cap de gospodarie"}, {"STRADA1", "Adresa|Strada"}, {"NR1", "Adresa|Numar"},
    {"TARLA", "Tarlaua|Denumire"}, {"NRTARLA", "Tarlaua|Numar"}, {"NRPARC", "Parcela"}, {"CATEGS", "Categoria"},
    {"SUPIN", "Suprafata - ha -|Intravilan"}, {"SUPEX", "Suprafata - ha -|Extravilan"},
    {"ACT", "Act de proprietate|Denumire"}, {"NRACT", "Act de proprietate|Numarul"},
    {"DATAELIBS", "Act de proprietate|Din data"}, {"NRCAD", "Nr. cadastral"}, {"BLOCF", "Bloc Fizic"},
    {"TITULARI", "Titulari"}, {"MENTIUNI", "Mentiuni"},
};
constexpr int kColumnCount = int(std::size(kColumns));

// Areas get four decimals, other doubles none, so a volume read as 12.0 shows "12". GoOmBClick
// uses the same texts to name the position to open.
QString CellText(const QVariant &value, const char *field)
{
    if (value.isNull())
        return {};
    const QLatin1String name(field);
    if (name == QLatin1String("SUPIN") || name == QLatin1String("SUPEX"))
        return QString::number(value.toDouble(), 'f', 4);
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toLongLong());
    return value.toString();
}

} // namespace

// The rows of the search, read from the dataset as they are painted.
class TParcelRowsModel : public QAbstractTableModel {
public:
    explicit TParcelRowsModel(QObject *parent) : QAbstractTableModel(parent) {}

    // Takes the dataset without owning it and looks up the field numbers once, so painting needs
    // no search by name. Pass nullptr before the dataset is closed or replaced; the model then has
    // no rows.
    void reset(sql::Dataset *rows)
    {
        beginResetModel();
        rows_ = rows;
        indexes_.clear();
        if (rows_ && rows_->isOpen())
            for (const GridColumn &c : kColumns)
                indexes_ << rows_->fieldIndex(QLatin1String(c.field));
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A table has no child rows, so a valid parent gets 0.
        return parent.isValid() || !rows_ || !rows_->isOpen() ? 0 : rows_->recordCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Painting a cell moves the dataset's own cursor. Code elsewhere that needs a certain row
        // must therefore call moveTo or first itself and not count on the cursor staying put.
        if (role != Qt::DisplayRole || !rows_ || indexes_.isEmpty() || !rows_->moveTo(index.row()))
            return {};
        return CellText(rows_->value(indexes_[index.column()]), kColumns[index.column()].field);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
            return {};
        // Keeps the part after the last bar: "Adresa|Strada" gives "Strada", and a title without a
        // bar stays whole.
        return QString::fromLatin1(kColumns[section].title).section(u'|', -1);
    }

private:
    sql::Dataset *rows_ = nullptr;
    // Runs parallel to kColumns; empty while no open dataset is attached, which data() takes as
    // nothing to show.
    QList<int> indexes_;
};

TParcele::TParcele(const reg::RegisterContext &context, QWidget *parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("Parcele"));
    setWindowTitle(QStringLiteral("Liste Parcele / Acte de proprietate"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(1010, 660);
    Paint = ui::PaintWindows;

    int x = 8;
    int y = 6;
    // Lays the fields out from left to right and starts a new row, 46 lower, when the right edge
    // would pass 1002. Categ still fits, as 808 + 170 = 978; Incadrare would reach 986 + 130 =
    // 1116 and opens the second row.
    const auto place = [&](QWidget *field, const QString &caption, int width) {
        if (x + width > 1002) {
            x = 8;
            y += 46;
        }
        dialogkit::FieldLabel(this, caption, x, y);
        field->setGeometry(x, y + 16, width, 24);
        x += width + 8;
    };
    // The list already holds its first item when the signal is connected, so creating it does not
    // start Filtru. That matters because Filtru writes to LiniiAfis and TotalSup, which are
    // created further down.
    const auto list = [&](QComboBox *&combo, const char *name, const char *caption, int width) {
        combo = dialogkit::FixedList(this, QString::fromLatin1(name), {kAny});
        place(combo, QString::fromLatin1(caption), width);
        connect(combo, &QComboBox::currentIndexChanged, this, &TParcele::Filtru);
    };
    // Listens to the text instead of the index, since a typed value need not match an item. The
    // first item is again added before connecting.
    const auto typed = [&](QComboBox *&combo, const char *name, const char *caption, int width, int lines) {
        combo = dialogkit::SuggestionField(this, QString::fromLatin1(name), width, dialogkit::LetterCase::Upper);
        combo->setMaxVisibleItems(lines);
        combo->addItem(kAny);
        place(combo, QString::fromLatin1(caption), width);
        connect(combo, &QComboBox::currentTextChanged, this, &TParcele::Filtru);
    };
    list(Localit, "Localit", "Localitatea", 150);
    list(TipRA, "TipRA", "TIP", 110);
    // The index doubles as the register type: "3" stands at index 3 behind the first item. Adding
    // after the connection is harmless, as the current index stays 0.
    TipRA->addItems({"1", "2", "3", "4"});
    list(Nume1, "Nume1", "Cap de gospodarie", 220);
    list(ActData, "ActData", "Act de proprietate", 180);
    typed(ActNr, "ActNr", "Numar act", 100, 12);
    list(Categ, "Categ", "Categoria", 170);
    list(Incadrare, "Incadrare", "Incadrare", 130);
    // The order matters: filters() passes the index on, and WhereOf reads 1 as SUPIN and 2 as
    // SUPEX.
    Incadrare->addItems({"INTRAVILAN", "EXTRAVILAN"});
    list(Tarla, "Tarla", "Tarla", 150);
    typed(NrTarla, "NrTarla", "Nr. tarla", 100, 12);
    typed(Parc, "Parc", "Parcela", 100, 12);
    typed(NrCad, "NrCad", "Nr. cadastral", 130, 8);
    typed(BlocF, "BlocF", "Bloc fizic", 110, 8);
    Titulari = dialogkit::TextField(this, QStringLiteral("Titulari"), 200, dialogkit::LetterCase::Upper);
    Titulari->setMaxLength(32);
    place(Titulari, QStringLiteral("Titulari"), 200);
    connect(Titulari, &QLineEdit::textChanged, this, &TParcele::Filtru);

    SMDBGrid3 = new QTableView(this);
    SMDBGrid3->setObjectName(QStringLiteral("SMDBGrid3"));
    auto *header = new TNiceHeader(SMDBGrid3);
    QStringList titles;
    for (const GridColumn &c : kColumns)
        titles << QString::fromLatin1(c.title);
    header->setTitles(titles);
    SMDBGrid3->setHorizontalHeader(header);
    // A QHeaderView created by hand is not clickable by default, and sectionClicked would then not
    // be sent.
    header->setSectionsClickable(true);
    model_ = new TParcelRowsModel(this);
    SMDBGrid3->setModel(model_);
    SMDBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    y += 50;
    // The bottom edge stays at 560 however many rows the fields take. With two rows y is 102 and
    // the grid is 458 high.
    SMDBGrid3->setGeometry(8, y, 994, 560 - y);
    connect(header, &QHeaderView::sectionClicked, this, &TParcele::SMDBGrid3TitleClick);

    dialogkit::FieldLabel(this, QStringLiteral("Linii afisate"), 8, 574);
    LiniiAfis = new QLabel(QStringLiteral("0"), this);
    LiniiAfis->setObjectName(QStringLiteral("LiniiAfis"));
    LiniiAfis->setGeometry(100, 574, 80, 18);
    dialogkit::FieldLabel(this, QStringLiteral("Total suprafata afisata (ha) :"), 200, 574);
    TotalSup = new QLabel(QStringLiteral("0"), this);
    TotalSup->setObjectName(QStringLiteral("TotalSup"));
    TotalSup->setGeometry(400, 574, 120, 18);
    ListBut = dialogkit::DialogButton(this, QStringLiteral("ListBut"), QStringLiteral("&Listeaza"), QRect(520, 610, 150, 32));
    GoOmB = dialogkit::DialogButton(this, QStringLiteral("GoOmB"), QStringLiteral("Deschide pozitia"), QRect(680, 610, 150, 32));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Inchide"), QRect(840, 610, 150, 32));
    connect(ListBut, &QPushButton::clicked, this, &TParcele::ListButClick);
    connect(GoOmB, &QPushButton::clicked, this, &TParcele::GoOmBClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    QList<QWidget *> fields{Localit, TipRA, Nume1, ActData, ActNr, Categ, Incadrare, Tarla, NrTarla, Parc, NrCad, BlocF, Titulari};
    dialogkit::EnterMovesToNextField(this, fields);
}

TParcele::~TParcele() = default;

void TParcele::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Prepares the data, shows the dialog and opens the chosen position only after everything is
// released. If the preparation fails, the dialog is not shown but the cleanup still runs.
void TParcele::Execute()
{
    // A count above 0 makes Filtru return at once, so refilling the lists does not run a query per
    // change. It goes back to 0 before the one call that reads the first rows.
    filterCount_ = 1;
    const bool prepared = ui::RunShowingError([&] { prepareData(); });
    filterCount_ = 0;
    // Emptied before the dialog runs, so closing it without a choice leaves nothing to open.
    chosen_.clear();
    if (prepared) {
        order_ = parcele::kFirstOrder;
        Filtru();
        setEnabled(true);
        exec();
    }
    // From user to source: the model reads rows_, and rows_ comes from the table, so each is let
    // go before what it depends on.
    model_->reset(nullptr);
    rows_.close();
    table_.reset();
    if (chosen_.isEmpty())
        return;
    // A handler set in OpenPosition takes precedence over the register editor. The four texts are
    // locality, type, volume and position, in the order GoOmBClick stores them.
    if (OpenPosition)
        OpenPosition(chosen_);
    else if (RegisterEditor)
        RegisterEditor->ShowRegisterEditor(chosen_[0], chosen_[1], chosen_[2], chosen_[3]);
}

void TParcele::prepareData()
{
    model_->reset(nullptr);
    rows_.close();
    table_.reset();
    reports::ReportProgress progress(QStringLiteral("Pregatesc datele..."), 10);
    // The lambda refers to the local progress object; this holds because ParcelTable calls step
    // only inside its constructor and does not keep it.
    table_ = std::make_unique<parcele::ParcelTable>(context_, context_.YearInWork, [&progress] { progress.Step(); });
    const struct {
        QComboBox *combo;
        const char *field;
    } lists[] = {{Localit, "LOCALIT"}, {Nume1, "NUME1"}, {ActData, "ACT"}, {ActNr, "NRACT"}, {Tarla, "TARLA"},
                 {NrTarla, "NRTARLA"}, {Parc, "NRPARC"}, {NrCad, "NRCAD"}, {BlocF, "BLOCF"}};
    for (const auto &l : lists) {
        // Cleared and restarted with the "any" item, so that it stays at index 0 ahead of the
        // distinct values from the new table.
        l.combo->clear();
        l.combo->addItem(kAny);
        helpers::FillComboDistinct(&table_->Db(), l.combo, table_->File(), QString::fromLatin1(l.field));
    }
    progress.Step();
    Categ->clear();
    // With this item first, the index equals the category number that WhereOf compares with CATEG.
    Categ->addItem(kAny);
    Categ->addItems(LandCategories());
    Categ->setCurrentIndex(0);
    Titulari->clear();
}

parcele::Filters TParcele::filters() const
{
    // Index 0 and -1, nothing selected, both mean no filter.
    const auto chosen = [](const QComboBox *c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    // An emptied field returns "" and not nullopt. WhereOf then looks for rows without a value in
    // NRACT, NRTARLA and NRPARC, but ignores the filter for NRCAD and BLOCF.
    const auto typed = [](const QComboBox *c) -> std::optional<QString> {
        return c->currentText() == kAny ? std::nullopt : std::optional<QString>(c->currentText());
    };
    parcele::Filters f;
    f.localit = chosen(Localit);
    // The index is -1 when nothing is selected; it then counts as 0, any type.
    f.tipRA = std::max(0, TipRA->currentIndex());
    f.nume1 = chosen(Nume1);
    f.actData = chosen(ActData);
    f.actNr = typed(ActNr);
    f.categ = std::max(0, Categ->currentIndex());
    f.incadrare = std::max(0, Incadrare->currentIndex());
    f.tarla = chosen(Tarla);
    f.nrTarla = typed(NrTarla);
    f.parc = typed(Parc);
    f.nrCad = typed(NrCad);
    f.blocF = typed(BlocF);
    f.titulari = Titulari->text();
    return f;
}

// Reads the rows again with the current where_ and order_; the table must exist. The model is
// detached before rows_ is replaced and attached afterwards, so the view does not read a dataset
// while it changes.
void TParcele::reopen()
{
    model_->reset(nullptr);
    rows_ = parcele::Rows(*table_, where_, order_);
    rows_.first();
    model_->reset(&rows_);
    const bool any = rows_.recordCount() > 0;
    if (any)
        SMDBGrid3->setCurrentIndex(model_->index(0, 0));
    // Export and opening both need a row, so an empty result disables them.
    ListBut->setEnabled(any);
    GoOmB->setEnabled(any);
}

// Runs one pass at a time. Calls arriving during a pass only raise the counter and return, and the
// running call repeats with the latest filters. Two such calls take the counter from 1 to 3; it is
// set back to 1, one more pass covers both, and then it drops to 0.
void TParcele::Filtru()
{
    if (filterCount_++ != 0)
        return;
    bool again = true;
    while (again) {
        ui::RunShowingError([&] {
            if (!table_) {
                LiniiAfis->setText(QStringLiteral("0"));
                TotalSup->setText(QStringLiteral("0"));
                return;
            }
            where_ = parcele::WhereOf(filters());
            reopen();
            // The grid is repainted before the totals are counted, so the new rows can show before
            // the walk through all of them.
            if (Paint)
                Paint();
            // Walks the same rows_ the grid reads; TotalsOf puts the cursor back afterwards.
            const parcele::Totals totals = parcele::TotalsOf(rows_);
            LiniiAfis->setText(QString::number(totals.rows));
            TotalSup->setText(parcele::TotalText(totals.hectares));
        });
        again = filterCount_ > 1;
        filterCount_ = again ? 1 : 0;
    }
}

// Sorts by the clicked column alone, keeping where_. The count and total stay valid because the
// same rows come back in another order.
void TParcele::SMDBGrid3TitleClick(int column)
{
    if (!table_ || rows_.recordCount() == 0 || column < 0 || column >= kColumnCount)
        return;
    ++filterCount_;
    // A click on "Din data" (DATAELIBS) orders by DATAELIB, so by date and not by its text.
    order_ = parcele::OrderColumn(QString::fromLatin1(kColumns[column].field));
    ui::RunShowingError([&] { reopen(); });
    --filterCount_;
}

void TParcele::ListButClick()
{
    if (rows_.recordCount() == 0)
        return;
    // The dialog takes no input while the export walks rows_, so a filter or title click cannot
    // replace the dataset under it.
    setEnabled(false);
    // Without a current row the index is -1; the first row is used then.
    const int row = std::max(0, SMDBGrid3->currentIndex().row());
    ui::RunShowingError([&] {
        TExportXLSModel filler(context_.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        // The export starts at the dataset's current row, which painting may have moved, so go to
        // the first to write them all.
        rows_.first();
        lastReport_ = parcele::ExportParcels(context_, filler, rows_);
    });
    // The export moved the cursor; return it to the row selected in the grid.
    rows_.moveTo(row);
    setEnabled(true);
}

void TParcele::GoOmBClick()
{
    const int row = SMDBGrid3->currentIndex().row();
    // The cursor may stand on another row after painting, so it is set to the selected one before
    // its fields are read.
    if (row < 0 || !rows_.moveTo(row))
        return;
    chosen_.clear();
    // Execute uses these by position, so the order must stay. accept() ends the dialog, and the
    // position is opened from Execute afterwards.
    for (const char *field : {"LOCALIT", "TIPRA", "VOLUM", "POZ"})
        chosen_ << CellText(rows_.value(QLatin1String(field)), field);
    accept();
}
