// The hand-over to the updater, and to the installer package it leaves behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace reg {
class RegisterContext;
}

namespace handover {

QString UpdaterFileName(); // "UpGrade.exe"
// The updater's command line, one element each, so an empty county or a name with blanks or
// quotes arrives whole: product code, version, county index, the commune ("nespecificata"
// when empty), "Anexa_2".
QStringList UpdaterArguments(const QString &county, const QString &commune);
// Whether the build names an update server; without one the updater is never started.
bool HasUpdateServer();
// Writes the carried updater as <ProgramFolder>/UpGrade.exe and starts it there with the
// county and commune of Halmex.set; nothing when an earlier one still runs. True when started.
bool StartUpdater(const reg::RegisterContext &context);
// The waiting installer package <ProgramFolder>/UpHalmex.exe, guarded by the machine key
// UPGRADE: a package that passes the signature check by the key (the maker's by default)
// runs as a private copy of the checked bytes with the program's path as its one argument,
// and true says the program must end now. A package that fails the check is deleted; one
// that ran at the previous start ("DA") is deleted and the key becomes "NU".
bool RunWaitingInstaller(const reg::RegisterContext &context);
bool RunWaitingInstaller(const reg::RegisterContext &context, const QByteArray &publicKey);

} // namespace handover
