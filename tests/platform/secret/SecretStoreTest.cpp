/*
 * Checks the desktop password store from outside, through a small probe program whose printed
 * answers are compared. A shell script runs the probe several times in one session, with or
 * without a private D-Bus and keyring daemon, so a password that is read back must have outlived
 * the process that wrote it.
 */
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The probe's answers, each run in its own process of one desktop session.
QStringList Probe(const QStringList &runs, bool withService, const QString &home) {
    QString script;
    // The daemon reads the keyring password from its standard input. Its own output is thrown away
    // so that only the probe's answers are left to read.
    if (withService)
        script = QStringLiteral("printf 'test-keyring' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1\n");
    // The argument after the script becomes $0, here the path of the probe. Each run is pasted in
    // unquoted and split by the shell, so accounts and passwords must not contain spaces or shell
    // characters.
    for (const QString &run : runs)
        script += QStringLiteral("\"$0\" %1\n").arg(run);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These settings keep the test away from the developer's own keyring and session bus,
    // including a bus socket in the usual runtime folder.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + "/share");
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(env);
    const QString probe = QStringLiteral(HALMEX_SECRET_PROBE);
    if (withService)
        process.start(QStringLiteral("dbus-run-session"), {"--", "sh", "-c", script, probe});
    else
        process.start(QStringLiteral("sh"), {"-c", script, probe});
    // This is also false when the program could not be started at all.
    if (!process.waitForFinished(60000))
        return {QStringLiteral("timed out")};
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(SecretStore, TheDesktopStoreKeepsThePasswordUnderTheAccount) {
    if (QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty()
        || QStandardPaths::findExecutable("dbus-run-session").isEmpty())
        GTEST_SKIP() << "gnome-keyring-daemon or dbus-run-session is missing";
    QTemporaryDir home;
    const QStringList answers = Probe({"write ion@comuna.ro PAROLA1", "write ana@comuna.ro PAROLA2", "read ion@comuna.ro",
                                       "read alt@comuna.ro"},
                                      true, home.path());
    // value(0) gives an empty string for an empty list, so a run without answers fails the
    // comparison below and is not skipped.
    if (answers.value(0) == QLatin1String("unavailable"))
        GTEST_SKIP() << "the keyring daemon did not start in this session";
    EXPECT_EQ(answers, QStringList({"kept", "kept", "PAROLA1", "none"}));
    // Nothing of it in a file in the clear.
    QDirIterator files(home.path(), QDir::Files, QDirIterator::Subdirectories);
    // The home folder also holds the data folder given to the daemon.
    while (files.hasNext())
        EXPECT_FALSE(testsupport::readFile(files.next()).contains("PAROLA1"));
}

TEST(SecretStore, WithoutADesktopSessionNothingIsRemembered) {
    QTemporaryDir home;
    EXPECT_EQ(Probe({"write ion@comuna.ro PAROLA1", "read ion@comuna.ro"}, false, home.path()),
              QStringList({"unavailable", "unavailable"}));
}
