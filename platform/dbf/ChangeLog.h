#pragma once

#include "platform/dbf/Table.h"

#include <QList>
#include <QString>

#include <optional>

// The change log beside a table ("<table>.hxc"): each write of the layer appends, under the
// table's writer lock, the stamp the file had before it, the stamp after it and the numbers of the
// records it changed. A reader whose copy holds the table at one stamp and finds it at another
// follows the log from its stamp to the file's and reads only the records named; when the chain
// does not reach the file's stamp (another program wrote, a write was killed before it logged, a
// transaction was rolled back, the log was started anew) it reads the whole table as before.
//
// The log is a hint, never needed for correctness: it is not flushed and is started anew when it
// grows large. It is no table and never goes into a backup (journal::isLayerFile).
namespace dbf::changelog {

QString logOf(const QString &tablePath);

// Appends one write (the caller holds the table's writer lock).
void append(const QString &tablePath, const ChangeStamp &before, const ChangeStamp &after, const QList<qint64> &records);

// The records changed between two stamps, read from the log from *offset on (the place where the
// last look ended, kept by the caller and moved on); nothing when the log does not lead from
// `from` to `to`.
std::optional<QList<qint64>> changedBetween(const QString &tablePath, const ChangeStamp &from, const ChangeStamp &to,
                                            qint64 *offset);

} // namespace dbf::changelog
