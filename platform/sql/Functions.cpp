/*
 * Gives an SQLite connection its Romanian collation, case functions and LIKE for letters beyond
 * ASCII, and sums that keep decimals exact where they can. Text functions hold no state between
 * calls. The aggregates do: SQLite calls the step for a row that enters, the inverse for a row
 * that leaves a window, and value or final to read the result. SUM, TOTAL and AVG share the same
 * Sum state, in memory that SQLite owns, and differ only in how sumValue reports it.
 */
#include "platform/sql/Functions.h"

#include "platform/sql/Romanian.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

namespace sql {

namespace {

// The lengths are in bytes and must be passed on, since SQLite does not promise a terminating zero
// for collation arguments.
int collate(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return romanian::compareUtf8(static_cast<const char *>(a), lengthA, static_cast<const char *>(b), lengthB);
}

template <bool Upper>
void changeCase(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is fetched before its length because the fetch may convert the value to UTF-8, and
    // the byte count must be that of the converted text.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int length = sqlite3_value_bytes(argv[0]);
    // Plain ASCII, most names, needs no detour through QString.
    if (std::all_of(bytes, bytes + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        auto *out = static_cast<char *>(sqlite3_malloc(length + 1));
        if (!out) {
            sqlite3_result_error_nomem(context);
            return;
        }
        for (int i = 0; i < length; ++i) {
            const char c = bytes[i];
            // Upper and lower case ASCII letters lie 32 apart; digits and signs pass through
            // unchanged.
            out[i] = Upper ? (c >= 'a' && c <= 'z' ? char(c - 32) : c) : (c >= 'A' && c <= 'Z' ? char(c + 32) : c);
        }
        out[length] = '\0';
        // Ownership of the buffer goes to SQLite, which releases it with sqlite3_free, so it must
        // come from sqlite3_malloc.
        sqlite3_result_text(context, out, length, sqlite3_free);
        return;
    }
    const QString text = QString::fromUtf8(bytes, length);
    const QByteArray out = (Upper ? text.toUpper() : text.toLower()).toUtf8();
    // The QByteArray dies on return, so SQLITE_TRANSIENT makes SQLite take its own copy. Its size
    // is used because a change of case can change the length: "ß" becomes "SS".
    sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// One character as LIKE compares it: without regard to case, comma-below letters as cedilla.
char16_t likeFold(QChar c)
{
    switch (c.unicode()) {
    case u'ș': case u'Ș': return u'ş';
    case u'ț': case u'Ț': return u'ţ';
    default: return c.toCaseFolded().unicode();
    }
}

// SQL LIKE: '%' any run of characters, '_' any one, the escape character before either takes
// it as itself. Greedy with one backtracking point, so linear in practice.
bool likeMatch(const QString &pattern, const QString &text, QChar escape)
{
    // starP is the pattern position just after the last '%', or -1 before any; starT is where the
    // text after that '%' is currently tried. Pattern "%bc" on "abbc" fails at 'a', then matches
    // the first 'b' but not 'c', restarts at the second 'b' and succeeds.
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            QChar pc = pattern.at(p);
            bool literal = false;
            // An escape character that ends the pattern has nothing to escape and is compared as
            // an ordinary character.
            if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
                pc = pattern.at(p + 1);
                literal = true;
            }
            if (!literal && pc == u'%') {
                starP = ++p;
                starT = t;
                continue;
            }
            if ((!literal && pc == u'_') || likeFold(pc) == likeFold(text.at(t))) {
                // An escaped character takes two places in the pattern but one in the text.
                p += literal ? 2 : 1;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        // On a mismatch the last '%' swallows one more character and the rest of the pattern is
        // tried again. Earlier '%' signs need no retry, as a later one can absorb whatever they
        // would.
        p = starP;
        t = ++starT;
    }
    // With the text used up, remaining '%' signs match the empty run; anything else left in the
    // pattern means no match.
    while (p < pattern.size() && pattern.at(p) == u'%' && (escape.isNull() || pattern.at(p) != escape))
        ++p;
    return p == pattern.size();
}

QString textOf(sqlite3_value *v)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void like(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL
        || (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(context);
        return;
    }
    // A default QChar is null, which likeMatch reads as "no escape character".
    QChar escape;
    if (argc == 3) {
        const QString e = textOf(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    // like(pattern, text): the engine passes the pattern first.
    sqlite3_result_int(context, likeMatch(textOf(argv[0]), textOf(argv[1]), escape) ? 1 : 0);
}

// A sum kept exactly where it can be: whole numbers as such, reals as millionths (every
// stored DECIMAL has at most a few decimals), anything else compensated.
struct Sum {
    qint64 whole = 0;        // sum of the whole-number values
    qint64 millionths = 0;   // sum of the real values, in millionths
    double rest = 0;         // values (or overflow) that fit neither, summed with
    double restError = 0;    // compensation (the engine's memory is aligned for double only)
    qint64 count = 0;        // non-null values
    bool anyReal = false;
    bool inexact = false;    // rest holds something

    static constexpr double kScale = 1e6;

    // On overflow the target keeps its old value, so the caller can send the refused value to rest
    // without losing the sum so far.
    static bool addChecked(qint64 &to, qint64 value)
    {
        qint64 result;
        if (__builtin_add_overflow(to, value, &result))
            return false;
        to = result;
        return true;
    }

    void addRest(double v)
    {
        // Neumaier's compensated sum.
        const double t = rest + v;
        // The smaller operand loses its low digits in the addition; this recovers them from the
        // larger one and collects them in restError.
        restError += std::fabs(rest) >= std::fabs(v) ? (rest - t) + v : (v - t) + rest;
        rest = t;
        inexact = true;
    }

    void addReal(double v, int sign)
    {
        const double scaled = v * kScale;
        // Below this bound, just under 2^53, a double still holds every whole number exactly, so
        // the rounded value converts to qint64 without loss.
        if (std::fabs(scaled) < 9.0e15) {
            const double rounded = std::nearbyint(scaled);
            // Only values that are millionths up to float noise go here: 0.1 and 0.2 become 100000
            // and 200000, and their sum reads back as 0.3. One third scales to 333333.33, too far
            // from a whole number, and goes to rest.
            if (std::fabs(scaled - rounded) < 1e-3 && addChecked(millionths, qint64(rounded) * sign))
                return;
        }
        addRest(sign * v);
    }

    // The sign is 1 to add a row and -1 to take it out. Nulls return early and so leave count
    // alone, which AVG divides by.
    void add(sqlite3_value *value, int sign)
    {
        switch (sqlite3_value_numeric_type(value)) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER: {
            const qint64 v = sqlite3_value_int64(value);
            if (!addChecked(whole, sign > 0 ? v : -v))
                addRest(sign * double(v));
            break;
        }
        // Reals come here, and also texts and blobs that do not read as numbers; any of them makes
        // the result a real.
        default:
            anyReal = true;
            addReal(sqlite3_value_double(value), sign);
            break;
        }
        count += sign;
    }

    double asDouble() const
    {
        if (!inexact) {
            // whole + millionths / 1e6, rounded once.
            qint64 total;
            // Below 2^53 the total converts to double exactly, so the division is the only
            // rounding step. Larger totals fall through to the sum of the separate parts.
            if (!__builtin_mul_overflow(whole, qint64(1000000), &total) && addChecked(total, millionths)
                && std::llabs(total) < (qint64(1) << 53))
                return double(total) / kScale;
        }
        return double(whole) + double(millionths) / kScale + (rest + restError);
    }

    void result(sqlite3_context *context, bool nullWhenEmpty) const
    {
        if (count == 0 && nullWhenEmpty) {
            sqlite3_result_null(context);
            return;
        }
        // Whole numbers alone give an integer result; a real value or an overflow gives a double.
        if (!anyReal && !inexact)
            sqlite3_result_int64(context, whole);
        else
            sqlite3_result_double(context, asDouble());
    }
};

Sum *sumOf(sqlite3_context *context, bool create)
{
    // Size 0 asks for existing memory without allocating, so the result is null when no step has
    // run.
    void *p = sqlite3_aggregate_context(context, create ? int(sizeof(Sum)) : 0);
    if (!p)
        return nullptr;
    auto *sum = static_cast<Sum *>(p);
    return sum;
}

// sqlite3_aggregate_context hands out zeroed memory, which is a valid empty Sum.
static_assert(std::is_trivially_copyable_v<Sum> && alignof(Sum) <= alignof(double));

void sumStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (Sum *s = sumOf(context, true))
        s->add(argv[0], 1);
    else
        sqlite3_result_error_nomem(context);
}

// Runs for a row that leaves the window frame; count drops with it, so a frame without non-null
// values gives a null SUM again.
void sumInverse(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (Sum *s = sumOf(context, true))
        s->add(argv[0], -1);
}

enum class Kind { Sum, Total, Avg };

// Reads the state without changing it, since a window goes on adding and removing rows after each
// value.
template <Kind K>
void sumValue(sqlite3_context *context)
{
    const Sum *s = sumOf(context, false);
    // Stands in when no row was seen: SUM and AVG then give null, TOTAL 0.0.
    const Sum empty{};
    if (!s)
        s = &empty;
    switch (K) {
    case Kind::Sum:
        s->result(context, true);
        break;
    case Kind::Total:
        sqlite3_result_double(context, s->count == 0 ? 0.0 : s->asDouble());
        break;
    case Kind::Avg:
        if (s->count == 0)
            sqlite3_result_null(context);
        else
            sqlite3_result_double(context, s->asDouble() / double(s->count));
        break;
    }
}

template <Kind K>
void sumFinal(sqlite3_context *context)
{
    sumValue<K>(context);
}

template <Kind K>
void registerSum(sqlite3 *db, const char *name)
{
    // A function registered with value and inverse callbacks serves both as a plain aggregate and
    // over a window.
    sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   sumStep, sumFinal<K>, sumValue<K>, sumInverse, nullptr);
}

} // namespace

void registerFunctions(sqlite3 *db)
{
    sqlite3_create_collation_v2(db, kCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    // Deterministic lets SQLite reuse a result for equal arguments; innocuous lets views and
    // triggers call the function.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, changeCase<true>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, changeCase<false>, nullptr, nullptr, nullptr);
    // The LIKE operator calls the function of this name, with a third argument when ESCAPE is
    // given. Both forms are replaced so that they compare alike.
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, like, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 3, flags, nullptr, like, nullptr, nullptr, nullptr);
    registerSum<Kind::Sum>(db, "sum");
    registerSum<Kind::Total>(db, "total");
    registerSum<Kind::Avg>(db, "avg");
}

} // namespace sql
