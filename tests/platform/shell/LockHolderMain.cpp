// A second process for the "in use" tests: holds an advisory lock on the file named by its
// first argument until its standard input closes.
#include "platform/shell/InUse.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool exclusive = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("exclusive");
    shell::InUseLock lock(QString::fromLocal8Bit(argv[1]),
                          exclusive ? shell::InUseLock::Mode::Exclusive : shell::InUseLock::Mode::Shared);
    std::puts(lock.isHeld() ? "held" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return lock.isHeld() ? 0 : 1;
}
