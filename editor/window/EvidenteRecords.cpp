// The editor's pages of chapters 12 (P6), 13 (P22) and 14 (P26): their lists and buttons; the
// dialogs are reached through the editor's calls.

#include "editor/window/EvidenteU.h"

#include "core/admin/NotAvailable.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/RecordList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <limits>

namespace {

// One entry describes a chapter's page: page is its index in P, and deleteTitle heads both the
// confirmation and the refusal for read-only users.
struct RecordPage {
    int chapter;
    int page;
    const char *title;
    const char *deleteTitle;
    const char *deleteText;
};

// Chapter number and page index are different things: chapter 13 is page 22. The methods below
// choose grids, lists and buttons with conditions in which whatever is not the first or second
// chapter counts as 14, so a new entry here also needs a branch in each of them.
const RecordPage Pages[] = {
    {12, 6, "Cap. 12 - Atestate de producator si carnete de comercializare eliberate / vizate", "Stergere Atestat",
     "Doriti sa stergeti atestatul selectat ?"},
    {13, 22,
     "Cap. 13 - Mentiuni cu privire la sesizarile/cererile pentru deschiderea procedurilor succesorale inaintate notarilor publici",
     "Stergere Mentiune", "Doriti sa stergeti mentiunea selectata?"},
    {14, 26, "Cap.14 - Inregistrari privind exercitarea dreptului de preemptiune", "Stergere inregistrare",
     "Doriti sa stergeti inregistrarea selectata?"},
};

// Callers pass a chapter from the table. Any other number gets the first entry, so the reference
// is valid in every case.
const RecordPage &pageOfChapter(int chapter)
{
    for (const RecordPage &p : Pages)
        if (p.chapter == chapter)
            return p;
    return Pages[0];
}

QPushButton *pageButton(QWidget *parent, QHBoxLayout *row, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog, Qt lets Enter press an auto-default button; switching this off keeps Enter from
    // starting an add or a delete.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

} // namespace

void TEvidente::buildRecordPages()
{
    for (const RecordPage &p : Pages) {
        QWidget *page = P[p.page];
        // The title goes in at index 0, above what the page's layout already holds.
        qobject_cast<QBoxLayout *>(page->layout())->insertWidget(0, new QLabel(QString::fromLatin1(p.title), page));
        // The window is the parent of the model and deletes it; the view does not take ownership
        // of a model set on it.
        auto *list = new editor::RecordListModel(p.chapter, this);
        QTableView *grid = p.chapter == 12 ? SMDBGrid6 : p.chapter == 13 ? SMDBGrid7 : SMDBGrid8;
        grid->setModel(list);
        (p.chapter == 12 ? S12List : p.chapter == 13 ? S13List : S14List) = list;
        QFrame *panel = p.chapter == 12 ? Panel17 : p.chapter == 13 ? Panel12 : Panel18;
        auto *row = new QHBoxLayout(panel);
        const int chapter = p.chapter;
        // The branches store each button in its own member and also in these three, so that the
        // connections below are written once for all the chapters.
        QPushButton *add = nullptr, *edit = nullptr, *del = nullptr;
        if (chapter == 12) {
            add = AddAtestB = pageButton(panel, row, QStringLiteral("AddAtestB"), QStringLiteral("&Adauga Atestat"));
            edit = EditAtestB = pageButton(panel, row, QStringLiteral("EditAtestB"), QStringLiteral("Modifica Atestat"));
            del = DelAtestB = pageButton(panel, row, QStringLiteral("DelAtestB"), QStringLiteral("Sterge Atestat"));
            ListCap12 = pageButton(panel, row, QStringLiteral("ListCap12"), QStringLiteral("Tipareste"));
            connect(ListCap12, &QPushButton::clicked, this, &TEvidente::ListCap12Click);
        } else if (chapter == 13) {
            add = AddPC13 = pageButton(panel, row, QStringLiteral("AddPC13"), QStringLiteral("Adauga Mentiune"));
            edit = EditPC13 = pageButton(panel, row, QStringLiteral("EditPC13"), QStringLiteral("Modifica Mentiune"));
            del = DelPC13 = pageButton(panel, row, QStringLiteral("DelPC13"), QStringLiteral("Sterge Mentiune"));
        } else {
            add = AddC14 = pageButton(panel, row, QStringLiteral("AddC14"), QStringLiteral("Adauga Preemptor"));
            edit = EditC14 = pageButton(panel, row, QStringLiteral("EditC14"), QStringLiteral("Modifica Preemptor"));
            del = DelC14 = pageButton(panel, row, QStringLiteral("DelC14"), QStringLiteral("Sterge Preemptor"));
        }
        row->addStretch(1);
        // The slots capture the chapter number by value, since the loop's variables are gone when
        // a button is clicked.
        connect(add, &QPushButton::clicked, this, [this, chapter] { AddRecordClick(chapter); });
        connect(edit, &QPushButton::clicked, this, [this, chapter] { EditRecordClick(chapter); });
        connect(del, &QPushButton::clicked, this, [this, chapter] { DelRecordClick(chapter); });
        // Called here, this gives the list and the buttons their first state: while no data is
        // open, the list is empty and the buttons that need a record are disabled.
        recordsOpened(p.page);
    }
}

void TEvidente::recordsOpened(int page)
{
    PageData &data = page == 6 ? s12_ : page == 22 ? s13_ : s14_;
    editor::RecordListModel *list = page == 6 ? S12List : page == 22 ? S13List : S14List;
    // The list does not exist until buildRecordPages has run.
    if (!list)
        return;
    // The model is filled from the open dataset or emptied, so it does not go on showing the
    // records of a household whose data has been closed.
    if (data.rows.isOpen())
        list->load(data.rows);
    else
        list->clear();
    const bool any = list->rowCount() > 0;
    // Only the buttons that need a record are listed. The add button is left out and stays usable
    // on an empty list, where the first record has to come from.
    const QList<QPushButton *> buttons = page == 6    ? QList<QPushButton *>{EditAtestB, DelAtestB, ListCap12}
                                         : page == 22 ? QList<QPushButton *>{EditPC13, DelPC13}
                                                      : QList<QPushButton *>{EditC14, DelC14};
    for (QPushButton *b : buttons)
        b->setEnabled(any);
}

int TEvidente::SelectedRecordRow(int chapter) const
{
    const QTableView *grid = chapter == 12 ? SMDBGrid6 : chapter == 13 ? SMDBGrid7 : SMDBGrid8;
    const editor::RecordListModel *list = chapter == 12 ? S12List : chapter == 13 ? S13List : S14List;
    // With nothing selected the index is invalid and its row is -1. A row past the end of the list
    // is also reported as -1, so callers test only for a negative result.
    const int row = grid->currentIndex().row();
    return row >= 0 && row < list->rowCount() ? row : -1;
}

void TEvidente::reopenRecords(int chapter, qint64 id, int fallbackRow)
{
    const int page = pageOfChapter(chapter).page;
    // Closing and loading the page reads the records from the database again, so the list shows
    // what was really stored.
    CloseChapterPage();
    LoadChapterPage(page);
    // The load did not finish, through an error or a change of household, so there is no list in
    // which to select a row.
    if (CurrentPage != page)
        return;
    const editor::RecordListModel *list = chapter == 12 ? S12List : chapter == 13 ? S13List : S14List;
    // The record is looked up by id because its row may have changed. If it is not there, the
    // fallback row is used, cut to the last one: fallback 3 in a list of 3 rows gives 2. An empty
    // list gives -1, and nothing is selected.
    int row = list->rowOfId(id);
    if (row < 0)
        row = std::min(fallbackRow, list->rowCount() - 1);
    QTableView *grid = chapter == 12 ? SMDBGrid6 : chapter == 13 ? SMDBGrid7 : SMDBGrid8;
    if (row >= 0)
        grid->setCurrentIndex(list->index(row, 0));
}

void TEvidente::AddRecordClick(int chapter)
{
    // The household is checked first, so without one the click ends silently, with no message for
    // a read-only user either.
    if (Household().idid == 0 || RefuseReadOnly(QStringLiteral("Cap.%1").arg(chapter)))
        return;
    if (!Calls.editRecord)
        return ShowNotAvailable(QStringLiteral("Adaugarea inregistrarilor"), NameGender::Feminine);
    qint64 id = 0;
    // Id 0 asks the dialog for a new record. A result of 0 means that nothing was added, and the
    // page is then not reloaded.
    if (ui::RunShowingError([&] { id = Calls.editRecord(chapter, 0); }) && id)
        reopenRecords(chapter, id, 0);
}

void TEvidente::EditRecordClick(int chapter)
{
    const int row = SelectedRecordRow(chapter);
    if (row < 0 || RefuseReadOnly(QStringLiteral("Cap.%1").arg(chapter)))
        return;
    if (!Calls.editRecord)
        return ShowNotAvailable(QStringLiteral("Modificarea inregistrarilor"), NameGender::Feminine);
    // The id is read before the dialog opens, while the row number still matches the list.
    const qint64 id = (chapter == 12 ? S12List : chapter == 13 ? S13List : S14List)->idAt(row);
    qint64 saved = 0;
    // The result only says whether something was saved; the record is found again by the id that
    // was edited, and its old row is the fallback.
    if (ui::RunShowingError([&] { saved = Calls.editRecord(chapter, id); }) && saved)
        reopenRecords(chapter, id, row);
}

void TEvidente::DelRecordClick(int chapter)
{
    const int row = SelectedRecordRow(chapter);
    const RecordPage &page = pageOfChapter(chapter);
    // The selection and the user's rights are checked before the question, so nobody confirms a
    // deletion that is then refused.
    if (row < 0 || RefuseReadOnly(QString::fromLatin1(page.deleteTitle)))
        return;
    if (!Calls.deleteRecord)
        return ShowNotAvailable(QStringLiteral("Stergerea inregistrarilor"), NameGender::Feminine);
    if (ui::Mesaj(QString::fromLatin1(page.deleteTitle), QString::fromLatin1(page.deleteText), TErori::Confirmation,
                  TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const qint64 id = (chapter == 12 ? S12List : chapter == 13 ? S13List : S14List)->idAt(row);
    // After a successful deletion there is no record to find again, so id 0 is passed and the
    // fallback decides: the largest int is cut down to the last row. If the deletion fails, the
    // error is shown and the list stays as it is.
    if (ui::RunShowingError([&] { Calls.deleteRecord(chapter, id); }))
        reopenRecords(chapter, 0, std::numeric_limits<int>::max()); // the last row
}

void TEvidente::ListCap12Click()
{
    // An export needs records in the list, not a selected one; the click is ignored only when the
    // list is empty.
    if (SelectedRecordRow(12) < 0 && S12List->rowCount() == 0)
        return;
    if (!Calls.exportAttestations)
        return ShowNotAvailable(QStringLiteral("Listarea atestatelor"), NameGender::Feminine);
    ui::RunShowingError([this] { Calls.exportAttestations(); });
}
