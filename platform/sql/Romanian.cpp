/*
 * Orders texts by the Romanian alphabet, for UTF-8 bytes and for UTF-16 strings. Each entry point
 * wraps its input in two readers that yield one code point per call, and compareWith runs both in
 * step. It compares weights from weightOf, which come from a table for the common letters and are
 * computed for the rest. Alphabet position decides at once, while accent and case differences are
 * only remembered until both texts end.
 */
#include "platform/sql/Romanian.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstring>

namespace sql::romanian {

namespace {

// Weights of one character at the three levels.
struct Weight {
    quint32 primary;   // alphabet position (case and foreign accents folded)
    quint32 secondary; // the accent of a foreign accented letter
    quint32 tertiary;  // 0 lower case, 1 upper case
};

// Characters fall into three bands: ASCII signs and digits keep their codes below 0x80, Latin
// letters start at 0x200, everything else lies above 0x20000.
constexpr quint32 kLetterBase = 0x200;
constexpr quint32 kOtherBase = 0x20000;

// Romanian letters with their own place in the alphabet: the base letter's place plus 1 or 2.
quint32 romanianExtra(char32_t lower)
{
    switch (lower) {
    case U'ă': return 1;
    case U'â': return 2;
    case U'î': return 1;
    case U'ş': case U'ș': return 1;
    case U'ţ': case U'ț': return 1;
    default: return 0;
    }
}

char32_t romanianBase(char32_t lower)
{
    switch (lower) {
    case U'ă': case U'â': return U'a';
    case U'î': return U'i';
    case U'ş': case U'ș': return U's';
    case U'ţ': case U'ț': return U't';
    default: return 0;
    }
}

// Four places per base letter leave room for the Romanian extras: a, ă, â and b get 512, 513, 514
// and 516.
Weight letterWeight(char32_t base, quint32 extra, quint32 secondary, bool upper)
{
    return {kLetterBase + quint32(base - U'a') * 4 + extra, secondary, upper ? 1u : 0u};
}

Weight computeWeight(char32_t c)
{
    if (c < 0x80) {
        if (c >= U'a' && c <= U'z')
            return letterWeight(c, 0, 0, false);
        if (c >= U'A' && c <= U'Z')
            return letterWeight(c - U'A' + U'a', 0, 0, true);
        return {quint32(c), 0, 0};
    }
    if (c > 0xFFFF)
        return {kOtherBase + quint32(c), 0, 0};
    const QChar qc(static_cast<char16_t>(c));
    const bool upper = qc.isUpper();
    const char32_t lower = qc.toLower().unicode();
    // Must come before the decomposition, which would split ă into a with an accent and lose its
    // own place in the alphabet.
    if (const char32_t base = romanianBase(lower))
        return letterWeight(base, romanianExtra(lower), 0, upper);
    const QString decomposed = qc.decomposition();
    if (!decomposed.isEmpty()) {
        const char16_t first = decomposed.at(0).toLower().unicode();
        // The combining mark serves as the accent weight, so é sorts with e but after it, as plain
        // e has 0. A decomposition of one character has no mark and gets 1.
        if (first >= u'a' && first <= u'z')
            return letterWeight(first, 0, decomposed.size() > 1 ? decomposed.at(1).unicode() : 1, upper);
    }
    return {kOtherBase + quint32(lower), 0, upper ? 1u : 0u};
}

// Weights of the Latin-1 and Latin Extended-A ranges, where every letter of the code page lies.
struct Table {
    std::array<Weight, 0x180> w;
    Table()
    {
        for (char32_t c = 0; c < w.size(); ++c)
            w[c] = computeWeight(c);
    }
};

Weight weightOf(char32_t c)
{
    // Built once, on the first call. The comma-below letters lie beyond the table's 0x180 entries
    // and are computed each time.
    static const Table table;
    if (c < table.w.size())
        return table.w[c];
    return computeWeight(c);
}

// Reads one code point from UTF-8 (a malformed byte counts as itself).
char32_t nextUtf8(const unsigned char *&p, const unsigned char *end)
{
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    int more = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) { more = 1; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { more = 2; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { more = 3; c = b & 0x07; }
    else return b;
    if (end - p < more)
        return b;
    // The continuation bytes are checked before p moves past them, so after a broken sequence they
    // are read again on their own. For ă, bytes C4 83, this gives 4 * 64 + 3 = 0x103.
    for (int i = 0; i < more; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return b;
        c = (c << 6) | (p[i] & 0x3F);
    }
    p += more;
    return c;
}

// The comma-below letters as the cedilla letters the tables store.
char32_t folded(char32_t c)
{
    switch (c) {
    case U'ș': return U'ş';
    case U'Ș': return U'Ş';
    case U'ț': return U'ţ';
    case U'Ț': return U'Ţ';
    default: return c;
    }
}

template <typename NextA, typename NextB>
int compareWith(NextA nextA, NextB nextB)
{
    // The first difference at a lower level decides only when all higher levels are equal.
    int secondary = 0;
    // These keep the first difference found at their level; later ones do not replace it.
    int tertiary = 0;
    int last = 0;
    for (;;) {
        char32_t ca = 0, cb = 0;
        const bool hasA = nextA(ca);
        const bool hasB = nextB(cb);
        if (!hasA || !hasB) {
            // A text that is the start of the other sorts first, even if accents or case differed
            // earlier: "AB" comes before "abc", and "ab" before "ABC".
            if (hasA != hasB)
                return hasA ? 1 : -1;
            return secondary != 0 ? secondary : tertiary != 0 ? tertiary : last;
        }
        if (ca == cb)
            continue;
        const Weight wa = weightOf(ca);
        const Weight wb = weightOf(cb);
        if (wa.primary != wb.primary)
            return wa.primary < wb.primary ? -1 : 1;
        if (secondary == 0 && wa.secondary != wb.secondary)
            secondary = wa.secondary < wb.secondary ? -1 : 1;
        if (tertiary == 0 && wa.tertiary != wb.tertiary)
            tertiary = wa.tertiary < wb.tertiary ? -1 : 1;
        // Last resort for different characters with equal weights, so that only texts equal after
        // folding compare as 0.
        if (last == 0 && folded(ca) != folded(cb))
            last = folded(ca) < folded(cb) ? -1 : 1;
    }
}

} // namespace

int compareUtf8(const char *a, int lengthA, const char *b, int lengthB)
{
    // Identical bytes need no decoding.
    if (lengthA == lengthB && std::memcmp(a, b, size_t(lengthA)) == 0)
        return 0;
    auto pa = reinterpret_cast<const unsigned char *>(a);
    auto pb = reinterpret_cast<const unsigned char *>(b);
    const unsigned char *ea = pa + lengthA;
    const unsigned char *eb = pb + lengthB;
    auto nextA = [&](char32_t &c) {
        if (pa >= ea)
            return false;
        c = nextUtf8(pa, ea);
        return true;
    };
    auto nextB = [&](char32_t &c) {
        if (pb >= eb)
            return false;
        c = nextUtf8(pb, eb);
        return true;
    };
    return compareWith(nextA, nextB);
}

int compare(QStringView a, QStringView b)
{
    qsizetype ia = 0, ib = 0;
    auto reader = [](QStringView s, qsizetype &i) {
        // The position is captured by reference and lives in compare, so it outlasts the reader
        // and advances between calls.
        return [s, &i](char32_t &c) {
            if (i >= s.size())
                return false;
            const QChar ch = s.at(i++);
            c = ch.unicode();
            // A surrogate pair is read as one code point, to agree with the UTF-8 reader; a lone
            // surrogate counts as itself.
            if (ch.isHighSurrogate() && i < s.size() && s.at(i).isLowSurrogate())
                c = QChar::surrogateToUcs4(ch, s.at(i++));
            return true;
        };
    };
    auto nextA = reader(a, ia);
    auto nextB = reader(b, ib);
    return compareWith(nextA, nextB);
}

} // namespace sql::romanian
