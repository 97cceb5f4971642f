/*
 * Checks how mentions are stored: a text is cut into numbered slices, one table row each, and
 * joined again on reading. StoredText packs an attached file name and the text into one string,
 * which WriteMention stores and ReadMentions returns; fileName and text take it apart again. The
 * tests look at the raw rows as well as the result, and cover replacing, deleting, a write that
 * fails halfway and the order of reading. Each test that touches a table creates its own in a
 * temporary folder.
 */
#include "core/mentions/MentionStore.h"

#include "core/schema/CreateTables.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder is declared first because the file path is built from it, and db is destroyed before
// the folder is removed.
struct Cap16Table {
    QTemporaryDir dir;
    QString file = mentions::TableFile(dir.path());
    sql::Database db;
    Cap16Table() { schema::CreateCap16Table(file); }

    // Returns the raw slices of one mention in the order of RAND, which counts from 1.
    sql::Dataset rows(qint64 idid, qint64 number)
    {
        return db.select("SELECT * FROM " + sql::table(file) + " WHERE IDID = ? AND NRMENT = ? ORDER BY RAND", {idid, number});
    }
};

mentions::StoredMention mention(qint64 idid, qint64 number, const QString &stored, QDate date = QDate(2021, 3, 1))
{
    return {idid, number, date, stored};
}

TEST(MentionStore, A250CharacterTextIsStoredAsThreeSlicesAndReadBackWhole)
{
    // An empty file name still leaves its separator in front: 1 + 118 + 2 + 116 + 3 + 10 = 250.
    // With slices of 120 characters the cuts fall just after the single blank and just after the
    // three blanks, where trailing blanks are easily lost.
    Cap16Table t;
    // the first slice ends with the blank before a word, the second with three blanks
    const QString stored = mentions::StoredText({}, QString(118, 'a') + " b" + QString(116, 'c') + "   " + QString(10, 'd'));
    ASSERT_EQ(stored.size(), 250);
    mentions::WriteMention(t.db, t.file, mention(4, 7, stored));
    sql::Dataset rows = t.rows(4, 7);
    ASSERT_EQ(rows.recordCount(), 3);
    QStringList slices;
    for (rows.first(); !rows.eof(); rows.next()) {
        EXPECT_EQ(rows.value("RAND").toInt(), slices.size() + 1);
        slices << rows.value("OBS").toString();
    }
    // The first slice is 120 characters long with its closing blank, so 119 remain after trimming.
    EXPECT_EQ(slices[0].trimmed().size(), 119);
    EXPECT_EQ(slices[2], QString(10, 'd'));

    const QList<mentions::StoredMention> back = mentions::ReadMentions(t.db, t.file, 4);
    ASSERT_EQ(back.size(), 1);
    // The blanks at the cuts must come back; without them the words would join and the text shrink
    // by 4. Only the first 250 characters are compared, so padding after the last slice does not
    // matter.
    EXPECT_EQ(back[0].stored.left(250), stored);
    EXPECT_TRUE(back[0].fileName().isEmpty());
    EXPECT_TRUE(back[0].stored.startsWith(';'));
    EXPECT_EQ(back[0].date, QDate(2021, 3, 1));
}

