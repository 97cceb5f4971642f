// TSelRAL, the register print dialog "Listare Registru Agricol".
#include "documents/dialog/SelListRAU.h"

#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/desktop/SelStopU.h"
#include "core/helpers/ChoiceLists.h"
#include "core/register/RegisterContext.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

TSelRAL *SelRAL = nullptr;

namespace {

using documents::page::PageProgress;
using documents::print::PrintedPage;
using documents::print::RangeChoice;

// The progress window of the run, as the page drives it.
PageProgress ContorProgress()
{
    // The callbacks hold no pointer of their own but look Contor up at each call, so a run without
    // a progress window still works and simply shows nothing.
    PageProgress progress;
    progress.start = [](const QString &caption, int max) {
        if (!Contor)
            return;
        Contor->Descr->setText(caption);
        // At least 1, because a QProgressBar with both minimum and maximum at 0 shows a busy
        // indicator instead of a position.
        Contor->Bar->setMaximum(std::max(1, max));
        Contor->Start();
        ui::PaintWindows();
    };
    progress.caption = [](const QString &caption) {
        if (Contor)
            Contor->Descr->setText(caption);
        ui::PaintWindows();
    };
    progress.bar = [](int position, int max) {
        if (!Contor)
            return;
        Contor->Bar->setMaximum(std::max(1, max));
        Contor->Bar->setValue(position);
    };
    progress.step = [] {
        if (Contor)
            Contor->Step();
        ui::PaintWindows();
    };
    progress.finish = [] {
        if (Contor)
            Contor->Finish();
    };
    return progress;
}

} // namespace

