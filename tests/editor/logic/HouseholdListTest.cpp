/*
 * Exercises the household list from its query to the displayed rows, plus the filter choices, the
 * member lines and the check reminder. The list tests fill an EditorData folder, set a locality,
 * type and volume on HouseholdListQuery and open it as a dataset, which is read directly or loaded
 * into HouseholdRows and then HouseholdListModel. The filter must be set before open(), since it
 * decides which households come back. The reminder test works on day numbers alone and needs no
 * database.
 */
#include "core/settings/Currency.h"
#include "editor/logic/CheckReminder.h"
#include "editor/logic/HouseholdList.h"
#include "editor/logic/HouseholdRows.h"
#include "editor/logic/ListModels.h"
#include "editor/logic/MemberLines.h"
#include "tests/editor/logic/EditorFixture.h"

#include <QBrush>
#include <gtest/gtest.h>

namespace {

// query is taken by value, so setting the filter here leaves the caller's query as it was.
QStringList names(sql::Database &db, editor::HouseholdListQuery query, const QString &loc, const QString &type,
                  const QString &vol)
{
    query.setFilter(loc, type, vol);
    sql::Dataset rows = query.open(db);
    QStringList out;
    for (rows.first(); !rows.eof(); rows.next())
        out << rows.value("NUME1").toString();
    return out;
}

TEST(HouseholdList, FilterSlotsAreBoundAndFindExactlyTheirOwnLocality)
{
    EditorData data;
    // Localities that a spliced literal or a LIKE would confuse.
    for (const QString &loc : {QString("Sat \"Nou\""), QString("Sat 'Vechi'"), QString("Sat%"), QString("Sat_"),
                               QString("SatX"), QString("Sat")}) {
        // All six volumes share type 1 and number 1, so only the locality can tell them apart.
        const qint64 vol = data.addVolume(loc, 1, 1);
        data.addPosition(vol, 1, "H " + loc);
    }
    const editor::HouseholdListQuery query(data.folder, 2021);
    // As LIKE patterns, Sat% would match all six localities, and Sat_ would also match SatX and
    // Sat%.
    for (const QString &loc : {QString("Sat \"Nou\""), QString("Sat 'Vechi'"), QString("Sat%"), QString("Sat_")})
        EXPECT_EQ(names(data.db, query, loc, "1", "1"), QStringList{"H " + loc}) << loc.toStdString();
    // Spliced between quotes, this text would change the condition itself; as a bound value it is
    // just a locality that no volume has.
    EXPECT_TRUE(names(data.db, query, "Sat' OR '1'='1", "1", "1").isEmpty());
}

TEST(HouseholdList, SlotsAndYearRule)
{
    EditorData data;
    const qint64 v1 = data.addVolume("ALFA", 1, 1);
    const qint64 v2 = data.addVolume("ALFA", 1, 2);
    // Added out of position order; the results below still come by position, since FIRST, SECOND,
    // LATER is not alphabetical.
    data.addPosition(v1, 2, "SECOND");
    // A household is listed from the year in ANULIN on: 2020 shows in 2021, 2022 does not until
    // 2022, and an unset year shows in both lists.
    data.addPosition(v1, 1, "FIRST", {{"ANULIN", 2020}});
    data.addPosition(v1, 3, "LATER", {{"ANULIN", 2022}});
    data.addPosition(v2, 1, "OTHER VOLUME");

    EXPECT_EQ(names(data.db, editor::HouseholdListQuery(data.folder, 2021), "ALFA", "1", "1"), QStringList({"FIRST", "SECOND"}));
    EXPECT_EQ(names(data.db, editor::HouseholdListQuery(data.folder, 2022), "ALFA", "1", "1"),
              QStringList({"FIRST", "SECOND", "LATER"}));
    // A blank or non-numeric type or volume stands for 0, which no volume has.
    EXPECT_TRUE(names(data.db, editor::HouseholdListQuery(data.folder, 2022), "ALFA", "x", "1").isEmpty());
    EXPECT_TRUE(names(data.db, editor::HouseholdListQuery(data.folder, 2022), "ALFA", "1", " ").isEmpty());

    editor::HouseholdListQuery query(data.folder, 2021);
    EXPECT_EQ(query.lines().size(), 9);
    // The locality line is blank until a filter is set and then names a parameter; the value
    // itself stays out of the statement.
    EXPECT_EQ(query.lines()[editor::HouseholdListQuery::LocalitySlot], " ");
    query.setFilter("ALFA", "1", "2");
    EXPECT_TRUE(query.lines()[editor::HouseholdListQuery::LocalitySlot].contains(":LOCALIT"));
    EXPECT_FALSE(query.statement().contains("ALFA"));
}

TEST(HouseholdList, FilterChoicesCascade)
{
    EditorData data;
    data.addVolume("BETA", 3, 1);
    // The two BETA volumes of type 1 must give that type once, and they go in as 4, then 2, to
    // show that the choices are sorted.
    data.addVolume("BETA", 1, 4);
    data.addVolume("BETA", 1, 2);
    data.addVolume("ALFA", 2, 7);
    data.addVolume(" ", 1, 9);
    EXPECT_EQ(editor::LocalityChoices(data.db, data.folder), QStringList({"ALFA", "BETA"}));
    EXPECT_EQ(editor::TypeChoices(data.db, data.folder, "BETA"), QStringList({"1", "3"}));
    EXPECT_EQ(editor::VolumeChoices(data.db, data.folder, "BETA", "1"), QStringList({"2", "4"}));
    EXPECT_TRUE(editor::VolumeChoices(data.db, data.folder, "BETA", "unu").isEmpty());
    EXPECT_TRUE(editor::TypeChoices(data.db, data.folder, "GAMA").isEmpty());
}

TEST(HouseholdRows, PositionsAndCurrentHouseholdValues)
{
    EditorData data;
    const qint64 vol = data.addVolume("ALFA", 1, 1);
    const qint64 first = data.addPosition(vol, 1, "FIRST", {{"PROBLEME", "X"}});
    data.addPosition(vol, 7, "SEVENTH");
    editor::HouseholdListQuery query(data.folder, 2021);
    query.setFilter("ALFA", "1", "1");
    sql::Dataset list = query.open(data.db);
    editor::HouseholdRows rows;
    rows.load(list, 2021);
    ASSERT_EQ(rows.count(), 2);
    // Rows are counted from 0 and are not positions: position 7 is the second row.
    EXPECT_EQ(rows.rowOfPosition("7"), 1);
    EXPECT_EQ(rows.rowOfPosition("99"), -1);
    EXPECT_EQ(rows.rowOfPosition(""), -1);
    EXPECT_EQ(rows.rowOfIdid(first), 0);
    EXPECT_EQ(rows.text(0, "NUMEAF"), "FIRST");
    EXPECT_EQ(rows.text(0, "LOCALIT"), "ALFA");
    EXPECT_EQ(rows.text(1, "VOLUM"), "1");
    EXPECT_EQ(rows.text(0, "ADRESAAF"), "");
    EXPECT_EQ(rows.text(0, "TipExploaS"), "* nespecificat *");
    EXPECT_TRUE(rows.value(2, "NUMEAF").isNull());

    // The list shows its ten columns; a marked row is drawn in red.
    editor::HouseholdListModel model;
    model.reset(rows);
    ASSERT_EQ(model.columnCount(), 10);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Denumire gospodarie");
    EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), "Tip gosp.");
    EXPECT_EQ(model.index(1, 0).data().toString(), "7");
    EXPECT_EQ(model.index(0, 1).data().toString(), "FIRST");
    // The X in PROBLEME marks the first household; the second gives no foreground at all, which
    // leaves the colour to the view.
    EXPECT_EQ(model.index(0, 3).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(model.index(1, 3).data(Qt::ForegroundRole).isValid());
}

