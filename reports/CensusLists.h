#pragma once

#include "reports/ReportGround.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace reg {
class RegisterContext;
}

// The lists of the 2020 general agricultural census: the forms L1 to L4 per register type and
// locality, split at 15 ares or animals, and the blank form N per locality, written into a
// folder the user picks.
namespace reports {

// The whole hectares and the whole ares left over of an area in square metres.
struct CensusArea {
    qint64 hectares = 0;
    qint64 ares = 0;
};
CensusArea CensusAreaOf(qint64 squareMetres);

enum class CensusList { Main, Under15 };
// The list of a holding: the main one with animals or at least 15 ares, the small holdings'
// with at least one are and less than 15; none below one are without animals.
std::optional<CensusList> CensusListOf(qint64 squareMetres, qint64 animals);

// A locality name as a part of a file name: separators and characters that a file name cannot
// hold on any system replaced by "_", trailing dots and blanks dropped; never empty.
QString FileNamePart(const QString &text);
// The file name part of each locality, each different from the others (a name that cleans to
// one already given gets "_2", "_3", ...), compared without regard to case.
QMap<QString, QString> LocalityFileParts(const QStringList &localities);
// True when the file lies inside the folder.
bool LiesInside(const QString &folder, const QString &file);

// What heads every form and who answers the questions.
struct CensusSetup {
    QString county;
    QString commune;
    QDate today;
    // The message box (TErori::Mesaj's arguments and result); ui::Mesaj unless set.
    std::function<int(const QString &title, const QString &text, int kind, int buttons)> message;
};

// The (type, locality) groups of the register, and the positions of one group with their
// census area (S17 of chapter 3) and animals (chapter 7) of the year, to be split by CensusListOf.
Statement CensusGroupsStatement(const reg::RegisterContext &context);
Statement CensusSourceStatement(const reg::RegisterContext &context, int type, const QString &locality);

// One list L<type> of one locality saved in the temp folder, or an empty name when it has no row.
QString CensusLForLocality(const reg::RegisterContext &context, const CensusSetup &setup, int type,
                           const QString &locality, bool under15);
// The form N of one locality saved in the temp folder.
QString CensusLNForLocality(const reg::RegisterContext &context, const CensusSetup &setup, const QString &locality);

// The runs of the menu entries; the output folder, or empty when nothing was written (the
// picker cancelled, the old folder kept or not deletable).
QString CensusL1L4(const reg::RegisterContext &context, const CensusSetup &setup);
QString CensusLN(const reg::RegisterContext &context, const CensusSetup &setup);

} // namespace reports
