/*
 * Checks the layout of the generated RTF model by cutting it into lines and counting the slots in
 * them. The number of slots and their order are what the tests hold fixed, since the values are
 * matched to slots by position.
 */
#include "core/fillers/rtf/RTFReplace.h"
#include "documents/model/RaModel.h"
#include "documents/model/RaModelLayout.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using namespace documents::ramodel;

QList<QByteArray> modelLines()
{
    QByteArray bytes = modelBytes();
    EXPECT_TRUE(bytes.endsWith("}\r\n"));
    // Removing the final CR LF makes "}" the last line; otherwise split would add an empty one.
    // The other lines keep their CR.
    bytes.chop(2);
    return bytes.split('\n');
}

// The member marker takes one value just as a '#' does, hence 8550 + 1 = 8551 slots in all.
int slotsIn(const QByteArray &line)
{
    return int(line.count('#')) + int(line.count(MemberMarker));
}

TEST(RaModel, HoldsEverySlotOnceAndTheMarkerOnce)
{
    const QList<QByteArray> lines = modelLines();
    ASSERT_GT(lines.size(), 500);
    EXPECT_EQ(lines.first().count('#'), 0) << "the header line holds no slot";
    int hashes = 0, markers = 0;
    for (const QByteArray &line : lines) {
        hashes += int(line.count('#'));
        markers += int(line.count(MemberMarker));
    }
    EXPECT_EQ(hashes, 8550);
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(totalSlots(), 8551);
}

TEST(RaModel, IsWindows1250RtfWithBalancedLines)
{
    const QList<QByteArray> lines = modelLines();
    EXPECT_TRUE(lines.first().startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(lines.first().contains("\\fcharset238 Arial;"));
    EXPECT_TRUE(lines.first().contains("\\landscape"));
    // The header leaves one brace open and the last line closes it. Every line between must
    // balance by itself, so that whole lines can be repeated or removed without breaking the
    // document.
    EXPECT_EQ(TRTFReplace::BraceBalance(lines.first()), 1);
    EXPECT_EQ(lines.last(), "}");
    for (int i = 1; i + 1 < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1 << " ends CR LF";
        ASSERT_EQ(TRTFReplace::BraceBalance(lines[i]), 0) << "line " << i + 1;
    }
}

// The slots between one chapter heading and the next, in page order: the value list's groups.
TEST(RaModel, GroupsStandInTheOrderOfTheValueList)
{
    QList<int> groups;
    for (const QByteArray &line : modelLines().mid(1)) {
        // A \keepn line starts a new group at 0. Slots before the first heading or on a heading
        // line are not counted.
        if (line.contains("\\keepn"))
            groups.append(0);
        else if (!groups.isEmpty())
            groups.last() += slotsIn(line);
    }
    // These 29 groups add up to 8551, the full number of slots, so none may stand outside a group.
    const QList<int> expected{8,   23,  48,  18,  540, 264, 170, 1810, 250, 115, 120, 150, 140, 405, 50,
                              140, 260, 1210, 850, 305, 110, 800, 119,  154, 112, 140, 126, 112, 2};
    EXPECT_EQ(groups, expected);
}

TEST(RaModel, MemberRowsCarryTheirRowMarks)
{
    const QList<QByteArray> lines = modelLines();
    int slotsBefore = 0;
    QList<int> markLines;
    for (int i = 1; i < lines.size(); ++i) {
        // The closing backslash keeps mark 1 from matching a row marked 10.
        for (int mark = 0; mark <= 5; ++mark)
            if (lines[i].contains("\\trowd\\irow" + QByteArray::number(mark) + "\\"))
                markLines.append(i);
        if (markLines.isEmpty())
            slotsBefore += slotsIn(lines[i]);
    }
    ASSERT_EQ(markLines.size(), 6) << "marks 0 to 5 once each, in the member table only";
    for (int mark = 0; mark <= 5; ++mark) {
        const QByteArray &line = lines[markLines[mark]];
        EXPECT_EQ(markLines[mark], markLines[0] + mark) << "one row per line";
        EXPECT_EQ(slotsIn(line), mark < 3 ? 0 : 6) << "row " << mark;
    }
    EXPECT_TRUE(lines[markLines[4]].contains(QByteArray("\\ql\\f0\\fs14 ") + MemberMarker + "\\cell"));
    // The three groups before the member table: 8 + 23 + 48 = 79. The table's own 18 are its three
    // rows of 6.
    EXPECT_EQ(slotsBefore, 79);
}

TEST(RaModel, YearColumnsAreLabelled2020To2024AndTablesHeadersRepeat)
{
    const QByteArray bytes = modelBytes();
    for (int year = FirstYear; year < FirstYear + YearCount; ++year)
        EXPECT_GE(bytes.count("Anul " + QByteArray::number(year)), 18) << year;
    EXPECT_EQ(bytes.count("Anul 2019"), 0);
    EXPECT_EQ(bytes.count("Anul 2025"), 0);
    EXPECT_GT(bytes.count("\\trhdr"), 40);
    for (const char *title : {"Cap. 4 a)", "Cap. 7 ", "Cap. 8 "}) {
        const qsizetype at = bytes.indexOf(title);
        // Stops on a missing title, because lastIndexOf with -1 would search from the end of the
        // document.
        ASSERT_GE(at, 0) << title;
        const qsizetype lineStart = bytes.lastIndexOf('\n', at);
        EXPECT_TRUE(bytes.mid(lineStart, at - lineStart).contains("\\pagebb")) << title << " starts a page";
    }
}

} // namespace
