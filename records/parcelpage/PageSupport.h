#pragma once

// What the handlers of TParcelsPage share.

#include "editor/window/EvidenteU.h"

#include <QString>

namespace parcelpage {

// The editor's busy panel for as long as it lives.
class Busy {
public:
    Busy(TEvidente &editor, int max) : editor_(editor) { editor_.BeginBusy(max); }
    ~Busy() { editor_.EndBusy(); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    TEvidente &editor_;
};

bool ReadOnlyUser();
// The question with Yes and No; true for Yes.
bool Confirmed(const QString &title, const QString &text);

} // namespace parcelpage
