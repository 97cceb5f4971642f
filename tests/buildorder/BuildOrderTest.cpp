/*
 * Checks the folder order against the real source tree and against small trees written into
 * temporary folders. Each made-up tree has a root CMakeLists.txt with HALMEX_FOLDERS plus a few
 * sources and library lists, some that keep the order and some that break it. The whole list of
 * violations is compared with the expected one, so a false report fails a test just as a missed
 * one does. In those trees the lines are sorted first, so the order in which the folders are
 * walked does not matter.
 */
#include "tests/buildorder/BuildOrder.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An unset variable gives an empty string here, not an error, so the caller has to check that a
// real tree was found.
QString sourceRoot()
{
    return qEnvironmentVariable("HALMEX_SOURCE_DIR");
}

} // namespace

TEST(BuildOrder, NoFolderIncludesOrLinksAFolderBuiltAfterIt)
{
    // A wrong or unset root could give no folders, hence no violations, and the test would pass
    // without having looked at anything.
    ASSERT_TRUE(buildorder::Folders(sourceRoot()).contains("maintenance"));
    // Joined into one text so that a failure prints the offending lines themselves.
    EXPECT_EQ(buildorder::Violations(sourceRoot()).join('\n').toStdString(), "");
}

TEST(BuildOrder, AnIncludeOrALinkForwardIsFound)
{
    QTemporaryDir root;
    // An ASSERT inside a lambda returns from the lambda only: a failed write marks the test as
    // failed, but the steps after it still run.
    const auto write = [&](const QString &file, const QByteArray &text) {
        ASSERT_TRUE(testsupport::writeFile(QDir(root.path()).filePath(file), text));
    };
    write("CMakeLists.txt", "set(HALMEX_FOLDERS\n  platform/base platform/sql core maintenance app)\n");
    // Its own header and one of the earlier platform/sql are allowed. The include with blanks
    // around the # must still be found, while the one in angle brackets is not reported although
    // its path begins with maintenance.
    write("core/win/Win.cpp", "#include \"core/win/Win.h\"\n#include \"platform/sql/Db.h\"\n"
                              "  #  include \"maintenance/backup/Unit6.h\"\n#include <maintenance/x.h>\n");
    // The forward link stands on the second line of DEPS, so the list has to be read to its
    // closing bracket. Qt6::Widgets belongs to no folder of the tree and is passed over.
    write("core/win/CMakeLists.txt", "halmex_library(core_win\n  SOURCES Win.cpp\n  DEPS platform_sql\n"
                                     "       maintenance_backup Qt6::Widgets)\n");
    // Two folders under the same parent are ordered as well: platform/base comes before
    // platform/sql in HALMEX_FOLDERS.
    write("platform/base/Error.h", "#include \"platform/sql/Db.h\"\n");
    write("platform/sql/CMakeLists.txt", "halmex_library(platform_sql SOURCES Db.cpp DEPS platform_base)\n");
    write("maintenance/backup/CMakeLists.txt", "halmex_library(maintenance_backup SOURCES Unit6.cpp DEPS core_win)\n");
    // Going back to core is fine. The tests folder is not in HALMEX_FOLDERS at all, and an include
    // from it is reported like a forward one.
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
    // editor ranks before records, so by order alone records/pages could use editor/window; only
    // HALMEX_APP_ONLY makes that include and that link violations.
    write("CMakeLists.txt", "set(HALMEX_FOLDERS\n  core editor records app)\nset(HALMEX_APP_ONLY editor/window)\n");
    write("editor/window/CMakeLists.txt", "halmex_library(editor_window SOURCES Win.cpp DEPS editor_logic)\n");
    // A folder that only app/ reaches may still include its own headers, and it may use others
    // itself: the rule limits who comes in, not where it goes.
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

TEST(BuildOrder, TheFoldersInsideCoreAndEditorRankByTheirLists)
{
    QTemporaryDir root;
    const auto write = [&](const QString &file, const QByteArray &text) {
        ASSERT_TRUE(testsupport::writeFile(QDir(root.path()).filePath(file), text));
    };
    write("CMakeLists.txt", "set(HALMEX_FOLDERS\n  platform/base core editor app)\n");
    // core_start is built from core's own files, which rank before core/ui, so its link to core_ui
    // goes forward.
    write("core/CMakeLists.txt", "halmex_library(core_start SOURCES Start.cpp DEPS core_ui)\n"
                                 "set(CORE_FOLDERS ui settings)\n");
    write("core/Start.cpp", "#include \"core/ui/Box.h\"\n");
    write("core/ui/CMakeLists.txt", "halmex_library(core_ui SOURCES Box.cpp DEPS core_settings platform_base)\n");
    write("core/ui/Box.cpp", "#include \"core/settings/Set.h\"\n#include \"platform/base/Error.h\"\n");
    write("core/settings/CMakeLists.txt", "halmex_library(core_settings SOURCES Set.cpp DEPS core_ui)\n");
    write("core/settings/Set.cpp", "#include \"core/ui/Box.h\"\n#include \"editor/logic/Host.h\"\n");
    // A folder inside a listed one ranks as the listed one.
    write("core/settings/ini/Ini.cpp", "#include \"core/settings/Set.h\"\n#include \"core/ui/Box.h\"\n");
    write("editor/CMakeLists.txt", "set(EDITOR_FOLDERS logic save)\n");
    write("editor/logic/CMakeLists.txt", "halmex_library(editor_logic SOURCES Host.cpp DEPS editor_save core_settings)\n");
    // core/Start.h lies in core itself, ranked before the whole of editor, so only the include of
    // editor/save is reported.
    write("editor/logic/Host.cpp", "#include \"editor/save/Save.h\"\n#include \"core/Start.h\"\n");
    write("editor/save/CMakeLists.txt", "halmex_library(editor_save SOURCES Save.cpp DEPS editor_logic core_start)\n");
    write("editor/save/Save.cpp", "#include \"editor/logic/Host.h\"\n#include \"core/settings/Set.h\"\n");

    EXPECT_EQ(buildorder::RankedFolders(root.path()),
              QStringList({"platform/base", "core", "core/ui", "core/settings", "editor", "editor/logic", "editor/save", "app"}));
    QStringList found = buildorder::Violations(root.path());
    found.sort();
    EXPECT_EQ(found.join('\n').toStdString(), "core/CMakeLists.txt links core_ui\n"
                                               "core/Start.cpp includes core/ui/Box.h\n"
                                               "core/settings/Set.cpp includes editor/logic/Host.h\n"
                                               "core/ui/Box.cpp includes core/settings/Set.h\n"
                                               "core/ui/CMakeLists.txt links core_settings\n"
                                               "editor/logic/CMakeLists.txt links editor_save\n"
                                               "editor/logic/Host.cpp includes editor/save/Save.h");
}
