/*
 * Builds the register that the contract tests share, with sample contracts and a text form of the
 * stored rows. The constructor adds the tables that contracts need to the base register. After
 * that, contract supplies terms for a test to save, and rows reads the result back for comparison.
 */
#include "tests/records/contracts/ContractFixture.h"

#include "core/schema/TableShapes.h"
#include "core/settings/SettingsFiles.h"

namespace contractstest {

Register::Register()
{
    for (const char *table : {"Cap15A", "Cap15B", "Cap1"})
        schema::createIfMissing(schema::tableFile(dataFolder(), QLatin1String(table)), schema::shapeOf(QLatin1String(table)));
}

QString Register::settingsFile() const
{
    return settings::fileInFolder(dataFolder(), settings::databaseFileName());
}

// Everything but the parties, area, parcel number and period is fixed, so tests can look for
// "12/A" signed on 20.12.2021. The area must be text that Currency::parse accepts, as the result
// is used unchecked.
records::Contract Register::contract(qint64 giver, qint64 taker, const QString &area, const QString &nrParc,
                                     const QDate &per0, const QDate &per1) const
{
    records::Contract c;
    c.giver = giver;
    c.taker = taker;
    c.giverName = QStringLiteral("DAT %1").arg(giver);
    c.takerName = QStringLiteral("LUAT %1").arg(taker);
    c.number = QStringLiteral("12/A");
    c.signedOn = QDate(2021, 12, 20);
    c.per0 = per0;
    c.per1 = per1;
    c.area = *Currency::parse(area);
    c.parcel = {1, QStringLiteral("B1"), QStringLiteral("LUNCA"), QStringLiteral("3"), nrParc};
    c.rent = *Currency::parse(u"150.5");
    c.remarks = QStringLiteral("PLATA ANUALA");
    return c;
}

QStringList Register::rows(records::ContractKind kind)
{
    const QString id = records::ContractIdColumn(kind);
    sql::Dataset r = db.select(QStringLiteral("SELECT IDID, IDID2, %1, NUME, SUPDATA, SUPPRIM, PER1 FROM %2 ORDER BY %1, IDID")
                                   .arg(id, store.table(records::ContractTable(kind))));
    QStringList out;
    // A contract gives two lines, the lower IDID first, for example "1 2 1 LUAT 2 1 0 31.12.2026"
    // and then "2 1 1 DAT 1 0 1 31.12.2026".
    for (r.first(); !r.eof(); r.next())
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(r.value(0).toLongLong())
                   .arg(r.value(1).toLongLong())
                   .arg(r.value(2).toLongLong())
                   .arg(r.value(3).toString().trimmed(),
                        Currency::fromDouble(r.value(4).toDouble())->toText(),
                        Currency::fromDouble(r.value(5).toDouble())->toText(),
                        r.value(6).toDate().toString(QStringLiteral("dd.MM.yyyy")));
    return out;
}

} // namespace contractstest
