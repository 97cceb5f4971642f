#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace ini {

// Read-modify-write of a whole file under an exclusive advisory lock held on the file itself.
// edit gets the current bytes (empty for a new file) and returns the new bytes, or nothing to
// leave the file as it is. The new bytes go to a file beside, flushed to disk, which is then
// renamed over the old one. Throws platform::Error naming the file.
void lockedRewrite(const QString &path,
                   const std::function<std::optional<QByteArray>(const QByteArray &)> &edit);

// The largest settings file read; anything bigger is not a settings file.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

} // namespace ini
