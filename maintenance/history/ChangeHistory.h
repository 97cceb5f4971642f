#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace sql {
class Database;
}
namespace reg {
class RegisterContext;
}

// What the change history reads from the modification log: the window's rows, the finance
// department's rows and the positions changed in a period.
namespace history {

// Every Log row, newest first: by DATAL, then IDLOG, both descending.
QString LogViewStatement(const QString &dataFolder);
// The rows of land, contracts and buildings, by IDLOG descending; chapter 3 is not among them.
QString FinanceStatement(const QString &dataFolder);

// One fiscal protocol: a position as the log texts name it, with the role number of the row.
struct ProtocolKey {
    QString locality, rol;
    qint64 type = 0, volume = 0, position = 0;
    friend bool operator==(const ProtocolKey &, const ProtocolKey &) = default;
};

struct ChangedPositions {
    QList<ProtocolKey> protocols; // distinct, ordered by locality, role, type, volume, position
    int unreadable = 0;           // texts of a position form without its markers, skipped
};

// The positions changed from `from` to `to`, both days included.
ChangedPositions ReadChangedPositions(sql::Database &db, const QString &dataFolder, const QDate &from, const QDate &to);

} // namespace history
