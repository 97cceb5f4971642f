/*
 * Tests one request and reply exchange over TLS against a scripted server: the bytes sent, the
 * reply file, the error texts and the time limits. The fixture replaces the exchange's clock and
 * event pump, so minutes of waiting pass in a few loops. Each run either leaves the complete reply
 * file or returns false with a text in Eroare. After a time limit Oprire stays set and blocks
 * further runs until it is cleared.
 */
#include "maintenance/remote/RemoteExchange.h"

#include "tests/support/BackupServer.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace remote;
using testsupport::BackupServer;
using testsupport::TestAuthority;

namespace {

const TestAuthority &Authority() {
    static TestAuthority authority;
    return authority;
}

// An exchange against one scripted server, on a clock that moves only when told: stepMs for
// each pass of events (while sending, sendingStepMs).
struct Fixture {
    // client is declared before exchange, which is constructed from it and must be destroyed
    // first.
    QTemporaryDir dir;
    tcp::TcpClient client;
    Exchange exchange{client};
    QTimer wake;
    qint64 now = 0;
    qint64 stepMs = 0;
    qint64 sendingStepMs = 0;

    explicit Fixture(quint16 port) {
        client.setAuthorities(Authority().authority());
        exchange.port = port;
        exchange.serverAddress = [] { return QStringLiteral("127.0.0.1"); };
        // The callbacks hold this, so a Fixture must stay where it was built and not be copied or
        // moved.
        exchange.clock = [this] { return now; };
        // The pump waits until some event arrives. This timer supplies one every 5 ms, so the loop
        // and its clock go on even when the server is silent.
        wake.start(5);
        exchange.pump = [this] {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Stare is 1 while the request is being sent. Separate steps let a test make sending
            // slow without using up the waiting limit.
            now += exchange.Stare == 1 ? sendingStepMs : stepMs;
        };
        exchange.setLogin(QStringLiteral("086ion@comuna.ro"), QStringLiteral("PAROLA").leftJustified(140));
    }
    QString replyFile() const { return dir.filePath("Primit0.cmd"); }
    bool run(const Request &request) { return exchange.Schimb(request, replyFile()); }
};

// The period of 253 has no common factor with powers of two, so a lost or repeated block of such a
// size shifts the bytes and shows up in the comparison.
QByteArray Pattern(int size) {
    QByteArray out;
    for (int i = 0; i < size; ++i)
        out += char(i % 253);
    return out;
}

} // namespace

class RemoteExchange : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::pythonHasModule(QStringLiteral("ssl")))
            GTEST_SKIP() << "Python's ssl module is missing";
        ASSERT_TRUE(Authority().ok()) << "the openssl command could not make the test authority";
    }
};

TEST_F(RemoteExchange, RequestArrivesByteForByteAndTheReplyWhole) {
    QTemporaryDir files;
    // The reply is far larger than its two text lines, so it must be collected over several reads.
    const QByteArray reply = "/MSG_DLG Salvare primita\r\n/END\r\n" + Pattern(150000);
    ASSERT_TRUE(testsupport::writeFile(files.filePath("reply"), reply));
    ASSERT_TRUE(testsupport::writeFile(files.filePath("Srv"), Pattern(1000)));
    BackupServer server(Authority(), QStringLiteral("normal"), files.filePath("reply"));
    Fixture f(server.port());
    // Each pass while sending costs 70 s, more than the 60 s that end a stalled wait, and the run
    // must still succeed.
    f.sendingStepMs = 70000; // sending has no limit
    ASSERT_TRUE(f.run({{QStringLiteral("/PUT_FILE ***")}, {files.filePath("Srv")}})) << f.exchange.Eroare.toStdString();
    // Attachments are announced by name and size before /END, and their raw bytes follow it
    // directly.
    EXPECT_EQ(server.request(), "/PUT_FILE ***\r\n#ATTACH Srv : 1000\r\n/END\r\n" + Pattern(1000));
    EXPECT_EQ(server.login(), "086ion@comuna.ro\n" + QByteArray("PAROLA").leftJustified(140));
    EXPECT_EQ(testsupport::readFile(f.replyFile()), reply);
    EXPECT_TRUE(f.exchange.Eroare.isEmpty());
}

