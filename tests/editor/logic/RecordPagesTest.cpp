/*
 * Checks that stored records come back in display form: buildings spread over display rows,
 * mention texts joined from slices, and contracts narrowed by a filter. In each test the rows go
 * in through EditorData, a query builder gives a statement and its parameters, and the opened
 * dataset is passed to the function that shapes it or is filtered in place.
 */
#include "editor/logic/RecordPages.h"
#include "tests/editor/logic/EditorFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(RecordPages, TwoBuildingsGiveSixDisplayRows)
{
    EditorData data;
    // RAND 4 goes in before RAND 1, yet the building with RAND 1 must come first in the display
    // rows.
    data.insert("Cap11", {{"IDID", 3}, {"RAND", 4}, {"ADRESA", "Str. B"}, {"SUPRAF1", 20.5}, {"SUPRAF3", 100.0},
                          {"TIP1", "A1a."}, {"ANULT2", 1990}, {"FISIER", "/poze/b.jpg"}});
    data.insert("Cap11", {{"IDID", 3}, {"RAND", 1}, {"ADRESA", "Str. A \"x\""}, {"ZONA", "A"}, {"DET", "casa"},
                          {"FISIER", "/poze/a.jpg"}});
    data.insert("Cap11", {{"IDID", 9}, {"RAND", 1}, {"ADRESA", "other"}});
    const editor::PageQuery q = editor::BuildingsQuery(data.folder, 3);
    sql::Dataset cap11 = data.db.select(q.statement, q.params);
    const QList<editor::BuildingRow> rows = editor::BuildingDisplayRows(cap11);
    ASSERT_EQ(rows.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].code, i + 1);
        // Each building takes three rows, for area, type and year, so indexes 0 to 2 belong to the
        // first and 3 to 5 to the second.
        EXPECT_EQ(rows[i].file, i < 3 ? "/poze/a.jpg" : "/poze/b.jpg");
    }
    EXPECT_EQ(rows[0].title, "Suprafata construita desfasurata -mp-");
    EXPECT_EQ(rows[1].title, "Tipul cladirii");
    EXPECT_EQ(rows[2].title, "Anul terminarii");
    EXPECT_EQ(rows[0].address, "Str. A \"x\"");
    EXPECT_TRUE(rows[1].address.isEmpty());
    // The values follow the numbered columns: SUPRAF1 is index 0, SUPRAF3 is index 2, and unset
    // ones are empty.
    EXPECT_EQ(rows[3].values, QStringList({"20.5", "", "100", "", ""}));
    EXPECT_EQ(rows[4].values[0], "A1a.");
    EXPECT_EQ(rows[5].values[1], "1990");

    // The temporary table takes the texts as they are, quotes included.
    const QString temp = QDir(data.root.path()).filePath("Cap11Tmp0.dbf");
    editor::WriteBuildingTable(data.db, temp, rows);
    sql::Dataset back = data.db.select("SELECT * FROM " + sql::table(temp) + " ORDER BY RAND");
    ASSERT_EQ(back.recordCount(), 6);
    back.first();
    EXPECT_EQ(back.value("ADRESA").toString(), "Str. A \"x\"");
    EXPECT_EQ(back.value("DET").toString(), "casa");
    EXPECT_TRUE(back.value("IDCON").isNull());
}

