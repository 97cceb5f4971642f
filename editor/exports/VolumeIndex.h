#pragma once

#include <QString>

class TExpXLSOLE;
namespace editor {
class HouseholdRows;
}
namespace sql {
class Database;
}

// The volume index ("Opis"): the positions of the volume in the editor's list written into the
// data folder's editable model Opis.xls and shown.
namespace exports {

enum class OpisOrder { Position, Name };

struct OpisVolume {
    QString locality, registerType, volume; // the editor's header texts
};

// False when the model is missing: nothing is made then.
bool ExportVolumeIndex(TExpXLSOLE &filler, bool useOffice, const QString &modelFile, sql::Database &db,
                       const OpisVolume &volume, const editor::HouseholdRows &list, OpisOrder order);

} // namespace exports
