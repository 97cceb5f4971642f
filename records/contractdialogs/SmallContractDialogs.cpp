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

// Two small modal dialogs, one asking for a calculation date and one for a contract number and
// physical block. Both work alike: Execute clears Ok and waits in exec(), the confirming button
// sets Ok and closes, and the caller reads the input fields after a true result.
TSelData::TSelData(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("SelData"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Alegeti data calcularii"), this);
    layout->addWidget(Label1);
    LaData = dialogkit::DateField(this, QStringLiteral("LaData"));
    // Set once, at construction: a later Execute on the same object opens with the date left from
    // the time before, not with today.
    LaData->setDate(QDate::currentDate());
    layout->addWidget(LaData);
    dialogkit::AddMemoAndClose(*this, layout, MemoBut, CloseBut, QStringLiteral("&Am ales"));
    connect(MemoBut, &QPushButton::clicked, this, [this] {
        Ok = true;
        accept();
    });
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
    NrCon = dialogkit::TextField(this, QStringLiteral("NrCon"), 24, dialogkit::LetterCase::AsTyped);
    BlocF = dialogkit::TextField(this, QStringLiteral("BlocF"), 20, dialogkit::LetterCase::Upper);
    dialogkit::AddRow(grid, 0, 0, QStringLiteral("Numarul Contractului"), NrCon);
    dialogkit::AddRow(grid, 1, 0, QStringLiteral("Bloc fizic"), BlocF);
    dialogkit::AddMemoAndClose(*this, layout, MemoBut, CloseBut, QStringLiteral("&Cauta"));
    connect(MemoBut, &QPushButton::clicked, this, [this] {
        Ok = true;
        accept();
    });
    PreviewKeys();
}

bool TSelCon::Execute()
{
    // Only the answer is reset. The number and block typed earlier stay, and neither is checked,
    // so a true result may come with both fields empty.
    Ok = false;
    NrCon->setFocus();
    exec();
    return Ok;
}
