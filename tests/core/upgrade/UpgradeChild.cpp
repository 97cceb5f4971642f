// Runs the schema upgrade or the weekly pack on a program folder in a process of its own, so that
// a test can have it killed at a chosen step (HALMEX_KILL_AT):
//   upgrade <program folder> | pack <program folder>
#include "core/register/RegisterContext.h"
#include "core/upgrade/UpgradeDatabase.h"
#include "core/upkeep/Upkeep.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <iostream>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return 2;
    sql::Database db;
    reg::RegisterContext context;
    context.ProgramFolder = args[1];
    context.DataFolder = context.LocalDataFolder = QDir(args[1]).filePath(QStringLiteral("Data"));
    context.Db = &db;
    try {
        if (args[0] == u"upgrade")
            upgrade::UpgradeDatabase(context);
        else if (args[0] == u"pack")
            upkeep::WeeklyPack(context, QDateTime::currentDateTime());
        else
            return 2;
    } catch (const platform::Error &e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