// The first three modes fail before the server counts as having answered, the last two during the
// transfer. Neither kind leaves a partial reply file or sets Oprire, so a later run may try again.
TEST_F(RemoteExchange, FailuresGiveTheirTexts) {
    const struct {
        const char *mode;
        const char *error;
    } cases[] = {
        {"deny", "Serverul nu raspunde!"},
        {"badframe", "Serverul nu raspunde!"},
        {"oversize", "Serverul nu raspunde!"},
        {"cut", "Eroare la transmisie."},
        {"overrun", "Eroare la transmisie."},
    };
    for (const auto &c : cases) {
        BackupServer server(Authority(), QString::fromLatin1(c.mode));
        Fixture f(server.port());
        EXPECT_FALSE(f.run({{QStringLiteral("/INFO")}, {}})) << c.mode;
        EXPECT_EQ(f.exchange.Eroare, QString::fromLatin1(c.error)) << c.mode;
        EXPECT_FALSE(QFile::exists(f.replyFile())) << c.mode;
        EXPECT_FALSE(f.exchange.Oprire) << c.mode;
    }
    // Port 1 is not reached, because the empty address ends the run first.
    Fixture noAddress(1);
    noAddress.exchange.serverAddress = [] { return QString(); };
    EXPECT_FALSE(noAddress.run({{QStringLiteral("/INFO")}, {}}));
    EXPECT_EQ(noAddress.exchange.Eroare, QStringLiteral("Nu aveti internet!"));
}

TEST_F(RemoteExchange, ReplyAboveTheFreeSpaceRefusedAtOnce) {
    QTemporaryDir files;
    ASSERT_TRUE(testsupport::writeFile(files.filePath("reply"), Pattern(100000)));
    BackupServer server(Authority(), QStringLiteral("normal"), files.filePath("reply"));
    Fixture f(server.port());
    // One byte less than the 100000 of the reply, so the boundary itself is tested.
    f.exchange.freeSpace = [](const QString &) { return qint64(99999); };
    EXPECT_FALSE(f.run({{QStringLiteral("/GET_FILE 7")}, {}}));
    EXPECT_EQ(f.exchange.Eroare, QStringLiteral("Eroare la transmisie."));
    EXPECT_FALSE(QFile::exists(f.replyFile()));
}

TEST_F(RemoteExchange, WaitLimitsAndTheStickyStop) {
    {
        BackupServer stall(Authority(), QStringLiteral("stall"));
        Fixture f(stall.port());
        f.stepMs = 1000;
        EXPECT_FALSE(f.run({{QStringLiteral("/INFO")}, {}}));
        EXPECT_EQ(f.exchange.Eroare, QStringLiteral("Timp de asteptare prea mare!"));
        EXPECT_TRUE(f.exchange.Oprire);
        // With 1 s per pass the limit of 60 s is noticed within two passes, hence the range from
        // 60000 to below 62000.
        EXPECT_GE(f.now, 60000);
        EXPECT_LT(f.now, 62000);

        // Stopped: nothing reaches the next server until the log-in clears the flag.
        BackupServer normal(Authority(), QStringLiteral("normal"));
        // The same exchange is pointed at a working server, so only the flag can explain the
        // failure.
        f.exchange.port = normal.port();
        EXPECT_FALSE(f.run({{QStringLiteral("/INFO")}, {}}));
        EXPECT_EQ(f.exchange.Eroare, QStringLiteral("Timp de asteptare prea mare!"));
        EXPECT_FALSE(normal.loginSeen());
        f.exchange.Oprire = false;
        EXPECT_TRUE(f.run({{QStringLiteral("/INFO")}, {}}));
        EXPECT_TRUE(normal.loginSeen());
    }
    // This server leads to another limit, with its own text, but the flag is set just the same.
    BackupServer silent(Authority(), QStringLiteral("silent"));
    Fixture f(silent.port());
    f.stepMs = 1000;
    EXPECT_FALSE(f.run({{QStringLiteral("/GET_STOC")}, {}}));
    EXPECT_EQ(f.exchange.Eroare, QStringLiteral("Oprire fortata."));
    EXPECT_TRUE(f.exchange.Oprire);
}

TEST_F(RemoteExchange, NewPasswordNeverWrittenToAFile) {
    // The connection is cut after the request has gone out, so the password was really in use when
    // the run failed.
    BackupServer server(Authority(), QStringLiteral("cut"));
    Fixture f(server.port());
    EXPECT_FALSE(f.run({{QStringLiteral("/SET_PASS NOUAPAROLA77")}, {}}));
    for (QDirIterator it(f.dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        EXPECT_FALSE(testsupport::readFile(it.next()).contains("NOUAPAROLA77")) << it.filePath().toStdString();
    EXPECT_TRUE(server.request().contains("/SET_PASS NOUAPAROLA77")); // it went, over TLS only
}
