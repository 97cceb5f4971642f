#pragma once

#include "platform/dbf/Column.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The table header: the fixed 32-byte prefix and the field descriptors, as dBase III/IV and
// level-7 files lay them out.
namespace dbf::header {

constexpr int kPrefixSize = 32;
constexpr char kTerminator = 0x0D;
constexpr char kEndMarker = 0x1A;
constexpr int kMaxCreatedFields = 255;
constexpr unsigned char kVersionDbase = 0x03;
constexpr unsigned char kLanguageCp1250 = 0xC8;

// Offsets inside the 32-byte prefix.
constexpr int kDateAt = 1;      // YY MM DD, year since 1900
constexpr int kCountAt = 4;     // uint32
constexpr int kHeaderLenAt = 8; // uint16
constexpr int kRecordLenAt = 10;
constexpr int kCounterAt = 16;  // uint32 change counter (a multi-user reserved area)
constexpr int kEncryptedAt = 15; // dBase IV encryption flag
constexpr int kMdxFlagAt = 28;
constexpr int kLanguageAt = 29;

// What the 32-byte prefix says.
struct Prefix {
    unsigned char version = 0;
    int dateBytes = 0; // YYMMDD packed as (YY << 16) | (MM << 8) | DD
    quint32 count = 0;
    int headerLength = 0;
    int recordLength = 0;
    quint32 counter = 0;
    unsigned char encrypted = 0;
    unsigned char mdxFlag = 0;
    unsigned char language = 0;
};

struct Layout {
    Prefix prefix;
    bool level7 = false;
    Columns columns;
    QList<int> offsets; // byte offset of each field inside the record
};

Prefix readPrefix(const char *bytes);
void writeDate(char *prefix, const QDate &date);
void writeCount(char *prefix, quint32 count);
void writeCounter(char *prefix, quint32 counter);
QDate dateOf(int dateBytes);

// The header length a file must have at least for its version byte, or 0 when the version byte
// is not that of a table this store can read.
int minimumHeaderLength(unsigned char version);

// Parses the whole header (headerLength bytes); throws platform::Error naming tableName.
Layout parse(const QByteArray &headerBytes, const QString &tableName);

// A header that counts more records than the file holds whole is damage: reading on would
// take the missing records for absent ones. Throws platform::Error naming tableName.
void checkRecordsFit(const Prefix &prefix, qint64 fileSize, const QString &tableName);

// Checks a column list for a new table; throws platform::Error naming tableName.
void validateNew(const Columns &columns, const QString &tableName);

// A dBase IV-style header for the columns (terminator included, end marker not).
QByteArray build(const Columns &columns, quint32 count, const QDate &date, quint32 counter);

int recordLengthOf(const Columns &columns);

} // namespace dbf::header
