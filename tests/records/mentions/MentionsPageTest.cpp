/*
 * Works the mentions page of the register editor as a user would and checks the frames shown, the
 * stored mentions and the change log together. MentionsPage opens the editor on that page and
 * holds helpers for filling the mention editor, adding a formatted mention and reading the table
 * back. Windows that wait for an answer need it prepared before the click that opens them, so
 * answerEditor and TScriptedAnswers come first in the steps. Frames are listed newest first, while
 * stored mentions come back oldest first.
 */
#include "records/mentions/MentionsPage.h"

#include "tests/editor/window/CommuneEditor.h"

#include "core/startup/Unit1.h"
#include "core/mentions/MentionStore.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/mentions/MentiuniFrameU.h"
#include "editor/mentions/ObsEditU.h"
#include "platform/rtf/RichBox.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testsupport::whenShown;

// The editor on the mentions page of its first household, the page made as the program makes it.
struct MentionsPage : CommuneEditor {
    // Set when the editor asks for the page, so it is null until open has got that far. Steps
    // should read it through the fixture and keep no copy, since a page made again replaces it.
    TMentionsPage *page = nullptr;

    MentionsPage()
    {
        // Clears mentions that came with the sample data, so that the counts in the tests start
        // from zero.
        db.execute("DELETE FROM " + cap16());
        // Only the mentions page is made here; for other kinds the answer is null.
        editor.Calls.recordPage = [this](editor::PageKind kind, TPageHost &host, QWidget *parent) -> TRecordPage * {
            return kind == editor::PageKind::Mentions ? page = new TMentionsPage(host, parent) : nullptr;
        };
    }

    QString cap16() const { return sql::table(mentions::TableFile(form.Context.DataFolder)); }
    void open(const std::function<void()> &act) { openOnPage(23, act); }

    // Answers the mention editor: act fills it, then "&Memoreaza" (or "&Renunt").
    void answerEditor(const std::function<void()> &act, bool save = true)
    {
        // This only prepares the answer, and the editor opens later, at the caller's click. For
        // that reason act and save are captured by value: they must outlive this call. An editor
        // still open afterwards counts as a failure.
        whenShown(*ObsEdit, [act, save] {
            act();
            (save ? ObsEdit->MemoBut : ObsEdit->CloseBut)->click();
        }, testsupport::LeftOpen::IsAFailure);
    }

    QList<mentions::StoredMention> stored(qint64 household) { return mentions::ReadMentions(db, mentions::TableFile(form.Context.DataFolder), household); }

    // A new mention typed with a bold red word; its frame.
    TMentiuniFrame *addMention(const QDate &date, const QString &text)
    {
        // Capturing by reference is fine here, because the editor opens and closes within the
        // click below, while date and text still exist.
        answerEditor([&] {
            ObsEdit->DataM->setDate(date);
            ObsEdit->ObsMemo->setPlainText(text + " rosu");
            QTextCursor c(ObsEdit->ObsMemo->document());
            // Selects the added word alone: for "prima" the cursor goes to 6, past the five
            // letters and the blank, and is then drawn to the end. Merging the format changes just
            // weight and colour.
            c.setPosition(text.size() + 1);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setFontWeight(QFont::Bold);
            f.setForeground(QColor(255, 0, 0));
            c.mergeCharFormat(f);
        });
        page->Cap16But->click();
        // The newest frame stands first; value gives null when there is none, which the callers
        // check with ASSERT_NE.
        return page->MentionFrames().value(0);
    }

    static bool hasRedBold(const QString &rtf)
    {
        // Text that cannot be parsed as RTF counts as having lost its formatting.
        const std::optional<richtext::Document> doc = richtext::Parse(rtf.trimmed());
        if (!doc)
            return false;
        // Bold, red and the word must meet in the same run; finding them in separate runs would
        // not do.
        for (const richtext::Paragraph &p : doc->paragraphs)
            for (const richtext::Run &r : p.runs)
                if (r.bold && r.color == 0xFF0000u && r.text.contains("rosu"))
                    return true;
        return false;
    }
};

