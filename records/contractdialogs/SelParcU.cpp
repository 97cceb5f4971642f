// TSelParc: the parcel chooser of the contract dialog, "Alegeti o parcela".
#include "records/contractdialogs/SelParcU.h"

#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/helpers/Texts.h"
#include "core/ui/WindowHelpers.h"
#include "records/parcels/ParcelRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// Lets the user pick one parcel and correct its block and contracted area. Execute loads the
// parcels, fills the grid and waits in exec(); typing a parcel number hides the rows that do not
// match, and the current row fills the two fields. The caller reads ChosenParcel and ChosenArea
// after Execute returns true, and both take the values still standing in the dialog. Grid row r
// always stands for parcels_[r], so the two must be filled in the same order.
TSelParc::TSelParc(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("SelParc"));
    setWindowTitle(QStringLiteral("Alegeti o parcela"));
    resize(900, 420);
    auto *layout = new QVBoxLayout(this);
    NumeGosp = new QLabel(this);
    NumeGosp->setObjectName(QStringLiteral("NumeGosp"));
    layout->addWidget(NumeGosp);
    auto *find = new QHBoxLayout;
    layout->addLayout(find);
    find->addWidget(new QLabel(QStringLiteral("Numar Parcela"), this));
    NrParcFind = dialogkit::TextField(this, QStringLiteral("NrParcFind"), 64, dialogkit::LetterCase::Upper);
    find->addWidget(NrParcFind);
    model_ = new QStandardItemModel(0, 8, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Rand"), QStringLiteral("Numar cadastral"), QStringLiteral("Bloc fizic"),
                                       QStringLiteral("Tarla\nDenumire"), QStringLiteral("Tarla\nNumar"),
                                       QStringLiteral("Numar Parcela"), QStringLiteral("Suprafata (ha)"),
                                       QStringLiteral("Categoria")});
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Px"));
    Grid->setModel(model_);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(Grid);
    auto *under = new QGridLayout;
    layout->addLayout(under);
    BlocFE = dialogkit::TextField(this, QStringLiteral("BlocFE"), 20, dialogkit::LetterCase::Upper);
    Supraf = dialogkit::NumberField(this, QStringLiteral("Supraf"), 8, 4);
    dialogkit::AddRow(under, 0, 0, QStringLiteral("Bloc fizic"), BlocFE);
    dialogkit::AddRow(under, 0, 2, QStringLiteral("Suprafata contractata (ha):"), Supraf);
    dialogkit::AddMemoAndClose(*this, layout, MemoBut, CloseBut, QStringLiteral("&Am ales"));
    connect(NrParcFind, &QLineEdit::textChanged, this, &TSelParc::NrParcFindChange);
    connect(MemoBut, &QPushButton::clicked, this, &TSelParc::MemoButClick);
    connect(Grid, &QTableView::doubleClicked, this, &TSelParc::MemoButClick);
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showCurrent(); });
    PreviewKeys();
}

TSelParc::~TSelParc() = default;

bool TSelParc::Execute(qint64 household, const QString &caption, int year)
{
    NumeGosp->setText(caption);
    parcels_.clear();
    model_->removeRows(0, model_->rowCount());
    // Without a Store the list is empty and the dialog still opens, but MemoButClick accepts
    // nothing.
    if (Store)
        for (const records::Parcel &p : records::ReadParcels(*Store, household, year))
            if (p.inLoc)
                parcels_ << p;
    for (const records::Parcel &p : parcels_) {
        QList<QStandardItem *> row;
        // The area is the sum of both parts: 0.25 in supIn and 0.10 in supEx are listed as 0.35.
        for (const QString &text : {QString::number(p.rand), p.nrCad, p.blocF, p.tarla, p.nrTarla, p.nrParc,
                                    records::HectaresText(p.supIn + p.supEx), records::CategoryText(p.categ)})
            row << new QStandardItem(text);
        model_->appendRow(row);
    }
    Grid->resizeColumnsToContents();
    NrParcFind->clear();
    // Called explicitly because clear() on an empty field sends no textChanged, and the new rows
    // would stay without a selection.
    ApplyParcelFilter();
    Ok = false;
    NrParcFind->setFocus();
    exec();
    return Ok;
}

// Each change of the number selects the first matching row, even if the current one still matches,
// and resets the block and area to that parcel's values.
void TSelParc::ApplyParcelFilter()
{
    const QString typed = NrParcFind->text().trimmed();
    int first = -1;
    for (int r = 0; r < parcels_.size(); ++r) {
        const bool shown = typed.isEmpty() || records::ParcelNumberMatches(parcels_[r].nrParc, typed);
        // Rows are hidden, not removed, which keeps row numbers equal to indexes in parcels_.
        Grid->setRowHidden(r, !shown);
        if (shown && first < 0)
            first = r;
    }
    if (first >= 0)
        Grid->selectRow(first);
    else
        Grid->selectionModel()->clearCurrentIndex();
    // Needed when the selected row was already current, since no currentRowChanged is sent then.
    showCurrent();
}

// A current row that the filter has hidden does not count, so a parcel out of sight cannot be
// chosen.
int TSelParc::currentParcel() const
{
    const int r = Grid->currentIndex().row();
    return r >= 0 && r < parcels_.size() && !Grid->isRowHidden(r) ? r : -1;
}

void TSelParc::showCurrent()
{
    const int r = currentParcel();
    BlocFE->setText(r < 0 ? QString() : parcels_[r].blocF);
    Supraf->setText(r < 0 ? QStringLiteral("0") : records::HectaresText(parcels_[r].supIn + parcels_[r].supEx));
}

void TSelParc::MemoButClick()
{
    const auto problem = [](const QString &text, QWidget *control) {
        dialogkit::ShowProblem(text, control);
    };
    if (currentParcel() < 0)
        return problem(QStringLiteral("Alegeti parcela!"), Grid);
    // ChosenArea gives zero for text that does not parse, so this refuses unreadable input along
    // with zero and negative areas.
    if (ChosenArea() <= Currency())
        return problem(QStringLiteral("Lipseste suprafata contractata!"), Supraf);
    Ok = true;
    accept();
}

records::ContractParcel TSelParc::ChosenParcel() const
{
    const int r = currentParcel();
    if (r < 0)
        return {};
    const records::Parcel &p = parcels_[r];
    // The block comes from the field as corrected, passed through SqlSafe; the rest comes from the
    // parcel as loaded.
    return {p.categ, helpers::SqlSafe(BlocFE->text()), p.tarla, p.nrTarla, p.nrParc};
}

Currency TSelParc::ChosenArea() const
{
    return Currency::parse(Supraf->text()).value_or(Currency());
}