// The locality and volume lists start empty, as the constructor reads no data; FillChoices or
// OpenPositionPage fills them before use.
TSelRAL::TSelRAL(reg::RegisterContext &context, QWidget *parent)
    : QDialog(parent), context_(context)
{
    SelRAL = this;
    setObjectName(QStringLiteral("SelRAL"));
    setWindowTitle(QStringLiteral("Listare Registru Agricol"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(330, 236);
    auto *heading = new QLabel(QStringLiteral("Ce listam ?"), this);
    heading->setGeometry(12, 8, 306, 20);
    heading->setAlignment(Qt::AlignCenter);
    dialogkit::FieldLabel(this, QStringLiteral("Localitatea"), 12, 40);
    LocalitC = dialogkit::FixedList(this, QStringLiteral("LocalitC"), {}, QRect(150, 36, 168, 24));
    dialogkit::FieldLabel(this, QStringLiteral("TIP"), 12, 72);
    TipRAC = dialogkit::FixedList(this, QStringLiteral("TipRAC"), {"1", "2", "3", "4"}, QRect(150, 68, 60, 24));
    TipRAC->setCurrentIndex(0);
    dialogkit::FieldLabel(this, QStringLiteral("Volumul"), 12, 104);
    VolumC = dialogkit::FixedList(this, QStringLiteral("VolumC"), {}, QRect(150, 100, 80, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Incepand cu pozitia"), 12, 136);
    DeLaPoz = dialogkit::NumberField(this, QStringLiteral("DeLaPoz"), 5, 0);
    DeLaPoz->setGeometry(150, 132, 80, 24);
    dialogkit::FieldLabel(this, QStringLiteral("terminand cu pozitia"), 12, 168);
    PanaLaPoz = dialogkit::NumberField(this, QStringLiteral("PanaLaPoz"), 5, 0);
    PanaLaPoz->setGeometry(150, 164, 80, 24);
    for (TNumericF *field : {DeLaPoz, PanaLaPoz}) {
        field->setMaxLength(5);
        field->setText(QStringLiteral("0"));
    }
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Listeaza"), QRect(60, 200, 100, 26));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(170, 200, 100, 26));
    connect(MemoBut, &QPushButton::clicked, this, &TSelRAL::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    dialogkit::EnterMovesToNextField(this, {LocalitC, TipRAC, VolumC, DeLaPoz, PanaLaPoz});
}

TSelRAL::~TSelRAL()
{
    // Cleared only while it still points here, so that destroying one instance cannot wipe the
    // pointer to another made later.
    if (SelRAL == this)
        SelRAL = nullptr;
}

void TSelRAL::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        ok_ = false;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

RangeChoice TSelRAL::choice() const
{
    return {LocalitC->currentText(), TipRAC->currentText(), VolumC->currentText(), DeLaPoz->text(), PanaLaPoz->text()};
}

// Both lists come from the distinct values of one table, Volume.dbf. The first entry is chosen, or
// none (-1) when the table gives no values. Errors are left to the caller, which is why Execute
// wraps the call.
void TSelRAL::FillChoices()
{
    const QString volumes = QDir(context_.DataFolder).filePath(QStringLiteral("Volume.dbf"));
    for (auto [combo, field] : {std::pair{LocalitC, "LOCALIT"}, std::pair{VolumC, "VOLUM"}}) {
        combo->clear();
        helpers::FillComboDistinct(context_.Db, combo, volumes, QLatin1String(field));
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
}

// Checks the range and counts its positions before the dialog may close. Each refusal leaves the
// dialog open for a correction; only a count above zero sets ok_ and accepts. The button is off
// during the work and is turned on again on every path, since the same dialog is shown again
// later.
void TSelRAL::MemoButClick()
{
    MemoBut->setEnabled(false);
    const RangeChoice range = choice();
    // Compared as numbers, because as text "10" would come before "9". Equal ends pass: 7 to 7
    // asks for one position.
    if (documents::print::WholePart(range.from) > documents::print::WholePart(range.to)) {
        dialogkit::ShowProblem(QStringLiteral("Interval ales incorect!"), PanaLaPoz);
    } else if (ui::RunShowingError([&] {
                   // The count is kept for printPage, which hands it on with each page. When the
                   // query fails the error is shown and neither branch below runs.
                   positionCount_ = int(documents::print::RangePositions(*context_.Db, context_.DataFolder, range).size());
               })) {
        if (positionCount_ == 0) {
            dialogkit::ShowProblem(QStringLiteral("Nu exista Pozitii in intervalul ales!"), PanaLaPoz);
        } else {
            ok_ = true;
            accept();
        }
    }
    MemoBut->setEnabled(true);
}

// The one way to a page, shared by the batch and by PrintPosition. positionCount_ must be set
// beforehand, by MemoButClick or OpenPositionPage. Default page settings are used when Settings
// was not assigned.
PrintedPage TSelRAL::printPage(const RangeChoice &range, bool print)
{
    return documents::print::PrintPosition(context_, Settings ? Settings() : documents::page::PageSettings(), range,
                                           print, positionCount_, ContorProgress());
}

void TSelRAL::PrintPosition(bool Print)
{
    // Uses the choices as they stand in the fields, without the range checks of MemoButClick.
    const PrintedPage page = printPage(choice(), Print);
    QList<std::pair<int, documents::page::LeftOut>> leftOut;
    for (const documents::page::LeftOut &chapter : page.leftOut)
        leftOut.append({page.position, chapter});
    documents::print::ReportLeftOut(leftOut);
}

void TSelRAL::OpenPositionPage(const QString &locality, const QString &type, const QString &volume,
                               const QString &position)
{
    // The lists are replaced by a single entry, so the position can be chosen even if FillChoices
    // has never run. Execute refills them at its next use. The type list is fixed, so there the
    // entry is only selected.
    LocalitC->clear();
    LocalitC->addItem(locality);
    LocalitC->setCurrentIndex(0);
    helpers::SelectComboText(TipRAC, type);
    VolumC->clear();
    VolumC->addItem(volume);
    VolumC->setCurrentIndex(0);
    DeLaPoz->setText(position);
    PanaLaPoz->setText(position);
    // Both ends are the same position, and the counting in MemoButClick is bypassed here, so the
    // count is set by hand.
    positionCount_ = 1;
    ui::RunShowingError([this] { PrintPosition(false); });
}

// Runs in two phases: the modal dialog settles the range, then the batch prints after it has
// closed. If the lists cannot be filled, the error is shown and the dialog does not open.
void TSelRAL::Execute()
{
    if (!ui::RunShowingError([this] { FillChoices(); }))
        return;
    // Reset at each use because the instance is reused; a true left from the previous run would
    // start printing after a cancel.
    ok_ = false;
    LocalitC->setFocus();
    // Centres the window on the free area of the primary screen. With an area of 1920 x 1040 at
    // 0,0 the centre is 959,519, and the 330 x 236 window, with its own centre at 164,117, moves
    // to 795,402.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
    // Handles the pending events first, so that the closed dialog can disappear from the screen
    // before the long run begins.
    QApplication::processEvents();
    if (!ok_)
        return;
    RangeChoice range = choice();
    QList<std::pair<int, documents::page::LeftOut>> leftOut;
    documents::print::BatchSteps steps;
    // The chapters left out are gathered page by page with their position and reported once at the
    // end, so the user is not interrupted at each page. The list lives outside the guarded call,
    // so pages done before an error are still reported.
    steps.printPage = [&](const RangeChoice &c) {
        const PrintedPage page = printPage(c, true);
        for (const documents::page::LeftOut &chapter : page.leftOut)
            leftOut.append({page.position, chapter});
        return page;
    };
    // With no stop window the answer is false, so no stop is asked for.
    steps.stopAsked = [] { return SelStop && SelStop->ExecuteStopDialog(9); };
    ui::RunShowingError([&] { documents::print::RunBatch(context_, range, steps); });
    // The start of the range is read back from the same variable that was handed to the batch,
    // after an error as well, so the field shows what the run left there. The end position stays
    // as the user typed it.
    DeLaPoz->setText(range.from);
    documents::print::ReportLeftOut(leftOut);
}
