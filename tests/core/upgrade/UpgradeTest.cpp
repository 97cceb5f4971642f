/*
 * Runs the schema upgrade on a throwaway program folder whose tables are first remade in older
 * shapes, then checks the columns, rows, settings, log lines and backup files it leaves. The
 * stored Versiune20 is set per test, because some steps depend on it while others look at the
 * tables themselves. Byte snapshots of the tables show where a run changed nothing. The last test
 * runs the upgrade and the pack in a child process that is killed just before a rename, then
 * finishes the work in this process on the same folder.
 */
#include "core/helpers/Vocab.h"
#include "core/upgrade/UpgradeDatabase.h"
#include "core/mentions/MentionStore.h"
#include "core/upgrade/MentionText.h"
#include "core/upkeep/Upkeep.h"
#include "platform/base/OwnTemp.h"
#include "tests/core/upkeep/TableFolder.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <gtest/gtest.h>

using dbf::Column;
using upkeeptest::TableFolder;

namespace {

// The setting that records how far the upgrade has come. A run in which no version step fails
// leaves it at 183; a failed step leaves the old value in place.
const QString kVersion = QStringLiteral("Versiune20");

QMap<QString, QByteArray> tablesOf(const TableFolder &f)
{
    // Whole files are kept rather than rows, so a rewrite that gives equal rows but another header
    // or record order also counts as a change.
    QMap<QString, QByteArray> all;
    for (const QString &name : TableNames())
        all.insert(name, f.bytes(name));
    return all;
}

dbf::Columns layout1Cap16()
{
    // There is no date and no mention number here: a piece is known only by its household (IDID)
    // and its position (RAND). The upgrade has to supply DATAM and NRMENT itself.
    return {Column::decimal(QStringLiteral("IDID"), 10), Column::decimal(QStringLiteral("RAND"), 6),
            Column::character(QStringLiteral("OBS"), 120)};
}

QVariant valueOf(const TableFolder &f, const QString &table, const QVariantList &row, const QString &column)
{
    // The position comes from the table's shape at the time of the call, so the row must have been
    // read after the last change of shape. An unknown column or a row that is too short gives an
    // invalid value.
    const dbf::Columns columns = f.columns(table);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name == column)
            return row.value(i);
    return {};
}

// The mention texts of Cap16 by number, read the way every reader does: pieces at full width.
QMap<qint64, QString> mentionTexts(const TableFolder &f)
{
    QMap<qint64, QString> texts;
    QList<QVariantList> rows = f.rows(QStringLiteral("Cap16"));
    // Orders by NRMENT, then RAND. The loop below only appends, so pieces in file order could be
    // joined the wrong way round.
    std::sort(rows.begin(), rows.end(), [](const QVariantList &a, const QVariantList &b) {
        return std::pair(a[2].toLongLong(), a[3].toLongLong()) < std::pair(b[2].toLongLong(), b[3].toLongLong());
    });
    // A piece that comes back shorter than the slice width is padded again. Without that, spaces
    // standing at a cut would be lost and the words on either side would run together.
    for (const QVariantList &r : rows)
        texts[r[2].toLongLong()] += r[4].toString().leftJustified(mentions::SliceWidth);
    // Takes off the padding of the last piece, along with any blanks at the start of the text.
    for (QString &t : texts)
        t = t.trimmed();
    return texts;
}

bool killedAt(const QString &step, const QStringList &args)
{
    // The child builds its own context from the folder named in args, so it sees only what this
    // process has already stored there.
    return testsupport::killedAt(QStringLiteral("core_upgrade_child"), step, args);
}

} // namespace

