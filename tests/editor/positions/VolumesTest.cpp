/*
 * Runs the add, find, modify and delete actions for volumes and checks the tables, the
 * modification log and the certificate files they leave. The tests build their own registers, so
 * nothing carries over from one to the next. States the actions would not leave by themselves,
 * such as gaps in the numbering, are written with direct SQL between the calls. The expected rows
 * cover the register years 2020 to 2024, with 2019 as the year before the register.
 */
#include "tests/editor/positions/RegisterFixture.h"

#include "core/schema/TableShapes.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace positions;
using positionstest::Register;

namespace {

// Narrows a query to a single position and needs its IDID as the one bound parameter.
const QString Nowhere = QStringLiteral("WHERE IDID = ?");

} // namespace

TEST(Volumes, NewVolumeHoldsItsFirstPositionWithRowsForEveryYear)
{
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("BOGDANESTI"), 1, 3, 100, QStringLiteral("12345"));

    // These two asserts come first because later counts of 5 take whole tables without a filter:
    // one position times five years.
    ASSERT_EQ(r.count(QStringLiteral("Volume")), 1);
    ASSERT_EQ(r.count(QStringLiteral("Identificare")), 1);
    sql::Dataset id = r.db.select(QStringLiteral("SELECT IDID, IDVOL, POZ, PAG, ROL, ANULAT, ANULIN, TIPEXPLOAT FROM %1")
                                      .arg(r.store.table(QStringLiteral("Identificare"))));
    id.first();
    EXPECT_EQ(id.value(QStringLiteral("IDVOL")).toString(), volume.idVol);
    EXPECT_EQ(id.value(QStringLiteral("POZ")).toInt(), 1);
    EXPECT_EQ(id.value(QStringLiteral("PAG")).toInt(), 0);
    EXPECT_EQ(id.value(QStringLiteral("ROL")).toString(), QStringLiteral("0"));
    EXPECT_EQ(id.value(QStringLiteral("ANULAT")).toString(), QStringLiteral("NU"));
    // The year before the register, which addVolume passes on, so the position counts as entered
    // before the first register year.
    EXPECT_EQ(id.value(QStringLiteral("ANULIN")).toInt(), 2019);
    EXPECT_EQ(id.value(QStringLiteral("TIPEXPLOAT")).toInt(), 0);
    const QVariant idId = id.value(QStringLiteral("IDID"));

    // Cap1, Declaratii and the 17 fixed chapters: one row for each of the five years.
    QStringList perYear{QStringLiteral("Cap1"), QStringLiteral("Declaratii")};
    for (const schema::ChapterShape &shape : schema::chapterShapes())
        perYear << shape.table;
    // Two named tables and 17 chapters make 19; a chapter added to or dropped from the shapes
    // stops the test here.
    ASSERT_EQ(perYear.size(), 19);
    for (const QString &table : perYear) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(r.numbers(table, QStringLiteral("ANUL"), Nowhere, {idId}), (QList<qint64>{2020, 2021, 2022, 2023, 2024}));
    }
    // Every chapter column is 0, not blank.
    for (const schema::ChapterShape &shape : schema::chapterShapes()) {
        // Two columns stand for the rest: the first of the first family and the last of the last
        // family, whose number is the chapter's row count. In SQL a NULL is not equal to 0, so a
        // blank in either column drops its row and the count falls below 5.
        const QString last = shape.families.last().prefix + QString::number(shape.rows);
        EXPECT_EQ(r.count(shape.table, QStringLiteral("WHERE %1 = 0 AND %2 = 0").arg(shape.families.first().prefix + u'1', last)), 5)
            << shape.table.toStdString();
    }
    // The five yearly rows describe the head of the household with the name still blank.
    EXPECT_EQ(r.count(QStringLiteral("Cap1"), QStringLiteral("WHERE RAND = 1 AND DECEDAT = 'NU' AND CODSEX = '1' AND "
                                                             "COD = '1' AND DENUM = 'cap de gospodarie' AND NUME IS NULL")),
              5);
    EXPECT_EQ(r.count(QStringLiteral("Declaratii"), QStringLiteral("WHERE NRDATA IS NULL")), 5);
    // The whole log is compared, so this also shows that the automatic first position adds no
    // entry of its own. Nothing stands before the bar because the role is empty.
    EXPECT_EQ(r.logRows(), QStringList{QStringLiteral("|Adaugare volum 3 tip 1 loc.BOGDANESTI, 100 pozitii.")});
}

TEST(Volumes, DuplicateIsFoundButNotTheVolumeItself)
{
    Register r;
    // A volume is matched on locality, type and number together, and the last two checks change
    // one of these at a time. Passing the volume's own id skips it, so a volume being edited is
    // not taken for its own duplicate.
    const VolumeRow three = r.addVolume(QStringLiteral("BOGDANESTI"), 1, 3, 100);
    EXPECT_TRUE(FindVolume(r.store, QStringLiteral("BOGDANESTI"), 1, 3).has_value());
    EXPECT_FALSE(FindVolume(r.store, QStringLiteral("BOGDANESTI"), 1, 3, three.idVol).has_value());
    EXPECT_FALSE(FindVolume(r.store, QStringLiteral("BOGDANESTI"), 2, 3).has_value());
    EXPECT_FALSE(FindVolume(r.store, QStringLiteral("ARINI"), 1, 3).has_value());
}

