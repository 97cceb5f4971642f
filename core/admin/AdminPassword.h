#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The administrator password as kept in INIT/WIN of Halmex.set: only a salted slow hash,
// "pbkdf2-sha256$<iterations>$<salt base64>$<key base64>" (PBKDF2 with HMAC-SHA-256), never the
// password itself. Values written by earlier installations in the old transformed form are
// still accepted (and should then be stored again in the hashed form).
namespace admin {

inline constexpr int DefaultPasswordIterations = 310000;
inline constexpr int PasswordSaltBytes = 16;
inline constexpr int PasswordKeyBytes = 32;

// The stored form of a new password, with a fresh random salt.
QString HashPassword(const QString &password, int iterations = DefaultPasswordIterations);
// The same with a given salt (tests, and the comparison).
QString HashPassword(const QString &password, const QByteArray &salt, int iterations);

// True when the stored value carries the prefix of the hashed form.
bool IsHashedForm(const QString &stored);

enum class PasswordMatch {
    No,     // wrong answer, or a damaged hashed value
    Hashed, // matches a value in the hashed form
    Legacy, // matches a value in the old form: store it again hashed
};

// Compares an answer with a non-empty stored value, in constant time for a given length.
PasswordMatch MatchPassword(const QString &answer, const QString &stored);

// Equal bytes, examining every byte whatever the first difference.
bool ConstantTimeEquals(QByteArrayView a, QByteArrayView b);

// The old transform of a password into its stored text: deterministic for a given text.
QString LegacyTransform(const QString &text);

// The growing wait after wrong answers: none after the first, 500 ms after the second, doubled
// after each further one up to 30 s; a right answer starts again from the beginning. The
// sleeper does the waiting, shown to the user (tests count it instead of waiting).
class TPasswordDelay {
public:
    using Sleeper = std::function<void(int ms)>;

    TPasswordDelay();
    explicit TPasswordDelay(Sleeper sleeper);

    // Waits the delay due for one more wrong answer.
    void Failed();
    void Succeeded() { failures_ = 0; }
    int Failures() const { return failures_; }
    // The wait after the n-th wrong answer in a row (n from 1).
    static int DelayMs(int n);

    void SetSleeper(Sleeper sleeper) { sleeper_ = std::move(sleeper); }

private:
    Sleeper sleeper_;
    int failures_ = 0;
};

} // namespace admin
