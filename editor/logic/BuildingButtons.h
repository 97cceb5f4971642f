#pragma once

#include "editor/household/HouseholdTables.h"

#include <QString>

#include <functional>

class QWidget;

// The buttons of the buildings page (P21) as the editor hands them to the records that run them.
namespace editor {

enum class BuildingButton { Add, Modify, Delete, Move, Print, ChoosePhoto, RemovePhoto, ShowPhoto };

// One click: the current household, the page's current display row (from 1; 0 on an empty page)
// and the editor's busy panel.
struct BuildingButtonRun {
    BuildingButton button = BuildingButton::Add;
    household::CurrentHousehold household;
    QString address; // the household's locality and address, the dialog's suggestion
    qint64 displayRow = 0;
    bool readOnly = false; // the user may look but not change
    QWidget *parent = nullptr;
    std::function<void(int max)> beginBusy;
    std::function<void()> stepBusy, endBusy;
};

} // namespace editor
