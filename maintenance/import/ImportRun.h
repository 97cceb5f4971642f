#pragma once

#include "maintenance/import/ImportSteps.h"

#include <QString>

namespace reg {
class RegisterContext;
}

namespace importgen {

// Takes the previous generation's data of oldData into the register of the context: copies them
// into a working folder of the program folder, converts them there, and only when every step
// ran through puts them in the place of the data folder's files (the replaced ones into
// DataBAK), all or nothing, also when the program dies on the way (the next start finishes or
// undoes it). platform::Error, the data folder as it was, when anything fails.
void ImportPreviousData(const reg::RegisterContext &context, const QString &oldData, const ImportOptions &options,
                        const ImportProgress &progress);

} // namespace importgen
