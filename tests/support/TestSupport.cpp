/*
 * Helpers for tests that need files or other programs. Most runs go through runProgram, which
 * tells a program that never started (started false) from one that failed, was killed or timed
 * out; runTogether and killedAt handle their own processes, as they need several children at once
 * or a changed environment. None of them fails a test: the caller has to look at the result.
 */
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QUrl>

#include <memory>
#include <vector>

#include <sys/stat.h>

namespace testsupport {

QString fixturesDir()
{
    // The environment wins over the folder compiled in, so a test binary can be pointed at other
    // fixtures.
    const QString env = qEnvironmentVariable("HALMEX_FIXTURES");
    return env.isEmpty() ? QStringLiteral(HALMEX_FIXTURES_DIR) : env;
}

QString fixture(const QString &relativePath)
{
    return QDir(fixturesDir()).filePath(relativePath);
}

QString systemPython()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

bool pythonHasModule(const QString &module)
{
    // Kept for the whole process, so an interpreter is started once for each module name. A
    // failure is remembered too: a module installed while the tests run isn't noticed.
    static QHash<QString, bool> known;
    auto it = known.find(module);
    if (it != known.end())
        return *it;
    const ProcessResult r = runProgram(systemPython(), {QStringLiteral("-c"), QStringLiteral("import ") + module});
    const bool ok = r.started && r.exitCode == 0;
    known.insert(module, ok);
    return ok;
}

ProcessResult runProgram(const QString &program, const QStringList &args, int timeoutMs,
                         const QByteArray &stdinData)
{
    ProcessResult result;
    QProcess p;
    p.start(program, args);
    // Returns with started false and the exit code still -1.
    if (!p.waitForStarted(10000))
        return result;
    result.started = true;
    if (!stdinData.isEmpty())
        p.write(stdinData);
    // Closed even when there is no input, so a program that reads standard input to its end gets
    // that end and doesn't wait until the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        // A program that overran is killed and waited for, and what it had written up to then is
        // still returned with exit code -1.
        p.kill();
        p.waitForFinished(5000);
        result.exitCode = -1;
    } else {
        result.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

QString childProgram(const QString &childName)
{
    const QString bin = qEnvironmentVariable("HALMEX_TEST_BIN");
    return QDir(bin.isEmpty() ? QCoreApplication::applicationDirPath() : bin).filePath(childName);
}

QList<ProcessResult> runTogether(const QString &childName, const QList<QStringList> &argsEach, int timeoutMs)
{
    std::vector<std::unique_ptr<QProcess>> children;
    // All children are started before the first wait; waiting inside this loop would run them one
    // after another and they would never meet on the shared folder.
    for (const QStringList &args : argsEach) {
        children.push_back(std::make_unique<QProcess>());
        children.back()->start(childProgram(childName), args);
    }
    QList<ProcessResult> results;
    // One deadline for all of them: with 60000 ms, if the first child takes 45 seconds, the second
    // has 15 left.
    const QDeadlineTimer deadline(timeoutMs);
    for (auto &child : children) {
        ProcessResult r;
        r.started = child->waitForStarted(10000);
        // Past the deadline the remaining time is 0, and each later child is still given 1 ms. One
        // that doesn't finish is killed and keeps exit code -1.
        if (r.started && !child->waitForFinished(int(qMax<qint64>(1, deadline.remainingTime())))) {
            child->kill();
            child->waitForFinished(5000);
        } else if (r.started && child->exitStatus() == QProcess::NormalExit) {
            r.exitCode = child->exitCode();
        }
        r.out = child->readAllStandardOutput();
        r.err = child->readAllStandardError();
        results.append(r);
    }
    return results;
}

bool killedAt(const QString &childName, const QString &step, const QStringList &args)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HALMEX_KILL_AT"), step);
    child.setProcessEnvironment(env);
    child.start(childProgram(childName), args);
    // Also false when the child could not be started; one still running is killed as the QProcess
    // goes.
    if (!child.waitForFinished(60000))
        return false;
    // A death by signal shows as CrashExit; 137 is 128 + 9, the code a shell gives for a child
    // ended by SIGKILL.
    return child.exitStatus() == QProcess::CrashExit || child.exitCode() == 137;
}

ProcessResult runPython(const QString &script, const QStringList &args, int timeoutMs)
{
    QStringList all{QStringLiteral("-c"), script};
    all += args;
    return runProgram(systemPython(), all, timeoutMs);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure as well.
    return f.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file and an empty one both give no bytes; callers who must tell them apart have to
    // check that the file exists.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

quint64 fileNumber(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

ConvertedText convertToText(const QString &soffice, const QString &folder, const QString &document)
{
    const QString out = QDir(folder).filePath(QStringLiteral("txt"));
    ConvertedText converted;
    // The profile of its own keeps the conversion apart from an office program already running on
    // the user's profile.
    converted.run = runProgram(
        soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString(),
                  QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                  QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), out, document},
        120000);
    // The output takes the document's name without its last suffix: "a.b.xls" is read back from
    // "a.b.txt". The text is empty when the conversion made no file, so the run should be checked
    // first.
    converted.text = QString::fromUtf8(readFile(QDir(out).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".txt"))));
    return converted;
}

} // namespace testsupport
