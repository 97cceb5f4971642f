/*
 * Drives the mention editor through its text box, font button and popup actions, and checks which
 * attached files count as programs. Stored text enters with TextToRichLines(), which fills the box
 * and returns its plain lines, and leaves with RichLinesToText() as RTF. The font choice is
 * replaced by a function in Font1, so the test supplies the answer itself. The last test measures
 * captions against the widths of their controls.
 */
#include "editor/mentions/AttachedFile.h"
#include "editor/mentions/MentiuniFrameU.h"
#include "editor/mentions/ObsEditU.h"

#include "platform/rtf/RichBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(ObsEdit, StoredTextsLoadAsRichOrPlainTextAndComeBackAsRtf)
{
    TObsEdit edit;
    EXPECT_EQ(edit.windowTitle(), "Modifcare Mentiuni");
    // The returned lines are joined by CRLF, those of the box by LF. The last paragraph mark opens
    // no third line, and the blanks after the closing brace are dropped.
    EXPECT_EQ(edit.TextToRichLines("{\\rtf1\\pard unu \\b doi\\b0\\par trei\\par}   "), "unu doi\r\ntrei");
    EXPECT_EQ(edit.ObsMemo->toPlainText(), "unu doi\ntrei");
    EXPECT_EQ(edit.TextToRichLines("text vechi\r\nrand"), "text vechi\r\nrand");
    EXPECT_EQ(edit.TextToRichLines(""), "");
    EXPECT_TRUE(edit.ObsMemo->toPlainText().isEmpty());

    // A box with nothing but blanks is stored as an empty text, not as an empty RTF document.
    edit.ObsMemo->setPlainText("   \n  ");
    EXPECT_EQ(edit.RichLinesToText(), "");
    edit.TextToRichLines("{\\rtf1\\pard unu \\b doi\\par}");
    const QString rtf = edit.RichLinesToText();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    const std::optional<richtext::Document> back = richtext::Parse(rtf);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->paragraphs[0].runs.last().bold);
}

TEST(ObsEdit, FontAndColourGoToTheSelectionButNotTheTypeface)
{
    TObsEdit edit;
    edit.ObsMemo->setPlainText("unu doi");
    QTextCursor cursor = edit.ObsMemo->textCursor();
    // Positions 4 to 7 cover doi; KeepAnchor on the second move makes the selection.
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    edit.ObsMemo->setTextCursor(cursor);
    bool asked = false;
    edit.Font1 = [&](const QTextCharFormat &) -> std::optional<QTextCharFormat> {
        asked = true;
        QTextCharFormat f;
        f.setFontFamilies({"Courier New"});
        f.setFontWeight(QFont::Bold);
        f.setFontPointSize(14);
        f.setForeground(QColor(255, 0, 0));
        return f;
    };
    edit.Button1->click();
    ASSERT_TRUE(asked);
    const richtext::Document doc = richtext::FromBox(*edit.ObsMemo->document());
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 2);
    const richtext::Run &changed = doc.paragraphs[0].runs[1];
    EXPECT_EQ(changed.text, "doi");
    EXPECT_TRUE(changed.bold);
    EXPECT_EQ(changed.color, 0xFF0000u);
    // Sizes are held in half points, so 14 points are 28.
    EXPECT_EQ(changed.halfPoints, 28);
    EXPECT_FALSE(doc.paragraphs[0].runs[0].bold);
    QTextCursor at(edit.ObsMemo->document());
    // charFormat() is that of the character before the cursor, so position 6 reads inside doi.
    at.setPosition(6);
    EXPECT_NE(at.charFormat().fontFamilies().toStringList(), QStringList({"Courier New"}));

    // cancelled: nothing changes
    edit.Font1 = [](const QTextCharFormat &) { return std::optional<QTextCharFormat>(); };
    edit.ObsMemo->selectAll();
    edit.Button1->click();
    EXPECT_EQ(richtext::FromBox(*edit.ObsMemo->document()).paragraphs[0].runs.size(), 2);
}

TEST(ObsEdit, CopyNeedsASelectionAndPasteTextInTheClipboard)
{
    TObsEdit edit;
    edit.ObsMemo->setPlainText("text");
    // The clipboard is shared and outlives the editor, so it must be emptied for paste to start
    // disabled.
    QApplication::clipboard()->clear();
    edit.PopupMenu1Popup();
    EXPECT_FALSE(edit.Copie1->isEnabled());
    EXPECT_FALSE(edit.Lipeste1->isEnabled());
    edit.ObsMemo->selectAll();
    edit.PopupMenu1Popup();
    EXPECT_TRUE(edit.Copie1->isEnabled());
    edit.Copie1->trigger();
    // The enabled states are brought up to date here; without this call paste would stay disabled
    // and trigger() would do nothing.
    edit.PopupMenu1Popup();
    EXPECT_TRUE(edit.Lipeste1->isEnabled());
    // Moving to the end drops the selection; otherwise the paste would replace the text instead of
    // adding to it.
    edit.ObsMemo->moveCursor(QTextCursor::End);
    edit.Lipeste1->trigger();
    EXPECT_EQ(edit.ObsMemo->toPlainText(), "texttext");
}

TEST(AttachedFile, ProgramsAndScriptsAreNotOpened)
{
    QTemporaryDir dir;
    const auto make = [&](const QString &name, bool executable) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    };
    // The execute bit alone does not decide: act.doc has it and is no program, while the file
    // named program, with no extension, is one and text, without the bit, is not. Capitals in an
    // extension make no difference, as run.BAT shows.
    const struct {
        const char *name;
        bool executable, program;
    } cases[] = {
        {"scan.pdf", false, false}, {"poza.JPG", false, false}, {"act.doc", true, false},
        {"setup.exe", false, true}, {"run.BAT", false, true},   {"x.vbs", false, true},
        {"a.ps1", false, true},     {"go.sh", false, true},     {"link.lnk", false, true},
        {"program", true, true},    {"text", false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mentions::IsProgramFile(make(c.name, c.executable)), c.program) << c.name;
}

TEST(ObsEdit, EveryCaptionFitsItsControl)
{
    TObsEdit edit;
    TMentiuniFrame frame(7, {});
    EXPECT_EQ(frame.objectName(), "FrameMent7");
    for (QWidget *w : std::initializer_list<QWidget *>{&edit, &frame}) {
        for (const QLabel *label : w->findChildren<QLabel *>())
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        for (const QPushButton *b : w->findChildren<QPushButton *>())
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
        // Both windows have a fixed size, so a caption that does not fit can't be helped by
        // resizing.
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
    }
}

} // namespace
