/*
 * Converts between QString and Windows-1250 bytes. Decoding takes bytes below 0x80 as they are and
 * looks the others up in kHighHalf; encoding uses a reverse table built from the same array, so
 * the two directions agree. In that table 0 means "no byte", which is why the NUL character is
 * treated apart throughout. toCp1250() falls back to replacements instead of failing, and
 * isCp1250Encodable() tells beforehand whether it would need one.
 */
#include "platform/text/Cp1250.h"

#include <array>

namespace text {
namespace {

// Characters of bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Indexed by UTF-16 unit: 65536 entries keep any char16_t in range, and those left at 0 have no
// byte.
struct Reverse {
    std::array<unsigned char, 0x10000> byteOf{};
    Reverse()
    {
        for (int i = 0; i < 0x80; ++i)
            byteOf[i] = static_cast<unsigned char>(i);
        for (int i = 0; i < 128; ++i)
            byteOf[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
        // Comma-below letters take the cedilla byte.
        byteOf[0x0218] = 0xAA; // Ș -> Ş
        byteOf[0x0219] = 0xBA; // ș -> ş
        byteOf[0x021A] = 0xDE; // Ț -> Ţ
        byteOf[0x021B] = 0xFE; // ț -> ţ
    }
};

// The table is built on the first call; C++ runs that initialisation once even when several
// threads arrive together.
const Reverse &reverse()
{
    static const Reverse r;
    return r;
}

// Returns 0 when there is no look-alike. The en and em dashes are not listed because they have
// bytes of their own, 0x96 and 0x97.
char punctuationLookAlike(char16_t u)
{
    switch (u) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2212: return '-';
    case 0x2032: case 0x02BC: return '\'';
    case 0x2033: return '"';
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A: case 0x202F:
        return ' ';
    default: return 0;
    }
}

} // namespace

QString fromCp1250(QByteArrayView bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = b < 0x80 ? QChar(b) : QChar(kHighHalf[b - 0x80]);
    }
    return out;
}

// Where char is signed, bytes from 0x80 up come out negative, so test the result against 0 and not
// for being positive.
char cp1250Byte(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u == 0)
        return 0;
    return static_cast<char>(reverse().byteOf[u]);
}

QByteArray toCp1250(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.unicode() == 0) {
            out.append('\0');
            continue;
        }
        // Both halves are consumed for a single '?'. A lone surrogate runs through the steps below
        // and gets its own '?'.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        if (const char b = cp1250Byte(ch)) {
            out.append(b);
            continue;
        }
        // Base letter of a decomposable letter, when that base has a byte.
        const QString decomposed = QString(ch).normalized(QString::NormalizationForm_D);
        // ñ splits into n and a combining tilde, so n is written. A single unit means no mark was
        // split off, and the character goes on to the look-alikes.
        if (decomposed.size() > 1) {
            if (const char b = cp1250Byte(decomposed.at(0))) {
                out.append(b);
                continue;
            }
        }
        if (const char b = punctuationLookAlike(ch.unicode())) {
            out.append(b);
            continue;
        }
        out.append('?');
    }
    return out;
}

// NUL passes although its byte is 0, and empty text is encodable. Characters outside the BMP fail
// because surrogates have no byte.
bool isCp1250Encodable(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() != 0 && cp1250Byte(ch) == 0)
            return false;
    }
    return true;
}

// Gives the same letters as encoding and decoding again: Ș is stored as 0xAA, which decodes to Ş.
// The length stays the same, and other characters are left alone.
QString toCedilla(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        switch (ch.unicode()) {
        case 0x0218: ch = QChar(0x015E); break;
        case 0x0219: ch = QChar(0x015F); break;
        case 0x021A: ch = QChar(0x0162); break;
        case 0x021B: ch = QChar(0x0163); break;
        default: break;
        }
    }
    return out;
}

} // namespace text
