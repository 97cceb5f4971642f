#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace positions {

struct RegisterStore;

// A volume as the dialog gives it: one series per locality and register type, numbered.
struct VolumeFields {
    QString localit;
    int tipra = 1;
    QString siruta;
    qint64 volum = 0;
    qint64 nrfile = 0;
};

// A stored volume.
struct VolumeRow {
    QString idVol;
    VolumeFields fields;
};

// One entry of the dialog's locality lists: each distinct (LOCALIT, SIRUTA), ordered by LOCALIT.
struct LocalityCode {
    QString localit;
    QString siruta;
};
QList<LocalityCode> VolumeLocalities(const RegisterStore &store);

// The volume of that locality, type and number, when it exists (another than exceptIdVol).
std::optional<VolumeRow> FindVolume(const RegisterStore &store, const QString &localit, int tipra, qint64 volum,
                                    const QString &exceptIdVol = {});

// A new volume with its first position (1, page 0, ROL "0", not annulled, entered in anulIn);
// a SIRUTA code given goes to every volume of the locality. Returns the new IDVOL.
QString AddVolume(const RegisterStore &store, const VolumeFields &volume, int anulIn);

// Rewrites the volume; a SIRUTA code given goes to every volume of its locality; with renumber,
// its positions of every year are numbered 1, 2, ... in their order.
void ModifyVolume(const RegisterStore &store, const VolumeRow &old, const VolumeFields &volume, bool renumber);

// Deletes the volume with every position in it, of every year, as the position delete does.
void DeleteVolume(const RegisterStore &store, const VolumeRow &volume);

// Deletes the volume's row only (its last position went elsewhere).
void DeleteVolumeRow(const RegisterStore &store, const QString &idVol);

// The distinct volume numbers of the register, in order.
QList<qint64> VolumeNumbers(const RegisterStore &store);

// The number of positions of every year in the volume.
int PositionsInVolume(const RegisterStore &store, const QString &idVol);

} // namespace positions
