#include "tests/buildorder/BuildOrder.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString sourceRoot()
{
    return qEnvironmentVariable("HALMEX_SOURCE_DIR");
}

} // namespace

TEST(BuildOrder, NoFolderIncludesOrLinksAFolderBuiltAfterIt)
{
    ASSERT_TRUE(buildorder::Folders(sourceRoot()).contains("maintenance"));
    EXPECT_EQ(buildorder::Violations(sourceRoot()).join('\n').toStdString(), "");
}

TEST(BuildOrder, AnIncludeOrALinkForwardIsFound)
{
    QTemporaryDir root;
    const auto write = [&](const QString &file, const QByteArray &text) {
        ASSERT_TRUE(testsupport::writeFile(QDir(root.path()).filePath(file), text));
    };
    write("CMakeLists.txt", "set(HALMEX_FOLDERS\n  platform/base platform/sql core maintenance app)\n");
    write("core/win/Win.cpp", "#include \"core/win/Win.h\"\n#include \"platform/sql/Db.h\"\n"
                              "  #  include \"maintenance/backup/Unit6.h\"\n#include <maintenance/x.h>\n");
    write("core/win/CMakeLists.txt", "halmex_library(core_win\n  SOURCES Win.cpp\n  DEPS platform_sql\n"
                                     "       maintenance_backup Qt6::Widgets)\n");
    write("platform/base/Error.h", "#include \"platform/sql/Db.h\"\n");
    write("platform/sql/CMakeLists.txt", "halmex_library(platform_sql SOURCES Db.cpp DEPS platform_base)\n");
    write("maintenance/backup/CMakeLists.txt", "halmex_library(maintenance_backup SOURCES Unit6.cpp DEPS core_win)\n");
    write("maintenance/backup/Unit6.cpp", "#include \"core/win/Win.h\"\n#include \"tests/support/TestSupport.h\"\n");
    write("app/Main.cpp", "#include \"maintenance/backup/Unit6.h\"\n");

    QStringList found = buildorder::Violations(root.path());
    found.sort();
    EXPECT_EQ(found.join('\n').toStdString(), "core/win/CMakeLists.txt links maintenance_backup\n"
                                               "core/win/Win.cpp includes maintenance/backup/Unit6.h\n"
                                               "maintenance/backup/Unit6.cpp includes tests/support/TestSupport.h\n"
                                               "platform/base/Error.h includes platform/sql/Db.h");
}

TEST(BuildOrder, AFolderOnlyAppReachesIsIncludedAndLinkedByAppAlone)
{
    QTemporaryDir root;
    const auto write = [&](const QString &file, const QByteArray &text) {
        ASSERT_TRUE(testsupport::writeFile(QDir(root.path()).filePath(file), text));
    };
    write("CMakeLists.txt", "set(HALMEX_FOLDERS\n  core editor records app)\nset(HALMEX_APP_ONLY editor/window)\n");
    write("editor/window/CMakeLists.txt", "halmex_library(editor_window SOURCES Win.cpp DEPS editor_logic)\n");
    write("editor/window/Win.cpp", "#include \"editor/window/Win.h\"\n#include \"editor/logic/Host.h\"\n");
    write("editor/logic/CMakeLists.txt", "halmex_library(editor_logic SOURCES Host.cpp)\n");
    write("records/pages/CMakeLists.txt", "halmex_library(records_pages SOURCES Page.cpp DEPS editor_logic editor_window)\n");
    write("records/pages/Page.cpp", "#include \"editor/logic/Host.h\"\n#include \"editor/window/Win.h\"\n");
    write("app/CMakeLists.txt", "halmex_library(app_main SOURCES Main.cpp DEPS editor_window records_pages)\n");
    write("app/Main.cpp", "#include \"editor/window/Win.h\"\n");

    QStringList found = buildorder::Violations(root.path());
    found.sort();
    EXPECT_EQ(found.join('\n').toStdString(), "records/pages/CMakeLists.txt links editor_window\n"
                                               "records/pages/Page.cpp includes editor/window/Win.h");
}
