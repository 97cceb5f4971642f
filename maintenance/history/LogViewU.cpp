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
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The band "Data si ora" stands over the first two columns.
const char *const kTitles[] = {"Data si ora\nData", "Data si ora\nOra", "ROL", "Actiunea", "Operator"};
const char *const kFields[] = {"DATAL", "ORA", "ROL", "ACTIUNE", "UTILIZATOR"};

} // namespace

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
    Lx = new QStandardItemModel(0, 5, this);
    for (int c = 0; c < 5; ++c)
        Lx->setHorizontalHeaderItem(c, new QStandardItem(QString::fromLatin1(kTitles[c])));
    SMDBGrid3 = new QTableView(this);
    SMDBGrid3->setObjectName(QStringLiteral("SMDBGrid3"));
    SMDBGrid3->setGeometry(12, 32, 876, 470);
    SMDBGrid3->setModel(Lx);
    SMDBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid3->verticalHeader()->hide();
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
    Lx->setRowCount(0);
    Lx->setRowCount(rows.recordCount());
    int r = 0;
    for (rows.first(); !rows.eof(); rows.next(), ++r) {
        for (int c = 0; c < 5; ++c) {
            const QVariant value = rows.value(QString::fromLatin1(kFields[c]));
            const QString text = value.typeId() == QMetaType::QDate ? value.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                                     : value.toString();
            Lx->setItem(r, c, new QStandardItem(text));
        }
    }
}

void TLogView::Execute()
{
    if (!ui::RunShowingError([this] { load(); }))
        return;
    exec();
    Lx->setRowCount(0);
}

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
    if (FiscalProtocols)
        FiscalProtocols();
    else
        ShowNotAvailable(QStringLiteral("Generarea P.V.-urilor pentru Financiar"), NameGender::Feminine);
}