TEST(MemberLines, InitialOnlyWhenGiven)
{
    // The initial is trimmed and gets a period; an empty one leaves no extra space.
    EXPECT_EQ(editor::MemberLine(2, "POPESCU", "", "ION"), "2. POPESCU ION");
    EXPECT_EQ(editor::MemberLine(2, "POPESCU", " I ", "ION"), "2. POPESCU I. ION");

    EditorData data;
    // RAND 2 goes in before RAND 1, so the sorted lines below can't come from the order of
    // insertion.
    data.insert("Cap1", {{"IDID", 4}, {"ANUL", 2021}, {"RAND", 2}, {"NUME", "POPESCU"}, {"PRENUME", "ANA"}});
    data.insert("Cap1", {{"IDID", 4}, {"ANUL", 2021}, {"RAND", 1}, {"NUME", "POPESCU"}, {"INIT", "I"}, {"PRENUME", "ION"}});
    data.insert("Cap1", {{"IDID", 4}, {"ANUL", 2022}, {"RAND", 3}, {"NUME", "OTHER"}, {"PRENUME", "YEAR"}});
    EXPECT_EQ(editor::HouseholdMemberLines(data.db, data.folder, 4, 2021), QStringList({"1. POPESCU I. ION", "2. POPESCU ANA"}));
    EXPECT_TRUE(editor::HouseholdMemberLines(data.db, data.folder + "/missing", 4, 2021).isEmpty());
}

TEST(CheckReminder, MoreThanNinetyDaysAndThePostponedDays)
{
    const qint64 today = editor::DayNumber(QDate(2022, 5, 10));
    // Day 1 is 31 December 1899, so day 0 is the 30th.
    EXPECT_EQ(editor::DayNumber(QDate(1899, 12, 31)), 1);
    EXPECT_FALSE(editor::CheckDue(today, Currency::fromInt(today - 90)));
    EXPECT_TRUE(editor::CheckDue(today, Currency::fromInt(today - 91)));
    EXPECT_TRUE(editor::CheckDue(today, Currency())); // never checked
    // A fraction of a day in the setting does not count.
    EXPECT_FALSE(editor::CheckDue(today, Currency::fromUnits((today - 90) * Currency::kScale + 9999)));

    // "las-o pe data viitoare", "pe maine", "poimaine": due again after a restart, the next day, the day after.
    EXPECT_TRUE(editor::CheckDue(today, Currency::fromInt(editor::PostponedCheckDay(today, 0))));
    // The postponed day stands in for the day of the last check. Day today - 90 is 90 days old
    // today and 91 tomorrow, so it is the one whole day that fits a delay of 1; for a delay of 2
    // it is today - 89.
    EXPECT_FALSE(editor::CheckDue(today, Currency::fromInt(editor::PostponedCheckDay(today, 1))));
    EXPECT_TRUE(editor::CheckDue(today + 1, Currency::fromInt(editor::PostponedCheckDay(today, 1))));
    EXPECT_FALSE(editor::CheckDue(today + 1, Currency::fromInt(editor::PostponedCheckDay(today, 2))));
    EXPECT_TRUE(editor::CheckDue(today + 2, Currency::fromInt(editor::PostponedCheckDay(today, 2))));
}

} // namespace
