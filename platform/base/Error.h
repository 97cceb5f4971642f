#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// The one error type of the platform layers: a message for the user, in the system's own
// words, naming the file (and field or column) concerned. Callers above show it through the
// message box; nothing below the windows shows anything itself.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    const QString &message() const noexcept { return message_; }

private:
    QString message_;
};

} // namespace platform
