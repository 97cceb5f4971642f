#pragma once

#include "documents/certtexts/ChapterSource.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace documents::aid {

// Reads each table's row of the household and the year with one query, in the given order,
// handing it on (empty without one) before the next is read; a database error stops the reading
// and propagates, after what was handed on so far.
void ReadChapterRows(const cert::ChapterSource &source, const QList<QString> &tables,
                     const std::function<void(const QString &table, const QVariantMap &row)> &take);

} // namespace documents::aid
