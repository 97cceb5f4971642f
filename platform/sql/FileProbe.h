#pragma once

#include <QByteArray>
#include <QString>

// A cheap look at whether a table file changed: its header's record count and change counter
// with the file's size, modification time and identity, read through a descriptor kept open
// (no lock, so it never stands in anyone's way). Where this is not available the stamp is
// never valid and the caller takes the slower, locked look.
namespace sql {

struct QuickStamp {
    bool valid = false;
    quint32 counter = 0;
    quint32 recordCount = 0;
    qint64 fileSize = -1;
    qint64 mtimeNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const QuickStamp &, const QuickStamp &) = default;
};

class FileProbe {
public:
    explicit FileProbe(const QString &path);
    ~FileProbe();
    FileProbe(const FileProbe &) = delete;
    FileProbe &operator=(const FileProbe &) = delete;

    QuickStamp read();

private:
    void reopen();

    QByteArray path_;
    int fd_ = -1;
    quint64 device_ = 0;
    quint64 inode_ = 0;
};

} // namespace sql
