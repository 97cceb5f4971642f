// Runs the start's reset of the id counters on a data folder again and again, as a workstation
// starting the program over and over, until the file named last exists.
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    reg::RegisterContext context;
    context.DataFolder = args.at(1);
    sql::Database db(args.at(2));
    context.Db = &db;
    int starts = 0;
    try {
        while (!QFile::exists(args.at(3))) {
            context.ResetIdCounters();
            ++starts;
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%d\n", starts);
    return 0;
}