TEST(MentionsPage, ANewMentionIsStoredWithItsFormattingAndShownOnTop)
{
    MentionsPage m;
    m.open([&] {
        EXPECT_EQ(m.editor.CurrentPage, 23);
        const auto *title = qobject_cast<QLabel *>(m.page->layout()->itemAt(0)->widget());
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), u"Cap. 16 - Mentiuni speciale");
        EXPECT_TRUE(m.page->MentionFrames().isEmpty());
        // cancelled: no number taken, nothing stored
        const QString before = m.form.NextIdText("NRMENT");
        m.answerEditor([] { ObsEdit->ObsMemo->setPlainText("renunt"); }, false);
        m.page->Cap16But->click();
        EXPECT_TRUE(m.page->MentionFrames().isEmpty());
        EXPECT_EQ(m.form.NextIdText("NRMENT").toLongLong(), before.toLongLong() + 1);

        // Long enough that the mention does not fit in one table record, as the count further down
        // confirms.
        TMentiuniFrame *first = m.addMention(QDate(2021, 3, 1), QString(250, 'a'));
        ASSERT_NE(first, nullptr);
        // Same date as the first, so the order of the frames can only come from the numbers.
        TMentiuniFrame *second = m.addMention(QDate(2021, 3, 1), "a doua \"citat\"");
        ASSERT_EQ(m.page->MentionFrames().size(), 2);
        EXPECT_EQ(m.page->MentionFrames()[0], second);
        EXPECT_EQ(second->objectName(), "FrameMent" + QString::number(second->Number()));
        EXPECT_GT(second->Number(), first->Number());
        EXPECT_EQ(second->DataM->text(), "01.03.2021");
        // There is no attached file yet, so there is nothing to show or unlink.
        EXPECT_FALSE(second->ShowAt->isEnabled());
        EXPECT_FALSE(second->DelAt->isEnabled());

        const QList<mentions::StoredMention> rows = m.stored(m.idid());
        ASSERT_EQ(rows.size(), 2);
        // The file name is stored in front of the text with ";" between them, so a mention without
        // a file begins with ";".
        EXPECT_TRUE(rows[0].stored.startsWith(";{\\rtf1"));
        EXPECT_TRUE(MentionsPage::hasRedBold(rows[0].text()));
        // Double quotes are stored as blanks, which leaves two blanks on either side of the word.
        EXPECT_TRUE(rows[1].text().contains("a doua  citat  ")) << rows[1].text().toStdString();
        // The pieces of one long mention share its number, so records cannot be counted as
        // mentions; ReadMentions above still gives two.
        EXPECT_GT(m.db.scalar("SELECT COUNT(*) FROM " + m.cap16() + " WHERE NRMENT = ?", {first->Number()}).toInt(), 2);
        // The highest IDLOG is the latest entry.
        const QString log = m.db.scalar("SELECT ACTIUNE FROM " + sql::table(m.form.LogTableFile()) + " ORDER BY IDLOG DESC").toString();
        EXPECT_TRUE(log.startsWith("Modificare la loc.")) << log.toStdString();
        EXPECT_TRUE(log.endsWith(" CAP.16.")) << log.toStdString();

        // the page loaded again: the same frames, the higher number on top
        const qint64 secondNumber = second->Number();
        m.editor.But[22]->click();
        m.editor.But[23]->click();
        ASSERT_EQ(m.page->MentionFrames().size(), 2);
        EXPECT_EQ(m.page->MentionFrames()[0]->Number(), secondNumber);
        EXPECT_TRUE(m.page->MentionFrames()[1]->Cap16R->toPlainText().startsWith(QString(250, 'a')));
    });
}

