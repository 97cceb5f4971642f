/*
 * Turns administrator passwords into stored text and checks answers against it. HashPassword draws
 * a salt, derives a key and joins prefix, iteration count, salt and key with '$'; MatchPassword
 * splits that text again and derives a key from the answer with the same salt and count. A value
 * without the prefix is compared through LegacyTransform instead. TPasswordDelay stands apart: its
 * owner reports each outcome, and it keeps the count of wrong answers in a row.
 */
#include "core/admin/AdminPassword.h"

#include "core/admin/LoginWait.h"
#include "platform/text/Cp1250.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace admin {

namespace {

const QString HashPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int MaxIterations = 10000000; // a larger count is a damaged value, not a password

// The password goes in as UTF-8, unlike the code page 1250 bytes of the old transform.
QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations, int length)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, quint64(length));
}

struct HashedValue {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// On false, value may be half filled and must not be used: iterations is set before the later
// parts are checked.
bool parseHashed(const QString &stored, HashedValue &value)
{
    const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
    // '$' is not a base64 character, so splitting on it cannot cut a salt or key.
    if (parts.size() != 4 || parts[0] != HashPrefix)
        return false;
    bool ok = false;
    value.iterations = parts[1].toInt(&ok);
    if (!ok || value.iterations < 1 || value.iterations > MaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || (*salt).isEmpty() || (*key).size() != PasswordKeyBytes)
        return false;
    value.salt = *salt;
    value.key = *key;
    return true;
}

// The generator of the old transform: a 32-bit linear congruential generator seeded with the
// sum of the character codes.
class LegacyRandom {
public:
    explicit LegacyRandom(quint32 seed)
        : seed_(seed)
    {
    }
    int next(int range) // 0 .. range-1
    {
        // Each call moves the seed on, so the number and order of calls are part of the transform.
        // The shift scales the seed to the range: from seed 0 the first step gives 1, and next(4)
        // returns (1 * 4) >> 32 = 0.
        seed_ = seed_ * 134775813u + 1u;
        return int((quint64(seed_) * quint64(range)) >> 32);
    }

private:
    quint32 seed_;
};

} // namespace

QString HashPassword(const QString &password, int iterations)
{
    QByteArray salt(PasswordSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return HashPassword(password, salt, iterations);
}

QString HashPassword(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray key = deriveKey(password, salt, iterations, PasswordKeyBytes);
    return HashPrefix + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$')
           + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool IsHashedForm(const QString &stored)
{
    return stored.trimmed().startsWith(HashPrefix + QLatin1Char('$'));
}

bool ConstantTimeEquals(QByteArrayView a, QByteArrayView b)
{
    // The lengths are not secret (a hash has a fixed one); the contents are compared whole.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

PasswordMatch MatchPassword(const QString &answer, const QString &stored)
{
    if (stored.trimmed().isEmpty())
        return PasswordMatch::No;
    if (IsHashedForm(stored)) {
        HashedValue value;
        if (!parseHashed(stored, value))
            return PasswordMatch::No;
        // The count comes from the stored value, so changing DefaultPasswordIterations leaves
        // earlier hashes usable.
        const QByteArray key = deriveKey(answer, value.salt, value.iterations, int(value.key.size()));
        return ConstantTimeEquals(key, value.key) ? PasswordMatch::Hashed : PasswordMatch::No;
    }
    // Settings values are read trimmed, so the old form is compared trimmed.
    const QByteArray legacy = text::toCp1250(LegacyTransform(answer).trimmed());
    return ConstantTimeEquals(legacy, text::toCp1250(stored.trimmed())) ? PasswordMatch::Legacy
                                                                                  : PasswordMatch::No;
}

QString LegacyTransform(const QString &text)
{
    QByteArray s = text::toCp1250(text);
    quint32 sum = 0;
    for (char c : s)
        sum += static_cast<unsigned char>(c);
    LegacyRandom random(sum);

    // Between 3 and 6 capital letters are mixed in; an empty text has sum 0 and gets 3.
    const int fillers = 3 + random.next(4);
    for (int k = 0; k < fillers; ++k) {
        const char filler = char('A' + random.next(26));
        s.insert(random.next(int(s.size()) + 1), filler);
    }
    s.prepend(' ');

    // Exchanges between positions after the first, through the first as the place in between.
    const int exchanges = 5 + random.next(6);
    const int rest = int(s.size()) - 1;
    for (int k = 0; k < exchanges; ++k) {
        const int i = 1 + random.next(rest);
        const int j = 1 + random.next(rest);
        // The space put in front is overwritten by the first exchange; the last s[i] copied here
        // stays as an extra character.
        s[0] = s[i];
        s[i] = s[j];
        s[j] = s[0];
    }
    return text::fromCp1250(s);
}

TPasswordDelay::TPasswordDelay()
    : sleeper_(&WaitShowingTimeLeft)
{
}

TPasswordDelay::TPasswordDelay(Sleeper sleeper)
    : sleeper_(std::move(sleeper))
{
}

int TPasswordDelay::DelayMs(int n)
{
    // The first wrong answer costs only the hash: a mistyped password is common.
    if (n < 2)
        return 0;
    constexpr int First = 500;
    constexpr int Longest = 30000;
    // At most 16 doublings, since 500 << 16 = 32768000 still fits an int. n = 7 gives 500 << 5 =
    // 16000; n = 8 gives 32000, cut to 30000.
    const int doublings = std::min(n - 2, 16);
    return std::min(First << doublings, Longest);
}

void TPasswordDelay::Failed()
{
    ++failures_;
    const int delay = DelayMs(failures_);
    // With an empty sleeper the failure is still counted, but nothing waits.
    if (sleeper_ && delay > 0)
        sleeper_(delay);
}

} // namespace admin
