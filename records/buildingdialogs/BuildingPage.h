#pragma once

#include "editor/logic/BuildingButtons.h"
#include "editor/positions/RegisterStore.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class TAddCap11;
class TMutaCon;

// The buttons of the buildings page: each asks what it needs (the building dialog, the person
// search, the move dialog, a picture file), writes through records/buildings and tells the
// editor which display row to show once it has loaded the page again from Cap11.
namespace records {

// Asks for a file: the dialog's title and the file it starts on; empty when cancelled.
using PickFile = std::function<QString(QWidget *parent, const QString &title, const QString &startFile)>;
QString PickFileWithDialog(QWidget *parent, const QString &title, const QString &startFile);

struct BuildingPageDialogs {
    TAddCap11 &addCap11;
    TMutaCon &mutaCon;
    PickFile pickFile = PickFileWithDialog;
};

// Runs the button; a failed statement reaches the caller as platform::Error.
std::optional<qint64> RunBuildingButton(const editor::BuildingButtonRun &run, const positions::RegisterStore &store,
                                        const BuildingPageDialogs &dialogs);

} // namespace records
