// Moves every parcel of one household of the data folder given into another, one move at a
// time, as a clerk of one workstation; run twice at once into the same household. Each move
// writes its row of Log.dbf, as the real one does.
#include "records/parcels/ParcelActions.h"

#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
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
    try {
        for (qint64 code : records::ParcelCodes(store, from.idid, year))
            records::MoveParcel(store, from, to, year, code, QStringLiteral("mutat"));
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