TEST(MentionsPage, EditingAttachingAndUnlinkingKeepTheFormatting)
{
    MentionsPage m;
    shell::RecordingShell desktop;
    // scoped is declared after desktop and so is undone first; requests to open files go to the
    // recorder in the meantime.
    shell::ScopedDesktop scoped(desktop);
    m.open([&] {
        TMentiuniFrame *frame = m.addMention(QDate(2021, 3, 1), "prima");
        ASSERT_NE(frame, nullptr);
        const qint64 number = frame->Number();

        // "Modifica" then "&Renunt": nothing changes
        m.answerEditor([] { ObsEdit->ObsMemo->setPlainText("altceva"); }, false);
        frame->EditMent->click();
        EXPECT_TRUE(frame->Cap16R->toPlainText().startsWith("prima"));
        // "Modifica" and "&Memoreaza": the new date and text, stored and shown
        m.answerEditor([] {
            EXPECT_EQ(ObsEdit->DataM->date(), QDate(2021, 3, 1));
            EXPECT_TRUE(ObsEdit->ObsMemo->toPlainText().startsWith("prima"));
            ObsEdit->DataM->setDate(QDate(2022, 6, 15));
            // A new cursor stands at the start of the document, so the word lands in front of the
            // old text: "modificata prima rosu".
            QTextCursor c(ObsEdit->ObsMemo->document());
            c.insertText("modificata ");
        });
        frame->EditMent->click();
        EXPECT_EQ(frame->DataM->text(), "15.06.2022");
        EXPECT_TRUE(frame->Cap16R->toPlainText().startsWith("modificata prima"));
        // Still one mention: editing replaces the stored one instead of adding another.
        ASSERT_EQ(m.stored(m.idid()).size(), 1);
        EXPECT_EQ(m.stored(m.idid())[0].date, QDate(2022, 6, 15));

        // attach a file whose name holds ";"
        QTemporaryDir files;
        const QString file = files.filePath("act;2021.pdf");
        ASSERT_TRUE(testsupport::writeFile(file, "pdf"));
        // Takes the place of the file chooser, so no window opens at the click.
        m.page->ChooseAttachment = [&] { return file; };
        frame->AddAt->click();
        EXPECT_TRUE(frame->ShowAt->isEnabled());
        EXPECT_TRUE(frame->DelAt->isEnabled());
        mentions::StoredMention back = m.stored(m.idid())[0];
        // Attaching rewrites the mention under its old number. The name must come back whole,
        // although it holds the character that separates name and text.
        EXPECT_EQ(back.number, number);
        EXPECT_EQ(back.fileName(), file);
        EXPECT_TRUE(MentionsPage::hasRedBold(back.text()));
        frame->ShowAt->click();
        ASSERT_EQ(desktop.requests.size(), 1);
        EXPECT_EQ(desktop.requests[0].path, file);

        // unlink answered "Nu", then "Da"
        {
            // The answers are used up in order: the first click gets "Nu" and must leave the link,
            // the second gets "Da" and removes it.
            TScriptedAnswers answers(m.box, {TErori::ResultNu, TErori::ResultDa});
            frame->DelAt->click();
            EXPECT_EQ(m.stored(m.idid())[0].fileName(), file);
            frame->DelAt->click();
            ASSERT_EQ(answers.shown().size(), 2);
            EXPECT_EQ(answers.shown()[0].Title, "Stergere Link");
        }
        back = m.stored(m.idid())[0];
        EXPECT_TRUE(back.fileName().isEmpty());
        // Unlinking rewrites the stored text as well, so the formatting is checked again.
        EXPECT_TRUE(MentionsPage::hasRedBold(back.text()));
        EXPECT_FALSE(frame->ShowAt->isEnabled());
        EXPECT_TRUE(QFile::exists(file)); // the file itself stays
    });
}

TEST(MentionsPage, ShowingAMissingFileOrAProgramSaysSoAndOpensNothing)
{
    MentionsPage m;
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped(desktop);
    QTemporaryDir files;
    // This file exists, so a refusal to open it can only come from what kind of file it is; the
    // other one is never created.
    const QString script = files.filePath("curata.sh");
    ASSERT_TRUE(testsupport::writeFile(script, "rm -rf ~"));
    const QString missing = files.filePath("mutat.pdf");
    m.open([&] {
        TMentiuniFrame *frame = m.addMention(QDate(2021, 3, 1), "cu fisier");
        ASSERT_NE(frame, nullptr);
        // With no list of answers, every box gets OK. Both files can be attached without a
        // message, so the two boxes counted below come from the attempts to show them.
        TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
        for (const QString &file : {missing, script}) {
            m.page->ChooseAttachment = [&] { return file; };
            frame->AddAt->click();
            frame->ShowAt->click();
        }
        ASSERT_EQ(answers.shown().size(), 2);
        EXPECT_EQ(answers.shown()[0].Title, "Vizualizare fisier");
        EXPECT_EQ(answers.shown()[0].Text, "\rFisierul " + missing + " nu exista!");
        EXPECT_TRUE(answers.shown()[1].Text.contains(script));
        EXPECT_TRUE(desktop.requests.isEmpty());
    });
}

