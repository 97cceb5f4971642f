/*
 * Checks how a household's declaration text is saved for one year and how the dialog that asks for
 * it tidies the input. The fixture seeds a table, the tests save through SaveDeclaration and then
 * read the table and the log back as short strings. The dialog is tested without the database, by
 * its text and its return value.
 */
#include "core/schema/TableShapes.h"
#include "editor/exports/AddDeclU.h"
#include "editor/exports/Declarations.h"
#include "tests/editor/household/HouseholdFixture.h"
#include "tests/support/WindowSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Household 345 with one row for 2022 and one for 2023, so a test can see that saving one year
// leaves the other alone.
struct Declarations : HouseholdFixture {
    Declarations()
    {
        schema::createIfMissing(schema::tableFile(context.DataFolder, QStringLiteral("Declaratii")),
                                schema::shapeOf(QStringLiteral("Declaratii")));
        for (int year : {2022, 2023})
            db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, NRDATA) VALUES (?, ?, ?)").arg(reg.table(QStringLiteral("Declaratii"))),
                       {qint64(345), year, QStringLiteral("12/%1").arg(year)});
    }
    household::CurrentHousehold household(int year) const
    {
        return {345, 1, QStringLiteral("R345"), QStringLiteral("DEALU"), QStringLiteral("2"), QStringLiteral("12"), {},
                QStringLiteral("POPESCU ION"), year};
    }
    // Gives one entry per row in year order, such as 2022=12/2022, so an extra or a missing row
    // shows up in the comparison.
    QStringList texts()
    {
        QStringList out;
        sql::Dataset rows = db.select(QStringLiteral("SELECT ANUL, NRDATA FROM %1 ORDER BY ANUL").arg(reg.table(QStringLiteral("Declaratii"))));
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.value(0).toString() + u'=' + rows.value(1).toString();
        return out;
    }
    // Entries follow IDLOG, and ROL is trimmed so that padding in the column does not matter.
    QStringList log()
    {
        QStringList out;
        sql::Dataset rows = db.select(QStringLiteral("SELECT ROL, ACTIUNE FROM %1 ORDER BY IDLOG").arg(reg.table(QStringLiteral("Log"))));
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.value(0).toString().trimmed() + u':' + rows.value(1).toString();
        return out;
    }
};

} // namespace

TEST(DeclarationsText, OneYearChangesWithItsLogRowAndQuotesBecomeApostrophes)
{
    Declarations f;
    // The outer spaces are dropped and the double quotes become apostrophes, both in the returned
    // text and in the 2023 row.
    EXPECT_EQ(exports::SaveDeclaration(f.reg, f.household(2023), QStringLiteral(" 5/\"3 mai\" ")), QStringLiteral("5/'3 mai'"));
    EXPECT_EQ(f.texts(), QStringList({QStringLiteral("2022=12/2022"), QStringLiteral("2023=5/'3 mai'")}));
    EXPECT_EQ(f.log(), QStringList{QStringLiteral("R345:Modificare Declaratii POPESCU ION, loc.DEALU TIP 1 vol.2 poz.12")});

    // An empty text is saved like another one: it clears 2022 and still adds a second log row.
    exports::SaveDeclaration(f.reg, f.household(2022), QString());
    EXPECT_EQ(f.texts(), QStringList({QStringLiteral("2022="), QStringLiteral("2023=5/'3 mai'")}));
    EXPECT_EQ(f.log().size(), 2);
}

TEST(DeclarationsText, AYearWithoutItsRowGetsOneSoTheTextIsKept)
{
    Declarations f;
    // No row for 2024 was seeded, so an update alone would change nothing and lose the text.
    exports::SaveDeclaration(f.reg, f.household(2024), QStringLiteral("7/2024"));
    EXPECT_EQ(f.texts(), QStringList({QStringLiteral("2022=12/2022"), QStringLiteral("2023=12/2023"), QStringLiteral("2024=7/2024")}));
    EXPECT_EQ(f.log().size(), 1);
}

TEST(AddDeclDialog, ConfirmCleansTheTextAndCancelKeepsNothing)
{
    TAddDeclF dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Declaratii pe propria raspundere"));
    EXPECT_EQ(dialog.NrData->maxLength(), 200);
    dialog.NrData->setText(QStringLiteral("1/2023"));
    testsupport::whenShown(dialog, [&] {
        EXPECT_EQ(dialog.TitluL->text(), QStringLiteral("Declaratii pe anul 2023"));
        EXPECT_FALSE(dialog.NrData->hasSelectedText());
        // The two spaces after the comma shrink to one and the quotes become apostrophes by the
        // time Execute returns.
        dialog.NrData->setText(QStringLiteral("1/2023,  \"2\"/2024"));
        dialog.MemoBut->click();
    });
    EXPECT_TRUE(dialog.Execute(QStringLiteral("Declaratii pe anul 2023")));
    EXPECT_EQ(dialog.NrData->text(), QStringLiteral("1/2023, '2'/2024"));

    testsupport::whenShown(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(dialog.Execute(QStringLiteral("Declaratii pe anul 2023")));
}