TEST(UpgradeDatabase, FolderWithoutEmailShiftsChapter4cAndGetsTheNewColumns)
{
    TableFolder f;
    f.remake(QStringLiteral("Identificare"),
             TableFolder::shapeWithout(QStringLiteral("Identificare"), {QStringLiteral("EMAIL"), QStringLiteral("PROBLEME")}),
             {{qint64(5), qint64(1), qint64(3)}});
    // The old chapter ends at S27. The three columns it lacks are the last ones by name, yet the
    // values that have to move are those from S24 on.
    dbf::Columns oldCap4c = TableFolder::shapeWithout(
        QStringLiteral("Cap4C"), {QStringLiteral("S28"), QStringLiteral("S29"), QStringLiteral("S30")});
    QVariantList row{qint64(5), qint64(2021)};
    // S24 to S27 get 1 to 4 (s - 23), S1 gets 77 and the rest stay null, so each moved value shows
    // which column it came from.
    for (int s = 1; s <= 27; ++s)
        row << (s >= 24 ? QVariant(qint64(s - 23)) : QVariant(s == 1 ? qint64(77) : QVariant()));
    f.remake(QStringLiteral("Cap4C"), oldCap4c, {row});
    f.remake(QStringLiteral("AdevElib"), TableFolder::shapeWithout(QStringLiteral("AdevElib"), {QStringLiteral("AUTOR")}));
    f.remake(QStringLiteral("Log"), TableFolder::shapeWithout(QStringLiteral("Log"), {QStringLiteral("ROL")}));

    // TableFolder has already set Versiune20 to the current version, so the missing columns have
    // to be noticed without any help from the stored number.
    upgrade::UpgradeDatabase(f.context);

    // The current shapes, added columns in their places, and the old rows kept.
    for (const char *table : {"Identificare", "Cap4C", "AdevElib", "Log"})
        EXPECT_EQ(f.columns(QLatin1String(table)), schema::shapeOf(QLatin1String(table))) << table;
    const QList<QVariantList> shifted = f.rows(QStringLiteral("Cap4C"));
    ASSERT_EQ(shifted.size(), 1);
    const auto s = [&](int n) { return valueOf(f, QStringLiteral("Cap4C"), shifted[0], QStringLiteral("S%1").arg(n)); };
    EXPECT_EQ(s(1), 77);
    // Three places open up at S24 and are filled with 0. The old values move up by three: old S24
    // held 1 and is now S27 (27 - 26 = 1), old S27 held 4 and is now S30.
    for (int n = 24; n <= 26; ++n)
        EXPECT_EQ(s(n), 0) << n;
    for (int n = 27; n <= 30; ++n)
        EXPECT_EQ(s(n), n - 26) << n;
    // Only the three values written above are compared, since the row now has the added columns as
    // well.
    EXPECT_EQ(f.rows(QStringLiteral("Identificare"))[0].mid(0, 3), QVariantList({5, 1, 3}));
    EXPECT_EQ(f.context.CurrentId(kVersion).whole(), 183);

    // A second run changes nothing.
    const QMap<QString, QByteArray> before = tablesOf(f);
    upgrade::UpgradeDatabase(f.context);
    EXPECT_EQ(tablesOf(f), before);
}

