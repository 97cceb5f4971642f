// Runs the import of the previous generation in a process of its own, so that a test can have it
// killed at a chosen step (HALMEX_KILL_AT):  <program folder> <data folder> <old data folder>
#include "core/register/RegisterContext.h"
#include "maintenance/import/ImportRun.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3)
        return 2;
    sql::Database db(QDir(args[0]).filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.Db = &db;
    context.ProgramFolder = args[0];
    context.DataFolder = context.LocalDataFolder = args[1];
    context.TempFolder = QDir(args[0]).filePath(QStringLiteral("Temp"));
    context.UserLabel = QStringLiteral("TEST - child");
    try {
        importgen::ImportPreviousData(context, args[2], {}, {});
    } catch (const platform::Error &e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