TEST(MentionStore, StoredTextBlanksQuotesAndKeepsAFileNameWithSemicolons)
{
    const QString stored = mentions::StoredText("C:\\acte;2021\\a;b.pdf", "{\\rtf1 \"citat\" l'a}");
    // Semicolons in the file name are doubled, so a single one marks its end. Both kinds of quote
    // in the text become blanks, which keeps its length.
    EXPECT_EQ(stored, "C:\\acte;;2021\\a;;b.pdf;{\\rtf1  citat  l a}");
    // The added blanks imitate the padding of a last slice; the file name must not be affected by
    // them.
    mentions::StoredMention m = mention(1, 1, stored + "   ");
    EXPECT_EQ(m.fileName(), "C:\\acte;2021\\a;b.pdf");
    EXPECT_EQ(m.text().trimmed(), "{\\rtf1  citat  l a}");
    // the layout of the mentions stored before: the first ";" ends the file name
    const struct {
        const char *stored, *file, *text;
    } cases[] = {
        {"D:\\scan.jpg;{\\rtf1 x}", "D:\\scan.jpg", "{\\rtf1 x}"},
        {";{\\rtf1 x}", "", "{\\rtf1 x}"},
        {"fara separator", "", "fara separator"},
        {"a;;;text", "a;", "text"},
        {"", "", ""},
    };
    // Pairs are read from the left: in "a;;;text" the first two semicolons stand for one in the
    // name and the third ends it. Without any separator the whole string is text.
    for (const auto &c : cases) {
        m.stored = c.stored;
        EXPECT_EQ(m.fileName(), c.file) << c.stored;
        EXPECT_EQ(m.text(), c.text) << c.stored;
    }
}

TEST(MentionStore, WritingReplacesOnlyThatHouseholdsMention)
{
    Cap16Table t;
    mentions::WriteMention(t.db, t.file, mention(1, 5, ";" + QString(300, 'x')));
    mentions::WriteMention(t.db, t.file, mention(2, 5, ";alta gospodarie"));
    mentions::WriteMention(t.db, t.file, mention(1, 5, ";scurt", QDate(2022, 6, 15)));
    // The first version had 301 characters and so three slices. A single remaining row shows that
    // the replacement also removed slices 2 and 3.
    EXPECT_EQ(t.rows(1, 5).recordCount(), 1);
    EXPECT_EQ(mentions::ReadMentions(t.db, t.file, 1)[0].date, QDate(2022, 6, 15));

    EXPECT_EQ(mentions::DeleteMention(t.db, t.file, 1, 5), 1);
    // Deleting a mention that is already gone is no error and reports 0.
    EXPECT_EQ(mentions::DeleteMention(t.db, t.file, 1, 5), 0);
    // Household 2 has a mention with the same number 5, which must survive both the replacement
    // and the deletion.
    ASSERT_EQ(mentions::ReadMentions(t.db, t.file, 2).size(), 1);
    EXPECT_EQ(mentions::ReadMentions(t.db, t.file, 2)[0].text().trimmed(), "alta gospodarie");
}

TEST(MentionStore, AFailedWriteKeepsTheOldMention)
{
    Cap16Table t;
    mentions::WriteMention(t.db, t.file, mention(1, 5, ";vechi"));
    int rowsWritten = 0;
    EXPECT_THROW(mentions::WriteMention(t.db, t.file, mention(1, 5, ";" + QString(400, 'n')), {},
                                        [&] {
                                            // The new text needs four slices, and the exception
                                            // comes at the second, when the write is already under
                                            // way. The old mention must then be back complete,
                                            // with no new slice left beside it.
                                            if (++rowsWritten == 2)
                                                throw platform::Error("disc plin");
                                        }),
                 platform::Error);
    const QList<mentions::StoredMention> back = mentions::ReadMentions(t.db, t.file, 1);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].text().trimmed(), "vechi");
}

TEST(MentionStore, MentionsComeByDateThenNumber)
{
    Cap16Table t;
    // Written in the reverse of the expected order, with numbers 8 and 3 on the same date, so
    // neither insertion order nor date alone gives a, b, c.
    mentions::WriteMention(t.db, t.file, mention(1, 9, ";c", QDate(2022, 6, 15)));
    mentions::WriteMention(t.db, t.file, mention(1, 8, ";b", QDate(2021, 3, 1)));
    mentions::WriteMention(t.db, t.file, mention(1, 3, ";a", QDate(2021, 3, 1)));
    QStringList texts;
    for (const mentions::StoredMention &m : mentions::ReadMentions(t.db, t.file, 1))
        texts << m.text().trimmed();
    EXPECT_EQ(texts, QStringList({"a", "b", "c"}));
}

} // namespace
