/*
 * Translates dBase table headers between raw bytes and the Prefix, Layout and Columns types. On
 * reading, readPrefix takes the fixed fields, parse walks the field descriptors behind them and
 * refuses a header whose parts disagree, and checkRecordsFit holds the record count against the
 * file size. On creating, validateNew has to accept the columns before build lays them out, since
 * build checks nothing itself. Refusals are thrown as platform::Error naming the table. No state
 * is kept between calls.
 */
#include "platform/dbf/Header.h"

#include "platform/base/Error.h"
#include "platform/dbf/Messages.h"

#include <cstring>

namespace dbf::header {
namespace {

quint16 u16(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    // The low byte comes first: 0x61 0x00 is 97. Without the unsigned view, bytes from 0x80 up
    // would turn negative where char is signed and spoil the result.
    return quint16(b[0] | (b[1] << 8));
}

quint32 u32(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    // Each byte is widened before its shift, because a top byte of 128 or more shifted by 24 does
    // not fit an int.
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

void put16(char *p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void put32(char *p, quint32 v)
{
    // Shifting instead of copying the integer keeps the low byte first on any processor.
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

bool isLevel7(unsigned char version) { return version == 0x04 || version == 0x8C; }

// Version bytes of the 32-byte-descriptor family: dBase III/IV with or without memo, FoxBase
// and FoxPro.
bool isClassic(unsigned char version)
{
    switch (version) {
    case 0x02: case 0x03: case 0x30: case 0x31: case 0x32: case 0x43: case 0x63:
    case 0x83: case 0x8B: case 0xCB: case 0xF5: case 0xFB:
        return true;
    default:
        return false;
    }
}

// The name ends at its first zero byte or at maxLen, so a name filling the slot needs no
// terminator and leftovers behind a zero are ignored.
QString fieldName(const char *p, int maxLen)
{
    int n = 0;
    while (n < maxLen && p[n] != '\0')
        ++n;
    return QString::fromLatin1(p, n).trimmed().toUpper();
}

// An unknown code still returns Character, so the caller has to look at known. Memo fields ('M')
// count as unknown, although isClassic accepts the version bytes of tables with a memo.
ColumnType typeOf(char code, bool *known)
{
    *known = true;
    switch (code) {
    case 'C': return ColumnType::Character;
    case 'N': return ColumnType::Numeric;
    case 'F': return ColumnType::Float;
    case 'D': return ColumnType::Date;
    case 'L': return ColumnType::Logical;
    default: *known = false; return ColumnType::Character;
    }
}

char codeOf(ColumnType type)
{
    switch (type) {
    case ColumnType::Character: return 'C';
    case ColumnType::Numeric: return 'N';
    case ColumnType::Float: return 'F';
    case ColumnType::Date: return 'D';
    case ColumnType::Logical: return 'L';
    }
    return 'C';
}

// Width rules shared by reading and creating; empty when the width is acceptable.
QString widthProblem(const Column &c, bool creating)
{
    switch (c.type) {
    case ColumnType::Character:
        if (c.width < 1 || c.width > 255)
            return QStringLiteral("latimea %1 nu este intre 1 si 255").arg(c.width);
        return {};
    case ColumnType::Numeric:
    case ColumnType::Float:
        if (c.width < 1 || c.width > 32)
            return QStringLiteral("latimea %1 nu este intre 1 si 32").arg(c.width);
        // A new field with decimals needs room for the point and a digit before it: width 5 takes
        // at most 3 decimals. A table already on disk gets more leeway, so width 5 with 4 decimals
        // passes on reading.
        if (c.decimals < 0 || c.decimals > c.width || (creating && c.decimals > 0 && c.decimals > c.width - 2))
            return QStringLiteral("%1 zecimale nu incap in latimea %2").arg(c.decimals).arg(c.width);
        return {};
    case ColumnType::Date:
        return c.width == 8 ? QString() : QStringLiteral("o data are latimea 8, nu %1").arg(c.width);
    case ColumnType::Logical:
        return c.width == 1 ? QString() : QStringLiteral("un camp logic are latimea 1, nu %1").arg(c.width);
    }
    return {};
}

// After the field terminator a header may hold zero padding, a Visual FoxPro back-link or
// level-7 field properties; anything else means the header length is wrong and the records
// would be read shifted.
bool onlyPaddingAfter(const QByteArray &bytes, int from, unsigned char version)
{
    if (isLevel7(version))
        return true;
    constexpr int kFoxBacklink = 263;
    // The back-link is recognised by its exact length, not by its content; at another length these
    // versions too must have zeros only.
    if ((version == 0x30 || version == 0x31 || version == 0x32) && bytes.size() - from == kFoxBacklink)
        return true;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (bytes[i] != '\0')
            return false;
    }
    return true;
}

} // namespace

void checkRecordsFit(const Prefix &prefix, qint64 fileSize, const QString &tableName)
{
    // Rounding down leaves out an end marker or a broken last record. With a header of 97 bytes
    // and records of 20, a file of 150 bytes holds 53 / 20 = 2 whole ones, so a count of 3 is
    // refused. Records beyond the count are accepted. recordLength must not be 0 here.
    const qint64 whole = fileSize <= prefix.headerLength ? 0 : (fileSize - prefix.headerLength) / prefix.recordLength;
    if (qint64(prefix.count) > whole)
        throw platform::Error(msg::damaged(
            tableName, QStringLiteral("fisierul este mai scurt decat cele %1 inregistrari din antet (are %2 intregi)")
                           .arg(prefix.count)
                           .arg(whole)));
}

// b must hold the whole prefix, as there is no length to check against. The date bytes are packed
// as year, month, day: 124, 5, 9 become 0x7C0509, which dateOf takes apart again.
Prefix readPrefix(const char *b)
{
    Prefix p;
    p.version = static_cast<unsigned char>(b[0]);
    p.dateBytes = (static_cast<unsigned char>(b[1]) << 16) | (static_cast<unsigned char>(b[2]) << 8)
                  | static_cast<unsigned char>(b[3]);
    p.count = u32(b + kCountAt);
    p.headerLength = u16(b + kHeaderLenAt);
    p.recordLength = u16(b + kRecordLenAt);
    p.counter = u32(b + kCounterAt);
    p.encrypted = static_cast<unsigned char>(b[kEncryptedAt]);
    p.mdxFlag = static_cast<unsigned char>(b[kMdxFlagAt]);
    p.language = static_cast<unsigned char>(b[kLanguageAt]);
    return p;
}

void writeDate(char *prefix, const QDate &date)
{
    // The year byte counts from 1900 and is held within 0 to 255, so 2024 gives 124 and 2200 gives
    // 255. An invalid date gives three zero bytes.
    prefix[kDateAt] = char(qBound(0, date.year() - 1900, 255));
    prefix[kDateAt + 1] = char(date.month());
    prefix[kDateAt + 2] = char(date.day());
}

void writeCount(char *prefix, quint32 count) { put32(prefix + kCountAt, count); }
void writeCounter(char *prefix, quint32 counter) { put32(prefix + kCounterAt, counter); }

QDate dateOf(int dateBytes)
{
    // dBase counts the year from 1900; some writers store only its last two digits.
    const int y = dateBytes >> 16;
    // A year byte below 80 is taken as the last two digits of a year from 2000 on: 24 and 124 both
    // give 2024, while 95 gives 1995. Bytes that form no real day give an invalid QDate.
    return QDate(y < 80 ? 2000 + y : 1900 + y, (dateBytes >> 8) & 0xFF, dateBytes & 0xFF);
}

// The smallest header is the fixed part plus the terminator. 0 means the version byte belongs to
// neither family.
int minimumHeaderLength(unsigned char version)
{
    if (isLevel7(version))
        return 68 + 1;
    if (isClassic(version))
        return kPrefixSize + 1;
    return 0;
}

// bytes must hold at least the prefix, which is read before the length is looked at. The first
// check that fails throws, so a returned Layout has at least one column and exactly one offset per
// column.
Layout parse(const QByteArray &bytes, const QString &tableName)
{
    Layout layout;
    layout.prefix = readPrefix(bytes.constData());
    layout.level7 = isLevel7(layout.prefix.version);
    const int start = layout.level7 ? 68 : kPrefixSize;
    const int size = layout.level7 ? 48 : 32;
    const int nameLen = layout.level7 ? 32 : 11;
    const int typeAt = nameLen;
    const int widthAt = layout.level7 ? 33 : 16; // classic descriptors keep a 4-byte displacement between
    const int len = int(bytes.size());

    int offset = 1; // byte 0 is the deleted mark
    int at = start;
    // The loop ends at the terminator or when no whole descriptor is left; the check behind it
    // tells the two apart.
    for (; at + size <= len && bytes[at] != kTerminator; at += size) {
        // The limit is tested only when one more descriptor follows, so a table with exactly
        // kMaxCreatedFields fields is accepted.
        if (layout.columns.size() == kMaxCreatedFields)
            throw platform::Error(msg::cannotOpen(
                tableName, QStringLiteral("are peste %1 de campuri, cat poate avea o tabela").arg(kMaxCreatedFields)));
        const char *d = bytes.constData() + at;
        Column c;
        c.name = fieldName(d, nameLen);
        bool known = false;
        c.type = typeOf(d[typeAt], &known);
        c.width = static_cast<unsigned char>(d[widthAt]);
        c.decimals = static_cast<unsigned char>(d[widthAt + 1]);
        // Whatever the decimals byte holds for the other types is dropped, so it does not reach
        // the users of the layout.
        if (c.type != ColumnType::Numeric && c.type != ColumnType::Float)
            c.decimals = 0;
        // The name is checked first because the messages below quote it.
        if (c.name.isEmpty())
            throw platform::Error(msg::damaged(tableName, msg::fieldWithoutName(int(layout.columns.size()) + 1)));
        if (!known)
            throw platform::Error(msg::unsupportedType(tableName, c.name, QChar::fromLatin1(d[typeAt])));
        const QString problem = widthProblem(c, false);
        if (!problem.isEmpty())
            throw platform::Error(msg::damaged(tableName, msg::badField(c.name, problem)));
        layout.columns.append(c);
        layout.offsets.append(offset);
        offset += c.width;
    }
    if (layout.columns.isEmpty())
        throw platform::Error(msg::damaged(tableName, QStringLiteral("nu are niciun camp")));
    if (at >= len || bytes[at] != kTerminator || !onlyPaddingAfter(bytes, at + 1, layout.prefix.version))
        throw platform::Error(msg::damaged(
            tableName, QStringLiteral("lungimea antetului (%1) nu se potriveste cu descrierea campurilor").arg(len)));
    // Widths 20 and 10 give offsets 1 and 21 and end at 31. recordLength must be the same 31, or
    // each record after the first would be read shifted.
    if (offset != layout.prefix.recordLength)
        throw platform::Error(msg::damaged(
            tableName, QStringLiteral("lungimea inregistrarii (%1) nu se potriveste cu campurile (%2)")
                           .arg(layout.prefix.recordLength)
                           .arg(offset)));
    return layout;
}

void validateNew(const Columns &columns, const QString &tableName)
{
    if (columns.isEmpty())
        throw platform::Error(msg::cannotCreate(tableName, QStringLiteral("nu are niciun camp")));
    if (columns.size() > kMaxCreatedFields)
        throw platform::Error(msg::cannotCreate(
            tableName, QStringLiteral("are %1 campuri, cel mult %2 sunt permise").arg(columns.size()).arg(kMaxCreatedFields)));
    QStringList seen;
    for (const Column &c : columns) {
        const QString name = c.name.toUpper();
        // Ten characters at most, because build keeps the last byte of the 11-byte name slot zero.
        // The empty test comes first, as name[0] needs a character to look at.
        bool plain = !name.isEmpty() && name.size() <= 10 && name[0].isLetter();
        for (QChar ch : name)
            plain = plain && ch.unicode() < 0x80 && (ch.isLetterOrNumber() || ch == u'_');
        if (!plain)
            throw platform::Error(msg::cannotCreate(tableName, QStringLiteral("numele de camp \"%1\" nu este valid").arg(c.name)));
        // Names are compared in upper case, the form build writes, so cod and COD are the same
        // field.
        if (seen.contains(name))
            throw platform::Error(msg::cannotCreate(tableName, QStringLiteral("campul \"%1\" apare de doua ori").arg(name)));
        seen.append(name);
        const QString problem = widthProblem(c, true);
        if (!problem.isEmpty())
            throw platform::Error(msg::cannotCreate(tableName, msg::badField(name, problem)));
    }
    // The header keeps the record length in 16 bits, and put16 would silently cut a larger one.
    if (recordLengthOf(columns) > 0xFFFF)
        throw platform::Error(msg::cannotCreate(tableName, QStringLiteral("inregistrarea depaseste 65535 de octeti")));
}

int recordLengthOf(const Columns &columns)
{
    // The 1 is the deleted mark in front of the fields, so the sum agrees with the one parse
    // checks.
    int len = 1;
    for (const Column &c : columns)
        len += c.width;
    return len;
}

QByteArray build(const Columns &columns, quint32 count, const QDate &date, quint32 counter)
{
    const int headerLength = kPrefixSize + 32 * int(columns.size()) + 1;
    // The zero fill supplies the padding behind short names, the cleared index flag and whatever
    // else is not set below.
    QByteArray h(headerLength, '\0');
    char *p = h.data();
    p[0] = char(kVersionDbase);
    writeDate(p, date);
    writeCount(p, count);
    put16(p + kHeaderLenAt, quint16(headerLength));
    put16(p + kRecordLenAt, quint16(recordLengthOf(columns)));
    writeCounter(p, counter);
    p[kLanguageAt] = char(kLanguageCp1250);
    int at = kPrefixSize;
    for (const Column &c : columns) {
        const QByteArray name = c.name.toUpper().toLatin1();
        std::memcpy(p + at, name.constData(), size_t(qMin<qsizetype>(name.size(), 10)));
        p[at + 11] = codeOf(c.type);
        p[at + 16] = char(c.width);
        p[at + 17] = char(c.decimals);
        at += 32;
    }
    // This is the last byte of the header, at headerLength - 1, so the records begin right behind
    // it.
    p[at] = kTerminator;
    return h;
}

} // namespace dbf::header
