// The register editor's pages: the chapter buttons, closing a page, and loading a page for the
// current household.

#include "editor/window/EvidenteU.h"

#include "core/startup/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/ui/WindowHelpers.h"
#include "editor/chapters/Chapters.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"
#include "editor/household/IdentificationPage.h"
#include "editor/household/MembersPage.h"
#include "editor/household/ModiIdentif2U.h"
#include "editor/household/ModiIdentifU.h"
#include "editor/household/OmAddU.h"
#include "editor/logic/ChapterButtons.h"
#include "editor/logic/ChapterCells.h"
#include "editor/logic/CheckReminder.h"
#include "editor/logic/MemberLines.h"
#include "editor/logic/RecordPages.h"
#include "editor/positions/RegisterStore.h"
#include "editor/save/Cap3Totals.h"
#include "editor/save/ChapterSave.h"
#include "editor/window/EvidenteRun.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

// ---- Pages ----

void TEvidente::But1Click()
{
    // A click that arrives while a page is loading is only counted; the loop below then looks at
    // the checked button again. This keeps two loads from running inside each other.
    if (PageClickCount++ > 0)
        return;
    for (;;) {
        // checkedId gives -1 when no button is down; it becomes 0, which LoadChapterPage turns
        // into the list page.
        const int down = std::max(ChapterGroup->checkedId(), 0);
        // A click on the button of the page already shown does nothing. Callers that want the page
        // read again close it first, which sets CurrentPage to 0.
        if (down != CurrentPage) {
            CloseChapterPage();
            LoadChapterPage(down);
        }
        evidente::Pump();
        const bool again = PageClickCount > 1;
        PageClickCount = again ? 1 : 0;
        if (!again)
            break;
    }
}

void TEvidente::CloseChapterPage()
{
    // This must run while CurrentPage and the current row still belong to the page being closed.
    FlushPendingSave();
    // The serial changes even when there is no page to close, so a load still in progress learns
    // that its result is out of date.
    ++pageSerial_;
    // The list page has nothing to release, and CurrentPage stays 1.
    if (CurrentPage <= 1)
        return;
    // A record page closes its own data; the steps further down are for the pages that the editor
    // fills itself.
    if (TRecordPage *page = RecordPages[CurrentPage]) {
        page->ClosePage();
        CurrentPage = 0;
        return;
    }
    if (CurrentPage == 2) {
        declX_.rows.close();
        declX_.model->clear();
    }
    CurrentPage = 0;
}

void TEvidente::LoadChapterPage(int pageNumber)
{
    if (pageNumber < 1) {
        // With no button down, the list button is pressed and handled like a click. When But1Click
        // is the caller, the inner call only raises its counter, and its next turn loads page 1.
        But[1]->setChecked(true);
        But1Click();
        return;
    }
    if (pageNumber > editor::PageCount)
        return;
    if (pageNumber > 1 && currentRow_ < 0) {
        // No household: only the list can be shown.
        But[1]->setChecked(true);
        pageNumber = 1;
    }
    const qint64 idid = list_->rows().idid(currentRow_);
    // OxAfterScroll reads this to see that a page above 1 is being loaded, since CurrentPage is
    // set only after the load.
    loadingPage_ = pageNumber;
    bool loaded = false;
    const bool ran = ui::RunShowingError([&] { loaded = loadPage(pageNumber, idid); });
    loadingPage_ = 0;
    if (!ran || !loaded)
        return; // the household changed meanwhile: the repeat loads the page for the new one
    // The page is brought to the front only when its content is complete, and CurrentPage changes
    // with it.
    PageControl1->setCurrentWidget(P[pageNumber]);
    CurrentPage = pageNumber;
    evidente::Pump();
}

bool TEvidente::ReloadPage()
{
    const int page = CurrentPage;
    if (page < 1)
        return false;
    // Closing a page above 1 sets CurrentPage to 0, so for those pages the comparison below is
    // true only if the load went through to its end.
    CloseChapterPage();
    LoadChapterPage(page);
    return CurrentPage == page;
}

