#pragma once

#include <QString>

namespace reg {
class RegisterContext;
}

// A read-only user may list, show and open certificates and nothing else: every handler that
// would change something asks here first.
namespace documents::cert {

// True, after telling the user under the title, when the context's user may not change data.
bool RefusedToReadOnly(const reg::RegisterContext &context, const QString &title);

} // namespace documents::cert
