#pragma once

#include <QString>

// Halmex.set, the settings file of the data folder: its sections and keys and the typed reads
// of each section. No call site spells a key of this file.
namespace settings::halmexset {

inline const QString Const = QStringLiteral("CONST"); // the unit's identity and options, the year
inline const QString Init = QStringLiteral("INIT");   // the administrator password

inline const QString Anul = QStringLiteral("ANUL");         // index of the year in work
inline const QString TipLoc = QStringLiteral("TIPLOC");     // index of the locality kind
inline const QString Judet = QStringLiteral("JUDET");       // index of the county
inline const QString Comuna = QStringLiteral("COMUNA");
inline const QString Cfe = QStringLiteral("CFE");           // fiscal code
inline const QString Primar = QStringLiteral("PRIMAR");
inline const QString Secretar = QStringLiteral("SECRETAR");
inline const QString Siruta = QStringLiteral("SIRUTA");     // the UAT's code
inline const QString Indexare = QStringLiteral("INDEXARE"); // "DA" / "NU"
inline const QString CuOffice = QStringLiteral("CUOFFICE");
inline const QString SatuMare = QStringLiteral("SATUMARE");
inline const QString Win = QStringLiteral("WIN");           // in INIT: the password's stored form
inline const QString Ver = QStringLiteral("VER");           // in the product's section
inline const QString LastCheck = QStringLiteral("LASTCHECK"); // day number of the last integrity check
inline const QString LastIndex = QStringLiteral("LASTINDEX"); // day number of the last index rebuild
inline const QString LastPack = QStringLiteral("LASTPACK");   // week number of the last weekly pack
// The tables the last pack left because another workstation had them open ("CAP1,LOG"): packed
// at the next start.
inline const QString PackAmanat = QStringLiteral("PACKAMANAT");
inline const QString MemoPass = QStringLiteral("MEMOPASS"); // "DA": the remote backup account is remembered
inline const QString SiAlte = QStringLiteral("SiAlte");       // recalculation counts other localities' land
// The register editor's contract pages: only active contracts ("DA"), and active today ("DA") or in the year.
inline const QString Cap15AFiltru1 = QStringLiteral("Cap15AFiltru1");
inline const QString Cap15AFiltru2 = QStringLiteral("Cap15AFiltru2");
inline const QString Cap15BFiltru1 = QStringLiteral("Cap15BFiltru1");
inline const QString Cap15BFiltru2 = QStringLiteral("Cap15BFiltru2");

// In INDEX: what the next new contract proposes (number as typed; dates as day numbers).
inline const QString NrContract = QStringLiteral("NRCONTRACT");
inline const QString DataContract = QStringLiteral("DATACONTRACT");
inline const QString DataPer0 = QStringLiteral("DATAPER0");
inline const QString DataPer1 = QStringLiteral("DATAPER1");

inline const QString Yes = QStringLiteral("DA");
inline const QString No = QStringLiteral("NU");

// The section of the product code ("86"), which holds VER.
QString ProductSection();

// The CONST section as the program uses it. Indexes are 0 when missing.
struct ConstSection {
    int yearIndex = 0;
    int localityKind = 0;
    int county = 0;
    QString commune; // in capitals
    QString fiscalCode;
    QString mayor;
    QString secretary;
    QString siruta;
    bool indexare = false;
    bool cuOffice = false;
    bool satuMare = false;
};
ConstSection ReadConst(const QString &settingsFile);
// Every key of the section but ANUL, written as given. Raises platform::Error.
void WriteIdentityAndOptions(const QString &settingsFile, const ConstSection &values);
// ANUL alone. Raises platform::Error.
void WriteYearIndex(const QString &settingsFile, int yearIndex);

// INIT/WIN: the stored form of the administrator password, empty for none.
QString ReadPasswordValue(const QString &settingsFile);
void WritePasswordValue(const QString &settingsFile, const QString &stored);

} // namespace settings::halmexset
