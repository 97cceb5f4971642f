/*
 * Checks how a comma-separated list of places is turned into the Siruta.dbf table. A build reads
 * the list as Cp1250 bytes, writes the rows to a temporary table in the same folder and lets it
 * appear under its final name once it is complete. The tests therefore look at the folder's
 * content as well as at the rows: a failed build must leave nothing behind, an existing table must
 * stay, and stale temporary tables are swept by name and age.
 */
#include "core/sirutatable/CodeTable.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The builder takes bytes, so lists with Romanian letters are converted here instead of being
// passed as the UTF-8 of the source.
QByteArray cp1250(const QString &text) { return text::toCp1250(text); }

struct Folder {
    QTemporaryDir dir;
    QString table() const { return dir.filePath(QStringLiteral("Siruta.dbf")); }
    // Hidden files are listed as well, so a leftover temporary table can't go unnoticed.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST(SirutaCodeTable, LinesAreCutAtTheFirstSevenCommas)
{
    // Seven cuts give eight fields, and the eighth keeps any further commas, as in "12,rest". A
    // short line simply gives fewer fields, here 3; refusing it is left to the build.
    EXPECT_EQ(siruta::splitLine(QStringLiteral("1,ALBA,R,10,ALBA IULIA,1017,ALBA IULIA,1026")),
              QStringList({"1", "ALBA", "R", "10", "ALBA IULIA", "1017", "ALBA IULIA", "1026"}));
    EXPECT_EQ(siruta::splitLine(QStringLiteral("1,A,C,10,U,11,L,12,rest")).last(), QStringLiteral("12,rest"));
    EXPECT_EQ(siruta::splitLine(QStringLiteral("1,A,C")).size(), 3);
}

TEST(SirutaCodeTable, BuildWritesEveryLineWithTheColumnsOfTheTable)
{
    Folder f;
    // The line of blanks is skipped, and the last line counts although no line end follows it,
    // which makes two rows.
    const QByteArray list = cp1250(QStringLiteral("1,ALBA,R,10,ALBA IULIA,1017,BĂRĂBANŢ,1035\r\n"
                                                  "   \r\n"
                                                  "40,BUCURESTI,M,403,BUCURESTI SECTORUL 1,179141,BUCURESTI SECTORUL 1,179150"));
    EXPECT_EQ(siruta::buildCodeTable(f.table(), list), 2);
    EXPECT_EQ(f.files(), QStringList{QStringLiteral("Siruta.dbf")}); // no temp table left beside it
    const dbf::Table t = dbf::Table::open(f.table(), dbf::OpenMode::ReadOnly);
    EXPECT_EQ(t.columns(), siruta::tableColumns());
    ASSERT_EQ(t.recordCount(), 2);
    // The first column is a number and the other codes are text. Ă and Ţ must survive the way
    // through Cp1250 and back.
    EXPECT_EQ(t.read(0).values, QVariantList({qint64(1), "ALBA", "R", "10", "ALBA IULIA", "1017", QStringLiteral("BĂRĂBANŢ"), "1035"}));
    EXPECT_EQ(t.read(1).values.first(), qint64(40));
    EXPECT_EQ(t.read(1).values.last(), QStringLiteral("179150"));
}

TEST(SirutaCodeTable, FailedBuildLeavesNoTable)
{
    const QByteArray good = QByteArrayLiteral("1,ALBA,R,10,ALBA IULIA,1017,ALBA IULIA,1026\r\n");
    struct Case {
        const char *what;
        QByteArray list;
        const char *messagePart;
    };
    // The line named in the message counts from 1: one good line before the short one gives "linia
    // 2", two before the bad county give "linia 3".
    const Case cases[] = {
        {"too few fields", good + "1,ALBA,R,10,ALBA IULIA\r\n", "linia 2"},
        {"no line at all", "\r\n  \r\n", "goala"},
        {"county not a number", good + good + "X,ALBA,R,10,ALBA IULIA,1017,ALBA IULIA,1026", "linia 3"},
    };
    for (const Case &c : cases) {
        Folder f;
        try {
            siruta::buildCodeTable(f.table(), c.list);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const platform::Error &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.messagePart))) << c.what << ": " << e.message().toStdString();
        }
        // Neither the table nor a temporary file may remain, even when good lines came before the
        // bad one.
        EXPECT_TRUE(f.files().isEmpty()) << c.what;
    }

    // Interrupted after the first block of rows: the table never appeared under its name, and the
    // half-written one is gone.
    Folder f;
    QByteArray many;
    // Enough rows for the callback between blocks to be reached.
    for (int i = 0; i < 2500; ++i)
        many += "1,ALBA,C,10,U" + QByteArray::number(i) + ",1017,L,1026\r\n";
    int blocks = 0;
    EXPECT_THROW(siruta::buildCodeTable(f.table(), many,
                                        [&] {
                                            ++blocks;
                                            EXPECT_FALSE(QFile::exists(f.table()));
                                            EXPECT_EQ(f.files().size(), 1); // the temp table
                                            throw platform::Error(QStringLiteral("oprit"));
                                        }),
                 platform::Error);
    // The exception ends the build at the first call, so the callback isn't called for later
    // blocks.
    EXPECT_EQ(blocks, 1);
    EXPECT_TRUE(f.files().isEmpty());
    // The next build makes the whole table.
    EXPECT_EQ(siruta::buildCodeTable(f.table(), many), 2500);
}

TEST(SirutaCodeTable, AnExistingTableIsNeverReplaced)
{
    Folder f;
    // The existing file is named in capitals: a name that differs in case alone must still count
    // as the table being there.
    const QString upper = f.dir.filePath(QStringLiteral("SIRUTA.DBF"));
    QFile old(upper);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_THROW(siruta::buildCodeTable(f.table(), "1,ALBA,R,10,A,1017,B,1026"), platform::Error);
    EXPECT_EQ(f.files(), QStringList{QStringLiteral("SIRUTA.DBF")});
}

TEST(SirutaCodeTable, OnlyOldTempTablesAreSweptAway)
{
    Folder f;
    // A file is removed when both its name and its age fit. The first fits both, the second is too
    // new, and the third is old but carries another name.
    const QString old = f.dir.filePath(QStringLiteral("~SirutaBuild.1.a.tmp"));
    const QString fresh = f.dir.filePath(QStringLiteral("~SirutaBuild.2.b.tmp"));
    const QString other = f.dir.filePath(QStringLiteral("Volume.tmp"));
    for (const QString &path : {old, fresh, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QDateTime twoHoursAgo = QDateTime::currentDateTime().addSecs(-7200);
    for (const QString &path : {old, other}) {
        // The time can be set on an open file only. The files were closed after being created, so
        // that no later write moves the time forward again.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(twoHoursAgo, QFileDevice::FileModificationTime));
    }
    siruta::removeStaleBuilds(f.dir.path());
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(fresh));
    EXPECT_TRUE(QFile::exists(other));
}
