// Takes Count ids from one counter of a settings file and prints them, one a line. Run twice at
// once by the id counter tests, as two workstations sharing one data folder.
#include "core/settings/IdCounters.h"
#include "platform/base/Error.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    try {
        for (int i = 0; i < count; ++i)
            std::printf("%s\n", settings::takeId(file, name).toText().toUtf8().constData());
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
