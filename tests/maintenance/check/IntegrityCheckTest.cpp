/*
 * Runs the integrity check without its window, on a small register filled by SQL, and compares
 * both the report lines and the tables afterwards. The fixture supplies callbacks that gather the
 * report and can raise a stop when a chosen label appears. The tests cover a run with nothing to
 * repair, a run over many kinds of damage, a stop and a step that throws. LASTCHECK is the common
 * witness: it is set when a run finishes and stays 0 after a stop or a failure.
 */
#include "maintenance/check/IntegrityCheck.h"

#include "core/upkeep/UpkeepDates.h"
#include "platform/base/Error.h"
#include "tests/support/TestRegister.h"

#include <QDate>
#include <gtest/gtest.h>

using testsupport::TestRegister;

namespace {

// The years the register is meant to hold. Rows of 2019 or 2025 count as surplus, and a year from
// this list without a row is filled in.
const QStringList kYears = {"2020", "2021", "2022", "2023", "2024"};

class Check : public ::testing::Test {
protected:
    TestRegister r;
    QStringList report;
    QString stopAtLabel;
    bool stop = false;

    // Stands in for the real window. addLine opens a report line and appendToLine extends the last
    // one, so it relies on a line being there. The callbacks refer to the fixture and must not
    // outlive it.
    maint::CheckWindow window()
    {
        maint::CheckWindow w;
        w.addLine = [this](const QString &line) { report << line; };
        w.appendToLine = [this](const QString &tail) { report.last() += tail; };
        // Once raised, the stop stays raised; later labels do not clear it, so the check finds it
        // at whichever checkpoint comes next.
        w.setLabel = [this](const QString &label) { stop = stop || label == stopAtLabel; };
        w.stopRequested = [this] { return stop; };
        return w;
    }
    maint::IntegrityCheck::End run()
    {
        maint::IntegrityCheck check(r.context, kYears, window());
        return check.Run();
    }
    int exec(const char *statement, const char *table, const QVariantList &params = {})
    {
        return r.db.execute(QString::fromLatin1(statement).arg(r.table(QLatin1String(table))), params);
    }
    // Returns one string per row with the fields joined by a bar; an empty field leaves nothing
    // between two bars, as in "2022|ION|". Without ORDER BY the rows are compared in the order the
    // dataset yields them.
    QStringList column(const char *statement, const char *table)
    {
        sql::Dataset d = r.db.select(QString::fromLatin1(statement).arg(r.table(QLatin1String(table))));
        QStringList values;
        for (d.first(); !d.eof(); d.next()) {
            QStringList row;
            for (int i = 0; i < d.fieldCount(); ++i)
                row << d.value(i).toString();
            values << row.join(QLatin1Char('|'));
        }
        return values;
    }
    qint64 lastCheck() { return r.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTCHECK")).whole(); }
};

TEST_F(Check, AnEmptyRegisterReportsNothingToRepairAndIsMarkedChecked)
{
    EXPECT_EQ(run(), maint::IntegrityCheck::End::Finished);
    ASSERT_GE(report.size(), 8);
    EXPECT_EQ(report.mid(0, 8), (QStringList{
                                    "1. Volume goale...Ok! Nu exista!",
                                    "2. Volume dublate...Ok! Nu exista!",
                                    "3. Volume cu acelasi numar, tip, loc...Ok! Nu exista!",
                                    "4. Identificari fara volum....Ok! Nu exista!",
                                    "5. Identificari cu IDID dublat sau nul....Ok! Nu exista!",
                                    "6. Verific Cap.1 faza 1...Toate bune!",
                                    "7. Verific Cap.1 faza 2...Toate bune!",
                                    "8. Cap.Declaratii linii in plus...Toate bune!",
                                }));
    EXPECT_EQ(report[8], QStringLiteral("9. Cap.2a linii in plus...Toate bune!"));
    EXPECT_EQ(report[9], QStringLiteral("10. Cap.2a - linii lipsa...Toate bune!"));
    EXPECT_TRUE(report.contains(QStringLiteral("Scanari dublate Cap.2b: - nu exista.")));
    EXPECT_TRUE(report.contains(QStringLiteral("Numerotare Constructii > ok!")));
    EXPECT_TRUE(report.contains(QStringLiteral("51. Cap.16 linii in plus...Toate bune!")));
    EXPECT_EQ(report.last(), QStringLiteral(" *** VERIFICARE INCHEIATA ***"));
    EXPECT_EQ(lastCheck(), upkeep::DayNumber(QDate::currentDate()));
    EXPECT_EQ(testsupport::LogRows(r.db, r.context).last(), QStringLiteral("|Scanare completa."));
}

TEST_F(Check, DamagedTablesAreRepaired)
{
    // Volumes: three of Deal, type 1, number 5 (highest number 12), an empty one, a doubled id.
    exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'Deal', 1, 5), (2, 'Deal', 1, 5), (3, 'Deal', 1, 5), "
         "(4, 'Deal', 1, 12), (9, 'Vale', 1, 1), (7, 'Vale', 2, 2), (7, 'Vale', 2, 3)", "Volume");
    // Household 18 points to volume 99, which does not exist, and 11 stands twice. The first goes
    // and the second is reduced to one row, which leaves 11, 12, 13, 14 and 17. Nobody lives in
    // volume 9, so that is the empty volume of step 1.
    exec("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (11, 1, 1), (12, 2, 1), (13, 3, 1), (14, 4, 1), (17, 7, 1), "
         "(18, 99, 1), (11, 1, 2)", "Identificare");
    // Chapter 1: two heads of 2022 for household 11, a row of 2019.
    exec("INSERT INTO %1 (IDID, ANUL, RAND, NUME) VALUES (11, 2022, 1, 'ION'), (11, 2022, 1, 'DOI'), (11, 2019, 1, 'VECHI')", "Cap1");
    // Three rows fall outside the years: 2019, 2025 and NULL. Of the two for 2020 the first stays,
    // with S1 = 5, and 2021 to 2024 are added with 0.
    exec("INSERT INTO %1 (IDID, ANUL, S1) VALUES (11, 2019, 1), (11, 2025, 1), (11, NULL, 1), (11, 2020, 5), (11, 2020, 6)", "Cap3");
    exec("INSERT INTO %1 (IDID, ANUL, SEMI1) VALUES (11, 2023, 4)", "Cap7");
    // Three files share household, year and number 1; the last one, c, stays and the other two are
    // the "2" in the report. File d has number 2 and is left alone.
    exec("INSERT INTO %1 (IDID, ANUL, RAND, FISIER) VALUES (11, 2020, 1, 'a'), (11, 2020, 1, 'b'), (11, 2020, 1, 'c'), "
         "(11, 2020, 2, 'd')", "Fisiere");
    // Household 11 has 1, 1, 4 and ends with 1, 4, 7; household 12 already starts at 1 and keeps
    // it. The numbering starts again for each household.
    exec("INSERT INTO %1 (IDID, RAND, ADRESA) VALUES (11, 1, 'x'), (11, 1, 'y'), (11, 4, 'z'), (12, 1, 'w')", "Cap11");

