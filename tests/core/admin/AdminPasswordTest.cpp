/*
 * Tests the stored form of the administrator password, the older form accepted beside it, and the
 * wait that grows with wrong answers. A hash is kept as four fields joined with $ (name,
 * iterations, salt, key), and matching reads them back, so damaged text has to end as a plain No.
 * Python's hashlib recomputes one hash as an independent check. The growing delays are only
 * recorded, while the last test waits for real and watches the screen through a timer.
 */
#include "core/admin/AdminPassword.h"
#include "core/admin/LoginWait.h"
#include "core/ui/Unit7.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

using admin::PasswordMatch;

TEST(AdminPassword, StoredFormIsSaltedPbkdf2AnIndependentHasherAgreesWith)
{
    // A letter outside ASCII, a $ and a blank: both sides must hash the same UTF-8 bytes, and a $
    // in the password must not add a field to the stored text.
    const QString password = QString::fromUtf16(u"Primărie$2024 x");
    const QString stored = admin::HashPassword(password, 2000);
    const QStringList parts = stored.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 4) << stored.toStdString();
    EXPECT_EQ(parts[0], QStringLiteral("pbkdf2-sha256"));
    EXPECT_EQ(parts[1], QStringLiteral("2000"));
    EXPECT_EQ(QByteArray::fromBase64(parts[2].toLatin1()).size(), admin::PasswordSaltBytes);
    EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()).size(), admin::PasswordKeyBytes);
    EXPECT_FALSE(stored.contains(QStringLiteral("Prim")));

    // A fresh salt each time: the same password never gives the same stored text.
    EXPECT_NE(admin::HashPassword(password, 2000), stored);
    EXPECT_EQ(admin::HashPassword(password).split(QLatin1Char('$'))[1].toInt(), admin::DefaultPasswordIterations);

    const testsupport::ProcessResult check = testsupport::runPython(QStringLiteral(R"(
import sys, base64, hashlib
prefix, iterations, salt, key = sys.argv[2].split('$')
got = hashlib.pbkdf2_hmac('sha256', sys.argv[1].encode('utf-8'), base64.b64decode(salt), int(iterations))
print('same' if got == base64.b64decode(key) else 'different')
)"),
                                                                     {password, stored});
    // Only the comparison with Python is given up; the checks above have already run.
    if (!check.started)
        GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(check.out.trimmed(), "same") << check.err.toStdString();
}

TEST(AdminPassword, MatchOfHashedAndDamagedValues)
{
    // The overload with a given salt makes the stored text the same in each run, so the cases
    // below can be built from its parts.
    const QString stored = admin::HashPassword(QStringLiteral("parola"), QByteArray("0123456789abcdef"), 1000);
    const QString key = stored.section(QLatin1Char('$'), 3, 3);
    struct Case {
        const char *what;
        QString answer, stored;
        PasswordMatch want;
    };
    // Damaged texts carry the real key where they can, so it is the damaged field that has to
    // cause the refusal. The count of 2000000000 must be turned down before hashing starts, or
    // this case would run for a very long time.
    const QList<Case> cases = {
        {"right", QStringLiteral("parola"), stored, PasswordMatch::Hashed},
        {"read back with blanks around", QStringLiteral("parola"), QStringLiteral(" ") + stored + QStringLiteral(" "), PasswordMatch::Hashed},
        {"wrong", QStringLiteral("Parola"), stored, PasswordMatch::No},
        {"empty answer", QString(), stored, PasswordMatch::No},
        {"nothing stored", QStringLiteral("parola"), QString(), PasswordMatch::No},
        {"iterations not a number", QStringLiteral("parola"), QStringLiteral("pbkdf2-sha256$x$MDEy$") + key, PasswordMatch::No},
        {"iterations zero", QStringLiteral("parola"), QStringLiteral("pbkdf2-sha256$0$MDEy$") + key, PasswordMatch::No},
        {"iterations beyond any use", QStringLiteral("parola"), QStringLiteral("pbkdf2-sha256$2000000000$MDEy$") + key, PasswordMatch::No},
        {"salt not base64", QStringLiteral("parola"), QStringLiteral("pbkdf2-sha256$1000$*$") + key, PasswordMatch::No},
        {"key cut short", QStringLiteral("parola"), stored.left(stored.size() - 20), PasswordMatch::No},
        {"a field too many", QStringLiteral("parola"), stored + QStringLiteral("$x"), PasswordMatch::No},
    };
    for (const Case &c : cases)
        EXPECT_EQ(admin::MatchPassword(c.answer, c.stored), c.want) << c.what;
}

