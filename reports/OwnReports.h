#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TExpXLSOLE;
namespace reg {
class RegisterContext;
}

// The main window's own reports: each copies its template out of the resources into a temp
// file, fills it through the xls layer and opens the workbook. A template that cannot be
// written or a failing statement raises platform::Error.
namespace reports {

// The register a report reads (its database open) and the filler of its workbook.
struct ReportPlace {
    const reg::RegisterContext &context;
    TExpXLSOLE &filler;
};

struct CensusIdentity {
    QString county;
    QString commune;
    QString mayor;
    QString secretary;
};

// The households (register types 1 and 2, not cancelled) whose "Tip Gospodarie" box is ticked.
void HouseholdTypeList(const ReportPlace &place, const QString &uat);
// The A.P.I.A. certificates issued in the year with the household's chapter 3 of that year in
// hectares; a certificate of a household without that row is left out.
void ApiaSummary(const ReportPlace &place, int year);
// Census form C1: the component localities.
void CensusC1(const ReportPlace &place, const CensusIdentity &identity, const QDate &today);
// Census form S1: per locality and street the house numbers, in runs.
void CensusS1(const ReportPlace &place, const CensusIdentity &identity, const QDate &today);
// The certificates issued from one day to another (both included): the list, by kind, by author.
void CertificatesOfPeriod(const ReportPlace &place, const QString &uat, const QDate &from, const QDate &to);

// The template of a resource type written to a numbered temp file; raises platform::Error when
// it cannot be written.
QString WriteTemplate(const reg::RegisterContext &context, const QString &type, const QString &prefix,
                      const QString &extension);
// The annex of the methodological norms named by its menu caption, written to a temp file and
// opened unfilled with the shell. False for a caption that names no annex.
bool OpenAnnex(const reg::RegisterContext &context, const QString &caption);

// "in data de <day>" for one day, else "in data perioada <from> - <to>".
QString PeriodText(const QDate &from, const QDate &to);

struct House {
    QString locality;
    QString street;
    QString number; // as typed
};
struct StreetLine {
    QString locality;
    QString street;
    QString numbers; // "de la 1 pana la 5; 9; "
};
// The street lines of S1 from the houses in any order: sorted by locality, street, leading
// number and the rest of the number; a run of five or more numbers in a row written as a range,
// a run starting at 0 (houses without a number) left out.
QList<StreetLine> StreetLines(QList<House> houses);

} // namespace reports
