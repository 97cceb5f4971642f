// Modifies contract 1 of the data folder given, from household 1's page, doubling its area;
// run with HALMEX_KILL_AT so that it dies between the two rows it writes.
#include "core/register/RegisterContext.h"
#include "editor/positions/RegisterStore.h"
#include "platform/sql/Database.h"
#include "records/contracts/Contracts.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    sql::Database db(args.at(2));
    reg::RegisterContext context;
    context.DataFolder = args.at(1);
    context.Db = &db;
    const positions::RegisterStore store{context, positions::registerYears(), {}, {}};
    std::optional<records::Contract> c = records::ReadContract(db, store.dataFolder(), records::ContractKind::Lease, 1);
    if (!c)
        return 3;
    c->area = c->area + c->area;
    records::Household page;
    page.idid = 1;
    records::ModifyContract(store, records::ContractKind::Lease, page, *c);
    return 0;
}
