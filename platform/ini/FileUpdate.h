#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace ini {

// How new bytes of the file's own length are written.
enum class SameLength {
    // Like any other change: to a file beside, flushed to disk and renamed over the old one.
    Replace,
    // Over the changed bytes of the file itself, without a flush: no rename, no wait for the disk.
    // A crash of the system may lose the change, never the rest of the file. Only when the changed
    // bytes lie within one disk sector, which the disk writes whole; otherwise as Replace. The
    // file stays open for the process: the next change looks at the path, no open or fstat.
    InPlace,
};

// Read-modify-write of a whole file under an exclusive advisory lock held on the file itself.
// edit gets the current bytes (empty for a new file) and returns the new bytes, or nothing to
// leave the file as it is. The new bytes go to a file beside, flushed to disk, which is then
// renamed over the old one (but see SameLength). Throws platform::Error naming the file.
void lockedRewrite(const QString &path,
                   const std::function<std::optional<QByteArray>(const QByteArray &)> &edit,
                   SameLength sameLength = SameLength::Replace);

// The largest settings file read; anything bigger is not a settings file.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

} // namespace ini
