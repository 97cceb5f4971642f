#pragma once

#include <QString>

// The chapter-7 save on a generated commune against native SQLite (ChapterSaveRun.cpp).
namespace chapterbench {

// Both sides start a save this many milliseconds after the previous one began.
constexpr int kPaceMs = 5;

struct Result {
    double ours = 0;   // median ms per save
    double native = 0;
};

// root: a folder for the engine and the native copy; data: the commune's data folder.
Result measure(const QString &root, const QString &data, int saves);

} // namespace chapterbench
