#pragma once

// One row of a fixed chapter: its code as the grid shows it ("01" upward), its caption exactly
// as shown, and whether the save derives it from other rows (such rows refuse typing).
namespace chapters {

struct ChapterRow {
    const char *code;
    const char *caption;
    bool computed;
};

} // namespace chapters

// The row tables, in grid order (ChapterRowTables.cpp).
namespace chapters::rows {

extern const ChapterRow Cap2ARows[18];
extern const ChapterRow Cap3Rows[17];
extern const ChapterRow Cap4ARows[181];
extern const ChapterRow Cap4A1Rows[25];
extern const ChapterRow Cap4B1Rows[23];
extern const ChapterRow Cap4B2Rows[24];
extern const ChapterRow Cap4CRows[30];
extern const ChapterRow Cap5ARows[14];
extern const ChapterRow Cap5BRows[27];
extern const ChapterRow Cap5CRows[5];
extern const ChapterRow Cap5DRows[14];
extern const ChapterRow Cap6Rows[26];
extern const ChapterRow Cap7Rows[121];
extern const ChapterRow Cap8Rows[85];
extern const ChapterRow Cap9Rows[61];
extern const ChapterRow Cap10ARows[11];
extern const ChapterRow Cap10BRows[20];

} // namespace chapters::rows
