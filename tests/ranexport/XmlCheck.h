// Checks of the exported documents with a program that is not ours: xmllint against our schema.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include <gtest/gtest.h>

namespace rantest {

QString XmllintProgram();
// Empty when every file is valid against ranexport/schema/ran.xsd; else what xmllint said.
std::string SchemaErrors(const QStringList &files);

} // namespace rantest

#define REQUIRE_XMLLINT()                                                                      \
    do {                                                                                       \
        if (rantest::XmllintProgram().isEmpty())                                               \
            GTEST_SKIP() << "xmllint is not installed (apt-get install libxml2-utils)";        \
    } while (0)
