#pragma once

#include <QtGlobal>

#include <cstring>

// Where two records of one length first and last differ, eight bytes a step over the equal parts
// (records are mostly equal: an update changes a few fields).
namespace dbf::bytes {

// The first i in [from, n) where a[i] != b[i]; n when none.
inline qsizetype FirstDifference(const char *a, const char *b, qsizetype from, qsizetype n)
{
    qsizetype i = from;
    while (i + 8 <= n && std::memcmp(a + i, b + i, 8) == 0)
        i += 8;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// One past the last i in [from, to) where a[i] != b[i]; from when none.
inline qsizetype EndOfDifference(const char *a, const char *b, qsizetype from, qsizetype to)
{
    qsizetype i = to;
    while (i - 8 >= from && std::memcmp(a + i - 8, b + i - 8, 8) == 0)
        i -= 8;
    while (i > from && a[i - 1] == b[i - 1])
        --i;
    return i;
}

} // namespace dbf::bytes
