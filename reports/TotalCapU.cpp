// TTotalCap, the chapter totals dialog "Totaluri pe capitole".
#include "reports/TotalCapU.h"

#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/ChoiceLists.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/ui/WindowHelpers.h"
#include "reports/ChapterTotals.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The entry stands at index 0 of both lists, and MakeTotals tells "no restriction" by that index,
// not by the text.
const QString kAny = QStringLiteral("* indiferent *");

} // namespace

// The context is kept by reference, so it must outlive the dialog.
TTotalCap::TTotalCap(const reg::RegisterContext &context, QWidget *parent) : TKeyPreviewDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("TotalCap"));
    setWindowTitle(QStringLiteral("Totaluri pe capitole"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(360, 170);
    auto *heading = new QLabel(QStringLiteral("Alegeti gospodariile de totalizat"), this);
    heading->setGeometry(12, 10, 336, 20);
    dialogkit::FieldLabel(this, QStringLiteral("Localitatea"), 12, 44);
    Localit = dialogkit::FixedList(this, QStringLiteral("Localit"), {kAny}, QRect(100, 40, 248, 24));
    dialogkit::FieldLabel(this, QStringLiteral("TIP"), 12, 80);
    TipRA = dialogkit::FixedList(this, QStringLiteral("TipRA"), {kAny, "1", "2", "3", "4"}, QRect(100, 76, 120, 24));
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Totalizeaza"), QRect(12, 122, 160, 32));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(188, 122, 160, 32));
    // The button only ends exec(); the totals are made by Execute after the window has closed.
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

void TTotalCap::Execute()
{
    // When the refill does not succeed the window is not opened, so no choice is made from a
    // half-filled list.
    const bool ready = ui::RunShowingError([&] {
        Localit->clear();
        // Goes in ahead of the localities so that it keeps index 0.
        Localit->addItem(kAny);
        helpers::FillComboDistinct(context_.Db, Localit, schema::tableFile(context_.DataFolder, QStringLiteral("Volume")),
                                   QStringLiteral("LOCALIT"));
        Localit->setCurrentIndex(0);
    });
    if (!ready)
        return;
    Localit->setFocus();
    if (exec() == QDialog::Accepted)
        MakeTotals();
}

void TTotalCap::MakeTotals()
{
    // A field whose list stands at index 0 is left as TotalsChoice sets it; the third entry of
    // TipRA, index 2, gives type "2".
    reports::TotalsChoice choice;
    if (Localit->currentIndex() > 0)
        choice.locality = Localit->currentText();
    if (TipRA->currentIndex() > 0)
        choice.type = TipRA->currentText();
    // Without the main form the report is made with a default identity, whose commune and county
    // are passed on as they are.
    const admin::CommuneIdentity identity = Form4 ? Form4->Options().identity : admin::CommuneIdentity();
    ui::RunShowingError([&] {
        TExportXLSModel filler(context_.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        // Assigned only when the report call returns; after an error LastReport still names the
        // report before it.
        lastReport_ = reports::MakeTotals(context_, filler, choice, identity.commune, identity.county, true);
    });
}
