// TCopy15A: the lease copy "Contract de arenda".
#include "records/contractdialogs/Copy15AU.h"

#include "records/contractdialogs/ContractFields.h"
#include "core/startup/Unit1.h"
#include "core/controls/DialogKit.h"
#include "core/helpers/FormatFloat.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "records/contractdialogs/AddContractU.h"
#include "records/contracts/ContractTerms.h"
#include "records/contracts/Contracts.h"
#include "records/contracts/LeaseCopy.h"
#include "records/parcels/ParcelRules.h"

#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Runs the modal dialog that copies one lease. CopyLeaseContract fills a temporary work table,
// shows its rows through showPairs and waits in exec(); the copy is written only when MemoButClick
// has set Ok. The grid is a view rebuilt from the work table, so a parcel is dropped by deleting
// it there and reading the table again. Store must be set beforehand, and the work table lives
// only as long as one CopyLeaseContract call.
QString dateText(const QVariant &value)
{
    return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TCopy15A::TCopy15A(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("Copy15A"));
    setWindowTitle(QStringLiteral("Contract de arenda"));
    resize(900, 520);
    FindHousehold = FindWithPersonSearch;
    // Form1 is looked up when the name is asked for, not when the dialog is built. Without it the
    // name is empty, which CopyLeaseContract turns into an error.
    WorkTableName = [] { return Form1 ? Form1->TempFileName(QStringLiteral("CopyTmp"), QStringLiteral(".dbf")) : QString(); };
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Copiere contract la alt Arendas"), this);
    layout->addWidget(title);

    auto *old = new QGroupBox(QStringLiteral("Contract vechi"), this);
    auto *oldGrid = new QGridLayout(old);
    NumeOld = contractdialogs::ValueLabel(old, QStringLiteral("NumeOld"));
    NrConOld = contractdialogs::ValueLabel(old, QStringLiteral("NRCON"));
    DataConOld = contractdialogs::ValueLabel(old, QStringLiteral("DATACON"));
    Per0Old = contractdialogs::ValueLabel(old, QStringLiteral("PER0"));
    Per1Old = contractdialogs::DateField(old, QStringLiteral("Per1Old"));
    dialogkit::AddRow(oldGrid, 0, 0, QStringLiteral("Arendas:"), NumeOld);
    dialogkit::AddRow(oldGrid, 1, 0, QStringLiteral("Numarul"), NrConOld);
    dialogkit::AddRow(oldGrid, 1, 2, QStringLiteral("Data incheierii"), DataConOld);
    dialogkit::AddRow(oldGrid, 2, 0, QStringLiteral("Valabil de la"), Per0Old);
    dialogkit::AddRow(oldGrid, 2, 2, QStringLiteral("pana la"), Per1Old);
    layout->addWidget(old);

    auto *fresh = new QGroupBox(QStringLiteral("Contract nou"), this);
    auto *newGrid = new QGridLayout(fresh);
    NumeNew = contractdialogs::ValueLabel(fresh, QStringLiteral("NumeNew"));
    SelArendasB = dialogkit::Button(fresh, QStringLiteral("SelArendasB"), QStringLiteral("Alege Arendas"));
    NrCon = dialogkit::TextField(fresh, QStringLiteral("NrCon"), records::NumberWidth, dialogkit::LetterCase::Upper);
    DataCon = contractdialogs::DateField(fresh, QStringLiteral("DataCon"));
    Per0 = contractdialogs::DateField(fresh, QStringLiteral("Per0"));
    Per1 = contractdialogs::DateField(fresh, QStringLiteral("Per1"));
    dialogkit::AddRow(newGrid, 0, 0, QStringLiteral("Arendas:"), NumeNew);
    newGrid->addWidget(SelArendasB, 0, 2);
    dialogkit::AddRow(newGrid, 1, 0, QStringLiteral("Numarul"), NrCon);
    dialogkit::AddRow(newGrid, 1, 2, QStringLiteral("Data incheierii"), DataCon);
    dialogkit::AddRow(newGrid, 2, 0, QStringLiteral("Valabil de la"), Per0);
    dialogkit::AddRow(newGrid, 2, 2, QStringLiteral("pana la"), Per1);
    layout->addWidget(fresh);

    // The eight columns stand in the order in which showPairs lists its values; a column added or
    // moved here must change there too.
    model_ = new QStandardItemModel(0, 8, this);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("Nume si prenume arendator"), QStringLiteral("Suprafata primita -ha-"),
         QStringLiteral("Categoria de folosinta"), QStringLiteral("Nr. bloc fizic"), QStringLiteral("Denumire Tarla"),
         QStringLiteral("Numar Tarla"), QStringLiteral("Numar Parcela"), QStringLiteral("Redeventa (lei)")});
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setToolTip(QStringLiteral("Identificarea parcelei"));
    Grid->setModel(model_);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(Grid);
    auto *remarks = new QHBoxLayout;
    remarks->addWidget(new QLabel(QStringLiteral("Observatii"), this));
    Observatii = contractdialogs::ValueLabel(this, QStringLiteral("Observatii"));
    remarks->addWidget(Observatii, 1);
    layout->addLayout(remarks);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    MemoBut = dialogkit::Button(this, QStringLiteral("MemoBut"), QStringLiteral("&Copie Contractul"), buttons);
    Button2 = dialogkit::Button(this, QStringLiteral("Button2"), QStringLiteral("Sterge parcela"), buttons);
    CloseBut = dialogkit::Button(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), buttons);
    connect(MemoBut, &QPushButton::clicked, this, &TCopy15A::MemoButClick);
    connect(Button2, &QPushButton::clicked, this, &TCopy15A::Button2Click);
    connect(SelArendasB, &QPushButton::clicked, this, &TCopy15A::SelArendasBClick);
    // Leaving this way keeps Ok false, and CopyLeaseContract tests Ok rather than the result of
    // exec().
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after setModel, because a view gets a new selection model with its model. The
    // remark is read from the row's first item, where showPairs stored it.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        Observatii->setText(current.isValid() ? model_->item(current.row(), 0)->data(Qt::UserRole + 1).toString() : QString());
    });
    PreviewKeys();
}

