// Moves building 4 of household 1 to household 2 in the data folder given, and dies between
// clearing the old row and appending the copy, as a kill or a power cut would.
#include "records/buildings/BuildingMove.h"

#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1)
        return 2;
    sql::Database db(QDir(args[0]).filePath(QStringLiteral("../TmpSQLChild")));
    reg::RegisterContext context;
    context.DataFolder = args[0];
    context.Db = &db;
    const positions::RegisterStore store{context, positions::registerYears(), {}, [] { std::raise(SIGKILL); }};
    records::Household from{1, QStringLiteral("R1"), QStringLiteral("SAT"), QStringLiteral("1"), QStringLiteral("1"),
                            QStringLiteral("4"), QStringLiteral("NUME 1")};
    records::Household to{2, QStringLiteral("R2"), QStringLiteral("DEAL"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("9"), QStringLiteral("NUME 2")};
    records::MoveBuilding(store, from, to, 2022, 4, QDate(2022, 3, 15), QStringLiteral("vanzare"));
    return 0;
}
