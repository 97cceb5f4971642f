#pragma once

#include "core/log/LogTexts.h"

#include <QString>

// Reads back from a log text the position it concerns, as the fiscal protocols group the changes.
namespace logbook {

struct ReadPosition {
    enum class Kind {
        NotUsed,    // a text of no position form (chapter 3, parcels, contracts, other actions)
        Read,       // a position form; values whose end marker is missing are empty, numbers 0
        Unreadable, // a position form holding none of its markers (an older or foreign text)
    };
    Kind kind = Kind::NotUsed;
    QString locality;
    qint64 type = 0, volume = 0, position = 0;
};

ReadPosition ReadLogPosition(const QString &action);

} // namespace logbook