TCopy15A::~TCopy15A() = default;

// Returns false without a Store or when the clerk gives up. A missing work table name throws, and
// errors of the filling or copying calls pass on to the caller.
bool TCopy15A::CopyLeaseContract(const QString &name, const QString &number, const QDate &date, qint64 household)
{
    Ok = false;
    if (!Store)
        return false;
    work_ = WorkTableName ? WorkTableName() : QString();
    if (work_.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot crea tabela temporara a copiei de contract."));
    household_ = household;
    // The destructor runs on each way out, exceptions included. It is set up before the table is
    // filled, so a half-made file goes too. The datasets declared later are destroyed before it,
    // and the database releases the file before it is removed, as Windows does not delete a file
    // held open.
    struct WorkTable {
        sql::Database &db;
        QString file;
        ~WorkTable()
        {
            db.release(file);
            QFile::remove(file);
        }
    } cleanup{Store->db(), work_};

    records::FillLeaseCopyTable(Store->db(), Store->dataFolder(), work_, household, number, date);
    showPairs();
    // The old period shown is that of the first row by CATEG, under the same filter as the grid.
    // With no row the start stays blank and the old end falls back to today.
    sql::Dataset first = Store->db().select(
        QStringLiteral("SELECT PER0, PER1 FROM %1 WHERE SUPPRIM > 0 ORDER BY CATEG").arg(sql::table(work_)));
    first.first();
    NrConOld->setText(number);
    DataConOld->setText(date.toString(QStringLiteral("dd.MM.yyyy")));
    Per0Old->setText(first.eof() ? QString() : dateText(first.value(0)));
    Per1Old->setDate(first.eof() ? Today() : first.value(1).toDate());
    NrCon->clear();
    DataCon->setDate(Today());
    Per0->setDate(Today());
    // Sixty months are five years: from 15.03.2024 the proposed end is 15.03.2029. Qt moves a day
    // missing in the target month back to its last day, so 29.02.2024 gives 28.02.2029.
    Per1->setDate(Today().addMonths(60));
    NumeOld->setText(name);
    NumeNew->setText(name);
    // Lessee and NumeNew start as the present lessee, so the copy keeps that household unless
    // SelArendasBClick replaces both.
    Lessee = household;
    Per1Old->setFocus();
    exec();
    model_->removeRows(0, model_->rowCount());
    if (!Ok)
        return false;

    ui::ProgressWindow progress(QStringLiteral("Copii Contractul..."));
    // The controls keep their values after the dialog closes, so they are read here. The call must
    // come before cleanup runs, since it works from the work table.
    records::CopyLease(*Store, work_, household,
                       {NrCon->text(), DataCon->date(), Per0->date(), Per1->date(), Per1Old->date(), Lessee, NumeNew->text()});
    return true;
}

// Rebuilds the list from the rows with a positive SUPPRIM. The former selection is not kept: the
// first row becomes current.
void TCopy15A::showPairs()
{
    model_->removeRows(0, model_->rowCount());
    sql::Dataset rows = Store->db().select(
        QStringLiteral("SELECT * FROM %1 WHERE SUPPRIM > 0 ORDER BY CATEG").arg(sql::table(work_)));
    for (rows.first(); !rows.eof(); rows.next()) {
        const auto text = [&](const char *column) { return rows.value(QLatin1String(column)).toString().trimmed(); };
        QList<QStandardItem *> row;
        for (const QString &value :
             {text("NUME"), FormatFloat(QStringLiteral("0.0000"), rows.value(QStringLiteral("SUPPRIM")).toDouble()),
              records::CategoryText(positions::wholeNumber(rows.value(QStringLiteral("CATEG")))), text("BLOCF"), text("TARLA"),
              text("NRTARLA"), text("NRPARC"), FormatFloat(QStringLiteral("0.00"), rows.value(QStringLiteral("REDEVENTA")).toDouble())})
            row << new QStandardItem(value);
        // The first item carries two values the grid does not display: the pair's id, read by
        // currentPair, and the remark, read by the selection handler.
        row[0]->setData(positions::wholeNumber(rows.value(QStringLiteral("ID15A"))), Qt::UserRole);
        row[0]->setData(text("MENTIUNI"), Qt::UserRole + 1);
        model_->appendRow(row);
    }
    if (model_->rowCount() > 0)
        Grid->selectRow(0);
    // Set directly as well, so that the text is emptied when no row is left and does not depend on
    // a selection signal.
    Observatii->setText(model_->rowCount() > 0 ? model_->item(0, 0)->data(Qt::UserRole + 1).toString() : QString());
}

// Gives 0 when no row is current, which Button2Click takes as nothing to remove.
qint64 TCopy15A::currentPair() const
{
    const int r = Grid->currentIndex().row();
    return r >= 0 && r < model_->rowCount() ? model_->item(r, 0)->data(Qt::UserRole).toLongLong() : 0;
}

void TCopy15A::Button2Click()
{
    const qint64 id = currentPair();
    if (!id || !Store)
        return;
    // If the removal throws, showPairs is skipped and the list stays as it was. The last parcel
    // may be removed too; MemoButClick then refuses the copy.
    ui::RunShowingError([&] {
        records::RemoveCopyPair(Store->db(), work_, id);
        showPairs();
    });
}

void TCopy15A::SelArendasBClick()
{
    qint64 idid = -1;
    QString name;
    if (!FindHousehold || !FindHousehold(idid, name) || !Store)
        return;
    bool lessor = false;
    // A household that is lessor of even one pair cannot become the lessee, as it would be leasing
    // from itself.
    ui::RunShowingError([&] { lessor = records::CopyLessors(Store->db(), work_).contains(idid); });
    if (lessor) {
        ui::Mesaj(QStringLiteral("Alegere Arendas"), QStringLiteral("\rArendasul nou este chiar Arendatorul contractului!"),
                  TErori::Error, TErori::OK);
        return;
    }
    // The id and the name change together, because CopyLease receives both.
    Lessee = idid;
    NumeNew->setText(name);
}

void TCopy15A::MemoButClick()
{
    const auto problem = [](const QString &text, QWidget *control) {
        dialogkit::ShowProblem(text, control);
    };
    // Cleaned and written back first, so the number tested below is the one CopyLease gets. A
    // number of which nothing remains counts as missing.
    NrCon->setText(records::CleanContractNumber(NrCon->text()));
    if (model_->rowCount() == 0)
        return problem(QStringLiteral("Nu a mai ramas nicio parcela de copiat!"), Grid);
    if (NrCon->text().isEmpty())
        return problem(QStringLiteral("Lipseste numarul de contract!"), NrCon);
    // The end must fall after the start: 01.03.2024 to 01.03.2024 is refused, to 02.03.2024
    // accepted.
    if (Per1->date() <= Per0->date())
        return problem(QStringLiteral("Perioada contractului este incorecta!"), Per1);
    Ok = true;
    accept();
}
