/*
 * Gives network tests a TLS server of their own. TestAuthority makes a certificate authority and a
 * server certificate with openssl; BackupServer hands the certificate and key to a Python script,
 * learns the port from its first output line, and later reads the files the script leaves in the
 * output folder. A port of 0 means that the server did not come up.
 */
#include "tests/support/BackupServer.h"

#include "tests/support/TestSupport.h"

#include <QFile>

namespace testsupport {

namespace {

bool Openssl(const QStringList &args) {
    const ProcessResult r = runProgram(QStringLiteral("openssl"), args, 60000);
    return r.started && r.exitCode == 0;
}

} // namespace

TestAuthority::TestAuthority() {
    const auto path = [this](const char *name) { return dir_.filePath(QString::fromLatin1(name)); };
    QFile ext(path("ext.cnf"));
    if (!ext.open(QIODevice::WriteOnly))
        return;
    // The names go in a file given at signing, because openssl x509 -req doesn't take extensions
    // over from the request by default.
    ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    ext.close();
    // Each step needs the files of the one before, and the chain stops at the first failure,
    // leaving ok_ false. With -nodes the keys have no passphrase, so nothing prompts for one.
    ok_ = Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test CA",
                   "-keyout", path("ca.key"), "-out", path("ca.pem")})
          && Openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout",
                      path("server.key"), "-out", path("server.csr")})
          && Openssl({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
                      "-CAcreateserial", "-days", "2", "-extfile", path("ext.cnf"), "-out", path("server.pem")});
}

QList<QSslCertificate> TestAuthority::authority() const {
    return QSslCertificate::fromPath(dir_.filePath(QStringLiteral("ca.pem")));
}

BackupServer::BackupServer(const TestAuthority &authority, const QString &mode, const QString &replyFile) {
    QStringList args{QStringLiteral(HALMEX_SOURCE_DIR_PATH "/tests/support/backup_test_server.py"),
                     authority.serverCert(), authority.serverKey(), out_.path(), mode};
    if (!replyFile.isEmpty())
        args << replyFile;
    // The script's errors go straight to the test's own error output, which keeps standard output
    // for the port line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(systemPython(), args);
    if (process_.waitForStarted(10000) && process_.waitForReadyRead(20000))
        port_ = quint16(process_.readLine().trimmed().toUInt());
}

BackupServer::~BackupServer() {
    process_.kill();
    // Waits until the process is gone, since the members are destroyed next and out_ deletes the
    // folder it writes in.
    process_.waitForFinished(5000);
}

QByteArray BackupServer::login() const {
    return readFile(out_.filePath(QStringLiteral("login.txt")));
}

bool BackupServer::loginSeen() const {
    // Tells a login that was never received from an empty one; login() returns no bytes in both
    // cases.
    return QFile::exists(out_.filePath(QStringLiteral("login.txt")));
}

QByteArray BackupServer::request() const {
    return readFile(out_.filePath(QStringLiteral("request.bin")));
}

} // namespace testsupport