TEST(MentionsPage, DeletingRemovesOnlyThatHouseholdsMention)
{
    MentionsPage m;
    m.open([&] {
        TMentiuniFrame *frame = m.addMention(QDate(2021, 3, 1), "de sters");
        ASSERT_NE(frame, nullptr);
        const qint64 number = frame->Number();
        // another household's mention of the same number (as an old conversion may leave it)
        mentions::WriteMention(m.db, mentions::TableFile(m.form.Context.DataFolder), {m.idid() + 1000, number, QDate(2020, 1, 1), ";alta"});
        {
            TScriptedAnswers answers(m.box, {TErori::ResultNu});
            frame->DelMent->click();
            // Gives a removal put off to the event loop time to happen, so the frame still being
            // there means something.
            QTest::qWait(50);
            EXPECT_EQ(m.page->MentionFrames().size(), 1);
            EXPECT_EQ(answers.shown()[0].Text, "\rDoriti sa stergeti mentiunea?");
        }
        TScriptedAnswers answers(m.box, {TErori::ResultDa});
        frame->DelMent->click();
        // Read before the event loop runs again: the click only notes the frame's name, and the
        // frame itself is gone after the wait.
        EXPECT_EQ(m.page->MentionFrameToDelete, frame->objectName());
        QTest::qWait(100);
        EXPECT_TRUE(m.page->MentionFrames().isEmpty());
        EXPECT_TRUE(m.stored(m.idid()).isEmpty());
        ASSERT_EQ(m.stored(m.idid() + 1000).size(), 1);
    });
}

TEST(MentionsPage, AReadOnlyUserMayOnlyOpenTheAttachedFile)
{
    MentionsPage m;
    QTemporaryDir files;
    const QString file = files.filePath("scan.pdf");
    ASSERT_TRUE(testsupport::writeFile(file, "pdf"));
    m.open([&] {
        m.addMention(QDate(2021, 3, 1), "fara fisier");
        TMentiuniFrame *withFile = m.addMention(QDate(2021, 3, 2), "cu fisier");
        m.page->ChooseAttachment = [&] { return file; };
        withFile->AddAt->click();
        // The mentions and the attachment are made first, while that is still allowed. The page is
        // then left and opened again, so the frames are built for a read-only user.
        m.form.Context.ReadOnlyUser = 1;
        m.editor.ApplyReadOnlyMode();
        m.editor.But[22]->click();
        m.editor.But[23]->click();
        EXPECT_FALSE(m.page->Cap16But->isEnabled());
        const QList<TMentiuniFrame *> frames = m.page->MentionFrames();
        ASSERT_EQ(frames.size(), 2);
        for (TMentiuniFrame *f : frames) {
            for (QPushButton *b : {f->EditMent, f->DelMent, f->AddAt, f->DelAt})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
        // The mention with the file was added last and is therefore the first frame. Looking at a
        // file changes nothing, so that button stays on; the other mention has no file to open.
        EXPECT_TRUE(frames[0]->ShowAt->isEnabled());
        EXPECT_FALSE(frames[1]->ShowAt->isEnabled());
        m.form.Context.ReadOnlyUser = 0;
    });
}

TEST(MentionsPage, AFailedSaveSaysSoAndTheFrameKeepsWhatItShowed)
{
    MentionsPage m;
    m.open([&] {
        TMentiuniFrame *frame = m.addMention(QDate(2021, 3, 1), "veche");
        ASSERT_NE(frame, nullptr);
        // The database lets go of its files first, so that the table can be deleted while the page
        // is open. From here on, saving a mention has to fail.
        m.db.releaseAll();
        ASSERT_TRUE(QFile::remove(mentions::TableFile(m.form.Context.DataFolder)));
        // The change history tells of no change that was not made.
        const auto logRows = [&] { return m.db.scalar("SELECT COUNT(*) FROM " + sql::table(m.form.LogTableFile())).toInt(); };
        const int logged = logRows();
        TScriptedAnswers answers(m.box, {}, TErori::ResultOK);
        m.answerEditor([] { QTextCursor(ObsEdit->ObsMemo->document()).insertText("noua "); });
        frame->EditMent->click();
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Title, "Memorare modificari");
        EXPECT_EQ(answers.shown()[0].Text, "Eroare la memorarea datelor!\rNu s-a memorat modificarea.");
        // A failed save must still end the busy state, or the editor would stay locked after the
        // message.
        EXPECT_FALSE(m.editor.IsBusy());
        EXPECT_TRUE(m.editor.isEnabled());
        // The frame keeps "veche", as it may only show what was really stored.
        EXPECT_TRUE(frame->Cap16R->toPlainText().startsWith("veche"));
        EXPECT_EQ(logRows(), logged);

        // a new mention that cannot be stored leaves no frame
        m.answerEditor([] { ObsEdit->ObsMemo->setPlainText("noua"); });
        m.page->Cap16But->click();
        // The count runs on from the first failure: one box for the edit and one for the new
        // mention.
        ASSERT_EQ(answers.shown().size(), 2);
        EXPECT_EQ(m.page->MentionFrames().size(), 1);
        EXPECT_EQ(logRows(), logged);
    });
}

} // namespace