TEST(Volumes, LocalityCodeGoesToEveryVolumeOfTheLocalityOnlyWhenGiven)
{
    struct Case {
        const char *name;
        const char *added;    // code typed for the second volume
        const char *modified; // code typed when the second volume is then modified
        const char *expected; // code of the first volume afterwards
    };
    // The first volume of ARINI starts with 111. Adding the second with 222 overwrites that, and
    // the later modification with an empty code leaves 222 in place; with both codes empty 111
    // stays; a code given on modification, 333, reaches the first volume too.
    const Case cases[] = {
        {"added with a code", "222", "", "222"},
        {"added without a code", "", "", "111"},
        {"modified with a code", "", "333", "333"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Register r;
        r.addVolume(QStringLiteral("ARINI"), 1, 1, 50, QStringLiteral("111"));
        // A volume of another locality, whose 999 must survive all three cases.
        r.addVolume(QStringLiteral("BOGDANESTI"), 1, 1, 50, QStringLiteral("999"));
        // Type 2 keeps this volume apart from the first one, so the lookup by type 1 and number 1
        // below finds the first.
        const VolumeRow second = r.addVolume(QStringLiteral("ARINI"), 2, 1, 50, QString::fromLatin1(c.added));
        VolumeFields changed = second.fields;
        changed.siruta = QString::fromLatin1(c.modified);
        ModifyVolume(r.store, second, changed, false);
        EXPECT_EQ(FindVolume(r.store, QStringLiteral("ARINI"), 1, 1)->fields.siruta, QString::fromLatin1(c.expected));
        EXPECT_EQ(FindVolume(r.store, QStringLiteral("BOGDANESTI"), 1, 1)->fields.siruta, QStringLiteral("999"));
    }
}

TEST(Volumes, ModifyingRenumbersThePositionsOfEveryYearInTheirOrder)
{
    Register r;
    const VolumeRow volume = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
    // There is no WHERE, so this must run while the automatic first position is still the only
    // one; it moves from 1 to 5.
    r.db.execute(QStringLiteral("UPDATE %1 SET POZ = 5").arg(r.store.table(QStringLiteral("Identificare"))));
    // The numbers are now 5, 9 and 2, added out of order and with one position entered in 2023.
    // Sorted they are 2, 5, 9 and become 1, 2, 3, so the position at 9 ends at 3.
    const QString nine = r.addPosition(volume, 9, 2023);
    const QString two = r.addPosition(volume, 2);
    VolumeFields changed = volume.fields;
    changed.volum = 4;
    changed.nrfile = 60;
    ModifyVolume(r.store, volume, changed, true);

    EXPECT_EQ(r.position(two).poz, 1);
    EXPECT_EQ(r.position(nine).poz, 3);
    EXPECT_EQ(r.numbers(QStringLiteral("Identificare"), QStringLiteral("POZ")), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(r.position(two).volume.fields.volum, 4);
    EXPECT_EQ(r.position(two).volume.fields.nrfile, 60);
    EXPECT_EQ(r.logRows().last(), QStringLiteral("|Modificare Volum 1 loc.ARINI TIP 1 in Volum 4 / ARINITIP 1 pozitii 60"));

    // Without the box ticked the numbers stay.
    ModifyVolume(r.store, r.position(two).volume, changed, false);
    // Doubling 1, 2, 3 into 2, 4, 6 opens gaps that a renumbering would close, so the next call
    // shows that none takes place.
    r.db.execute(QStringLiteral("UPDATE %1 SET POZ = POZ * 2").arg(r.store.table(QStringLiteral("Identificare"))));
    // The volume is read again through a position, since the row kept from the start still holds
    // the old number and page count.
    ModifyVolume(r.store, r.position(two).volume, changed, false);
    EXPECT_EQ(r.numbers(QStringLiteral("Identificare"), QStringLiteral("POZ")), (QList<qint64>{2, 4, 6}));
}

TEST(Volumes, DeletingRemovesEveryYearsPositionsTheirFilesAndCounterpartRows)
{
    Register r;
    const VolumeRow gone = r.addVolume(QStringLiteral("ARINI"), 1, 1, 50);
    const QString first = r.firstPosition(gone);
    const QString later = r.addPosition(gone, 2, 2023);
    const VolumeRow kept = r.addVolume(QStringLiteral("ARINI"), 1, 2, 50);
    const QString other = r.firstPosition(kept);
    // The deleted volume gives land in one contract and takes it in the other, so rows must go
    // whichever side its position stands on. The four rows also include those filed under the
    // surviving position.
    r.addLease(first, other, 1);
    r.addLease(other, later, 2);
    const QString certificate = r.addCertificate(later, 77);
    const QString othersCertificate = r.addCertificate(other, 78);

    DeleteVolume(r.store, gone);

    EXPECT_EQ(r.count(QStringLiteral("Volume")), 1);
    for (const QString &table : {QStringLiteral("Identificare"), QStringLiteral("Cap1"), QStringLiteral("Cap7"),
                                 QStringLiteral("Declaratii"), QStringLiteral("AdevElib")})
        EXPECT_EQ(r.count(table, QStringLiteral("WHERE IDID IN (?, ?)"), {first.toLongLong(), later.toLongLong()}), 0)
            << table.toStdString();
    EXPECT_EQ(r.count(QStringLiteral("Cap15A")), 0); // both mirrored rows of both contracts
    // The position on the other side of both contracts loses the contract rows but keeps its own
    // five years.
    EXPECT_EQ(r.count(QStringLiteral("Cap1"), Nowhere, {other.toLongLong()}), 5);
    EXPECT_FALSE(QFile::exists(certificate));
    EXPECT_TRUE(QFile::exists(othersCertificate));
    EXPECT_EQ(r.logRows().last(), QStringLiteral("|Stergere Volumul 1 loc.ARINI"));
}
