/*
 * Keeps the QString beside the UTF-8 copy behind what(), sparing message() a conversion.
 */
#include "platform/base/Error.h"

namespace platform {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

} // namespace platform
