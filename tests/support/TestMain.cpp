#include <QApplication>
#include <gtest/gtest.h>

// Every test runs with a QApplication on the offscreen platform, so window tests and tests of
// code that needs an event loop share one main().
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
