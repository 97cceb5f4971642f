#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A test authority and a server certificate for 127.0.0.1 and localhost, made with the openssl
// command in a temporary folder (no key is kept in the tree).
class TestAuthority {
public:
    TestAuthority();
    bool ok() const { return ok_; }
    QList<QSslCertificate> authority() const;
    QString serverCert() const { return dir_.filePath(QStringLiteral("server.pem")); }
    QString serverKey() const { return dir_.filePath(QStringLiteral("server.key")); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// tests/support/backup_test_server.py running one scripted mode (see the script); stopped when
// this goes.
class BackupServer {
public:
    BackupServer(const TestAuthority &authority, const QString &mode, const QString &replyFile = {});
    ~BackupServer();
    quint16 port() const { return port_; }
    QByteArray login() const;
    QByteArray request() const;
    bool loginSeen() const;
    // Where the server writes what it received (the service modes keep the saves under saves/).
    QString outFolder() const { return out_.path(); }

private:
    QTemporaryDir out_;
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace testsupport