TEST(AdminPassword, OldFormIsAcceptedForTheRightPasswordOnly)
{
    const QString old = admin::LegacyTransform(QStringLiteral("secret"));
    EXPECT_FALSE(admin::IsHashedForm(old));
    EXPECT_EQ(admin::LegacyTransform(QStringLiteral("secret")), old); // deterministic
    EXPECT_NE(admin::LegacyTransform(QStringLiteral("secreT")), old);
    EXPECT_EQ(admin::MatchPassword(QStringLiteral("secret"), old), PasswordMatch::Legacy);
    // Blanks lost from the ends of the stored text must not lock the password out.
    EXPECT_EQ(admin::MatchPassword(QStringLiteral("secret"), old.trimmed()), PasswordMatch::Legacy);
    EXPECT_EQ(admin::MatchPassword(QStringLiteral("secreT"), old), PasswordMatch::No);
    EXPECT_EQ(admin::MatchPassword(QString(), old), PasswordMatch::No);

    // Fillers and the leading place make it longer than the password; Romanian letters stay single
    // characters of the code page.
    const QString romanian = QString::fromUtf16(u"ţară");
    const QString transformed = admin::LegacyTransform(romanian);
    // The word has 4 characters, so the result must have 8 to 11.
    EXPECT_GE(transformed.size(), romanian.size() + 4);
    EXPECT_LE(transformed.size(), romanian.size() + 7);
    EXPECT_EQ(admin::MatchPassword(romanian, transformed), PasswordMatch::Legacy);
}

TEST(AdminPassword, ConstantTimeEqualsComparesWholeValues)
{
    struct Case {
        QByteArray a, b;
        bool want;
    };
    // The unequal pairs differ in the last byte, in the first, or in length. The last pair is
    // zeros up to its final byte, which a comparison stopping at a zero would take for equal.
    const QList<Case> cases = {
        {"", "", true},
        {"abc", "abc", true},
        {"abc", "abd", false},
        {"xbc", "abc", false},
        {"abc", "abcd", false},
        {"abc", "", false},
        {QByteArray(32, '\xff'), QByteArray(32, '\xff'), true},
        {QByteArray(32, '\0'), QByteArray(31, '\0') + '\x01', false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(admin::ConstantTimeEquals(c.a, c.b), c.want) << c.a.toHex().toStdString() << " " << c.b.toHex().toStdString();
}

TEST(AdminPassword, WrongAnswersWaitLongerEachTimeUpToALimit)
{
    // Ten failures give nine waits, as the first does not reach the sleeper. The second waits 500
    // ms and each later one twice as long: the seventh 16000, and the eighth would be 32000 but is
    // cut to 30000.
    QList<int> waited;
    admin::TPasswordDelay delay([&](int ms) { waited.append(ms); });
    for (int i = 0; i < 10; ++i)
        delay.Failed();
    // The first wrong answer waits for nothing but the hash.
    EXPECT_EQ(waited, QList<int>({500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));
    EXPECT_EQ(admin::TPasswordDelay::DelayMs(1), 0);
    // Doubling a thousand times would overflow an int, so the limit has to hold for large counts
    // too.
    EXPECT_EQ(admin::TPasswordDelay::DelayMs(1000), 30000);
    delay.Succeeded();
    EXPECT_EQ(delay.Failures(), 0);
    delay.Failed();
    delay.Failed();
    // After the reset the first failure again waits for nothing and the second for 500; without
    // the reset this would be 30000.
    EXPECT_EQ(waited.last(), 500);
}

TEST(AdminPassword, TheWaitShowsTheTimeLeftUnderTheWaitCursor)
{
    struct Case { qint64 msLeft; const char *text; };
    // Seconds are rounded up: 1001 ms still shows 2 s, and the last millisecond shows 1 s, never
    // 0.
    const Case cases[] = {{30000, "Parola incorecta. Asteptati 30 s..."}, {1001, "Parola incorecta. Asteptati 2 s..."},
                          {1000, "Parola incorecta. Asteptati 1 s..."}, {1, "Parola incorecta. Asteptati 1 s..."}};
    for (const Case &c : cases)
        EXPECT_EQ(admin::LoginWaitText(c.msLeft), QString::fromLatin1(c.text)) << c.msLeft;

    // The wait is not handed this window, yet its texts are expected in it, so it has to exist
    // before the call.
    TContor contor;
    QStringList seen;
    bool waitCursor = false;
    QTimer probe;
    // The timer fires only while events are processed; a wait that simply slept would leave the
    // list empty.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (contor.isVisible())
            seen.append(contor.Descr->text());
        waitCursor = waitCursor || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    probe.start(10);
    QElapsedTimer clock;
    clock.start();
    // Long enough to cross one full second: it starts at 2 s and drops to 1 s when 1000 ms are
    // left, so both texts must be seen.
    admin::WaitShowingTimeLeft(1300);
    EXPECT_GE(clock.elapsed(), 1300);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(waitCursor);
    EXPECT_TRUE(seen.contains("Parola incorecta. Asteptati 2 s...")) << seen.join('|').toStdString();
    EXPECT_TRUE(seen.contains("Parola incorecta. Asteptati 1 s..."));
    EXPECT_FALSE(contor.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
