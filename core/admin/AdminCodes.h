#pragma once

#include <QString>
#include <QStringList>

// The fixed lists of the administration window. The stored JUDET and TIPLOC are indexes into
// them, so their order is part of the settings file.
namespace admin {

// The 42 counties, JUDET being the index from 0.
const QStringList &CountyNames();
// "COMUNA", "ORASUL", "MUNICIPIUL", TIPLOC being the index.
const QStringList &LocalityKinds();
// The kind of a UAT of the code list by its type letter: "C" commune 0, "O" town 1, any other 2.
int LocalityKindIndex(const QString &typeLetter);

} // namespace admin
