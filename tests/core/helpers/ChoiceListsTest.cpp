#include "core/helpers/ChoiceLists.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "tests/support/TestRegister.h"

#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(ChoiceLists, SelectComboTextFindsTheItemWithoutRegardToCase)
{
    QComboBox combo;
    combo.addItems({"Alba", "ARAD", "Bihor"});
    helpers::SelectComboText(&combo, "arad");
    EXPECT_EQ(combo.currentIndex(), 1);
    helpers::SelectComboText(&combo, "Cluj");
    EXPECT_EQ(combo.currentIndex(), -1);
    helpers::SelectComboText(&combo, "BIHOR");
    EXPECT_EQ(combo.currentIndex(), 2);
}

class FillComboDistinct : public ::testing::Test {
protected:
    void SetUp() override
    {
        volume = QDir(reg.dataFolder()).filePath(QStringLiteral("Volume.dbf"));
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

    testsupport::TestRegister reg{testsupport::TestRegister::Tables::None};
    sql::Database &db = reg.db;
    QString volume;
};

TEST_F(FillComboDistinct, AppendsTheDistinctNonBlankValuesInOrderAndSelectsTheFirst)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("* indiferent *"));
    helpers::FillComboDistinct(&db, &combo, volume, QStringLiteral("LOCALIT"));
    EXPECT_EQ(items(combo), QStringList({"* indiferent *", "Sat A", "Sat B", "Sat C"}));
    EXPECT_EQ(combo.currentIndex(), 0);

    QComboBox numbers;
    helpers::FillComboDistinct(&db, &numbers, volume, QStringLiteral("TIPRA"));
    EXPECT_EQ(items(numbers), QStringList({"1", "2"}));
}

TEST_F(FillComboDistinct, TakesAConditionWithBoundValues)
{
    QComboBox combo;
    helpers::FillComboDistinct(&db, &combo, volume, QStringLiteral("LOCALIT"), QStringLiteral("TIPRA = ?"), {2});
    EXPECT_EQ(items(combo), QStringList({"Sat B", "Sat C"}));
    QComboBox none;
    helpers::FillComboDistinct(&db, &none, volume, QStringLiteral("LOCALIT"), QStringLiteral("LOCALIT = ?"),
                               {QStringLiteral("Sat \"X\"")});
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.currentIndex(), -1);
}

TEST_F(FillComboDistinct, EngineErrorsReachTheCaller)
{
    QComboBox combo;
    const QString missing = QDir(reg.dataFolder()).filePath(QStringLiteral("Lipsa.dbf"));
    EXPECT_THROW(helpers::FillComboDistinct(&db, &combo, missing, QStringLiteral("LOCALIT")), platform::Error);
    EXPECT_THROW(helpers::FillComboDistinct(nullptr, &combo, volume, QStringLiteral("LOCALIT")), platform::Error);
}

TEST_F(FillComboDistinct, ResetQueryClosesAndForgetsTheStatementAndFilter)
{
    sql::Query query(db, QStringLiteral("SELECT LOCALIT FROM %1").arg(sql::table(volume)));
    sql::Dataset rows = query.open();
    rows.setFilter(QStringLiteral("LOCALIT='Sat A'"));
    rows.setFiltered(true);
    helpers::ResetQuery(query, rows);
    EXPECT_FALSE(rows.isOpen());
    EXPECT_TRUE(query.sql().isEmpty());
    EXPECT_FALSE(rows.isFiltered());
    EXPECT_TRUE(rows.filter().isEmpty());
}

} // namespace
