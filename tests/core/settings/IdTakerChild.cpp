// Takes Count ids from one counter of a settings file and prints them, one a line. Run twice at
// once by the id counter tests, as two workstations sharing one data folder. Given a table file
// and its id column, writes each id taken as a row of that table a moment after the take, as
// an action that takes an id and then writes its row.
#include "core/settings/IdCounters.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 7)
        return 2;
    const QStringList args = app.arguments();
    const QString file = args.at(1);
    const QString name = args.at(2);
    const int count = args.at(3).toInt();
    try {
        std::optional<sql::Database> db;
        if (argc == 7)
            db.emplace(args.at(6));
        for (int i = 0; i < count; ++i) {
            const Currency id = settings::takeId(file, name);
            if (db) {
                QThread::msleep(2);
                db->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(sql::table(args.at(4)), args.at(5)),
                            {id.whole()});
            }
            std::printf("%s\n", id.toText().toUtf8().constData());
            std::fflush(stdout);
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
