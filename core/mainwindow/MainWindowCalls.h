#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The source and target years the year-copy window confirmed.
struct YearCopyChoice {
    QString fromYear;
    QString toYear;
};

// What the main window calls in folders built after core: the editor, records, printing and
// certificates, reports, the national export and maintenance. app/ sets each one; one left
// empty is a part of the program not in this build, and its entry says so in one message.
// Unless told otherwise, a call shows its own windows and messages and reports its own failures.
struct TMainWindowCalls {
    // ---- Maintenance and backup ----
    // "Salvare / Incarcare baza de date" shown modally; true when the data were replaced and the
    // program must end.
    std::function<bool()> saveOrLoadDatabase;
    // The archive of the data folder at the file; true when it was written. Raises
    // platform::Error when writing fails.
    std::function<bool(const QString &archive)> saveArchive;
    // The remote backup with the archive to send (empty for none).
    std::function<void(const QString &archive)> openRemoteBackup;
    // A backup chosen by the user unpacked, checked and merged into the data folder; true when
    // both steps succeeded.
    std::function<bool()> mergeBackup;
    // The change history window.
    std::function<void()> changeHistory;
    // The year-copy window; the years confirmed there, nothing when the user gave up.
    std::function<std::optional<YearCopyChoice>()> chooseYearCopy;
    // Copies the chapters chosen in the year-copy window.
    std::function<void()> copyYear;
    // Chapter 2a of the year: row 5 := row 4 - row 6 (vines), row 8 := row 7 (orchards),
    // row 12 := row 11 (woods); each shows its own result.
    std::function<void(const QString &year)> vineToYield;
    std::function<void(const QString &year)> orchardToYield;
    std::function<void(const QString &year)> woodsToForest;
    // Chapter 7 of the year in work, every household: semester I copied onto semester II, or
    // semester II moved onto semester I.
    std::function<void()> copySem1ToSem2;
    std::function<void()> moveSem2ToSem1;
    // The building-zone dialog "Zonare constructii".
    std::function<void()> buildingZones;
    // The integrity check window.
    std::function<void()> integrityCheck;
    // The report of the parcels leased more than once in the period.
    std::function<void(const QDate &from, const QDate &to)> doubleLeases;

    // ---- Register editor and records ----
    // The register editor, modally for the year in work, with no position chosen.
    std::function<void()> openRegisterEditor;
    // The role number of the editor's current household; empty when its list is closed.
    std::function<QString()> currentHouseholdRol;
    // The two mirrored rows of a lease (true) or concession contract of which the household is a
    // party, deleted in one statement that joins the caller's transaction; the rows deleted.
    std::function<int(bool lease, qint64 id, qint64 household)> deleteContractRows;
    // The parcel and title-deed search, which may open the editor on the position chosen.
    std::function<void()> parcelSearch;

    // ---- Printing and certificates ----
    // The register-print dialog "Listare Registru Agricol".
    std::function<void()> printRegister;

    // ---- The main window's own reports ----
    std::function<void()> householdTypeList;
    std::function<void()> apiaSummary;
    std::function<void()> censusC1;
    std::function<void()> censusS1;
    std::function<void()> certificatesOfPeriod;
    // The annex of the methodological norms named by its menu caption, opened unfilled.
    std::function<void(const QString &caption)> openAnnex;

    // ---- Lists and statistical reports ----
    std::function<void()> populationRecords; // "Evidenta populatiei"
    std::function<void(bool withDeceased, const QDate &from, const QDate &to)> personsByAge;
    std::function<void()> familySizeSummary;
    std::function<void()> membersSlip;
    std::function<void()> householdsByMemberCount;
    std::function<void()> annex2Workbook;
    std::function<void()> chapterTotals;
    // The lease situation for the county directorate: 1 the first layout, 2 the second.
    std::function<void(int layout)> leaseSituationDaj;
    std::function<void()> leaseStatistics;
    std::function<void()> titleDeedSlip;
    // Land or buildings per owner for the person type (0 all, 1 natural persons, 2 legal
    // entities), and both together.
    std::function<void(int personType)> landReport;
    std::function<void(int personType)> buildingsReport;
    std::function<void()> cumulatedReport;
    std::function<void()> propertyLists; // the list builder "Liste Diverse"
    std::function<void()> pasturesF1;
    std::function<void()> pasturesF2Persons;
    std::function<void()> pasturesF2Entities;
    std::function<void()> pasturesF3;
    std::function<void()> positionsDirectory;
    std::function<void()> streetsByHousehold;
    std::function<void()> streetsList;
    std::function<void()> streetsEvenOdd;
    std::function<void()> streetsGalatiFormat;
    std::function<void()> paidList;
    std::function<void()> esopReport;
    // The census 2020 lists L1 to L4 and LN, into a folder the user chooses.
    std::function<void()> censusL1L4;
    std::function<void()> censusLN;

    // ---- National register export ----
    std::function<void()> exportRan;
    std::function<void()> ranErrors;
};
