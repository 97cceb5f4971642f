// TListe, the list builder "Liste Diverse".
#include "reports/ListeU.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/ChoiceLists.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/ui/WindowHelpers.h"
#include "reports/FiltruAddU.h"
#include "reports/ReportGround.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Entry 0 of both combo boxes. MemoButClick goes by the index and not by this text, so the entry
// has to stay first.
const QString kAny = QStringLiteral("* indiferent *");

// The 'f' format keeps a large bound out of exponent notation: 1000000 shows as "1000000.0000",
// where the default format would give "1e+06".
QString Bound(double value)
{
    return QString::number(value, 'f', 4);
}

} // namespace

// Builds the widgets and their connections without touching the database. The localities and the
// condition table come with each Execute, so one window object can be opened many times.
TListe::TListe(const reg::RegisterContext &context, TFiltruAdd &filtruAdd, QWidget *parent)
    : TKeyPreviewDialog(parent), context_(context), filtruAdd_(filtruAdd)
{
    setObjectName(QStringLiteral("Liste"));
    setWindowTitle(QStringLiteral("Liste Diverse"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(760, 430);
    dialogkit::FieldLabel(this, QStringLiteral("Localitatea"), 12, 16);
    Localit = dialogkit::FixedList(this, QStringLiteral("Localit"), {kAny}, QRect(100, 12, 220, 24));
    dialogkit::FieldLabel(this, QStringLiteral("TIP"), 340, 16);
    // The position of each entry is the register type itself: index 3 is type 3 and index 0 means
    // no choice. MemoButClick passes the index on unchanged, so a new order or an inserted entry
    // would select the wrong type.
    TipRA = dialogkit::FixedList(this, QStringLiteral("TipRA"), {kAny, "1", "2", "3", "4"}, QRect(380, 12, 120, 24));
    SMDBGrid3 = new QTableWidget(0, 6, this);
    SMDBGrid3->setObjectName(QStringLiteral("SMDBGrid3"));
    SMDBGrid3->setGeometry(12, 48, 736, 250);
    SMDBGrid3->setHorizontalHeaderLabels({"Capitol", "Cod rand", "Coloana", "Descriere rand", "Minim", "Maxim"});
    SMDBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    SMDBGrid3->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Both radio buttons have the dialog as parent, so Qt makes them exclusive. MemoButClick reads
    // just this one; unchecked means that one condition met is enough.
    ConditiiObligatorii = new QRadioButton(QStringLiteral("Toate conditiile trebuie sa fie indeplinite"), this);
    ConditiiObligatorii->setGeometry(12, 306, 360, 22);
    ConditiiObligatorii->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Macar o conditie sa fie indeplinita"), this);
    RadioButton2->setGeometry(390, 306, 358, 22);
    Button1 = dialogkit::DialogButton(this, QStringLiteral("Button1"), QStringLiteral("A&dauga Conditie"), QRect(12, 380, 170, 32));
    Button2 = dialogkit::DialogButton(this, QStringLiteral("Button2"), QStringLiteral("&Sterge Conditie"), QRect(196, 380, 170, 32));
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Arata Lista"), QRect(380, 380, 170, 32));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Inchide"), QRect(578, 380, 170, 32));
    connect(Button1, &QPushButton::clicked, this, &TListe::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TListe::Button2Click);
    connect(MemoBut, &QPushButton::clicked, this, &TListe::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

TListe::~TListe() = default;

// If the localities or the condition table fail, the error is shown and the window stays closed,
// but the cleanup at the end still runs.
void TListe::Execute()
{
    const bool ready = ui::RunShowingError([&] {
        // The combo box keeps its entries between openings; without the clear each opening would
        // add the localities again.
        Localit->clear();
        Localit->addItem(kAny);
        helpers::FillComboDistinct(context_.Db, Localit, schema::tableFile(context_.DataFolder, QStringLiteral("Volume")),
                                   QStringLiteral("LOCALIT"));
        conditions_ = std::make_unique<liste::ConditionTable>(context_);
        showConditions();
    });
    if (ready)
        exec();
    // exec() returns when the window is closed. Grid, copy and table are emptied together, so the
    // next opening starts with no conditions.
    shown_.clear();
    SMDBGrid3->setRowCount(0);
    conditions_.reset();
}

// Reads the table again and rebuilds the grid from it. Grid row r is shown_[r], which is what lets
// the delete button use the cursor row as an index.
void TListe::showConditions(int row)
{
    shown_ = conditions_ ? conditions_->All() : QList<liste::Condition>();
    SMDBGrid3->setRowCount(int(shown_.size()));
    for (int r = 0; r < shown_.size(); ++r) {
        const liste::Condition &c = shown_[r];
        const QStringList texts{c.cap, QString::number(c.rand), QString::number(c.coloana), c.descriere, Bound(c.minim),
                                Bound(c.maxim)};
        // The grid takes ownership of each new item and deletes the one it replaces.
        for (int col = 0; col < texts.size(); ++col)
            SMDBGrid3->setItem(r, col, new QTableWidgetItem(texts[col]));
    }
    // A row outside the list falls back to the last one: with three conditions, -1 puts the cursor
    // on row 2.
    if (!shown_.isEmpty())
        SMDBGrid3->setCurrentCell(row < 0 || row >= shown_.size() ? int(shown_.size()) - 1 : row, 0);
}

void TListe::Button1Click()
{
    if (!conditions_)
        return;
    // Checked before the condition window opens, so nobody fills in a condition that can't be
    // kept.
    if (shown_.size() >= liste::MaxConditions) {
        dialogkit::ShowProblem(QStringLiteral("Nu puteti adauga mai mult de %1 conditii!").arg(liste::MaxConditions), Button1);
        return;
    }
    if (!filtruAdd_.Execute(context_.YearInWork))
        return;
    // Copied out of the condition window before the table is changed. If Add throws,
    // showConditions is skipped and the grid stays as it was.
    const liste::Condition chosen = filtruAdd_.Chosen();
    ui::RunShowingError([&] {
        conditions_->Add(chosen);
        showConditions();
    });
}

void TListe::Button2Click()
{
    if (!conditions_ || shown_.isEmpty()) {
        dialogkit::ShowProblem(QStringLiteral("Nu aveti ce sterge!"), SMDBGrid3);
        return;
    }
    // currentRow is -1 when the grid has no current cell; the first condition is taken then.
    const int row = std::max(0, SMDBGrid3->currentRow());
    ui::RunShowingError([&] {
        conditions_->Delete(shown_[row].idfil);
        showConditions();
    });
}

void TListe::MemoButClick()
{
    if (shown_.isEmpty()) {
        dialogkit::ShowProblem(QStringLiteral("Nu ati pus nicio conditie!"), SMDBGrid3);
        return;
    }
    // Remembered so that the cursor can be put back on the same condition after the report has
    // run.
    const int row = SMDBGrid3->currentRow();
    liste::ListOptions options;
    options.yearInWork = context_.YearInWork;
    // An empty locality stands for no restriction; it covers entry 0 and an empty selection (-1).
    options.locality = Localit->currentIndex() > 0 ? Localit->currentText() : QString();
    options.registerType = TipRA->currentIndex();
    options.allConditions = ConditiiObligatorii->isChecked();
    ui::RunShowingError([&] {
        TExportXLSModel filler(context_.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        // Assigned only when the report returns, so after a failure LastReport still gives the
        // earlier one.
        lastReport_ = liste::BuildList(context_, filler, shown_, options);
    });
    if (row >= 0 && row < shown_.size())
        SMDBGrid3->setCurrentCell(row, 0);
}

// Needs neither an open window nor the condition table, so it can be called without Execute.
void TListe::PositionsDirectory()
{
    ui::RunShowingError([&] {
        TExportXLSModel filler(context_.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        lastReport_ = liste::PositionsDirectory(context_, filler);
    });
}
