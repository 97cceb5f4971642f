#pragma once

#include "editor/positions/Positions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class TModiROL;
class TVolAdd;

// The volume and position buttons of the editor's list page: each asks what the register
// asks, runs its action and says what the list must show next. The editor gives what its list
// shows and its busy panel; a failed statement reaches the caller as platform::Error, with the
// busy panel ended and nothing of the action written.
namespace positions {

// What the list page shows.
struct ListPage {
    QStringList localities;               // the entries of the editor's LocalitC
    QString locality, type, volume;       // the texts of its three filter lists
    int rowCount = 0;                     // the rows of the list
    PositionRow current;                  // the current row, when there is one
    QString householdName;                // the header's name of the current row
    int year = 0;                         // the year in work
    QWidget *listGrid = nullptr;          // where the list's hints point
    QWidget *addVolumeButton = nullptr;
};

struct ListHooks {
    std::function<void(int max)> beginBusy;
    std::function<void()> endBusy;
    // Refills the filter lists with these selected and reopens the list.
    std::function<void(const QString &locality, const QString &type, const QString &volume)> selectVolumeFilter;
};

// "Adauga Volum": true when a volume was added (the list then shows it).
bool RunAddVolume(const RegisterStore &store, TVolAdd &dialog, const ListHooks &hooks);
// "Modifica Volum": true when the current volume changed (the list then shows it).
bool RunModifyVolume(const RegisterStore &store, TVolAdd &dialog, const ListPage &page, const ListHooks &hooks);
// "Sterge Volum" after its two questions: true when the volume was deleted; the editor then
// refills its localities and reopens the list.
bool RunDeleteVolume(const RegisterStore &store, const ListPage &page, const ListHooks &hooks);

// "Adauga pozitie": the IDID of the new position, for the list to go to once reopened.
std::optional<QString> RunAddPosition(const RegisterStore &store, TModiROL &dialog, const ListPage &page,
                                      const ListHooks &hooks);
// "Modifica pozitie": true when the position changed (the list then shows its volume and the
// editor goes to the position).
bool RunModifyPosition(const RegisterStore &store, TModiROL &dialog, const ListPage &page, const ListHooks &hooks);

enum class Deleted { Nothing, Position, Volume };
// "Sterge pozitie": on a list of one row the volume goes, with the volume's questions.
Deleted RunDeletePosition(const RegisterStore &store, const ListPage &page, const ListHooks &hooks);

// "Renumeroteaza": the locality and type of the filter, from its volume on. True when done;
// the editor then reopens the list on its last row.
bool RunRenumberLocality(const RegisterStore &store, const ListPage &page, const ListHooks &hooks);

} // namespace positions
