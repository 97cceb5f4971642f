/*
 * Runs TcpClient against a TLS test server in a separate role and compares the order of its
 * signals with the expected conversation. Session wires the signals so that each one triggers the
 * next protocol step and leaves a word in an event list. The tests set toSend first, call run(),
 * and then read the events, the received bytes and what the server recorded.
 */
#include "platform/tcp/TcpClient.h"

#include "tests/support/BackupServer.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcp;
using testsupport::BackupServer;
using testsupport::TestAuthority;

namespace {

// Created at the first call and then shared by the tests, so they present the same authority to
// both server and client. A test that needs a stranger creates its own.
const TestAuthority &Authority() {
    static TestAuthority authority;
    return authority;
}

// Events of one connection, and a client that sends the request and takes the reply as the
// protocol does.
struct Session {
    TcpClient client;
    QByteArray toSend;
    qint64 sent = 0;
    QByteArray received;
    QStringList events;
    bool over = false;

    // The connected lambdas capture this, so a Session has to stay at the address where it was
    // built. Nothing is sent here; the connection starts in run().
    Session(quint16 port, const QList<QSslCertificate> &authorities) {
        client.setHost(QStringLiteral("127.0.0.1"));
        client.setPort(port);
        client.setUserName(QStringLiteral("086ion@comuna.ro"));
        client.setRoom(QStringLiteral("PAROLĂ"));
        client.setAuthorities(authorities);
        QObject::connect(&client, &TcpClient::serverAccept, [this] {
            events << "accept";
            client.sendStream(toSend.size(), QStringLiteral("\"trimit\""));
        });
        // Sends one packet for each request of the server, so the server sets the pace. mid()
        // shortens the last packet and qMin advances by the same amount, leaving sent equal to the
        // size at the end; further requests then do nothing, and an empty toSend sends no packet.
        const auto next = [this] {
            if (sent < toSend.size()) {
                client.sendPacket(toSend.mid(sent, MaxPacket));
                sent += qMin<qint64>(MaxPacket, toSend.size() - sent);
            }
        };
        QObject::connect(&client, &TcpClient::serverAcceptStream, next);
        QObject::connect(&client, &TcpClient::serverNeedMoreData, next);
        QObject::connect(&client, &TcpClient::serverNotLetIn, [this] { events << "deny"; });
        QObject::connect(&client, &TcpClient::serverReceivedStream, [this] { events << "received"; });
        QObject::connect(&client, &TcpClient::newStreamComing, [this](qint64, const QString &text) {
            events << "stream " + text;
            client.acceptStream();
        });
        // The reply is pulled the same way: without askMore() after each packet, the server would
        // get no request for the next one.
        QObject::connect(&client, &TcpClient::packetCome, [this](const QByteArray &data) {
            received += data;
            client.askMore();
        });
        QObject::connect(&client, &TcpClient::streamReceived, [this] { events << "whole"; });
        QObject::connect(&client, &TcpClient::error, [this] { events << "error"; });
        QObject::connect(&client, &TcpClient::disconnected, [this] {
            events << "gone";
            over = true;
        });
    }

    // Signals arrive only while events are processed, so the loop pumps them until the client
    // reports disconnected. After a timeout the event list lacks "gone", and the test fails on its
    // comparison instead of hanging.
    void run(int ms = 20000) {
        client.connectToServer();
        QDeadlineTimer deadline(ms);
        while (!over && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        client.disconnectFromServer();
    }
};

} // namespace

TEST(TcpClient, SendsRequestInPacketsAndTakesTheReply) {
    REQUIRE_PYTHON_MODULE("ssl");
    ASSERT_TRUE(Authority().ok());
    QTemporaryDir dir;
    // 70000 bytes exceed the largest payload a frame may carry, so the reply has to come in
    // several packets.
    QByteArray reply;
    for (int i = 0; i < 70000; ++i)
        reply += char('a' + i % 26);
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("reply"), reply));
    BackupServer server(Authority(), QStringLiteral("normal"), dir.filePath("reply"));
    ASSERT_NE(server.port(), 0);
    Session session(server.port(), Authority().authority());
    for (int i = 0; i < 150000; ++i)
        session.toSend += char(i % 251);
    session.run();
    EXPECT_EQ(session.events.join(','), "accept,received,stream \"raspuns\",whole,gone");
    // The server sees the room in Windows-1250, where Ă is the one byte 0xC3: 16 bytes of name, a
    // newline and 6 bytes of room make 23.
    EXPECT_EQ(server.login(), QByteArray("086ion@comuna.ro\nPAROL\xC3", 23));
    EXPECT_EQ(server.request(), session.toSend);
    EXPECT_EQ(session.received, reply);
}

TEST(TcpClient, ServerOfAnotherAuthorityGetsNoLogin) {
    REQUIRE_PYTHON_MODULE("ssl");
    TestAuthority other;
    ASSERT_TRUE(Authority().ok() && other.ok());
    BackupServer server(other, QStringLiteral("normal"));
    // The client is given only the shared authority while the server uses the other one, so the
    // TLS handshake must fail before any login is written.
    Session session(server.port(), Authority().authority());
    session.toSend = "x";
    session.run();
    EXPECT_EQ(session.events, QStringList({"error", "gone"}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(server.loginSeen());
}

TEST(TcpClient, BadServersEndTheConnection) {
    REQUIRE_PYTHON_MODULE("ssl");
    ASSERT_TRUE(Authority().ok());
    // A refusal reports "deny" and a broken frame reports "error", but a connection cut after the
    // login gives only "gone". With "overrun" the error comes after the reply has been announced,
    // so the earlier events must still be there.
    const struct {
        const char *mode;
        QStringList events;
    } cases[] = {
        {"deny", {"deny", "gone"}},
        {"badframe", {"error", "gone"}},
        {"oversize", {"error", "gone"}},
        {"cut", {"accept", "gone"}},
        {"overrun", {"accept", "received", "stream \"raspuns\"", "error", "gone"}},
    };
    for (const auto &c : cases) {
        BackupServer server(Authority(), QString::fromLatin1(c.mode));
        Session session(server.port(), Authority().authority());
        session.toSend = QByteArray(100, 'r');
        session.run();
        EXPECT_EQ(session.events.join(','), c.events.join(',')) << c.mode;
    }
}
