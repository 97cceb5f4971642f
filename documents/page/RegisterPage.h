#pragma once

#include "documents/page/PageValues.h"

#include <functional>

namespace reg {
class RegisterContext;
}

// The register page document of one position: the program's model, its member rows repeated,
// every slot filled in one forward pass, the result a temp file "POZ<n>.rtf".
namespace documents::page {

// The progress window as the page drives it; each call is optional.
struct PageProgress {
    std::function<void(const QString &caption, int max)> start; // shown, bar at 0
    std::function<void(const QString &caption)> caption;
    std::function<void(int position, int max)> bar;
    std::function<void()> step;
    std::function<void()> finish;
};

struct WrittenPage {
    QString file;      // the page; empty without the model, or when the output found no free name or
                       // could not be written
    PageValues values; // what was poured, the annex lines and the records left out
};

// positionCount: the first maximum of the progress bar (the positions of the dialog's range). A
// database error raises platform::Error, with the progress finished and no page written.
WrittenPage WriteRegisterPage(const reg::RegisterContext &context, const PageSettings &settings, qint64 idid,
                              int positionCount, const PageProgress &progress = {});

} // namespace documents::page
