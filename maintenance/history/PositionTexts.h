#pragma once

#include <QString>

namespace sql {
class Database;
}

// What a fiscal protocol says of one position, for the year in work.
namespace history {

struct PositionTexts {
    QString holder, address, members, land, buildings;
};

// type: the register type (1 to 4); year: 2020 to 2024.
PositionTexts ReadPositionTexts(sql::Database &db, const QString &dataFolder, qint64 idid, int type, int year);

} // namespace history
