// Moves every building of one household of the data folder given into another, adding a new one
// to that household after each move, as a clerk of one workstation; run twice at once into the
// same household. Each action writes its row of Log.dbf, as the real one does.
#include "records/buildings/BuildingMove.h"
#include "records/buildings/Buildings.h"

#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 4)
        return 2;
    const int year = args[3].toInt();
    sql::Database db(QDir(args[0]).filePath(QStringLiteral("../TmpSQL") + args[1]));
    reg::RegisterContext context;
    context.DataFolder = args[0];
    context.Db = &db;
    const positions::RegisterStore store{context, positions::registerYears(), {}, {}};
    const auto household = [](const QString &idid) {
        return records::Household{idid.toLongLong(), QStringLiteral("R") + idid, QStringLiteral("SAT"), QStringLiteral("1"),
                                  QStringLiteral("1"), idid, QStringLiteral("NUME ") + idid};
    };
    const records::Household from = household(args[1]), to = household(args[2]);
    const records::BuildingFields added{QStringLiteral("STR. NOUA"), QStringLiteral("A"), {12, QStringLiteral("A.1.a."), 1990}, {}};
    try {
        for (const records::Building &b : records::ReadBuildings(store, from.idid)) {
            records::MoveBuilding(store, from, to, year, b.rand, QDate(year, 3, 15), QStringLiteral("vanzare"));
            records::AddBuilding(store, to, year, added);
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
