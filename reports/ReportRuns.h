#pragma once

#include "core/admin/AdminOptions.h"

#include <QString>

#include <functional>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

namespace reports {

// Fills one report in a new xls filler (the windows painted while it fills) and opens it, any
// error shown; nothing while no database is open.
void RunXlsReport(const reg::RegisterContext &context, const std::function<QString(TExportXLSModel &filler)> &report);

// The commune's identity from the administration window (empty while there is none).
admin::CommuneIdentity AdministrationIdentity();

} // namespace reports
