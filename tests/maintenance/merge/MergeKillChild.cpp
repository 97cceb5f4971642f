// Merges a backup in a process of its own, replacing the common positions, so that a test can
// have it killed between two tables (HALMEX_KILL_AT):   <program folder> <archive>
#include "core/register/RegisterContext.h"
#include "maintenance/merge/BackupMerge.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return 2;
    const QDir program(args[0]);
    sql::Database db(program.filePath(QStringLiteral("TmpSQLChild")));
    reg::RegisterContext context;
    context.Db = &db;
    context.ProgramFolder = program.path();
    context.DataFolder = context.LocalDataFolder = program.filePath(QStringLiteral("Data"));
    context.TempFolder = program.filePath(QStringLiteral("Temp"));
    context.WindowsFolder = program.filePath(QStringLiteral("win"));
    try {
        const maint::OpenedBackup opened = maint::OpenBackup(context, args[1]);
        if (opened.folder.isEmpty())
            return 3;
        maint::MergeBackup(context, opened.folder, maint::CountBackup(context, opened.folder), true);
    } catch (const platform::Error &e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