    EXPECT_EQ(run(), maint::IntegrityCheck::End::Finished);

    EXPECT_EQ(report[0], QStringLiteral("1. Volume goale...1 linii. Reparam..."));
    // Index 2 and not 1, because a step that repairs something adds a line of its own after its
    // heading.
    EXPECT_EQ(report[2], QStringLiteral("2. Volume dublate...1 linii. Reparam..."));
    EXPECT_TRUE(report.contains(QStringLiteral(" * AM SCHIMBAT : Loc.Deal, TIP 1, VOLUM 5 in Volum: 13 !! *")));
    EXPECT_TRUE(report.contains(QStringLiteral(" * AM SCHIMBAT : Loc.Deal, TIP 1, VOLUM 5 in Volum: 14 !! *")));
    // Volume 1 keeps number 5; the other two go past the highest number of that place and type,
    // 12, so volume 3 gets 13 and volume 2 gets 14. Of the doubled id 7 the row with number 3 is
    // left, and volume 9 is gone.
    EXPECT_EQ(column("SELECT IDVOL, VOLUM FROM %1", "Volume"), (QStringList{"1|5", "2|14", "3|13", "4|12", "7|3"}));
    EXPECT_EQ(column("SELECT IDID FROM %1", "Identificare"), (QStringList{"11", "12", "13", "14", "17"}));
    // One head per household and year: the first of 2022 stays, the missing ones are made.
    EXPECT_EQ(column("SELECT ANUL, NUME, DENUM FROM %1 WHERE IDID = 11 ORDER BY ANUL", "Cap1"),
              (QStringList{"2020||cap de gospodarie", "2021||cap de gospodarie", "2022|ION|", "2023||cap de gospodarie",
                           "2024||cap de gospodarie"}));
    EXPECT_EQ(column("SELECT ANUL, S1 FROM %1 WHERE IDID = 11 ORDER BY ANUL", "Cap3"),
              (QStringList{"2020|5", "2021|0", "2022|0", "2023|0", "2024|0"}));
    // A made-up row holds zeros, while the next assertion shows that the row household 11 already
    // had keeps its 4.
    EXPECT_EQ(column("SELECT ANUL, SEMI1, SEMII121 FROM %1 WHERE IDID = 12 AND ANUL = 2023", "Cap7"), (QStringList{"2023|0|0"}));
    EXPECT_EQ(column("SELECT SEMI1 FROM %1 WHERE IDID = 11 AND ANUL = 2023", "Cap7"), (QStringList{"4"}));
    // Missing years are not filled in here, unlike in Cap3 and Cap7.
    EXPECT_EQ(column("SELECT COUNT(*) FROM %1", "Cap2B"), (QStringList{"0"}));
    EXPECT_EQ(column("SELECT FISIER FROM %1", "Fisiere"), (QStringList{"c", "d"}));
    EXPECT_TRUE(report.contains(QStringLiteral("Scanari dublate Cap.2b: 2 - rezolvate.")));
    EXPECT_EQ(column("SELECT IDID, RAND, ADRESA FROM %1", "Cap11"), (QStringList{"11|1|x", "11|4|y", "11|7|z", "12|1|w"}));
    // One problem is reported although two rows, y and z, received new numbers.
    EXPECT_TRUE(report.contains(QStringLiteral("Numerotare Constructii > 1 probleme.")));
}

