#include "tests/core/mainwindow/MenuSupport.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace menutest {

QAction *Entry(QMenu *menu, const QStringList &path)
{
    QAction *found = nullptr;
    for (const QString &caption : path) {
        found = nullptr;
        if (!menu)
            break;
        for (QAction *a : menu->actions()) {
            if (a->text() == caption) {
                found = a;
                break;
            }
        }
        menu = found ? found->menu() : nullptr;
    }
    EXPECT_NE(found, nullptr) << path.join(QStringLiteral(" > ")).toStdString();
    return found;
}

void RecordEveryCall(TMainWindowCalls &c, QStringList &log)
{
    const auto plain = [&log](const char *name) { return [&log, name] { log << QString::fromLatin1(name); }; };
    const auto withYear = [&log](const char *name) {
        return [&log, name](const QString &year) { log << QString::fromLatin1(name) + QStringLiteral(" ") + year; };
    };
    const auto withNumber = [&log](const char *name) {
        return [&log, name](int n) { log << QString::fromLatin1(name) + QStringLiteral(" ") + QString::number(n); };
    };
    c.saveOrLoadDatabase = [&log] { log << "saveOrLoadDatabase"; return false; };
    c.mergeBackup = [&log] { log << "mergeBackup"; return false; };
    c.changeHistory = plain("changeHistory");
    c.chooseYearCopy = [&log] { log << "chooseYearCopy"; return std::optional<YearCopyChoice>(); };
    c.copyYear = plain("copyYear");
    c.vineToYield = withYear("vineToYield");
    c.orchardToYield = withYear("orchardToYield");
    c.woodsToForest = withYear("woodsToForest");
    c.copySem1ToSem2 = plain("copySem1ToSem2");
    c.moveSem2ToSem1 = plain("moveSem2ToSem1");
    c.buildingZones = plain("buildingZones");
    c.integrityCheck = plain("integrityCheck");
    c.doubleLeases = [&log](const QDate &from, const QDate &to) {
        log << QStringLiteral("doubleLeases ") + from.toString(Qt::ISODate) + QStringLiteral(" ") + to.toString(Qt::ISODate);
    };
    c.currentHouseholdRol = [] { return QString(); };
    c.parcelSearch = plain("parcelSearch");
    c.printRegister = plain("printRegister");
    c.populationRecords = plain("populationRecords");
    c.personsByAge = [&log](bool deceased, const QDate &from, const QDate &to) {
        log << QStringLiteral("personsByAge %1 %2 %3").arg(deceased).arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    };
    c.familySizeSummary = plain("familySizeSummary");
    c.membersSlip = plain("membersSlip");
    c.householdsByMemberCount = plain("householdsByMemberCount");
    c.annex2Workbook = plain("annex2Workbook");
    c.chapterTotals = plain("chapterTotals");
    c.leaseSituationDaj = withNumber("leaseSituationDaj");
    c.leaseStatistics = plain("leaseStatistics");
    c.titleDeedSlip = plain("titleDeedSlip");
    c.landReport = withNumber("landReport");
    c.buildingsReport = withNumber("buildingsReport");
    c.cumulatedReport = plain("cumulatedReport");
    c.propertyLists = plain("propertyLists");
    c.pasturesF1 = plain("pasturesF1");
    c.pasturesF2Persons = plain("pasturesF2Persons");
    c.pasturesF2Entities = plain("pasturesF2Entities");
    c.pasturesF3 = plain("pasturesF3");
    c.positionsDirectory = plain("positionsDirectory");
    c.streetsByHousehold = plain("streetsByHousehold");
    c.streetsList = plain("streetsList");
    c.streetsEvenOdd = plain("streetsEvenOdd");
    c.streetsGalatiFormat = plain("streetsGalatiFormat");
    c.paidList = plain("paidList");
    c.esopReport = plain("esopReport");
    c.censusL1L4 = plain("censusL1L4");
    c.censusLN = plain("censusLN");
    c.exportRan = plain("exportRan");
    c.ranErrors = plain("ranErrors");
}

} // namespace menutest
