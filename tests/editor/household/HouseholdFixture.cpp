/*
 * Creates the register tables in the test folder and fills them with the rows a test asks for.
 * Rows are written and read back with plain SQL, apart from the household logic, so a test can
 * compare that logic with what is really stored. The constructor makes the tables that the add
 * methods insert into, while addCodes creates a separate dbf file in the data folder.
 */
#include "tests/editor/household/HouseholdFixture.h"

#include "core/helpers/PersonalCode.h"
#include "core/schema/TableShapes.h"
#include "core/sirutatable/CodeTable.h"
#include "platform/dbf/Table.h"

#include <QDir>

HouseholdFixture::HouseholdFixture()
{
    context.UserLabel = QStringLiteral("PRIMARIE - ana");
    for (const char *table : {"Volume", "Identificare", "Cap1", "Log"})
        schema::createIfMissing(testRegister.tableFile(QLatin1String(table)), schema::shapeOf(QLatin1String(table)));
}

void HouseholdFixture::addVolume(qint64 idvol, const QString &locality, int type, int volume, const QString &siruta)
{
    db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, SIRUTA, VOLUM, NRFILE) VALUES (?, ?, ?, ?, ?, 150)")
                   .arg(reg.table(QStringLiteral("Volume"))),
               {idvol, locality, type, siruta, volume});
}

void HouseholdFixture::addPosition(qint64 idid, qint64 idvol, int poz, const QVariantMap &extra)
{
    QStringList columns{QStringLiteral("IDID"), QStringLiteral("IDVOL"), QStringLiteral("POZ"), QStringLiteral("ROL")};
    // ROL defaults to the household number as text and has to stay at index 3, where the loop
    // below replaces it.
    QVariantList values{idid, idvol, poz, QString::number(idid)};
    QStringList marks{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
        // Adding ROL as a further column would name it twice in the INSERT, so its value is
        // swapped in place.
        if (it.key() == u"ROL") {
            values[3] = it.value();
            continue;
        }
        // Names, values and marks grow together: one extra column gives five of each.
        columns << it.key();
        values << it.value();
        marks << QStringLiteral("?");
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(reg.table(QStringLiteral("Identificare")), columns.join(u','), marks.join(u',')),
               values);
}

void HouseholdFixture::addMember(qint64 idid, int year, int rank, const QString &nume, const QString &prenume,
                                 const QString &cod, const QString &cnp, const QString &decedat)
{
    // INIT is not written, so a test that needs an initial has to update the row itself.
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, NUME, PRENUME, COD, CNP, DECEDAT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(reg.table(QStringLiteral("Cap1"))),
               {idid, year, rank, nume, prenume, cod, cnp, decedat});
}

void HouseholdFixture::addCodes(const QList<QStringList> &rows)
{
    // Input rows are code, county, UAT, locality, but the table takes the code last, hence
    // r.value(0) at the end. The other fields are the same for every row.
    dbf::Table t = dbf::Table::create(QDir(context.DataFolder).filePath(siruta::tableFileName()), siruta::tableColumns());
    for (const QStringList &r : rows)
        t.append({qint64(1), r.value(1), QStringLiteral("C"), QStringLiteral("10"), r.value(2), QStringLiteral("1151"), r.value(3),
                  r.value(0)});
}

QStringList HouseholdFixture::members(qint64 idid, int year)
{
    QStringList out;
    sql::Dataset rows = db.select(QStringLiteral("SELECT RAND, NUME, COD FROM %1 WHERE IDID = ? AND ANUL = ? ORDER BY RAND")
                                      .arg(reg.table(QStringLiteral("Cap1"))),
                                  {idid, year});
    for (rows.first(); !rows.eof(); rows.next())
        out << QStringLiteral("%1:%2:%3").arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString());
    return out;
}

QVariant HouseholdFixture::identification(qint64 idid, const QString &column)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ?").arg(column, reg.table(QStringLiteral("Identificare"))), {idid});
}

QString codes::valid(int serial)
{
    // Born 1 January 1960 + serial days, county 40, serial number.
    const QDate birth = QDate(1960, 1, 1).addDays(serial);
    // Serial 1 gives 1, 600102, 40 and 001. Serial 1001 repeats 001 but has another birth date, so
    // the codes still differ. The leading 1 goes with births before 2000, which holds for serials
    // from 0 to 14609.
    const QString twelve = QStringLiteral("1") + birth.toString(QStringLiteral("yyMMdd")) + QStringLiteral("40")
                           + QStringLiteral("%1").arg(serial % 1000, 3, 10, QLatin1Char('0'));
    return twelve + cnp::CheckDigit(twelve);
}
