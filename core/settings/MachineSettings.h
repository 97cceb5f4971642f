#pragma once

#include <QString>
#include <QStringList>


// Kvx.dII, the per-machine settings file: its keys (all in the section of the product code)
// and their typed reads. No call site spells a key of this file.
namespace settings::kvx {

inline const QString Cale = QStringLiteral("CALE");               // the program folder
inline const QString Ver = QStringLiteral("VER");                 // the program's version
inline const QString Server = QStringLiteral("SERVER");           // the network data folder
inline const QString CaleSalvari = QStringLiteral("CALESALVARI"); // the save folder
inline const QString CaleAdev = QStringLiteral("CALEADEV");       // the certificates folder
inline const QString Upgrade = QStringLiteral("UPGRADE");         // "DA" while an installer ran
inline const QString RAIntocmit = QStringLiteral("RAIntocmit");   // the clerk who prepared the last certificate
inline const QString UltimaPoz = QStringLiteral("ULTIMAPOZ");     // the number proposed to the next new position
// The fields of the last suggestion sent to the maker.
inline const QString SugestieNume = QStringLiteral("SugestieNume");
inline const QString SugestieComuna = QStringLiteral("SugestieComuna");
inline const QString TelefonFax = QStringLiteral("telefon_fax");
inline const QString Mail = QStringLiteral("mail");

// The previous product generation's sections, in the order they are looked in: each may hold
// its own CALE, that generation's program folder.
inline const QString PreviousGeneration68 = QStringLiteral("68");
inline const QString PreviousGeneration67 = QStringLiteral("67");
// The CALE of those sections as stored, in that order; a missing key gives an empty text.
QStringList ReadPreviousGenerationFolders(const QString &machineSettingsFile);

// The network data folder as stored; empty when none is set.
QString ReadServerFolder(const QString &machineSettingsFile);

} // namespace settings::kvx
