#pragma once

#include <QFile>
#include <QString>

// A file written under one of our temp names beside its target and renamed over the target
// only once whole and flushed to disk, so that a failure or a kill leaves the target as it was
// and no more than a temp file that the next start recognises.
namespace platform {

class ReplacingFile : public QFile {
public:
    explicit ReplacingFile(const QString &target);
    ~ReplacingFile() override; // removes the temp file unless committed
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Creates the temp file for writing; false when it cannot be made.
    bool begin();
    // Flushes, syncs and renames the temp file over the target; false on any failure (the temp
    // file is then removed).
    bool commit();
    const QString &target() const { return target_; }

private:
    QString target_;
    bool committed_ = false;
};

} // namespace platform
