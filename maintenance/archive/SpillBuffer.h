#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTemporaryFile>

#include <atomic>
#include <cstdint>
#include <memory>

namespace hbk::detail {

// The bytes of one compressed entry while it waits to be appended: kept in memory while they
// fit the shared budget, moved to a temporary file beyond it, so memory stays bounded however
// large the tables are.
class SpillBuffer {
public:
    SpillBuffer(std::atomic<std::int64_t> &budget, QString tempFolder)
        : budget_(budget), tempFolder_(std::move(tempFolder)) {}
    ~SpillBuffer() { release(); }
    SpillBuffer(const SpillBuffer &) = delete;
    SpillBuffer &operator=(const SpillBuffer &) = delete;

    // Raises platform::Error when the temporary file cannot be written.
    void append(const char *data, std::size_t length);
    // Writes everything held to out; raises platform::Error on a write error.
    void copyTo(QIODevice &out, const QString &outName);
    void release();

private:
    std::atomic<std::int64_t> &budget_;
    QString tempFolder_;
    QByteArray memory_;
    std::int64_t reserved_ = 0;
    std::unique_ptr<QTemporaryFile> file_;
};

} // namespace hbk::detail
