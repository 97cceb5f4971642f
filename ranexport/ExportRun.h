// The national export run: the code checks and corrections, then the documents of every
// non-cancelled position of the year in work.
#pragma once

#include "ranexport/CodeList.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace reg {
class RegisterContext;
}

namespace ranexport {

// The commune as the administration window gives it, the year in work and the time of the run.
struct ExportSetup {
    int countyIndex = 0; // into the county list; the documents write it plus one
    QString county;      // the county's name
    QString siruta;      // the UAT's SIRUTA code
    int year = 0;
    QDateTime now;
    // The time written beside the records' dates; the time of now when unset.
    std::function<QTime()> timeOfDay;
};

// What the run asks of the user and of the windows around it.
struct ExportUi {
    // The one message box: title, text, kind and buttons as TErori takes them; the button pressed.
    std::function<int(const QString &title, const QString &text, int kind, int buttons)> message;
    // The correction dialog for a locality whose code is wrong, offering the unit's localities;
    // the chosen locality's code, nothing when the user gave up.
    std::function<std::optional<QString>(const QString &locality, const QList<CodeRow> &choices)> correctLocality;
    // Stores the unit's locality kind (0 COMUNA, 1 ORASUL, 2 MUNICIPIUL) and name in the settings.
    std::function<void(int localityKind, const QString &commune)> saveIdentity;
    // The progress window: a stage's caption and bar maximum, a new caption, a step, the end.
    std::function<void(const QString &caption, int max)> stageStart;
    std::function<void(const QString &caption)> caption;
    std::function<void()> step;
    std::function<void()> finish;
};

// Where a run ended.
enum class ExportEnd {
    UatMissing,        // no UAT code in the administration
    UatWrong,          // not in the code list, or of another county
    LocalityNotFixed,  // the user gave up the correction of a locality
    Problems,          // the problem file was opened; nothing exported
    FolderNotChosen,   // the folder picker was cancelled or the folder not replaced
    StoppedAfterIdentification,
    Done,
};

// Runs the export on the register of context; platform::Error for a table that cannot be read
// or written and a folder or file that cannot be made, with what was done so far kept.
ExportEnd ExportDateRAN(const reg::RegisterContext &context, const ExportSetup &setup, const ExportUi &ui);

// The largest serial of the stored placeholder codes, 1000 when none.
qint32 VirtualCodeCounter(const reg::RegisterContext &context);

} // namespace ranexport