bool TEvidente::loadPage(int page, qint64 idid)
{
    // The serial is noted before any reading. Each branch that reads data for the household checks
    // it at the end, and a false result makes LoadChapterPage drop the page.
    const quint64 serial = pageSerial_;
    // A page object supplied through Calls comes before the handling by kind; the switch sees only
    // the pages that have none.
    if (TRecordPage *content = RecordPages[page])
        return content->LoadPage() && stillLoading(serial);
    using editor::PageKind;
    switch (editor::KindOfPage(page)) {
    case PageKind::List:
        // Going back to the list reads it again but keeps the same household, if it is still
        // there.
        if (list_->rowCount() > 0)
            reopenOn(idid);
        return true;
    case PageKind::Identification: {
        TPageBusy busy(*this, 2);
        const editor::PageQuery q = editor::DeclarationQuery(evidente::DataFolder(), idid, year_);
        sql::Dataset decl = evidente::Database().select(q.statement, q.params);
        decl.first();
        NrData->setText(decl.eof() ? QString() : decl.value(QStringLiteral("NRDATA")).toString());
        // The page gets the register and its dialogs anew before each load, because Load works
        // with them.
        IdentificationPage->Reg = householdRegister();
        IdentificationPage->Dialog = ModiIdentif;
        IdentificationPage->EntityDialog = ModiIdentif2;
        IdentificationPage->Load();
        return stillLoading(serial);
    }
    case PageKind::Members:
        MembersPage->Reg = householdRegister();
        MembersPage->Dialog = OmAdd;
        MembersPage->Load();
        return stillLoading(serial);
    case PageKind::FixedChapter:
        return loadFixedChapter(page, idid, serial);
    // These kinds have no built-in content: without a page object they show a notice. The result
    // is true so that the page with the notice is brought up.
    case PageKind::Parcels:
    case PageKind::Buildings:
    case PageKind::Attestations:
    case PageKind::Successions:
    case PageKind::Preemptions:
    case PageKind::Leases:
    case PageKind::Concessions:
    case PageKind::Mentions:
        showPageNotice(page);
        return true;
    }
    return true;
}

bool TEvidente::loadFixedChapter(int page, qint64 idid, quint64 serial)
{
    const chapters::ChapterInfo *chapter = chapters::findByPage(page);
    if (!chapter)
        return true;
    TPageBusy busy(*this, 2);
    const QList<QStringList> cells = editor::ReadChapterCells(evidente::Database(), evidente::DataFolder(), *chapter, idid, year_);
    StepBusy();
    // This check comes before the grid is touched, so the values of a household that has been left
    // are not written into it.
    if (!stillLoading(serial))
        return false;
    TNiceGrid *grid = Grids->Grid(chapter->id);
    grid->BeginUpdate();
    // The values start at grid column 2: cells[r][0] goes to column 2 and cells[r][3] to column 5.
    // Columns 0 and 1 are not written.
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            grid->SetCells(c + 2, r, cells[r][c]);
    grid->EndUpdate();
    // The saver is told which household and year the cells now belong to, once they are all in
    // place.
    chapterSave_->Loaded(chapter->id, QString::number(idid), QString::number(year_));
    StepBusy();
    return stillLoading(serial);
}

void TEvidente::makeRecordPages()
{
    if (!Calls.recordPage)
        return;
    for (const editor::ChapterButton &b : editor::ChapterButtons()) {
        using editor::PageKind;
        // Page slots already filled are left alone, so the method can be called again. The list,
        // identification, members and fixed chapters are loaded by loadPage itself.
        if (RecordPages[b.number] || b.kind == PageKind::List || b.kind == PageKind::Identification
            || b.kind == PageKind::Members || b.kind == PageKind::FixedChapter)
            continue;
        // The factory may return null; the slot then stays empty and loadPage shows the notice for
        // that page.
        if (TRecordPage *page = Calls.recordPage(b.kind, *this, P[b.number])) {
            RecordPages[b.number] = page;
            P[b.number]->layout()->addWidget(page);
        }
    }
}

void TEvidente::showPageNotice(int page)
{
    // The notice is made once per page; later loads find the label in place and do not add a
    // second.
    if (PageNotice[page])
        return;
    // What the page's content is called in the notice.
    using editor::PageKind;
    QString what;
    switch (editor::KindOfPage(page)) {
    case PageKind::Parcels: what = QStringLiteral("Evidenta parcelelor"); break;
    case PageKind::Buildings: what = QStringLiteral("Lucrul cu constructiile"); break;
    case PageKind::Leases:
    case PageKind::Concessions: what = QStringLiteral("Lucrul cu contractele"); break;
    case PageKind::Mentions: what = QStringLiteral("Lucrul cu mentiunile speciale"); break;
    default: what = QStringLiteral("Lucrul cu inregistrarile"); break;
    }
    // The gender must agree with the noun that opens the text: "Evidenta" is feminine, while
    // "Lucrul" in the other texts is masculine.
    const NameGender gender = editor::KindOfPage(page) == PageKind::Parcels ? NameGender::Feminine : NameGender::Masculine;
    PageNotice[page] = new QLabel(NotAvailableText(what, gender).trimmed(), P[page]);
    PageNotice[page]->setWordWrap(true);
    P[page]->layout()->addWidget(PageNotice[page]);
}
