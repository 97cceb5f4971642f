// Runs one file replacement in a process of its own, so that the tests can have it killed at a
// chosen step (HALMEX_KILL_AT) and look at what a later start finds:
//   pack <table> | restructure <table> | setting <ini file> | archive <target> <file>...
//   restore <program folder> <data folder> <unpacked folder>
//   hold <data folder>: holds the folder's restore area as a live restorer does, says "held" on
//   standard output and waits until its standard input closes
#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/DataReplace.h"
#include "maintenance/backup/RestoreArea.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    const QString &what = args[0];
    try {
        if (what == u"pack") {
            dbf::packTable(args[1]);
        } else if (what == u"restructure") {
            dbf::Table table = dbf::Table::open(args[1], dbf::OpenMode::Exclusive);
            dbf::Columns columns = table.columns();
            columns.append(dbf::Column::character(QStringLiteral("NOU"), 5));
            table.restructure(columns);
        } else if (what == u"setting") {
            ini::write(args[1], QStringLiteral("CONST"), QStringLiteral("NOU"), QStringLiteral("DA"));
        } else if (what == u"archive" && args.size() >= 3) {
            hbk::WriteArchive(args[1], args.mid(2));
        } else if (what == u"restore" && args.size() == 4) {
            return backup::ReplaceDataFiles(args[1], args[2], args[3]).ok ? 0 : 1;
        } else if (what == u"hold") {
            const std::optional<backup::RestoreHold> hold = backup::RestoreHold::TryTake(backup::RestoreArea(args[1]));
            if (!hold)
                return 1;
            std::cout << "held" << std::endl;
            for (std::string line; std::getline(std::cin, line);) {
            }
        } else {
            return 2;
        }
    } catch (const platform::Error &e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
