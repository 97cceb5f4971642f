// TRecordChapterPage: the pages of chapters 12 (P6), 13 (P22) and 14 (P26).
#include "records/attestationdialogs/RecordChapterPage.h"

#include "core/startup/Unit1.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WholeTitles.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/PageHost.h"
#include "editor/logic/RecordList.h"
#include "editor/logic/RecordPages.h"
#include "editor/positions/ProgramStore.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using records::RecordChapter;

namespace {

struct PageTexts {
    int chapter;
    const char *grid, *panel, *title;
    const char *deleteTitle, *deleteText;
    const char *addTitle, *modifyTitle; // of the dialog
};

const PageTexts Pages[] = {
    {12, "SMDBGrid6", "Panel17", "Cap. 12 - Atestate de producator si carnete de comercializare eliberate / vizate",
     "Stergere Atestat", "Doriti sa stergeti atestatul selectat ?", "Adaugare Atestat", "Modificare Atestat de producator"},
    {13, "SMDBGrid7", "Panel12",
     "Cap. 13 - Mentiuni cu privire la sesizarile/cererile pentru deschiderea procedurilor succesorale inaintate notarilor publici",
     "Stergere Mentiune", "Doriti sa stergeti mentiunea selectata?", "Adaugare mentiune", "Modificare mentiune"},
    {14, "SMDBGrid8", "Panel18", "Cap.14 - Inregistrari privind exercitarea dreptului de preemptiune", "Stergere inregistrare",
     "Doriti sa stergeti inregistrarea selectata?", "Adaugare inregistrare", "Modificare inregistrare"},
};

const PageTexts &textsOf(int chapter)
{
    for (const PageTexts &p : Pages)
        if (p.chapter == chapter)
            return p;
    return Pages[0];
}

QPushButton *pageButton(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

sql::Database &database()
{
    if (!Form1 || !Form1->Context.Db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    return *Form1->Context.Db;
}

} // namespace

TRecordChapterPage::TRecordChapterPage(TPageHost &host, int chapter, RecordDialogs &dialogs, QWidget *parent)
    : TRecordPage(parent), host_(host), chapter_(chapter), dialogs_(dialogs)
{
    const PageTexts &texts = textsOf(chapter);
    setObjectName(QStringLiteral("RecordChapterPage%1").arg(chapter));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QString::fromLatin1(texts.title), this);
    title->setWordWrap(true); // a long title wraps on a narrow screen, it does not widen the page
    layout->addWidget(title);
    Grid = new QTableView(this);
    Grid->setObjectName(QLatin1String(texts.grid));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setAlternatingRowColors(true);
    layout->addWidget(Grid);
    List = new editor::RecordListModel(chapter, this);
    Grid->setModel(List);
    ui::KeepTitlesWhole(*Grid->horizontalHeader());
    Panel = new QFrame(this);
    Panel->setObjectName(QLatin1String(texts.panel));
    layout->addWidget(Panel);
    auto *row = new QHBoxLayout(Panel);
    if (chapter == 12) {
        AddB = pageButton(Panel, row, QStringLiteral("AddAtestB"), QStringLiteral("&Adauga Atestat"));
        EditB = pageButton(Panel, row, QStringLiteral("EditAtestB"), QStringLiteral("Modifica Atestat"));
        DelB = pageButton(Panel, row, QStringLiteral("DelAtestB"), QStringLiteral("Sterge Atestat"));
        ListCap12 = pageButton(Panel, row, QStringLiteral("ListCap12"), QStringLiteral("Tipareste"));
        connect(ListCap12, &QPushButton::clicked, this, &TRecordChapterPage::ListCap12Click);
    } else if (chapter == 13) {
        AddB = pageButton(Panel, row, QStringLiteral("AddPC13"), QStringLiteral("Adauga Mentiune"));
        EditB = pageButton(Panel, row, QStringLiteral("EditPC13"), QStringLiteral("Modifica Mentiune"));
        DelB = pageButton(Panel, row, QStringLiteral("DelPC13"), QStringLiteral("Sterge Mentiune"));
    } else {
        AddB = pageButton(Panel, row, QStringLiteral("AddC14"), QStringLiteral("Adauga Preemptor"));
        EditB = pageButton(Panel, row, QStringLiteral("EditC14"), QStringLiteral("Modifica Preemptor"));
        DelB = pageButton(Panel, row, QStringLiteral("DelC14"), QStringLiteral("Sterge Preemptor"));
    }
    row->addStretch(1);
    connect(AddB, &QPushButton::clicked, this, &TRecordChapterPage::AddRecordClick);
    connect(EditB, &QPushButton::clicked, this, &TRecordChapterPage::EditRecordClick);
    connect(DelB, &QPushButton::clicked, this, &TRecordChapterPage::DelRecordClick);
    opened();
}

void TRecordChapterPage::ApplyReadOnly(bool readOnly)
{
    Panel->setVisible(!readOnly);
}

bool TRecordChapterPage::LoadPage()
{
    const quint64 serial = host_.PageSerial();
    TPageBusy busy(host_, 2);
    const records::RecordChapterInfo &info = records::InfoOf(static_cast<RecordChapter>(chapter_));
    const positions::RegisterStore store = positions::ProgramStore(host_.Context());
    const editor::PageQuery q =
        editor::RecordListQuery(store.dataFolder(), info.table, info.idColumn, host_.Household().idid);
    sql::Dataset rows = store.db().select(q.statement, q.params);
    host_.StepBusy();
    if (host_.PageSerial() != serial)
        return false;
    rows_ = std::move(rows);
    opened();
    return true;
}

void TRecordChapterPage::ClosePage()
{
    rows_.close();
    opened();
}

void TRecordChapterPage::opened()
{
    if (rows_.isOpen())
        List->load(rows_);
    else
        List->clear();
    const bool any = List->rowCount() > 0;
    for (QPushButton *b : {EditB, DelB, ListCap12})
        if (b)
            b->setEnabled(any);
}

int TRecordChapterPage::SelectedRecordRow() const
{
    const int row = Grid->currentIndex().row();
    return row >= 0 && row < List->rowCount() ? row : -1;
}

void TRecordChapterPage::reopen(qint64 id, int fallbackRow)
{
    if (!host_.ReloadPage())
        return;
    int row = List->rowOfId(id);
    if (row < 0)
        row = std::min(fallbackRow, List->rowCount() - 1);
    if (row >= 0)
        Grid->setCurrentIndex(List->index(row, 0));
}

qint64 TRecordChapterPage::editRecord(qint64 id)
{
    const auto chapter = static_cast<RecordChapter>(chapter_);
    const qint64 idid = host_.Household().idid;
    if (!idid)
        return 0;
    const bool add = id == 0;
    const PageTexts &texts = textsOf(chapter_);
    const QString title = QString::fromLatin1(add ? texts.addTitle : texts.modifyTitle);
    const QString dataFolder = Form1->Context.DataFolder;
    TRecordDialog *dialog = nullptr;
    bool ok = false;
    switch (chapter) {
    case RecordChapter::Attestations:
        dialog = &dialogs_.attestation;
        if (!add) {
            dialogs_.attestation.ClearFields();
            dialogs_.attestation.SetValues(records::ReadRecord(database(), dataFolder, chapter, id));
        }
        ok = dialogs_.attestation.Execute(add, title);
        break;
    case RecordChapter::Successions: {
        dialog = &dialogs_.succession;
        const int year = host_.Year();
        dialogs_.succession.ReadLists = [dataFolder, year](qint64 household) {
            return records::ReadSuccessionLists(database(), dataFolder, household, year);
        };
        if (!add) {
            if (!dialogs_.succession.LoadSuccessionLists(QString::number(idid)))
                return 0;
            dialogs_.succession.SetValues(records::ReadRecord(database(), dataFolder, chapter, id));
        }
        ok = dialogs_.succession.Execute(add, QString::number(idid), title);
        break;
    }
    case RecordChapter::PreEmptions:
        dialog = &dialogs_.preEmption;
        if (!add) {
            dialogs_.preEmption.ClearFields();
            dialogs_.preEmption.SetValues(records::ReadRecord(database(), dataFolder, chapter, id));
        }
        ok = dialogs_.preEmption.Execute(add, title);
        break;
    }
    if (!ok)
        return 0;
    const records::RecordValues values = dialog->Values();
    if (add) {
        id = Form1->NextIdText(records::InfoOf(chapter).idColumn).toLongLong();
        records::InsertRecord(database(), dataFolder, chapter, idid, id, values);
    } else {
        records::UpdateRecord(database(), dataFolder, chapter, id, values);
    }
    return id;
}

void TRecordChapterPage::AddRecordClick()
{
    if (host_.Household().idid == 0 || host_.RefuseReadOnly(QStringLiteral("Cap.%1").arg(chapter_)))
        return;
    qint64 id = 0;
    if (ui::RunShowingError([&] { id = editRecord(0); }) && id)
        reopen(id, 0);
}

void TRecordChapterPage::EditRecordClick()
{
    const int row = SelectedRecordRow();
    if (row < 0 || host_.RefuseReadOnly(QStringLiteral("Cap.%1").arg(chapter_)))
        return;
    const qint64 id = List->idAt(row);
    qint64 saved = 0;
    if (ui::RunShowingError([&] { saved = editRecord(id); }) && saved)
        reopen(id, row);
}

void TRecordChapterPage::DelRecordClick()
{
    const int row = SelectedRecordRow();
    const PageTexts &texts = textsOf(chapter_);
    if (row < 0 || host_.RefuseReadOnly(QString::fromLatin1(texts.deleteTitle)))
        return;
    if (ui::Mesaj(QString::fromLatin1(texts.deleteTitle), QString::fromLatin1(texts.deleteText), TErori::Confirmation,
                  TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const qint64 id = List->idAt(row);
    if (ui::RunShowingError(
            [&] { records::DeleteRecord(database(), Form1->Context.DataFolder, static_cast<RecordChapter>(chapter_), id); }))
        reopen(0, std::numeric_limits<int>::max()); // the last row
}

void TRecordChapterPage::ListCap12Click()
{
    if (SelectedRecordRow() < 0 && List->rowCount() == 0)
        return;
    const qint64 idid = host_.Household().idid;
    if (!idid)
        return;
    ui::RunShowingError([&] {
        TExportXLSModel filler(Form1->Context.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        records::ExportCap12(filler, database(), Form1->Context.DataFolder,
                             Form1->TempFileName(QStringLiteral("Cap12"), QStringLiteral(".xls")), idid);
    });
}
