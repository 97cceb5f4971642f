#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The OLE2 compound file that carries an xls workbook: a small file system of storages and
// streams. Everything read is kept (other streams, class ids, times) and written back.
namespace xls {

struct CompoundEntry {
    enum Type { Storage = 1, Stream = 2, Root = 5 };
    QString name;
    int type = Stream;
    QByteArray clsid = QByteArray(16, '\0');
    quint32 stateBits = 0;
    QByteArray times = QByteArray(16, '\0');
    QByteArray data;                    // streams only
    std::vector<CompoundEntry> children; // storages and the root only
};

class CompoundFile {
public:
    CompoundFile();

    // Reads a compound file; a damaged one raises platform::Error naming `what`.
    static CompoundFile parse(const QByteArray &bytes, const QString &what);
    QByteArray serialize() const;

    // A stream directly under the root, found by name without regard to case; null when absent.
    const CompoundEntry *stream(const QString &name) const;
    void setStream(const QString &name, const QByteArray &data);

    CompoundEntry root;
};

} // namespace xls