TEST_F(Check, AStopDuringStepTwoEndsAtTheNextCheckpointWithoutMarkingTheRegister)
{
    exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'Deal', 1, 5)", "Volume");
    exec("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (11, 1, 1)", "Identificare");
    stopAtLabel = QStringLiteral("Volume dublate...");
    // Built here and not through run(), because step() is read after the run has ended.
    maint::IntegrityCheck check(r.context, kYears, window());
    EXPECT_EQ(check.Run(), maint::IntegrityCheck::End::Interrupted);
    // The label belongs to step 2, but the stop is noticed once the counter has moved on to 3; the
    // log names the same step.
    EXPECT_EQ(check.step(), 3);
    EXPECT_EQ(report.size(), 3);
    EXPECT_EQ(lastCheck(), 0);
    EXPECT_EQ(testsupport::LogRows(r.db, r.context).last(), QStringLiteral("|Scanare intrerupta la pasul 3."));
    // Household 11 has no head, so a finished run would have added five rows; none shows that the
    // later steps did not run.
    EXPECT_EQ(column("SELECT COUNT(*) FROM %1", "Cap1"), (QStringList{"0"}));
}

TEST_F(Check, AFailingStepLeavesItsTablesAsTheStepBeforeLeftThem)
{
    // Step 3 renumbers two volumes; the second number does not fit the column.
    exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'Deal', 1, 5), (2, 'Deal', 1, 5), (3, 'Deal', 1, 5), "
         "(4, 'Deal', 1, 999998), (9, 'Vale', 1, 1)", "Volume");
    // Each volume of Deal has a household, so step 1 removes volume 9 alone and step 3 meets the
    // three equal numbers. The first new number is 999999; the next would be 1000000, one digit
    // longer.
    exec("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (11, 1, 1), (12, 2, 1), (13, 3, 1), (14, 4, 1)", "Identificare");
    maint::IntegrityCheck check(r.context, kYears, window());
    EXPECT_THROW(check.Run(), platform::Error);
    EXPECT_EQ(check.step(), 3);
    // Step 1's repair stays; nothing of step 3 does.
    EXPECT_EQ(column("SELECT IDVOL, VOLUM FROM %1", "Volume"), (QStringList{"1|5", "2|5", "3|5", "4|999998"}));
    EXPECT_EQ(lastCheck(), 0);
}

} // namespace
