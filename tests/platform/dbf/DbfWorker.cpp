// A second process for the table store's tests:
//   hold <table> <ro|rw|ex>       opens the table, prints "ready", keeps it open until stdin ends
//   stress <table> <who> <count>  appends count records and updates its own fields of the
//                                 first ten records as it goes
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "tests/platform/dbf/StressRecords.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        if (std::strcmp(argv[1], "hold") == 0) {
            const std::string how = argv[3];
            const dbf::OpenMode mode = how == "ro" ? dbf::OpenMode::ReadOnly
                                       : how == "ex" ? dbf::OpenMode::Exclusive
                                                     : dbf::OpenMode::ReadWrite;
            dbf::Table table = dbf::Table::open(path, mode);
            std::cout << "ready" << std::endl;
            std::string line;
            while (std::getline(std::cin, line)) {
            }
            return 0;
        }
        if (std::strcmp(argv[1], "stress") == 0 && argc >= 5) {
            const int who = std::atoi(argv[3]);
            const int count = std::atoi(argv[4]);
            dbf::Table table = dbf::Table::open(path, dbf::OpenMode::ReadWrite);
            const int counter = table.columnIndex(stress::counterColumn(who));
            const int text = table.columnIndex(stress::textColumn(who));
            for (int i = 0; i < count; ++i) {
                table.append(stress::appended(who, i));
                const qint64 shared = i % stress::kSharedRecords;
                const qint64 next = table.read(shared).values[counter].toLongLong() + 1;
                table.updateFields(shared, {counter, text}, {next, stress::textFor(next)});
            }
            return 0;
        }
    } catch (const platform::Error &e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
    return 2;
}
