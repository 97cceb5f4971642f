#pragma once

#include "editor/positions/CreatePosition.h"
#include "editor/positions/Volumes.h"

#include <QString>

#include <functional>
#include <optional>

namespace positions {

struct RegisterStore;

// The year of entry ANULIN: the year in work for a new position, else the first register year
// minus 1, so that the position shows in every year.
int DefaultEntryYear(const RegisterStore &store, int year, bool isNew);

// A position as the editor's list shows it, with its volume.
struct PositionRow {
    QString idId;
    qint64 poz = 0;
    QString rol;
    qint64 pag = 0;
    QString anulat;
    int anulIn = 0;
    bool problem = false;
    VolumeRow volume;
};

// Adds a position to the volume; with shift, the positions from its number on move up by one
// first. Returns the new IDID.
QString AddPosition(const RegisterStore &store, const VolumeRow &volume, const NewPosition &position, bool shift);

// What a modified position becomes: its fields and the volume it goes to.
struct PositionChange {
    QString rol;
    qint64 poz = 0;
    qint64 pag = 0;
    QString anulat;
    int anulIn = 0;
    bool problem = false;
    VolumeRow target;
    bool shift = false;
};

// Rewrites (and moves) a position; an old volume left without any position loses its row.
// True when that happened.
bool ModifyPosition(const RegisterStore &store, const PositionRow &position, const PositionChange &change);

// Deletes a position with all its rows, its certificate files and the counterpart rows of its
// contracts; with renumber, the later positions of its volume move down by one.
void DeletePosition(const RegisterStore &store, const PositionRow &position, bool renumber);

// Renumbering a locality and type from one volume on: its positions (every year) are dealt out
// over its volumes in order, each volume taking NRFILE of them; volumes left empty at the end
// are deleted. Nothing changes when the volumes cannot hold them all.
struct RenumberResult {
    qint64 missing = 0; // positions that do not fit; above 0 means nothing was done
    int deletedVolumes = 0;
};
// dealing, when given, hears the number of positions before they are dealt out.
RenumberResult RenumberLocality(const RegisterStore &store, const QString &localit, int tipra, qint64 fromVolum,
                                const std::function<void(int positions)> &dealing = {});

// The checks of the position dialog.
struct RoleUse {
    qint64 volum = 0;
    qint64 poz = 0;
    int tipra = 0;
};
// A position of the locality other than exceptIdId that has the role number.
std::optional<RoleUse> FindRole(const RegisterStore &store, const QString &rol, const QString &localit,
                                const QString &exceptIdId);
// True when the volume holds another position than exceptIdId with that number.
bool PositionTaken(const RegisterStore &store, const QString &idVol, qint64 poz, const QString &exceptIdId);

} // namespace positions
