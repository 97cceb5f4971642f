#pragma once

#include "core/admin/NotAvailable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TForm3;

namespace mainwindow {

// What an entry runs, in the main window it was chosen in. A platform::Error it raises is shown
// in the error box.
using Command = std::function<void(TForm3 &main)>;

// One entry of the main window: an item of "Rapoarte" or "Utilitare", or the "Parcele" button.
struct CommandRow {
    // The top menu, its submenus and the caption ({"Rapoarte", "Liste Persoane", "Tip gospodarie"});
    // a button is its caption alone ({"Parcele"}).
    QStringList place;
    // A read-only user gets the refusal with this title and nothing runs; empty when every user
    // may run the entry.
    QString refusedTitle;
    // Disabled after a read-only log-in.
    bool closedToReadOnly = false;
    // The work the "not available" message names while the entry has no run.
    QString what;
    NameGender gender = NameGender::Feminine;
    // Empty while the part that does the work is not in this build.
    Command run;
};

// The main window's entries in the order of its menus, which are built from it. The window
// lists every entry the register's documents give it; a folder built after core gives the runs
// of its entries (SetRun) or adds a new entry (Add) in its registration function, called from
// app/WindowCalls.cpp.
class CommandTable {
public:
    // The run of the entry at the place; false when no entry is there.
    bool SetRun(const QStringList &place, Command run);
    // A new entry after the last one sharing the longest start of its place (so at the end of
    // its submenu); an entry already at the place is replaced.
    void Add(CommandRow row);
    const CommandRow *Find(const QStringList &place) const;
    const QList<CommandRow> &Rows() const { return rows_; }

private:
    QList<CommandRow> rows_;
};

// Every entry of the main window, with the runs of those the window does itself.
CommandTable MainWindowCommands();

} // namespace mainwindow
