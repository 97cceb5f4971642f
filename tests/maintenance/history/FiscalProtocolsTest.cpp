/*
 * Produces the fiscal protocols from the log and checks the finished RTF document as well as the
 * running number kept in the settings. The constructor extracts the resources and describes one
 * household at position 12; the tests then add log rows, confirm a starting number and make the
 * document for a period. From there the log decides which pages appear, and the register supplies
 * what stands on them. One test looks up positions directly, and one converts the document to
 * plain text.
 */
#include "maintenance/history/FiscalProtocols.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/log/LogTexts.h"
#include "core/resources/Resources.h"
#include "maintenance/history/ChangeHistory.h"
#include "records/buildings/BuildingCodes.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace logbook;

const PositionRef kAt{"Sat Nou", "1", "3", "12"};
const QDate kDay(2024, 3, 10);

struct Protocols : ::testing::Test {
    testsupport::TestRegister reg;
    // The year picks the rows of 2020 inserted below, and the last date is the one printed after
    // the protocol's number.
    history::FiscalHeader header{"CLUJ", "APAHIDA", "ION POP", 2020, QDate(2024, 4, 1)};

    Protocols()
    {
        resources::ExtractResources(reg.context.ProgramFolder, reg.dataFolder());
        exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'Sat Nou', 1, 3)", "Volume");
        exec("INSERT INTO %1 (IDID, IDVOL, POZ, ROL, NUME1, STRADA1, NR1) VALUES (10, 1, 12, '77', 'POPESCU ION', 'Morii', '5')",
             "Identificare");
        exec("INSERT INTO %1 (IDID, ANUL, RAND, NUME, INIT, PRENUME, CNP, DENUM) VALUES (10, 2020, 1, 'POPESCU', 'V', 'ION', "
             "'1800101120011', 'cap gospodarie')",
             "Cap1");
        // 250 square metres appear twice on the page: as 2.50 ari, at 100 square metres to one,
        // and as 250 mp within the locality.
        exec("INSERT INTO %1 (IDID, ANUL, LOC14, INTRA14, EXTRA14) VALUES (10, 2020, 250, 250, 0)", "Cap2A");
        exec("INSERT INTO %1 (IDID, RAND, SUPRAF1, TIP1, ANULT1) VALUES (10, 1, 40.5, 'A.1.a.', 1985)", "Cap11");
    }
    void exec(const char *statement, const char *table)
    {
        reg.db.execute(QString::fromLatin1(statement).arg(reg.table(QLatin1String(table))));
    }
    // Day and hour are fixed, so whether a row is covered depends solely on the period the test
    // asks for.
    void log(qint64 id, const QString &rol, const QString &action)
    {
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDLOG, DATAL, ORA, ROL, ACTIUNE) VALUES (?, ?, '10:00', ?, ?)").arg(reg.table("Log")),
                       {id, kDay, rol, action});
    }
};

TEST_F(Protocols, OnePagePerPositionAndRoleNumberedFromTheConfirmedNumber)
{
    log(1, "77", PositionLogText(LogAction::Added, kAt));
    log(2, "77", MemberLogText(LogAction::Changed, "POPESCU ION", kAt));
    log(3, "77", ChapterCellLogPrefix(kAt, "77") + " CAP.2A, randul 14");
    log(4, "78", BuildingLogText(BuildingAction::Annulled, kAt, 1, "78"));
    log(5, "77", BuildingPhotoLogText(true, kAt));                       // position 0
    log(6, "77", ChapterCellLogPrefix(kAt, "77") + " CAP.3, randul 2"); // no protocol
    log(7, "77", "Modificare la CAP.16");                               // unreadable

    // The stored number is the next one to use, as a confirmed 41 stays 41 in a later test; 0
    // makes the run begin at 1.
    history::ConfirmProtocolNumber(reg.context, 0);
    TRTFReplace rtf(reg.context);
    const std::optional<history::FiscalRun> run = history::MakeFiscalProtocols(rtf, reg.context, header, kDay, kDay);
    ASSERT_TRUE(run);
    // Rows 1 to 3 share position and role and give one page, row 4 another for role 78, and row 5
    // a third for position 0. Row 6 needs no protocol and row 7 cannot be read.
    EXPECT_EQ(run->protocols, 3);
    EXPECT_EQ(run->unreadable, 1);
    EXPECT_EQ(QFileInfo(run->document).fileName(), "Finante0.rtf");
    // Numbers 1, 2 and 3 were used, so 4 comes next.
    EXPECT_EQ(history::ProposedProtocolNumber(reg.context), 4);

    const QByteArray doc = testsupport::readFile(run->document);
    // Breaks stand between pages, so three pages have two.
    EXPECT_EQ(doc.count("\\page"), 2);
    // In order: role 77 position 0, role 77 position 12, role 78 position 12.
    const qsizetype missing = doc.indexOf("Nr. 1 din 01.04.2024");
    const qsizetype second = doc.indexOf("Nr. 2 din"), third = doc.indexOf("Nr. 3 din");
    // The pages are cut out by these offsets, so the test must end here if one is missing or out
    // of order.
    ASSERT_TRUE(missing >= 0 && second > missing && third > second);
    EXPECT_TRUE(doc.mid(missing, second - missing).contains("Pozitia nu exista."));
    const QByteArray page = doc.mid(second, third - second);
    // The number of the building's row, its type, the text for that type, its area with two
    // decimals and its year all come from the single Cap11 row.
    for (const QByteArray &expected : QList<QByteArray>{
             "Titular: POPESCU ION, cu domiciliul in str.Morii nr.5 ",
             "POPESCU V. ION CNP 1800101120011 in calitate de cap gospodarie,",
             "Constructii: 2.50 ari, din care: intravilan 250 mp si extravilan 0 mp; ",
             "Constructia 1: Tip A.1.a." + records::BuildingTypeText("A.1.a.").toLatin1() + " cod ",
             ", cu suprafata construita desfasurata de 40.50 mp, anul construirii: 1985; ",
             "rol nominal unic 77",
             "JUDE\\'deUL CLUJ"})
        EXPECT_TRUE(page.contains(expected)) << expected.constData();
    // The household's own role is 77, yet this page shows 78: the role printed is the one from the
    // log.
    EXPECT_TRUE(doc.mid(third).contains("rol nominal unic 78"));
}

