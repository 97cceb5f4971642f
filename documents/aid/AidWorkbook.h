#pragma once

#include "documents/aid/AidCells.h"
#include "documents/certtexts/ChapterSource.h"

#include <functional>

class TExportXLSModel;

namespace reg {
class RegisterContext;
}

namespace documents::aid {

enum class AidForm {
    HeatingAid,    // template VENIT, "Caldura 2023"
    MinimumIncome, // template VENIT2024, "V.M.I. 2024"
};

struct AidProgress {
    std::function<void()> step;   // after each table read
    std::function<void()> finish; // before the workbook is saved
};

// Fills the form's template for the household of the source (its year and today) into a
// "TmpVenit" working copy and saves it as the next report, opened: the file written. A template
// that cannot be written raises platform::Error and leaves no workbook; a database error while
// reading saves and opens what was written so far, then propagates.
QString WriteAidWorkbook(AidForm form, TExportXLSModel &filler, const reg::RegisterContext &context,
                         const cert::ChapterSource &source, const HouseholdLabels &labels, const QString &countyCode,
                         const AidProgress &progress = {});

} // namespace documents::aid
