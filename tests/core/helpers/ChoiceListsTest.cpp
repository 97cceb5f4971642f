#include "core/Unit1.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ChoiceLists, SelectComboTextFindsTheItemWithoutRegardToCase)
{
    QComboBox combo;
    combo.addItems({"Alba", "ARAD", "Bihor"});
    TForm1::SelectComboText(&combo, "arad");
    EXPECT_EQ(combo.currentIndex(), 1);
    TForm1::SelectComboText(&combo, "Cluj");
    EXPECT_EQ(combo.currentIndex(), -1);
    TForm1::SelectComboText(&combo, "BIHOR");
    EXPECT_EQ(combo.currentIndex(), 2);
}

class FillComboDistinct : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        form.Context.Db = &db;
        volume = folder.filePath(QStringLiteral("Volume.dbf"));
        db.execute(QStringLiteral("CREATE TABLE %1 (LOCALIT CHAR(30), VOLUM CHAR(10), TIPRA DECIMAL(1,0))")
                       .arg(sql::table(volume)));
        const QVariantList rows[] = {
            {"Sat B", "1", 1}, {"Sat A", "2", 1}, {"Sat B", "3", 2}, {"", "4", 1}, {"   ", "5", 2}, {"Sat C", "6", 2},
        };
        for (const QVariantList &row : rows)
            db.execute(QStringLiteral("INSERT INTO %1 (LOCALIT, VOLUM, TIPRA) VALUES (?, ?, ?)").arg(sql::table(volume)), row);
    }

    static QStringList items(const QComboBox &combo)
    {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts.append(combo.itemText(i));
        return texts;
    }

    QTemporaryDir folder;
    sql::Database db;
    TForm1 form;
    QString volume;
};

TEST_F(FillComboDistinct, AppendsTheDistinctNonBlankValuesInOrderAndSelectsTheFirst)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("* indiferent *"));
    form.FillComboDistinct(&combo, volume, QStringLiteral("LOCALIT"));
    EXPECT_EQ(items(combo), QStringList({"* indiferent *", "Sat A", "Sat B", "Sat C"}));
    EXPECT_EQ(combo.currentIndex(), 0);

    QComboBox numbers;
    form.FillComboDistinct(&numbers, volume, QStringLiteral("TIPRA"));
    EXPECT_EQ(items(numbers), QStringList({"1", "2"}));
}

TEST_F(FillComboDistinct, TakesAConditionWithBoundValues)
{
    QComboBox combo;
    form.FillComboDistinct(&combo, volume, QStringLiteral("LOCALIT"), QStringLiteral("TIPRA = ?"), {2});
    EXPECT_EQ(items(combo), QStringList({"Sat B", "Sat C"}));
    QComboBox none;
    form.FillComboDistinct(&none, volume, QStringLiteral("LOCALIT"), QStringLiteral("LOCALIT = ?"),
                           {QStringLiteral("Sat \"X\"")});
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.currentIndex(), -1);
}

TEST_F(FillComboDistinct, EngineErrorsReachTheCaller)
{
    QComboBox combo;
    EXPECT_THROW(form.FillComboDistinct(&combo, folder.filePath(QStringLiteral("Lipsa.dbf")), QStringLiteral("LOCALIT")),
                 platform::Error);
    form.Context.Db = nullptr;
    EXPECT_THROW(form.FillComboDistinct(&combo, volume, QStringLiteral("LOCALIT")), platform::Error);
}

TEST_F(FillComboDistinct, ResetQueryClosesAndForgetsTheStatementAndFilter)
{
    sql::Query query(db, QStringLiteral("SELECT LOCALIT FROM %1").arg(sql::table(volume)));
    sql::Dataset rows = query.open();
    rows.setFilter(QStringLiteral("LOCALIT='Sat A'"));
    rows.setFiltered(true);
    TForm1::ResetQuery(query, rows);
    EXPECT_FALSE(rows.isOpen());
    EXPECT_TRUE(query.sql().isEmpty());
    EXPECT_FALSE(rows.isFiltered());
    EXPECT_TRUE(rows.filter().isEmpty());
}

} // namespace
