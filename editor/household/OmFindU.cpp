#include "editor/household/OmFindU.h"

#include "core/startup/Unit1.h"
#include "core/controls/CNPEdit.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WholeTitles.h"
#include "core/ui/WindowHelpers.h"
#include "core/ui/Unit7.h"
#include "core/mainwindow/Unit3.h"
#include "platform/dbf/KeyIndex.h"
#include "platform/sql/Database.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace dialogkit;
using namespace household;

TOmFind *OmFind = nullptr;

// The grid's rows: the rows of the search list that pass the filter, in the list's order.
class TSearchModel : public QAbstractTableModel {
public:
    TSearchModel(const SearchList &list, QObject *parent) : QAbstractTableModel(parent), list_(list) {}

    void SetRows(QList<int> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // The search list's row of a grid row; -1 for none.
    int ListRow(int row) const { return row >= 0 && row < rows_.size() ? rows_.at(row) : -1; }
    int RowOfKey(qint64 key) const
    {
        for (int i = 0; i < rows_.size(); ++i)
            if (list_.Key(rows_.at(i)) == key)
                return i;
        return -1;
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(SearchColumns().size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const QVariant v = list_.Value(ListRow(index.row()), SearchColumns().at(index.column()));
        return v.isNull() ? QString() : v.toString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
            return SearchTitles().value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    const SearchList &list_;
    QList<int> rows_;
};

namespace {

const QString AnyLocality = QStringLiteral(" * indiferent *");

} // namespace

TOmFind::TOmFind(QWidget *parent) : TKeyPreviewDialog(parent)
{
    OmFind = this;
    setObjectName(QStringLiteral("OmFind"));
    setWindowTitle(QStringLiteral("Cautare"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Cautare pozitie dupa membri"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto *grid = new QGridLayout;
    NumeP = TextField(this, QStringLiteral("NumeP"), 70, LetterCase::Upper);
    NumeG = TextField(this, QStringLiteral("NumeG"), 70, LetterCase::Upper);
    Strada = TextField(this, QStringLiteral("Strada"), 32, LetterCase::Upper);
    Nr = TextField(this, QStringLiteral("Nr"), 32, LetterCase::Upper);
    LocDom = FixedList(this, QStringLiteral("LocDom"), {AnyLocality});
    CNP = new TCNPEdit(this);
    CNP->setObjectName(QStringLiteral("CNP"));
    TipRAC = FixedList(this, QStringLiteral("TipRAC"),
                       {QStringLiteral("* indiferent *"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ROL = TextField(this, QStringLiteral("ROL"), 9, LetterCase::AsTyped);
    AddRow(grid, 0, 0, QStringLiteral("Nume si prenume membru"), NumeP);
    AddRow(grid, 0, 2, QStringLiteral("Cap gosp. / Societatea"), NumeG);
    AddRow(grid, 1, 0, QStringLiteral("Strada"), Strada);
    AddRow(grid, 1, 2, QStringLiteral("Numarul"), Nr);
    AddRow(grid, 2, 0, QStringLiteral("Localitatea de domiciliu"), LocDom);
    AddRow(grid, 2, 2, QStringLiteral("C.N.P./C.U.I."), CNP);
    AddRow(grid, 3, 0, QStringLiteral("TIP"), TipRAC);
    AddRow(grid, 3, 2, QStringLiteral("ROL unic"), ROL);
    layout->addLayout(grid);

    auto *options = new QHBoxLayout;
    DoarCapi = new QCheckBox(QStringLiteral("Afiseaza numai capii de gospodarie"), this);
    SiDecedati = new QCheckBox(QStringLiteral("Afiseaza si persoanele decedate"), this);
    SiDecedati->setChecked(true);
    ClearB = new QPushButton(QStringLiteral("Sterge cautarea anterioara"), this);
    options->addWidget(DoarCapi);
    options->addWidget(SiDecedati);
    options->addStretch();
    options->addWidget(ClearB);
    layout->addLayout(options);

    SMDBGrid3 = new QTableView(this);
    SMDBGrid3->setObjectName(QStringLiteral("SMDBGrid3"));
    model_ = new TSearchModel(list_, this);
    SMDBGrid3->setModel(model_);
    ui::KeepTitlesWhole(*SMDBGrid3->horizontalHeader());
    SMDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    SMDBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid3->setAlternatingRowColors(true);
    SMDBGrid3->verticalHeader()->hide();
    layout->addWidget(SMDBGrid3, 1);

    auto *footer = new QHBoxLayout;
    footer->addWidget(new QLabel(QStringLiteral("Total afisati :"), this));
    LiniiAfisate = new QLabel(QStringLiteral("0"), this);
    footer->addWidget(LiniiAfisate);
    footer->addStretch();
    MemoBut = new QPushButton(QStringLiteral("&Am ales"), this);
    footer->addWidget(MemoBut);
    layout->addLayout(footer);
    resize(1000, 600);

    for (QLineEdit *edit : {NumeP, NumeG, Strada, Nr, ROL, static_cast<QLineEdit *>(CNP)})
        connect(edit, &QLineEdit::textChanged, this, &TOmFind::Filtrare);
    for (QComboBox *combo : {LocDom, TipRAC})
        connect(combo, &QComboBox::currentIndexChanged, this, &TOmFind::Filtrare);
    for (QCheckBox *box : {DoarCapi, SiDecedati})
        connect(box, &QCheckBox::clicked, this, &TOmFind::Filtrare);
    connect(MemoBut, &QPushButton::clicked, this, &TOmFind::MemoButClick);
    connect(SMDBGrid3, &QTableView::doubleClicked, this, &TOmFind::MemoButClick);
    connect(SMDBGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this, &TOmFind::SMDBGrid3TitleClick);
    connect(ClearB, &QPushButton::clicked, this, &TOmFind::ClearBClick);
    PreviewKeys();
}

TOmFind::~TOmFind()
{
    if (OmFind == this)
        OmFind = nullptr;
}

void TOmFind::resetResults()
{
    ChosenLocalit.clear();
    ChosenPoz.clear();
    ChosenVolum.clear();
    ChosenNumeP.clear();
    ChosenNumeG.clear();
    ChosenRol.clear();
    ChosenTipRA = QStringLiteral("0");
    ChosenIdid = -1;
}

bool TOmFind::BuildSearchTable()
{
    resetResults();
    if (!Reg.db())
        Reg = {&Form1->Context};
    table_ = Form1->TempFileName(QStringLiteral("FindTmp"), QStringLiteral(".dbf"));
    if (table_.isEmpty()) {
        ui::Mesaj(QStringLiteral("Cautare persoana"), QStringLiteral("Nu pot scrie in ") + Form1->Context.ProgramFolder + u'!',
                     TErori::Error, TErori::OK);
        return false;
    }
    const bool built = ui::RunShowingError([&] {
        const int year = EditorYear ? EditorYear() : (Form3 ? Form3->YearInWork() : 0);
        ui::ProgressWindow progress(QStringLiteral("Creez lista..."));
        if (Contor)
            Contor->Bar->setMaximum(std::max(1, CountYearMembers(Reg, year) / 1000));
        household::BuildSearchTable(
            Reg, year, table_,
            [] {
                if (Contor)
                    Contor->Step();
            },
            &list_);
        ++changeLock_;
        LocDom->clear();
        LocDom->addItem(AnyLocality);
        Form1->FillComboDistinct(LocDom, table_, QStringLiteral("LOCDOM"));
        LocDom->setCurrentIndex(0);
        changeLock_ = 0;
    });
    changeLock_ = 0;
    if (built) {
        Filtrare();
        exec();
    }
    model_->SetRows({});
    list_.Clear();
    Reg.db()->release(table_);
    QFile::remove(table_);
    dbf::keyindex::Remove(table_);
    table_.clear();
    return !ChosenLocalit.isEmpty();
}

SearchFilter TOmFind::filter() const
{
    SearchFilter f;
    f.withDeceased = SiDecedati->isChecked();
    f.headsOnly = DoarCapi->isChecked();
    f.name = NumeP->text();
    f.rol = ROL->text();
    f.code = CNP->text();
    f.householdName = NumeG->text();
    f.street = Strada->text();
    f.number = Nr->text();
    if (LocDom->currentIndex() > 0)
        f.domicile = LocDom->currentText();
    if (TipRAC->currentIndex() > 0)
        f.registerType = TipRAC->currentText().toInt();
    return f;
}

qint64 TOmFind::selectedKey() const
{
    const QModelIndex current = SMDBGrid3->currentIndex();
    const int row = current.isValid() ? model_->ListRow(current.row()) : -1;
    return row >= 0 ? list_.Key(row) : -1;
}

void TOmFind::selectKey(qint64 key)
{
    const int row = key >= 0 ? model_->RowOfKey(key) : -1;
    if (row >= 0 || model_->rowCount() > 0)
        SMDBGrid3->selectRow(std::max(row, 0));
}

void TOmFind::Filtrare()
{
    if (table_.isEmpty() || changeLock_++ > 0)
        return;
    int seen = 0;
    do {
        // Changes that arrive meanwhile are counted and filtered once more at the end.
        seen = changeLock_;
        const qint64 key = selectedKey();
        model_->SetRows(list_.Filter(filter()));
        selectKey(key);
        LiniiAfisate->setText(QString::number(model_->rowCount()));
    } while (changeLock_ != seen);
    changeLock_ = 0;
}

void TOmFind::SMDBGrid3TitleClick(int column)
{
    const qint64 key = selectedKey();
    list_.SortBy(SearchColumns().value(column));
    model_->SetRows(list_.Filter(filter()));
    selectKey(key);
}

void TOmFind::MemoButClick()
{
    const QModelIndex current = SMDBGrid3->currentIndex();
    if (model_->rowCount() == 0 || !current.isValid())
        return Form1->ShowProblem(QStringLiteral("Nu ati ales nimic!"), SMDBGrid3);
    const int row = model_->ListRow(current.row());
    auto text = [&](const char *field) { return list_.Value(row, QLatin1String(field)).toString(); };
    ChosenLocalit = text("LOCALIT");
    ChosenPoz = text("POZ");
    ChosenVolum = text("VOLUM");
    ChosenTipRA = text("TIPRA");
    ChosenNumeP = text("NUMEP");
    ChosenNumeG = text("NUMEG");
    ChosenRol = text("ROL");
    ChosenIdid = PositionOfKey(list_.Key(row));
    accept();
}

void TOmFind::ClearBClick()
{
    ++changeLock_;
    DoarCapi->setChecked(false);
    SiDecedati->setChecked(true);
    TipRAC->setCurrentIndex(0);
    LocDom->setCurrentIndex(0);
    for (QLineEdit *edit : {NumeP, static_cast<QLineEdit *>(CNP), ROL, NumeG, Strada, Nr})
        edit->clear();
    changeLock_ = 0;
    Filtrare();
}

void TOmFind::EnterPressed(QWidget *control)
{
    if (control == SMDBGrid3 || control == LocDom || SMDBGrid3->isAncestorOf(control))
        MemoButClick();
    else
        TKeyPreviewDialog::EnterPressed(control);
}
