#pragma once

#include <QtGlobal>

// Where the table store places its advisory locks: past any real data, one byte each, so that a
// lock never covers bytes that a plain reader (or a platform with mandatory locks) must read.
namespace dbf::locks {

constexpr qint64 kBase = qint64(1) << 40;
// Held exclusively by a writer for the length of its transaction; shared, for a moment, by a
// reader of the layer bringing its view in step, so that it never sees a transaction half done.
constexpr qint64 kWriter = kBase - 1;
constexpr qint64 kInUse = kBase;         // shared by every open handle, exclusive for one
constexpr qint64 kHeader = kBase + 1;    // appends, header updates, header reads
constexpr qint64 kFirstRecord = kBase + 2; // record r locks kFirstRecord + r
constexpr int kWaitMs = 10000;           // the longest a lock is waited for

} // namespace dbf::locks
