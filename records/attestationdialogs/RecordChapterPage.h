#pragma once

// TRecordChapterPage: pages P6 (chapter 12), P22 (chapter 13) and P26 (chapter 14) of the
// register editor.

#include "editor/logic/RecordPage.h"
#include "platform/sql/Dataset.h"
#include "records/attestationdialogs/RecordDialogs.h"

class QFrame;
class QPushButton;
class QTableView;
class TPageHost;
namespace editor {
class RecordListModel;
}

// The dialogs of the editor's pages P6, P22 and P26, made once with the program's windows.
struct RecordDialogs {
    TAddAtestat attestation;
    TAddCap13 succession;
    TAddCap14 preEmption;
};

// The records of one chapter (12 attestations, 13 successions, 14 pre-emptions) of the host's
// current household, with the buttons that add, modify and delete them through the chapter's
// dialog, and on chapter 12 the attestations' sheet.
class TRecordChapterPage : public TRecordPage {
    Q_OBJECT

public:
    TRecordChapterPage(TPageHost &host, int chapter, RecordDialogs &dialogs, QWidget *parent = nullptr);

    bool LoadPage() override;
    void ClosePage() override;
    void ApplyReadOnly(bool readOnly) override;

    int Chapter() const { return chapter_; }
    // The row selected; -1 for none.
    int SelectedRecordRow() const;

    QTableView *Grid = nullptr; // SMDBGrid6, SMDBGrid7 or SMDBGrid8
    QFrame *Panel = nullptr;    // Panel17, Panel12 or Panel18, hidden for a read-only user
    QPushButton *AddB = nullptr, *EditB = nullptr, *DelB = nullptr;
    QPushButton *ListCap12 = nullptr; // chapter 12 only
    editor::RecordListModel *List = nullptr;

public Q_SLOTS:
    void AddRecordClick();
    void EditRecordClick();
    void DelRecordClick();
    void ListCap12Click();

private:
    // The list shown again, its buttons enabled when it has rows.
    void opened();
    void reopen(qint64 id, int fallbackRow);
    // Adds (id 0) or modifies the record of id through its dialog; the id saved, 0 for none.
    qint64 editRecord(qint64 id);

    TPageHost &host_;
    const int chapter_;
    RecordDialogs &dialogs_;
    sql::Dataset rows_;
};
