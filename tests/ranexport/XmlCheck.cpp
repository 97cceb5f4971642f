/*
 * Runs xmllint on the exported files in batches and joins what it reports into one text that a
 * test can compare with the empty string.
 */
#include "tests/ranexport/XmlCheck.h"

#include "tests/support/TestSupport.h"

#include <QStandardPaths>

namespace rantest {

QString XmllintProgram()
{
    // Empty when the program is not on the search path, which is what REQUIRE_XMLLINT tests for.
    return QStandardPaths::findExecutable(QStringLiteral("xmllint"));
}

std::string SchemaErrors(const QStringList &files)
{
    // Without this the loop would not run at all, and an export that wrote no files would pass as
    // valid.
    if (files.isEmpty())
        return "no files to check";
    QString errors;
    // A few hundred files a call keep the command line short.
    for (qsizetype from = 0; from < files.size(); from += 200) {
        const testsupport::ProcessResult r = testsupport::runProgram(
            XmllintProgram(),
            QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"), QStringLiteral(HALMEX_RAN_SCHEMA)}
                + files.mid(from, 200));
        // The exit code decides; output of a successful run is dropped.
        if (r.exitCode != 0)
            errors += QString::fromUtf8(r.err);
    }
    return errors.toStdString();
}

} // namespace rantest