TEST(UpgradeDatabase, FirstLayoutMentionsBecomeOneMentionPerPosition)
{
    REQUIRE_PYTHON_MODULE("dbfread");
    TableFolder f;
    f.context.SetId(kVersion, Currency::fromInt(100)); // after the second layout: no RTF wrapping
    // NRMENT is the next free mention number: the one mention made below takes 41 and the counter
    // moves on to 42.
    f.context.SetId(QStringLiteral("NRMENT"), Currency::fromInt(41));
    const QString a(120, u'a'), b(120, u'b'), c(30, u'c');
    // The positions of household 7 are out of order on purpose, so the pieces must be sorted by
    // RAND before they are joined. Household 8 has only blanks and an empty text; it must yield no
    // mention and use up no number.
    f.remake(QStringLiteral("Cap16"), layout1Cap16(),
             {{qint64(7), qint64(3), c}, {qint64(8), qint64(1), QStringLiteral("   ")}, {qint64(7), qint64(1), a},
              {qint64(7), qint64(2), b}, {qint64(8), qint64(2), QString()}});
    const QByteArray old = f.bytes(QStringLiteral("Cap16"));

    upgrade::UpgradeDatabase(f.context);

    EXPECT_EQ(f.columns(QStringLiteral("Cap16")), schema::shapeOf(QStringLiteral("Cap16")));
    // The backup goes to the program folder, not the data folder, and is a byte for byte copy of
    // the table before its conversion.
    EXPECT_EQ(testsupport::readFile(QDir(f.context.ProgramFolder).filePath(QStringLiteral("Cap16Old.dbf"))), old);
    EXPECT_EQ(f.context.CurrentId(QStringLiteral("NRMENT")).whole(), 42);
    // Read back by an independent reader: one mention of 271 characters in 3 pieces.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, json, dbfread
rows = [dict(IDID=int(x['IDID']), DATAM=str(x['DATAM']), NRMENT=int(x['NRMENT']), RAND=int(x['RAND']), OBS=x['OBS'])
        for x in dbfread.DBF(sys.argv[1], load=True).records]
print(json.dumps(rows))
)"),
                                                                  {f.table(QStringLiteral("Cap16"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(r.out).array();
    ASSERT_EQ(rows.size(), 3);
    // The leading ';' moves the text on by one character, so the pieces are cut anew: ';' with 119
    // a, then the last a with 119 b, then the last b with 30 c. That is 271 characters, or 120 +
    // 120 + 31.
    const QString whole = u';' + a + b + c;
    for (int k = 0; k < 3; ++k) {
        const QJsonObject row = rows[k].toObject();
        EXPECT_EQ(row[QStringLiteral("IDID")].toInt(), 7);
        // The first layout has no date to carry over, so a converted mention gets this fixed one.
        EXPECT_EQ(row[QStringLiteral("DATAM")].toString(), QStringLiteral("2020-01-01"));
        EXPECT_EQ(row[QStringLiteral("NRMENT")].toInt(), 41);
        EXPECT_EQ(row[QStringLiteral("RAND")].toInt(), k + 1);
        EXPECT_EQ(row[QStringLiteral("OBS")].toString(), whole.mid(k * 120, 120));
    }
    EXPECT_EQ(rows[2].toObject()[QStringLiteral("OBS")].toString().size(), 31);
}

TEST(UpgradeDatabase, SecondLayoutIsWrappedInRtfAndCurrentMentionsAreLeftAlone)
{
    TableFolder f;
    f.context.SetId(kVersion, Currency::fromInt(0)); // a lost settings file reads as version 1
    // 131 characters (1 + 12 + 110 + 4 + 4), which Slices cuts in two. The second piece has no RTF
    // opening of its own, so a check made piece by piece would take it for old text.
    const QString rtf = u';' + QStringLiteral("{\\rtf1\\ansi ") + QString(110, u'x') + QStringLiteral("    ")
                        + QStringLiteral("doi}");
    const QStringList pieces = mentions::Slices(rtf);
    ASSERT_EQ(pieces.size(), 2);
    const QDate march(2021, 3, 1), june(2022, 6, 15);
    QList<QVariantList> rows = {{qint64(3), june, qint64(11), qint64(1), pieces[0]},
                                {qint64(3), june, qint64(11), qint64(2), pieces[1]}};
    f.remake(QStringLiteral("Cap16"), schema::shapeOf(QStringLiteral("Cap16")), rows);
    const QByteArray current = f.bytes(QStringLiteral("Cap16"));
    const QString backup = QDir(f.context.ProgramFolder).filePath(QStringLiteral("Cap16Old.dbf"));

    // Only current mentions: the table is not touched, whatever Versiune20 says.
    upgrade::UpgradeDatabase(f.context);
    EXPECT_EQ(f.bytes(QStringLiteral("Cap16")), current);
    // No conversion means no backup either; a backup at every start would pile up copies.
    EXPECT_FALSE(QFileInfo::exists(backup));

    // A mention of the second layout, a path and a plain text parted by ';', now stands beside the
    // current one, so a single conversion has to tell them apart.
    rows.prepend({qint64(3), march, qint64(10), qint64(1), QStringLiteral("C:\\acte\\a.pdf;unu~doi")});
    f.remake(QStringLiteral("Cap16"), schema::shapeOf(QStringLiteral("Cap16")), rows);
    // At 22 the texts are still wrapped in RTF, whereas at 100, as in the test before, they are
    // not.
    f.context.SetId(kVersion, Currency::fromInt(22));
    upgrade::UpgradeDatabase(f.context);

    const QMap<qint64, QString> texts = mentionTexts(f);
    // The path before the ';' stays as it is and only the text after it is wrapped. The '~' comes
    // out as a space: unu~doi becomes unu doi.
    EXPECT_EQ(texts.value(10), upgrade::Layout2ToCurrent(QStringLiteral("C:\\acte\\a.pdf;unu~doi")));
    EXPECT_TRUE(texts.value(10).startsWith(QStringLiteral("C:\\acte\\a.pdf;{\\rtf1\\ansi\\ansicpg1250")));
    EXPECT_TRUE(texts.value(10).contains(QStringLiteral("\\fs16 unu doi\\lang1048\\f1 \\par }")));
    EXPECT_EQ(texts.value(11), rtf);
    // Goes through every piece, since the wrapped text may need more than one row and each of them
    // must carry the date of its own mention.
    for (const QVariantList &r : f.rows(QStringLiteral("Cap16")))
        EXPECT_EQ(r[1].toDate(), r[2].toLongLong() == 10 ? march : june);
    EXPECT_TRUE(QFileInfo::exists(backup));

    // Done once: a second run leaves everything as it is.
    const QMap<QString, QByteArray> before = tablesOf(f);
    upgrade::UpgradeDatabase(f.context);
    EXPECT_EQ(tablesOf(f), before);
}

TEST(UpgradeDatabase, VersionStepsRunUntilAllOfThemRanThrough)
{
    // The stored numbers lie on either side of two thresholds: 50 is old enough for both steps,
    // 100 only for the rebuilding of the codes, and 183 for neither.
    struct Case {
        int stored;
        bool codesRebuilt;
        bool modelRenewed;
    } cases[] = {{183, false, false}, {100, true, false}, {50, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        TableFolder f;
        f.context.SetId(kVersion, Currency::fromInt(c.stored));
        // Siruta starts out empty, so any row found afterwards was put there by the upgrade.
        f.remake(QStringLiteral("Siruta"), schema::shapeOf(QStringLiteral("Siruta")));
        const QString model = QDir(f.context.DataFolder).filePath(QStringLiteral("Opis.xls"));
        // Content that no shipped model has: if it is still there afterwards, the step did not
        // run.
        ASSERT_TRUE(testsupport::writeFile(model, "al meu"));
        upgrade::UpgradeDatabase(f.context);
        EXPECT_EQ(!f.rows(QStringLiteral("Siruta")).isEmpty(), c.codesRebuilt);
        EXPECT_EQ(testsupport::readFile(model) != "al meu", c.modelRenewed);
        EXPECT_EQ(f.context.CurrentId(kVersion).whole(), 183);
    }

    // A step that fails leaves Versiune20 as it was, so the next start runs it again.
    TableFolder f;
    f.context.SetId(kVersion, Currency::fromInt(50));
    const QString model = QDir(f.context.DataFolder).filePath(QStringLiteral("Opis.xls"));
    QFile::remove(model);
    // A folder with something in it takes the place of the model file, so the file can be neither
    // written nor put in place by a rename.
    ASSERT_TRUE(QDir().mkpath(QDir(model).filePath(QStringLiteral("ocupat"))));
    // The failure does not come out as an exception; the unchanged Versiune20 is what shows it.
    upgrade::UpgradeDatabase(f.context);
    EXPECT_EQ(f.context.CurrentId(kVersion).whole(), 50);
    QDir(model).removeRecursively();
    upgrade::UpgradeDatabase(f.context);
    EXPECT_EQ(f.context.CurrentId(kVersion).whole(), 183);
    EXPECT_TRUE(QFileInfo(model).isFile());
}

TEST(UpgradeDatabase, AWideningOfATableHeldElsewhereIsDoneAtALaterStart)
{
    TableFolder f;
    // Both tables need the same widening, so holding one of them shows that the other is still
    // done in the same run.
    for (const char *table : {"Cap2B", "Cap15A"}) {
        dbf::Columns narrow = schema::shapeOf(QLatin1String(table));
        for (Column &c : narrow)
            if (c.name == u"NRPARC")
                c.width = 20;
        QVariantList row(narrow.size());
        row[0] = qint64(9);
        for (int i = 0; i < narrow.size(); ++i)
            if (narrow[i].name == u"NRPARC")
                row[i] = QStringLiteral("12/3");
        f.remake(QLatin1String(table), narrow, {row});
    }
    dbf::Columns cap11 = schema::shapeOf(QStringLiteral("Cap11"));
    for (Column &c : cap11)
        if (c.name == u"DET")
            c.width = 100;
    f.remake(QStringLiteral("Cap11"), cap11, {{qint64(4), QStringLiteral("Strada Mare")}});

    const auto width = [&](const char *table, const char *column) {
        for (const Column &c : f.columns(QLatin1String(table)))
            if (c.name == QLatin1String(column))
                return c.width;
        return 0;
    };
    {
        // An open handle is enough to put the widening off, even a read-only one. The block closes
        // it before the second run.
        const dbf::Table other = dbf::Table::open(f.table(QStringLiteral("Cap15A")), dbf::OpenMode::ReadOnly);
        upgrade::UpgradeDatabase(f.context);
    }
    EXPECT_EQ(width("Cap2B", "NRPARC"), 64);
    EXPECT_EQ(width("Cap15A", "NRPARC"), 20);
    EXPECT_EQ(width("Cap11", "DET"), 254);
    EXPECT_EQ(f.logActions(),
              QStringList{QStringLiteral("Largire coloana NRPARC amanata: tabela CAP15A.DBF este deschisa pe alt calculator.")});
    // The version moves on although Cap15A is still narrow, so the later widening must be
    // triggered by the column's width and not by Versiune20.
    EXPECT_EQ(f.context.CurrentId(kVersion).whole(), 183);

    upgrade::UpgradeDatabase(f.context);
    EXPECT_EQ(width("Cap15A", "NRPARC"), 64);
    for (const char *table : {"Cap2B", "Cap15A"})
        EXPECT_EQ(valueOf(f, QLatin1String(table), f.rows(QLatin1String(table))[0], QStringLiteral("NRPARC")),
                  QStringLiteral("12/3"));
    EXPECT_EQ(f.rows(QStringLiteral("Cap11"))[0].mid(0, 2), QVariantList({4, QStringLiteral("Strada Mare")}));
}

TEST(UpgradeDatabase, ACurrentMentionTableThatAnotherWorkstationWritesIsLeftAlone)
{
    TableFolder f;
    f.context.SetId(kVersion, Currency::fromInt(183));
    const QByteArray before = f.bytes(QStringLiteral("Cap16"));
    {
        const dbf::Table writer = dbf::Table::open(f.table(QStringLiteral("Cap16")), dbf::OpenMode::ReadWrite);
        // There is nothing to convert, so the upgrade must get by without having the table to
        // itself; otherwise a second workstation could not start while the first one writes.
        EXPECT_NO_THROW(upgrade::UpgradeDatabase(f.context));
    }
    EXPECT_EQ(f.bytes(QStringLiteral("Cap16")), before);
    EXPECT_EQ(f.context.CurrentId(kVersion).whole(), 183);
}

TEST(UpgradeDatabase, AKillDuringAConversionOrAPackLeavesTheOldTableWhole)
{
    TableFolder f;
    f.context.SetId(kVersion, Currency::fromInt(100));
    f.remake(QStringLiteral("Cap16"), layout1Cap16(), {{qint64(7), qint64(1), QStringLiteral("o mentiune")}});
    const QByteArray old = f.bytes(QStringLiteral("Cap16"));
    const QStringList args{QStringLiteral("upgrade"), f.context.ProgramFolder};
    // The kill comes when the converted table is ready but has not yet replaced the old one. The
    // backup has already been written by then.
    ASSERT_TRUE(killedAt(QStringLiteral("upgrade-before-rename:Cap16.dbf"), args));
    EXPECT_EQ(f.bytes(QStringLiteral("Cap16")), old);
    // What the killed run left beside the table goes at the next start; its backup stays.
    EXPECT_EQ(platform::owntemp::removeAbandoned(f.context.DataFolder).size(), 1);
    upgrade::UpgradeDatabase(f.context);
    EXPECT_EQ(mentionTexts(f).values(), QStringList{QStringLiteral(";o mentiune")});
    const QDir program(f.context.ProgramFolder);
    EXPECT_EQ(testsupport::readFile(program.filePath(QStringLiteral("Cap16Old.dbf"))), old);
    // The second run finds the name Cap16Old.dbf taken and uses the next one, so the backup of the
    // killed run is not overwritten.
    EXPECT_EQ(testsupport::readFile(program.filePath(QStringLiteral("Cap16Old1.dbf"))), old);

    dbf::Table volume = dbf::Table::open(f.table(QStringLiteral("Volume")));
    // A deleted row still counts as a record until a pack, so the table holds one record here and
    // none after PackTable.
    volume.setDeleted(volume.append({qint64(1), QStringLiteral("SAT")}));
    volume.close();
    const QByteArray unpacked = f.bytes(QStringLiteral("Volume"));
    ASSERT_TRUE(killedAt(QStringLiteral("table-before-rename"), {QStringLiteral("pack"), f.context.ProgramFolder}));
    EXPECT_EQ(f.bytes(QStringLiteral("Volume")), unpacked);
    upkeep::PackTable(f.context.Db, f.table(QStringLiteral("Volume")));
    EXPECT_EQ(dbf::Table::open(f.table(QStringLiteral("Volume")), dbf::OpenMode::ReadOnly).recordCount(), 0);
}
