// The register editor's pages: the chapter buttons, closing a page, and loading a page for the
// current household.

#include "editor/window/EvidenteU.h"

#include "core/Unit1.h"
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
#include "editor/logic/ContractList.h"
#include "editor/logic/MemberLines.h"
#include "editor/positions/RegisterStore.h"
#include "editor/save/Cap3Totals.h"
#include "editor/save/ChapterSave.h"
#include "editor/window/EvidenteRun.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

// ---- Pages ----

void TEvidente::But1Click()
{
    if (PageClickCount++ > 0)
        return;
    for (;;) {
        const int down = std::max(ChapterGroup->checkedId(), 0);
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
    FlushPendingSave();
    ++pageSerial_;
    if (CurrentPage <= 1)
        return;
    const auto close = [](PageData &data) {
        data.rows.close();
        data.model->clear();
    };
    switch (CurrentPage) {
    case 2: close(declX_); break;
    case 5:
        if (ParcelsPage)
            ParcelsPage->ClosePage();
        break;
    case 6:
        close(s12_);
        recordsOpened(6);
        break;
    case 21:
        close(s11_);
        if (!BuildingTempTable.isEmpty()) {
            QFile::remove(BuildingTempTable);
            BuildingTempTable.clear();
        }
        break;
    case 22:
        close(s13_);
        recordsOpened(22);
        break;
    case 23:
        freeMentionFrames();
        LoadedMentions.clear();
        break;
    case 24: close(s15a_); break;
    case 25: close(s15b_); break;
    case 26:
        close(s14_);
        recordsOpened(26);
        break;
    default: break;
    }
    CurrentPage = 0;
}

void TEvidente::LoadChapterPage(int pageNumber)
{
    if (pageNumber < 1) {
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
    loadingPage_ = pageNumber;
    bool loaded = false;
    const bool ran = ui::RunShowingError([&] { loaded = loadPage(pageNumber, idid); });
    loadingPage_ = 0;
    if (!ran || !loaded)
        return; // the household changed meanwhile: the repeat loads the page for the new one
    PageControl1->setCurrentWidget(P[pageNumber]);
    CurrentPage = pageNumber;
    evidente::Pump();
}

bool TEvidente::loadPage(int page, qint64 idid)
{
    const quint64 serial = pageSerial_;
    using editor::PageKind;
    switch (editor::KindOfPage(page)) {
    case PageKind::List:
        if (list_->rowCount() > 0)
            reopenOn(idid);
        return true;
    case PageKind::Identification: {
        evidente::BusyScope busy(*this, 2);
        const editor::PageQuery q = editor::DeclarationQuery(evidente::DataFolder(), idid, year_);
        sql::Dataset decl = evidente::Database().select(q.statement, q.params);
        decl.first();
        NrData->setText(decl.eof() ? QString() : decl.value(QStringLiteral("NRDATA")).toString());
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
    case PageKind::Parcels:
        return loadParcels() && stillLoading(serial);
    case PageKind::Buildings:
        return loadBuildings(idid, serial);
    case PageKind::Mentions:
        return loadMentions(idid, serial);
    case PageKind::Attestations:
    case PageKind::Successions:
    case PageKind::Preemptions:
    case PageKind::Leases:
    case PageKind::Concessions:
        return loadRecordList(page, idid, serial);
    }
    return true;
}

bool TEvidente::loadDataset(sql::Dataset &target, editor::DatasetTableModel &model, const editor::PageQuery &query,
                            quint64 serial)
{
    sql::Dataset rows = evidente::Database().select(query.statement, query.params);
    if (!query.filter.isEmpty()) {
        rows.setFilter(query.filter);
        rows.setFiltered(true);
    }
    StepBusy();
    if (!stillLoading(serial))
        return false;
    target = std::move(rows);
    model.load(target);
    return true;
}

bool TEvidente::loadFixedChapter(int page, qint64 idid, quint64 serial)
{
    const chapters::ChapterInfo *chapter = chapters::findByPage(page);
    if (!chapter)
        return true;
    evidente::BusyScope busy(*this, 2);
    const QList<QStringList> cells = editor::ReadChapterCells(evidente::Database(), evidente::DataFolder(), *chapter, idid, year_);
    StepBusy();
    if (!stillLoading(serial))
        return false;
    TNiceGrid *grid = Grids->Grid(chapter->id);
    grid->BeginUpdate();
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            grid->SetCells(c + 2, r, cells[r][c]);
    grid->EndUpdate();
    chapterSave_->Loaded(chapter->id, QString::number(idid), QString::number(year_));
    StepBusy();
    return stillLoading(serial);
}

bool TEvidente::loadRecordList(int page, qint64 idid, quint64 serial)
{
    struct Source {
        const char *table;
        const char *id;
        PageData *data;
    };
    const Source source = page == 6    ? Source{"Cap12", "ID12", &s12_}
                          : page == 22 ? Source{"Cap13", "ID13", &s13_}
                          : page == 26 ? Source{"Cap14", "ID14", &s14_}
                          : page == 24 ? Source{"Cap15A", "ID15A", &s15a_}
                                       : Source{"Cap15B", "ID15B", &s15b_};
    evidente::BusyScope busy(*this, 2);
    const bool contracts = page == 24 || page == 25;
    editor::PageQuery q = contracts ? editor::ContractListQuery(evidente::DataFolder(), page == 24, idid)
                                    : editor::RecordListQuery(evidente::DataFolder(), QLatin1String(source.table),
                                                              QLatin1String(source.id), idid);
    if (contracts)
        q.filter = page == 24 ? Cap15AActiveFilter() : Cap15BActiveFilter();
    if (!loadDataset(source.data->rows, *source.data->model, q, serial))
        return false;
    if (contracts)
        contractsOpened(page == 24);
    else
        recordsOpened(page);
    return true;
}

bool TEvidente::loadBuildings(qint64 idid, quint64 serial)
{
    evidente::BusyScope busy(*this, 2);
    const editor::PageQuery q = editor::BuildingsQuery(evidente::DataFolder(), idid);
    sql::Dataset cap11 = evidente::Database().select(q.statement, q.params);
    StepBusy();
    if (!stillLoading(serial))
        return false;
    BuildingTempTable = Form1 ? Form1->TempFileName(QStringLiteral("Cap11Tmp"), QStringLiteral(".dbf")) : QString();
    if (BuildingTempTable.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot crea tabela temporara a constructiilor."));
    editor::WriteBuildingTable(evidente::Database(), BuildingTempTable, editor::BuildingDisplayRows(cap11));
    StepBusy();
    if (!stillLoading(serial))
        return false;
    s11_.rows = evidente::Database().select(QStringLiteral("SELECT * FROM %1 ORDER BY RAND").arg(sql::table(BuildingTempTable)));
    s11_.model->load(s11_.rows);
    // The column of the year in work stands out.
    const int yearColumn = s11_.rows.fieldIndex(QStringLiteral("VALOARE%1").arg(year_ - 2019));
    for (int k = 1; k <= 5; ++k) {
        const int c = s11_.rows.fieldIndex(QStringLiteral("VALOARE%1").arg(k));
        s11_.model->setColumnBackground(c, c == yearColumn ? QColor(255, 255, 187) : QColor(253, 251, 242));
    }
    S11AfterOpen();
    return true;
}

bool TEvidente::loadMentions(qint64 idid, quint64 serial)
{
    evidente::BusyScope busy(*this, 2);
    const editor::PageQuery q = editor::MentionsQuery(evidente::DataFolder(), idid);
    sql::Dataset slices = evidente::Database().select(q.statement, q.params);
    QList<editor::Mention> mentions = editor::JoinMentionSlices(slices);
    StepBusy();
    if (!stillLoading(serial))
        return false;
    LoadedMentions = std::move(mentions);
    showMentionFrames();
    return true;
}

bool TEvidente::loadParcels()
{
    if (!ParcelsPage && Calls.parcelsPage) {
        ParcelsPage = Calls.parcelsPage(*this, P[5]);
        P[5]->layout()->addWidget(ParcelsPage);
    }
    if (ParcelsPage) {
        ParcelsPage->LoadPage();
        return true;
    }
    if (!PageNotice[5]) {
        PageNotice[5] = new QLabel(NotAvailableText(QStringLiteral("Evidenta parcelelor"), NameGender::Feminine).trimmed(), P[5]);
        PageNotice[5]->setWordWrap(true);
        P[5]->layout()->addWidget(PageNotice[5]);
    }
    return true;
}
