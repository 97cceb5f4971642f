/*
 * Checks the rules of the main window that need no window: the warnings by date and register year,
 * the refusal of a year ahead, the question asked at close and the names of archives and kept
 * folders. The computer's date is passed in, so the results do not depend on the day of the run.
 */
#include "core/mainwindow/MainWindowRules.h"

#include "core/ui/ErrorUnit.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mainwindow;

TEST(MainWindowRules, WarningsBeforeTheRegisterOpens)
{
    struct Case {
        QDate today;
        int year;
        QString title; // empty: no warning
        int kind;
        bool hint;
    };
    // Rows with an empty title expect no warning; their kind and hint are not compared, as the
    // loop goes on before reaching them.
    const QList<Case> cases = {
        {QDate(2019, 12, 1), 2020, "Data Windows", TErori::Error, false},
        {QDate(2019, 12, 1), 2024, "Data Windows", TErori::Error, false}, // the year checks are skipped
        {QDate(2021, 5, 1), 2023, "ANUL in lucru", TErori::Error, true},
        {QDate(2021, 5, 1), 2022, {}, 0, false},
        {QDate(2022, 5, 1), 2020, "ANUL in lucru", TErori::Warning, false},
        {QDate(2024, 12, 31), 2023, "ANUL in lucru", TErori::Warning, false},
        {QDate(2025, 3, 1), 2020, {}, 0, false}, // after the last register year
        {QDate(2022, 5, 1), 2022, {}, 0, false},
    };
    for (const Case &c : cases) {
        const QList<Warning> w = RegisterWarnings(c.today, c.year);
        const std::string what = c.today.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.year);
        if (c.title.isEmpty()) {
            EXPECT_TRUE(w.isEmpty()) << what;
            continue;
        }
        ASSERT_EQ(w.size(), 1) << what;
        EXPECT_EQ(w[0].title, c.title) << what;
        EXPECT_EQ(w[0].kind, c.kind) << what;
        EXPECT_EQ(w[0].hintAtYear, c.hint) << what;
    }
    EXPECT_EQ(RegisterWarnings(QDate(2019, 12, 1), 2020)[0].text,
              "\rData calculatorului dvs. este INCORECTA!\rAstazi NU este 01.12.2019 !!");
    EXPECT_EQ(RegisterWarnings(QDate(2022, 5, 1), 2020)[0].text, "\rATENTIE !!\rLucrati pe un an anterior !");
}

TEST(MainWindowRules, AYearAheadIsRefusedWithTheMonthsToWait)
{
    // Months are counted to January of the chosen year: 7 from June 2020 to January 2021 and 12
    // more to January 2022 give 19. A single month has its own wording, o luna.
    EXPECT_EQ(RefusedYearText(QDate(2020, 6, 1), 2022), "\rAnul ales este incorect!\rMai aveti rabdare 19 luni!");
    EXPECT_EQ(RefusedYearText(QDate(2020, 12, 15), 2021), "\rAnul ales este incorect!\rMai aveti rabdare o luna!");
    EXPECT_TRUE(RefusedYearText(QDate(2020, 1, 1), 2024)->endsWith(" 48 luni!"));
    EXPECT_FALSE(RefusedYearText(QDate(2022, 6, 1), 2022));
    EXPECT_FALSE(RefusedYearText(QDate(2022, 6, 1), 2020));
    EXPECT_FALSE(RefusedYearText(QDate(2019, 6, 1), 2024)); // a computer clock before the register period
}

TEST(MainWindowRules, QuestionAtClose)
{
    struct Case {
        CloseState state;
        CloseQuestion question;
    };
    // The flags weigh from left to right: a false first one means no question, then a true second
    // one asks about the changes. The daily copy needs both last flags true.
    const QList<Case> cases = {
        {{false, true, true, true}, CloseQuestion::None},
        {{true, true, true, true}, CloseQuestion::KeepChanges},
        {{true, false, true, true}, CloseQuestion::DailyCopy},
        {{true, false, true, false}, CloseQuestion::CloseProgram},
        {{true, false, false, true}, CloseQuestion::CloseProgram}, // network data: no save
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuestionAtClose(c.state), c.question);
}

TEST(MainWindowRules, DailyArchiveTakesTheFirstFreeNumber)
{
    QTemporaryDir dir;
    const QDate day(2021, 3, 9);
    EXPECT_EQ(DailyArchiveName(dir.path(), day), dir.filePath("09032021_0.hbk"));
    testsupport::writeFile(dir.filePath("09032021_0.hbk"), "x");
    testsupport::writeFile(dir.filePath("09032021_2.hbk"), "x");
    // With 0 and 2 taken the gap at 1 is used, so a higher number need not mean a later save.
    EXPECT_EQ(DailyArchiveName(dir.path(), day), dir.filePath("09032021_1.hbk"));
    // The archive's name without its extension is followed by date and time with leading zeros,
    // 08:05:07 becoming 080507.
    EXPECT_EQ(KeptSessionFolder("/p", "/a/COPY.hbk", QDateTime(day, QTime(8, 5, 7))), "/p/Nesalvate/COPY_20210309_080507");
}
