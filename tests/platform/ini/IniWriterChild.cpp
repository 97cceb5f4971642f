// Writes Count keys "<Prefix><n>" = n into one section of an INI file, one write per key.
// Run twice at once by the INI tests to show that concurrent writers lose nothing.
#include "platform/base/Error.h"
#include "platform/ini/IniFile.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString section = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = QString::fromLocal8Bit(argv[4]).toInt();
    try {
        for (int i = 0; i < count; ++i)
            ini::write(path, section, prefix + QString::number(i), QString::number(i));
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
