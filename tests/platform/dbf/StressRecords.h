#pragma once

#include "platform/dbf/Column.h"

#include <QString>
#include <QVariantList>

// The table two processes write at once in the concurrency test: records of several KB whose
// content can be checked for tearing, and ten shared records whose fields each process updates.
namespace stress {

constexpr int kSharedRecords = 10;
constexpr int kPadFields = 12;
constexpr int kPadWidth = 250;

inline QString counterColumn(int who) { return QStringLiteral("C%1").arg(who); }
inline QString textColumn(int who) { return QStringLiteral("T%1").arg(who); }

// A whole field of one letter chosen by the number: a torn read shows as mixed letters.
inline QString textFor(qint64 n) { return QString(kPadWidth, QChar(u'a' + int(n % 26))); }

inline dbf::Columns columns()
{
    dbf::Columns c = {dbf::Column::decimal("WHO", 2), dbf::Column::decimal("SEQ", 10)};
    for (int who = 1; who <= 2; ++who) {
        c.append(dbf::Column::decimal(counterColumn(who), 10));
        c.append(dbf::Column::character(textColumn(who), kPadWidth));
    }
    for (int i = 0; i < kPadFields; ++i)
        c.append(dbf::Column::character(QStringLiteral("PAD%1").arg(i), kPadWidth));
    return c;
}

inline QVariantList appended(int who, qint64 seq)
{
    QVariantList v = {who, seq, 0, textFor(0), 0, textFor(0)};
    for (int i = 0; i < kPadFields; ++i)
        v.append(textFor(who * 1000 + seq));
    return v;
}

} // namespace stress
