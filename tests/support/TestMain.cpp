#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

void setDefault(const char *name, const QByteArray &value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

// Every test runs with a QApplication on the offscreen platform, so window tests and tests of
// code that needs an event loop share one main(). The environment the tests read is set here,
// so a test binary behaves the same under ctest and when started by hand.
int main(int argc, char **argv)
{
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("HALMEX_SOURCE_DIR", HALMEX_SOURCE_DIR_PATH);
    setDefault("HALMEX_FIXTURES", HALMEX_SOURCE_DIR_PATH "/tests/fixtures");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    setDefault("HALMEX_TEST_BIN", QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toUtf8());
    return RUN_ALL_TESTS();
}
