#pragma once

#include <QString>

// What the rest of the program reads of the administration window: the identity of the unit
// whose register this is and the window's options. The window refreshes them whenever it loads
// or saves its settings and whenever one of its folders changes; readers never touch its widgets.
namespace admin {

struct CommuneIdentity {
    int countyIndex = 0;     // JUDET, into CountyNames()
    QString county;          // the county's name
    QString commune;         // the UAT's name, in capitals
    int localityKind = 0;    // TIPLOC, into LocalityKinds()
    QString localityKindName; // "COMUNA", "ORASUL" or "MUNICIPIUL"
    QString siruta;          // the UAT's SIRUTA code
    QString fiscalCode;
    QString mayor;
    QString secretary;
};

struct AdminOptions {
    CommuneIdentity identity;
    bool indexare = false;
    bool cuOffice = false; // certificates open with the office suite's newer format
    bool satuMare = false; // a position's page with chapter 2b in the Satu Mare layout
    // Each empty when none is set.
    QString saveFolder;
    QString certificatesFolder;
    QString serverFolder;
};

} // namespace admin
