#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The folder of tests/fixtures in the source tree.
QString fixturesDir();

// A file under tests/fixtures.
QString fixture(const QString &relativePath);

// Debian's own interpreter, which sees the python3-* checker modules (the first python3 on PATH
// may be another one).
QString systemPython();

// True when systemPython() can import the module.
bool pythonHasModule(const QString &module);

struct ProcessResult {
    int exitCode = -1;
    bool started = false;
    QByteArray out;
    QByteArray err;
};

// Runs a program with an argument list and waits for it (bounded by timeoutMs).
ProcessResult runProgram(const QString &program, const QStringList &args,
                         int timeoutMs = 120000, const QByteArray &stdinData = {});

// A child program of the test binaries' folder (HALMEX_TEST_BIN, else this test's own folder).
QString childProgram(const QString &childName);

// Starts the child once for each argument list, all at once (as workstations on one folder), and
// waits for every one of them (bounded by timeoutMs); the results in the order of argsEach.
QList<ProcessResult> runTogether(const QString &childName, const QList<QStringList> &argsEach, int timeoutMs = 60000);

// Runs a child program of the test binaries' folder (HALMEX_TEST_BIN) with HALMEX_KILL_AT set to
// step; true when it died there.
bool killedAt(const QString &childName, const QString &step, const QStringList &args);

// Runs a Python script text with systemPython(); args follow the script.
ProcessResult runPython(const QString &script, const QStringList &args = {}, int timeoutMs = 120000);

// Writes bytes to a file, creating folders; returns false on failure.
bool writeFile(const QString &path, const QByteArray &data);
QByteArray readFile(const QString &path);

// A document converted to UTF-8 text by the office program soffice, its profile and the text
// kept in the folder: the conversion's run and the text.
struct ConvertedText {
    ProcessResult run;
    QString text;
};
ConvertedText convertToText(const QString &soffice, const QString &folder, const QString &document);

// The number of the file the path names (0 when none): a file replaced by a rename gets another.
quint64 fileNumber(const QString &path);

} // namespace testsupport

// Skips the current test with a reason when a Python module is missing.
#define REQUIRE_PYTHON_MODULE(module)                                                        \
    do {                                                                                     \
        if (!testsupport::pythonHasModule(QStringLiteral(module)))                           \
            GTEST_SKIP() << "python3 module " module " is not installed (apt-get install "   \
                            "python3-" module ")";                                           \
    } while (0)
