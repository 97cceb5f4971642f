#pragma once

#include <QString>

class TExpXLSOLE;
namespace editor {
class HouseholdRows;
}
namespace reg {
class RegisterContext;
}

// The volume index ("Opis"): the positions of the volume in the editor's list written into the
// data folder's editable model Opis.xls and shown.
namespace exports {

enum class OpisOrder { Position, Name };

struct OpisVolume {
    QString locality, registerType, volume; // the editor's header texts
};

// The rows pass through a work table of the context's database and temp folder. False when the
// model is missing: nothing is made then.
bool ExportVolumeIndex(TExpXLSOLE &filler, bool useOffice, const QString &modelFile, const reg::RegisterContext &context,
                       const OpisVolume &volume, const editor::HouseholdRows &list, OpisOrder order);

} // namespace exports
