#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The .hbk backup archive: a 32-bit little-endian entry count, then per file its name length,
// its bare name (cp1250), its size before compression and one zlib stream (level 9) of its
// bytes. Nothing else: no magic, no version, nothing after the last entry.
namespace hbk {

// What the archive work reports to the window that runs it. Every call comes on the thread
// that started the work; pump() comes at least every few hundred milliseconds so that the
// caller can keep its windows painted.
class ArchiveProgress {
public:
    virtual ~ArchiveProgress() = default;
    virtual void setMaximum(int maximum) { (void)maximum; }
    virtual void setPosition(int position) { (void)position; }
    virtual void pump() {}
};

// Full paths of the regular files directly in the folder whose size is above 0, hidden ones
// included and our own temp files left out, in name order; true when at least one was found.
bool ListFolderFiles(const QString &folder, QStringList &files);

// Deletes every file directly in the folder; sub-folders and their contents stay. True when
// nothing is left that should have gone.
bool EmptyFolder(const QString &folder);

// Copies each file into the folder under its own name, replacing a file there, on several
// threads (largest first); the names of the files that could not be copied come back. progress,
// when given, is told the number of files as maximum and the count copied as position.
QStringList CopyFiles(const QStringList &files, const QString &folder, int threads = 0, ArchiveProgress *progress = nullptr);

struct WriteOptions {
    // Where the compressed form of an entry waits its turn when it is too large to keep in
    // memory; empty means the archive's own folder.
    QString tempFolder;
    // Compressing threads; 0 means one per processor core. On one thread each file is one
    // zlib stream as a sequential writer makes it; on more, files above a few MB are compressed
    // in blocks on all threads, still as one valid zlib stream each, not of the same bytes.
    int threads = 0;
};

// Writes the archive of the given files (in that order) at archiveFile. The archive is written
// beside its target and renamed over it only once complete, so a failure leaves any earlier
// file of that name as it was. Raises platform::Error naming the file that failed.
void WriteArchive(const QString &archiveFile, const QStringList &files,
                  const WriteOptions &options = {}, ArchiveProgress *progress = nullptr);

struct ReadResult {
    int code = 0;          // 0 every entry unpacked, 1 an entry (or the header) is damaged
    int entries = 0;       // entries unpacked whole
    QString failedEntry;   // the stored name of the entry that failed, when it could be read
    QString reason;        // why, for the log and the tests
};

// Unpacks every entry into destFolder, replacing files of the same name. Stops at the first
// damaged entry (result 1); the entries before it stay. A stored name that is not a bare file
// name and an entry larger than the rest of the archive could hold are refused before
// anything is written. Raises platform::Error when the archive cannot be opened or an entry
// file cannot be created.
ReadResult ReadArchive(const QString &archiveFile, const QString &destFolder,
                       ArchiveProgress *progress = nullptr);

// Where the unpacked entries go; ReadArchive uses files, a fuzzer or a checker may count only.
class EntrySink {
public:
    virtual ~EntrySink() = default;
    virtual void begin(const QString &name, std::uint32_t size) = 0;
    virtual void write(const char *data, std::size_t length) = 0;
    virtual void end() = 0;
};

// The reader under ReadArchive, over any byte source.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to length bytes; 0 at the end; raises platform::Error on a read error.
    virtual std::size_t read(char *data, std::size_t length) = 0;
    // Bytes left from the current position to the end.
    virtual std::uint64_t remaining() const = 0;
};

ReadResult ReadEntries(ByteSource &source, EntrySink &sink, ArchiveProgress *progress = nullptr);

// True for a stored name that may be written into the destination folder: not empty, not "."
// or "..", no "\", "/", ":" and no control character.
bool IsBareFileName(const QString &name);

// Longest stored name accepted, in bytes: a file name has no more on the systems we run on.
inline constexpr std::uint32_t MaxNameLength = 255;

// Deflate gives back at most this many bytes per byte of input; a larger size is not a size.
inline constexpr std::uint64_t MaxInflateRatio = 1032;

} // namespace hbk