// The added volumes each share two of locality, type and number with volume 1, and position 12
// exists in all of them, so a lookup that ignored one of the three would return the wrong
// household.
TEST_F(Protocols, APositionIsFoundInItsOwnVolumeAndLocalityWhateverCameBefore)
{
    exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (2, 'Sat Nou', 1, 4)", "Volume");
    exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (3, 'Sat Vechi', 1, 3)", "Volume");
    exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (4, 'Sat Nou', 2, 3)", "Volume");
    exec("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (11, 2, 12)", "Identificare");
    exec("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (12, 3, 12)", "Identificare");
    exec("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (13, 4, 12)", "Identificare");
    exec("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (14, 2, 13)", "Identificare");
    // Takes the volume's number, not its id: number 4 of type 1 in Sat Nou is the volume with id
    // 2.
    const auto key = [](const char *locality, qint64 type, qint64 volume, qint64 position) {
        return history::ProtocolKey{QString::fromLatin1(locality), QStringLiteral("77"), type, volume, position};
    };
    // Neighbouring cases change volume, locality or type, and the first key comes back near the
    // end, after other volumes were visited. Position 14 and the locality Sat Mare do not exist
    // and must give no id, even right after a successful lookup.
    const QList<std::pair<history::ProtocolKey, std::optional<qint64>>> cases{
        {key("Sat Nou", 1, 3, 12), 10}, {key("Sat Nou", 1, 4, 12), 11},     {key("Sat Nou", 1, 4, 13), 14},
        {key("Sat Nou", 1, 4, 14), std::nullopt}, {key("Sat Vechi", 1, 3, 12), 12}, {key("Sat Nou", 2, 3, 12), 13},
        {key("Sat Nou", 1, 3, 12), 10}, {key("Sat Mare", 1, 3, 12), std::nullopt}};
    // One object serves the whole list, so anything it remembers from one lookup is put to the
    // test by the next.
    history::PositionIds ids;
    for (const auto &[at, idid] : cases)
        EXPECT_EQ(ids.find(reg.db, reg.dataFolder(), at), idid) << at.locality.toStdString() << " " << at.volume << " " << at.position;
}

TEST_F(Protocols, APeriodWithoutChangesGivesTheHeadingOnlyAndKeepsTheNumber)
{
    log(1, "77", PositionLogText(LogAction::Added, kAt));
    history::ConfirmProtocolNumber(reg.context, 41);
    TRTFReplace rtf(reg.context);
    // The period starts one day after the logged change. A run without protocols still succeeds
    // and leaves a document, but uses up no number.
    const auto run = history::MakeFiscalProtocols(rtf, reg.context, header, kDay.addDays(1), kDay.addDays(5));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->protocols, 0);
    EXPECT_FALSE(testsupport::readFile(run->document).contains("PROCES"));
    EXPECT_EQ(history::ProposedProtocolNumber(reg.context), 41);
}

TEST_F(Protocols, NoFreeOutputNameUsesNoNumber)
{
    log(1, "77", PositionLogText(LogAction::Added, kAt));
    history::ConfirmProtocolNumber(reg.context, 5);
    const QString temp = reg.context.TempFolder;
    QDir().mkpath(temp);
    // Blocks Finante0.rtf to Finante99.rtf; one name left free would let the run succeed.
    for (int n = 0; n < 100; ++n) {
        // A folder in the name's place can be neither deleted nor written.
        QDir().mkpath(QDir(temp).filePath(QStringLiteral("Finante%1.rtf").arg(n)));
    }
    TRTFReplace rtf(reg.context);
    EXPECT_FALSE(history::MakeFiscalProtocols(rtf, reg.context, header, kDay, kDay));
    // The number moves on only with a document: after the failed run 5 is still the one proposed.
    EXPECT_EQ(history::ProposedProtocolNumber(reg.context), 5);
}

TEST_F(Protocols, TheDocumentReadsAsOneProtocolPerPage)
{
    REQUIRE_OFFICE();
    log(1, "77", PositionLogText(LogAction::Added, kAt));
    log(2, "78", PositionLogText(LogAction::Changed, kAt));
    TRTFReplace rtf(reg.context);
    const auto run = history::MakeFiscalProtocols(rtf, reg.context, header, kDay, kDay);
    ASSERT_TRUE(run);
    // The converted text and the office profile both go into the test's own folder.
    const QString txt = xlstest::officeConvert(run->document, QStringLiteral("txt:Text"), reg.root.filePath("txt"),
                                               reg.root.filePath("profile"));
    ASSERT_FALSE(txt.isEmpty());
    const QString text = QString::fromUtf8(testsupport::readFile(txt));
    // The word stands once on each page, so two roles at one position give two.
    EXPECT_EQ(text.count(QStringLiteral("VERBAL,")), 2) << text.toStdString();
    // The raw document holds this letter as the escape \'de; here it must have turned into the
    // real character.
    EXPECT_TRUE(text.contains(QStringLiteral("JUDEŢUL CLUJ")));
}

} // namespace
