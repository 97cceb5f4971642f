// Upload and download of a large archive through the backup client (the exchange over TLS on
// loopback) to the tests' backup server, beside Python's ssl client sending the same bytes to the
// same server: the time of each direction, their ratio, and how much the client's memory grows
// (neither file may be held whole).
//
//   remote_bench [megabytes=200]
#include "maintenance/remote/RemoteExchange.h"
#include "platform/tcp/TcpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");
const QString Source = QStringLiteral(HALMEX_SOURCE_DIR_PATH);

bool Run(const QString &program, const QStringList &args, QByteArray *out = nullptr) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

bool MakeAuthority(const QDir &dir) {
    QFile ext(dir.filePath("ext.cnf"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    ext.close();
    const auto p = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    return Run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Bench CA", "-keyout",
                           p("ca.key"), "-out", p("ca.pem")})
           && Run("openssl", {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", p("server.key"),
                              "-out", p("server.csr")})
           && Run("openssl", {"x509", "-req", "-in", p("server.csr"), "-CA", p("ca.pem"), "-CAkey", p("ca.key"),
                              "-CAcreateserial", "-days", "2", "-extfile", p("ext.cnf"), "-out", p("server.pem")});
}

bool MakeFile(const QString &path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = bytes; left > 0; left -= block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (file.write(block.constData(), qMin<qint64>(left, block.size())) < 0)
            return false;
    }
    return true;
}

// The scripted server in its "normal" mode, answering reply (or "/END" alone).
class Server {
public:
    Server(const QDir &certs, const QString &out, const QString &reply) {
        QStringList args{Source + "/tests/support/backup_test_server.py", certs.filePath("server.pem"),
                         certs.filePath("server.key"), out, "normal"};
        if (!reply.isEmpty())
            args << reply;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(Python, args);
        if (process_.waitForStarted(10000) && process_.waitForReadyRead(20000))
            port = quint16(process_.readLine().trimmed().toUInt());
    }
    ~Server() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    quint16 port = 0;

private:
    QProcess process_;
};

qint64 StatusKb(const char *key) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    return 0;
}

struct Measured {
    double seconds = 0;
    qint64 growthKb = 0;
    QString cipher;
    bool ok = false;
};

// One exchange through the client; the peak resident size is reset before it.
Measured Ours(const QDir &certs, quint16 port, const remote::Request &request, const QString &replyFile) {
    tcp::TcpClient client;
    client.setAuthorities(QSslCertificate::fromPath(certs.filePath("ca.pem")));
    remote::Exchange exchange(client);
    exchange.port = port;
    exchange.serverAddress = [] { return QStringLiteral("127.0.0.1"); };
    QTimer wake;
    wake.start(100);
    Measured m;
    QObject::connect(&client, &tcp::TcpClient::serverAccept, [&] { m.cipher = client.cipherName(); });
    exchange.pump = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
    exchange.setLogin(QStringLiteral("086bench@comuna.ro"), QStringLiteral("PAROLA").leftJustified(140));
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5"); // the peak starts again from the current size
    clear.close();
    const qint64 before = StatusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    m.ok = exchange.Schimb(request, replyFile);
    m.seconds = timer.nsecsElapsed() / 1e9;
    m.growthKb = StatusKb("VmHWM:") - before;
    if (!m.ok)
        std::fprintf(stderr, "exchange failed: %s\n", qPrintable(exchange.Eroare));
    return m;
}

Measured Theirs(const QDir &certs, quint16 port, const QString &direction, const QString &file) {
    QByteArray out;
    Measured m;
    m.ok = Run(Python, {Source + "/bench/maintenance/remote_client.py", certs.filePath("ca.pem"), QString::number(port),
                        direction, file},
               &out);
    const QList<QByteArray> words = out.trimmed().split(' ');
    m.seconds = words.value(0).toDouble();
    m.cipher = QString::fromLatin1(words.value(1));
    return m;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    QTemporaryDir dir(QDir::tempPath() + "/remote_bench-XXXXXX");
    const QDir root(dir.path());
    QDir().mkpath(root.filePath("certs"));
    QDir().mkpath(root.filePath("up"));
    QDir().mkpath(root.filePath("down"));
    const QDir certs(root.filePath("certs"));
    const QString archive = root.filePath("archive.hbk");
    if (!MakeAuthority(certs) || !MakeFile(archive, megabytes << 20)) {
        std::fprintf(stderr, "could not make the authority or the archive\n");
        return 1;
    }
    const Server up(certs, root.filePath("up"), {});
    const Server down(certs, root.filePath("down"), archive);
    if (!up.port || !down.port)
        return 1;

    const Measured ourUp = Ours(certs, up.port, {{"/PUT_FILE bench"}, {archive}}, root.filePath("reply-up"));
    const Measured theirUp = Theirs(certs, up.port, "upload", archive);
    const Measured ourDown = Ours(certs, down.port, {{"/GET_FILE 1"}, {}}, root.filePath("reply-down"));
    QFile::remove(root.filePath("reply-down"));
    const Measured theirDown = Theirs(certs, down.port, "download", root.filePath("python-down"));
    if (!ourUp.ok || !theirUp.ok || !ourDown.ok || !theirDown.ok)
        return 1;

    std::printf("%lld MB over loopback TLS (client %s, Python %s)\n", static_cast<long long>(megabytes),
                qPrintable(ourUp.cipher), qPrintable(theirUp.cipher));
    std::printf("upload:   client %.2f s, Python ssl %.2f s, ratio %.2f\n", ourUp.seconds, theirUp.seconds,
                ourUp.seconds / theirUp.seconds);
    std::printf("download: client %.2f s, Python ssl %.2f s, ratio %.2f\n", ourDown.seconds, theirDown.seconds,
                ourDown.seconds / theirDown.seconds);
    std::printf("client memory growth: upload %.1f MB, download %.1f MB (peak %.1f MB)\n", ourUp.growthKb / 1024.0,
                ourDown.growthKb / 1024.0, qMax(ourUp.growthKb, ourDown.growthKb) / 1024.0);
    return 0;
}
