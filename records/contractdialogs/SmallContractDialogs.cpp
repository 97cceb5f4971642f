// TSelData ("Alegeti data calcularii") and TSelCon ("Cautare Contract").
#include "records/contractdialogs/SmallContractDialogs.h"

#include "core/ui/WindowHelpers.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, QHBoxLayout *row)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

} // namespace

TSelData::TSelData(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("SelData"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Alegeti data calcularii"), this);
    layout->addWidget(Label1);
    LaData = new QDateEdit(QDate::currentDate(), this);
    LaData->setObjectName(QStringLiteral("LaData"));
    LaData->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    LaData->setCalendarPopup(true);
    layout->addWidget(LaData);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    MemoBut = button(this, QStringLiteral("MemoBut"), QStringLiteral("&Am ales"), row);
    CloseBut = button(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), row);
    connect(MemoBut, &QPushButton::clicked, this, [this] {
        Ok = true;
        accept();
    });
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

bool TSelData::Execute(const QString &caption)
{
    setWindowTitle(caption);
    Ok = false;
    LaData->setFocus();
    exec();
    return Ok;
}

TSelCon::TSelCon(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("SelCon"));
    setWindowTitle(QStringLiteral("Cautare Contract"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    NrCon = household::TextField(this, QStringLiteral("NrCon"), 24, household::LetterCase::AsTyped);
    BlocF = household::TextField(this, QStringLiteral("BlocF"), 20, household::LetterCase::Upper);
    household::AddRow(grid, 0, 0, QStringLiteral("Numarul Contractului"), NrCon);
    household::AddRow(grid, 1, 0, QStringLiteral("Bloc fizic"), BlocF);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    MemoBut = button(this, QStringLiteral("MemoBut"), QStringLiteral("&Cauta"), row);
    CloseBut = button(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), row);
    connect(MemoBut, &QPushButton::clicked, this, [this] {
        Ok = true;
        accept();
    });
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

bool TSelCon::Execute()
{
    Ok = false;
    NrCon->setFocus();
    exec();
    return Ok;
}
