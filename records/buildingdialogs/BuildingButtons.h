#pragma once

#include "editor/positions/RegisterStore.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class TAddCap11;
class TMutaCon;
class TPageHost;

// The buttons of the buildings page: each asks what it needs (the building dialog, the person
// search, the move dialog, a picture file), writes through records/buildings and tells the
// page which display row to show once the page is loaded again from Cap11.
namespace records {

enum class BuildingButton { Add, Modify, Delete, Move, Print, ChoosePhoto, RemovePhoto, ShowPhoto };

// Asks for a file: the dialog's title and the file it starts on; empty when cancelled.
using PickFile = std::function<QString(QWidget *parent, const QString &title, const QString &startFile)>;
QString PickFileWithDialog(QWidget *parent, const QString &title, const QString &startFile);

struct BuildingPageDialogs {
    TAddCap11 &addCap11;
    TMutaCon &mutaCon;
    PickFile pickFile = PickFileWithDialog;
};

// Runs the button for the host's current household on the page's current display row (from 1;
// 0 on an empty page), its dialogs over parent; a failed statement reaches the caller as
// platform::Error.
std::optional<qint64> RunBuildingButton(BuildingButton button, TPageHost &host, qint64 displayRow, QWidget *parent,
                                        const positions::RegisterStore &store, const BuildingPageDialogs &dialogs);

} // namespace records
