#pragma once

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

// Checks of xls files with programs that are not ours: python3-xlrd and LibreOffice.
namespace xlstest {

inline QString officeProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// Converts a file with LibreOffice into outDir ("xls", "csv", "fods" ...), with a profile of its
// own so that tests running at once do not meet. Returns the converted file, empty on failure.
inline QString officeConvert(const QString &input, const QString &format, const QString &outDir,
                             const QString &profileDir)
{
    const QString base = QFileInfo(input).completeBaseName();
    const QString ext = format.section(u':', 0, 0);
    const testsupport::ProcessResult r = testsupport::runProgram(
        officeProgram(),
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileDir).toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
         QStringLiteral("--outdir"), outDir, input},
        90000);
    const QString out = QDir(outDir).filePath(base + u'.' + ext);
    return r.exitCode == 0 && QFileInfo::exists(out) ? out : QString();
}

// Runs an xlrd script over a file (sys.argv[1]); its standard output.
inline QString xlrd(const QString &path, const QString &script)
{
    const QString full = QStringLiteral("import sys, xlrd\nbook = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n")
        + script;
    const testsupport::ProcessResult r = testsupport::runPython(full, {path});
    if (r.exitCode != 0)
        return QStringLiteral("PYTHON FAILED: ") + QString::fromUtf8(r.err);
    return QString::fromUtf8(r.out).trimmed();
}

} // namespace xlstest

#define REQUIRE_OFFICE()                                                                       \
    do {                                                                                       \
        if (xlstest::officeProgram().isEmpty())                                                \
            GTEST_SKIP() << "LibreOffice (soffice) is not installed (apt-get install "         \
                            "libreoffice-calc-nogui)";                                         \
    } while (0)
