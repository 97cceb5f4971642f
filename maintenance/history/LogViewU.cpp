// TLogView, the change history window "Istoric modificari date".
#include "maintenance/history/LogViewU.h"

#include "core/admin/NotAvailable.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/history/ChangeHistory.h"
#include "maintenance/history/HistoryReports.h"
#include "platform/sql/Database.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QTableView>

#include <array>

namespace {

// The band "Data si ora" stands over the first two columns.
const char *const kTitles[] = {"Data si ora\nData", "Data si ora\nOra", "ROL", "Actiunea", "Operator"};
// Same order as kTitles, the cells of Row and the column widths in the constructor; a change to
// one needs the same change in all.
const char *const kFields[] = {"DATAL", "ORA", "ROL", "ACTIUNE", "UTILIZATOR"};

} // namespace

// The log's rows as read when the window opened: the view asks only for the cells it paints,
// so a date becomes text only when shown, and one item per cell would cost more than the log.
class TLogView::Rows : public QAbstractTableModel {
public:
    using Row = std::array<QVariant, 5>;
    using QAbstractTableModel::QAbstractTableModel;
    // Swaps the whole log in at once. The begin and end calls must enclose the assignment, or the
    // view would keep indexes into rows that are gone.
    void reset(QList<Row> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // The table is flat: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const QVariant &value = rows_[index.row()][size_t(index.column())];
        // Only real date values get the day-first form, so 5 March 2024 shows as 05.03.2024; a
        // date stored as text shows as it stands.
        return value.typeId() == QMetaType::QDate ? value.toDate().toString(QStringLiteral("dd.MM.yyyy")) : value.toString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 5)
            return QString::fromLatin1(kTitles[section]);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QList<Row> rows_;
};

TLogView::TLogView(const reg::RegisterContext &context, QWidget *parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("LogView"));
    setWindowTitle(QStringLiteral("Istoric modificari date"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(900, 560);
    auto *heading = new QLabel(QStringLiteral("Ultimele actiuni facute in program"), this);
    heading->setGeometry(12, 8, 876, 20);
    heading->setAlignment(Qt::AlignCenter);
    // Owned by the dialog and empty until load() fills it, so the view has its model before any
    // query has run.
    Lx = new Rows(this);
    SMDBGrid3 = new QTableView(this);
    SMDBGrid3->setObjectName(QStringLiteral("SMDBGrid3"));
    SMDBGrid3->setGeometry(12, 32, 876, 470);
    SMDBGrid3->setModel(Lx);
    SMDBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid3->verticalHeader()->hide();
    // The widths add up to 870 of the grid's 876 pixels.
    const int widths[] = {80, 80, 80, 500, 130};
    for (int c = 0; c < 5; ++c)
        SMDBGrid3->setColumnWidth(c, widths[c]);
    Button1 = new QPushButton(QStringLiteral("Export Excel pentru Dep.Financiar"), this);
    Button1->setGeometry(12, 516, 260, 30);
    PVFinanciar = new QPushButton(QStringLiteral("Genereaza PV-uri pentru Financiar"), this);
    PVFinanciar->setGeometry(284, 516, 260, 30);
    CloseBut = new QPushButton(QStringLiteral("&Inchide"), this);
    CloseBut->setGeometry(788, 516, 100, 30);
    connect(Button1, &QPushButton::clicked, this, &TLogView::Button1Click);
    connect(PVFinanciar, &QPushButton::clicked, this, &TLogView::PVFinanciarClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

void TLogView::load()
{
    sql::Dataset rows = context_.Database(QStringLiteral("Log")).select(history::LogViewStatement(context_.DataFolder));
    // The field positions are looked up once, not again for each cell of each row.
    QList<int> fields;
    for (const char *field : kFields)
        fields << rows.fieldIndex(QString::fromLatin1(field));
    QList<Rows::Row> values;
    values.reserve(rows.recordCount());
    for (rows.first(); !rows.eof(); rows.next()) {
        Rows::Row row;
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = rows.value(fields[int(c)]);
        values << std::move(row);
    }
    Lx->reset(std::move(values));
}

void TLogView::Execute()
{
    // The rows are read before the window shows; when that fails, exec() is never reached.
    if (!ui::RunShowingError([this] { load(); }))
        return;
    exec();
    // The dialog object can outlive its window, so the rows are released on closing and the next
    // Execute() reads the log afresh.
    Lx->reset({});
}

// The workbook comes from a query of its own in ExportFinance, not from the rows on screen, so it
// can hold entries logged after the window opened.
void TLogView::Button1Click()
{
    ui::RunShowingError([this] {
        ui::WaitCursor wait;
        TExportXLSModel filler(context_.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        history::ExportFinance(filler, context_);
    });
}

void TLogView::PVFinanciarClick()
{
    // Calling an empty std::function would throw, hence the test; without a handler the user gets
    // a message instead.
    if (FiscalProtocols)
        FiscalProtocols();
    else
        ShowNotAvailable(QStringLiteral("Generarea P.V.-urilor pentru Financiar"), NameGender::Feminine);
}
