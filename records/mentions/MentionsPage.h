#pragma once

// TMentionsPage: page P23 of the register editor, the chapter-16 mentions.

#include "editor/logic/RecordPage.h"
#include "editor/logic/RecordPages.h"

#include <QDate>
#include <QList>

#include <functional>

class QPushButton;
class QScrollArea;
class QTimer;
class TMentiuniFrame;
class TPageHost;

// "Cap. 16 - Mentiuni speciale": one frame per mention of the host's current household, the
// newest on top, the new mention typed in the mention editor, its save, its deletion and the
// printed list.
class TMentionsPage : public TRecordPage {
    Q_OBJECT

public:
    explicit TMentionsPage(TPageHost &host, QWidget *parent = nullptr);
    ~TMentionsPage() override;

    bool LoadPage() override;
    void ClosePage() override;
    void ApplyReadOnly(bool readOnly) override;

    // The frames, top first.
    QList<TMentiuniFrame *> MentionFrames() const;
    // The file "Ataseaza" attaches; unset: the file-open dialog (tests answer in its place).
    std::function<QString()> ChooseAttachment;

    QScrollArea *ScrollBox1 = nullptr;
    QPushButton *Cap16But = nullptr;  // a new mention, off for a read-only user
    QPushButton *ListCap16 = nullptr; // the printed list
    QList<editor::Mention> LoadedMentions; // while the page is loaded
    QString MentionFrameToDelete;
    QTimer *DelFrameTime = nullptr;

public Q_SLOTS:
    void Cap16ButClick();
    // Stores the mention the mention editor holds; false when it failed (the failure was shown)
    // or there is nothing to store.
    bool SaveMention();
    void DelFrameTimeTimer();
    void ListCap16Click();

private:
    TMentiuniFrame *addMentionFrame(qint64 number, const QDate &date);
    void freeMentionFrames();

    TPageHost &host_;
    bool loaded_ = false;
};