TEST(RecordPages, MentionSlicesJoinIntoMentions)
{
    EditorData data;
    const QDate day(2021, 3, 4);
    // The part before the semicolon is the file name. The whole is 9 + 14 + 95 = 118 characters,
    // two short of a full slice of 120.
    const QString a = QString("poza.jpg;{\\rtf1 inceput") + QString(95, 'a');
    data.insert("Cap16", {{"IDID", 1}, {"DATAM", day}, {"NRMENT", 5}, {"RAND", 1}, {"OBS", a.left(120)}});
    data.insert("Cap16", {{"IDID", 1}, {"DATAM", day}, {"NRMENT", 5}, {"RAND", 2}, {"OBS", "mijloc"}});
    data.insert("Cap16", {{"IDID", 1}, {"DATAM", day}, {"NRMENT", 5}, {"RAND", 3}, {"OBS", "sfarsit}"}});
    data.insert("Cap16", {{"IDID", 1}, {"DATAM", day}, {"NRMENT", 2}, {"RAND", 1}, {"OBS", "fara fisier"}});
    data.insert("Cap16", {{"IDID", 2}, {"DATAM", day}, {"NRMENT", 9}, {"RAND", 1}, {"OBS", "alta"}});
    const editor::PageQuery q = editor::MentionsQuery(data.folder, 1);
    sql::Dataset slices = data.db.select(q.statement, q.params);
    const QList<editor::Mention> mentions = editor::JoinMentionSlices(slices);
    ASSERT_EQ(mentions.size(), 2);
    // Both mentions have the same date, so number 2 comes before 5 although it was added later.
    EXPECT_EQ(mentions[0].number, 2);
    EXPECT_EQ(mentions[0].fileName(), "");
    EXPECT_EQ(mentions[0].text().trimmed(), "fara fisier");
    EXPECT_EQ(mentions[1].number, 5);
    EXPECT_EQ(mentions[1].date, day);
    // Three slices, each filled out to 120: the 118 characters of the first get two more, and the
    // third starts at 240.
    EXPECT_EQ(mentions[1].stored.size(), 360);
    EXPECT_EQ(mentions[1].fileName(), "poza.jpg");
    EXPECT_TRUE(mentions[1].text().startsWith("{\\rtf1 inceput"));
    EXPECT_EQ(mentions[1].stored.mid(240).trimmed(), "sfarsit}");
}

TEST(RecordPages, ActiveContractsTodayOrInTheRegisterYear)
{
    EditorData data;
    const auto contract = [&](qint64 id, QDate from, QDate to) {
        data.insert("Cap15A", {{"IDID", 1}, {"IDID2", 2}, {"ID15A", id}, {"PER0", from}, {"PER1", to}});
    };
    contract(1, QDate(2019, 1, 1), QDate(2021, 1, 1));   // ends on 1 January of 2021
    contract(2, QDate(2021, 6, 1), QDate(2025, 1, 1));   // starts within 2021
    contract(3, QDate(2022, 1, 1), QDate(2023, 1, 1));   // after 2021
    const editor::PageQuery q = editor::RecordListQuery(data.folder, "Cap15A", "ID15A", 1);
    sql::Dataset rows = data.db.select(q.statement, q.params);
    const auto visible = [&rows](const QString &filter) {
        rows.setFilter(filter);
        // An empty filter switches filtering off, so the one shared dataset can show all three
        // rows again.
        rows.setFiltered(!filter.isEmpty());
        QList<qint64> ids;
        for (rows.first(); !rows.eof(); rows.next())
            ids << rows.value("ID15A").toLongLong();
        return ids;
    };
    // Kind 2 goes by the register year: contract 1, which ends on the first day of 2021, does not
    // count, and a today in 2030 has no effect.
    EXPECT_EQ(visible(editor::ActiveContractsFilter(2, 2021, QDate(2030, 1, 1))), QList<qint64>({2}));
    // Kind 1 goes by today, and the end date itself still counts.
    EXPECT_EQ(visible(editor::ActiveContractsFilter(1, 2021, QDate(2021, 1, 1))), QList<qint64>({1}));
    EXPECT_EQ(visible(editor::ActiveContractsFilter(1, 2021, QDate(2022, 6, 1))), QList<qint64>({2, 3}));
    EXPECT_EQ(editor::ActiveContractsFilter(3, 2021, QDate(2022, 6, 1)), "");
    EXPECT_EQ(visible(""), QList<qint64>({1, 2, 3}));
}

} // namespace
