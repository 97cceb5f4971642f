/*
 * Runs the complete export over a small register and checks how it ended, what it asked, what it
 * changed in the database and which xml files it wrote. ExportFixture plays the user: questions
 * are answered from the answers list, the correction dialog from correction, and the folder choice
 * from the shell's pickedFolder. Personal codes are reconciled and filled in before the folder is
 * asked for, so a test can withhold the folder and look at the stored codes without an export.
 * Rows and answers must be in place before run() is called.
 */
#include "ranexport/ExportRun.h"
#include "ranexport/ValueRules.h"

#include "core/helpers/PersonalCode.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/ranexport/XmlCheck.h"
#include "tests/support/TestRegister.h"

#include <QDir>
#include <array>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ranexport;

namespace {

// The serial is padded to two digits to make twelve in all, and the check digit is the thirteenth.
// Keep serial within 0 to 99: the padding is a minimum width, so 100 would make the code one digit
// too long.
QString ValidCnp(int serial)
{
    const QString twelve = QStringLiteral("1800101220%1").arg(serial, 2, 10, QLatin1Char('0'));
    return twelve + cnp::CheckDigit(twelve);
}

struct Message {
    QString title, text;
    int kind, buttons;
};

// A register of one commune (UAT 20297 in VASLUI, localities DELENI 20301 and FUNDU 20302) with
// the export's answers scripted.
struct ExportFixture : ::testing::Test {
    testsupport::TestRegister reg;
    // The order of these members matters: db refers into reg, and desktop is built on shell, so it
    // has to come after shell and be destroyed before it.
    sql::Database &db = reg.db;
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    QTemporaryDir target;
    // The moment of the run is fixed at 5 March 2024. It gives the folder name RAN_05032024 and
    // the report name, and places the run in the first semester.
    ExportSetup setup{36, QStringLiteral("VASLUI"), QStringLiteral("20297"), 2024, QDateTime(QDate(2024, 3, 5), QTime(12, 0)), {}};
    QList<Message> messages;
    // Taken from the front, one for each message shown. Once the list is empty each message is
    // answered with OK, so a test lists answers only as far as the last question that matters.
    QList<int> answers;
    QStringList corrected;          // localities the correction dialog was shown for
    // Left unset, it stands for a user who gave up the correction.
    std::optional<QString> correction; // its answer
    QList<std::pair<int, QString>> identities;
    int steps = 0;
    QStringList stages;
    ExportUi ui;
    // Positions are numbered from 1 in the order they are created. Exported file names end in this
    // number, so reordering the position() calls of a test changes the names it expects.
    int nextId = 1;

    ExportFixture()
    {
        reg.context.YearInWork = 2024;
        // The third locality belongs to another county. It lets the tests use a code that exists
        // in the list and is still wrong for this commune.
        for (const auto &[judet, tiploc, sjud, uat, suat, loc, sloc] :
             std::initializer_list<std::array<const char *, 7>>{{"VASLUI", "C", "37", "DELENI", "20297", "DELENI", "20301"},
                                                                 {"VASLUI", "C", "37", "DELENI", "20297", "FUNDU", "20302"},
                                                                 {"IASI", "M", "22", "IASI", "95000", "IASI", "95011"}})
            insert("Siruta", {{"JUDET", judet}, {"TIPLOC", tiploc}, {"SJUD", sjud}, {"UAT", uat}, {"SUAT", suat},
                              {"LOC", loc}, {"SLOC", sloc}});
        ui.message = [this](const QString &title, const QString &text, int kind, int buttons) {
            messages.append({title, text, kind, buttons});
            return answers.isEmpty() ? int(TErori::ResultOK) : answers.takeFirst();
        };
        ui.correctLocality = [this](const QString &locality, const QList<CodeRow> &choices) {
            corrected << locality;
            // Just the localities of the commune's own UAT are offered, so the IASI row must not
            // be among them.
            EXPECT_EQ(choices.size(), 2);
            return correction;
        };
        ui.saveIdentity = [this](int kind, const QString &commune) { identities.append({kind, commune}); };
        ui.stageStart = [this](const QString &caption, int) { stages << caption; };
        ui.step = [this] { ++steps; };
        shell.pickedFolder = target.path();
    }

    // Names and values are collected in one pass over the same map, which keeps each value lined
    // up with its question mark.
    void insert(const char *table, const QVariantMap &values)
    {
        QStringList names;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            names << it.key();
            params << it.value();
        }
        // The locality list is the one table made here on first use, from its schema shape.
        if (QLatin1String(table) == QLatin1String("Siruta"))
            schema::createIfMissing(reg.tableFile("Siruta"), schema::shapeOf("Siruta"));
        db.execute("INSERT INTO " + reg.table(table) + " (" + names.join(", ") + ") VALUES ("
                       + QStringList(names.size(), "?").join(", ") + ")",
                   params);
    }
    void volume(int idvol, const QString &locality, const QString &code, int type)
    {
        // The volume number is the same as its key, so "Vol.: 2" in a message is the volume
        // created as volume(2, ...).
        insert("Volume", {{"IDVOL", idvol}, {"LOCALIT", locality}, {"SIRUTA", code}, {"TIPRA", type}, {"VOLUM", idvol}});
    }
    // A position with its head of household; the columns given replace the defaults.
    int position(int idvol, QVariantMap columns = {}, const QString &headCnp = {})
    {
        const int idid = nextId++;
        QVariantMap row{{"IDID", idid}, {"IDVOL", idvol}, {"POZ", idid}, {"TIPEXPLOAT", 1}, {"NR1", "1"}, {"STRADA1", "Mare"}};
        // insert on the map replaces an existing key. A test can therefore override a default such
        // as POZ, which otherwise equals the position's key.
        for (auto it = columns.begin(); it != columns.end(); ++it)
            row.insert(it.key(), it.value());
        insert("Identificare", row);
        // Every position gets a head row in Cap1, even an entity of type 3. Its code is empty
        // unless headCnp is given.
        insert("Cap1", {{"IDID", idid}, {"ANUL", 2024}, {"RAND", 1}, {"NUME", "POPESCU"}, {"PRENUME", "ION"}, {"CNP", headCnp}});
        return idid;
    }
    QString cell(const char *table, const char *column, int idid, const char *where = "")
    {
        // where is appended after the IDID condition, so it has to begin with AND.
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ? %3").arg(column, reg.table(table), where), {idid}).toString();
    }
    QStringList files() const
    {
        QStringList list;
        QDirIterator it(target.path(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            list << it.next();
        // The directory iterator promises no order, so the list is sorted to be comparable.
        list.sort();
        return list;
    }
    ExportEnd run() { return ExportDateRAN(reg.context, setup, ui); }
};

} // namespace

TEST_F(ExportFixture, UatCodeChecks)
{
    // Too short to be a full code, so it is reported as missing and not as wrong.
    setup.siruta = "202";
    EXPECT_EQ(run(), ExportEnd::UatMissing);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "\rCompletati codul SIRTUTA al U.A.T. la Administrare!");
    EXPECT_TRUE(identities.isEmpty());

    // Of another county: the kind and name are still taken from the list.
    messages.clear();
    setup.siruta = "95000";
    EXPECT_EQ(run(), ExportEnd::UatWrong);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Verificare SIRUTA U.A.T.");
    EXPECT_EQ(messages[0].text, "\rSiruta U.A.T. de la Administrare nu exista in Judetul VASLUI!\rVa rog sa corectati!");
    ASSERT_EQ(identities.size(), 1);
    // The IASI row has type M, which is saved as kind 2, together with the commune's name. This
    // happens although the run then ends as UatWrong.
    EXPECT_EQ(identities[0], std::make_pair(2, QString("IASI")));

    // Not in the list at all: nothing saved.
    messages.clear();
    identities.clear();
    setup.siruta = "99999";
    EXPECT_EQ(run(), ExportEnd::UatWrong);
    EXPECT_TRUE(identities.isEmpty());
}

TEST_F(ExportFixture, WrongLocalityCodeIsCorrectedOnEveryVolumeOrStopsTheRun)
{
    volume(1, "DELENI", "20301", 1);
    // Three ways to be wrong follow: no code, a code that exists but belongs to another UAT, and a
    // code that is not in the list.
    volume(2, "FUNDU", "", 1);
    volume(3, "FUNDU", "95011", 1);
    volume(4, "ZZZ", "1234567", 1);
    // The user gives up at the first question, so the run ends before ZZZ is reached.
    correction.reset();
    EXPECT_EQ(run(), ExportEnd::LocalityNotFixed);
    EXPECT_EQ(corrected, QStringList{"FUNDU"});

    corrected.clear();
    int calls = 0;
    ui.correctLocality = [&](const QString &locality, const QList<CodeRow> &) -> std::optional<QString> {
        corrected << locality;
        // The first question is answered with FUNDU's code, the second is given up.
        return ++calls == 1 ? std::optional<QString>("20302") : std::nullopt;
    };
    EXPECT_EQ(run(), ExportEnd::LocalityNotFixed);
    EXPECT_EQ(corrected, (QStringList{"FUNDU", "ZZZ"}));
    // FUNDU was asked about once, yet both of its volumes now have the code. The correction is
    // kept even though the run stopped at the next locality.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM " + reg.table("Volume") + " WHERE SIRUTA = '20302'").toInt(), 2);
}

TEST_F(ExportFixture, ProblemsAreListedInATextFileAndNothingIsExported)
{
    volume(1, "DELENI", "20301", 1);
    volume(2, "DELENI", "20301", 2);
    volume(3, "DELENI", "20301", 3);
    position(1, {{"SIRUTA2", ""}});                          // type 1: its SIRUTA2 is not looked at
    position(2, {{"SIRUTA2", ""}, {"POZ", 7}});               // type 2: an empty code is wrong
    position(2, {{"SIRUTA2", "20302"}, {"CNP1", "1234"}});    // an invalid head code
    // An entity has two more codes to check, the legal representative's SIRUTA and the CUI. The
    // CUI is reported without its RO prefix and the space.
    position(3, {{"SIRUTA3", "20301"}, {"SIRUTAR", "777"}, {"CUIR", "RO 123454"}});
    EXPECT_EQ(run(), ExportEnd::Problems);
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_EQ(shell.requests[0].action, "open");
    QFile file(shell.requests[0].path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // The list is ordered by the kind of check, with the SIRUTA codes first, then CNP, then CUI,
    // so position 4 appears in two places. The 7 in the first line is the overridden POZ of the
    // second position, not its key.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "Loc.: DELENI TIP: 2 Vol.: 2 Poz.: 7:  SIRUTA=  - incorecta!\n"
              "Loc.: DELENI TIP: 3 Vol.: 3 Poz.: 4:  SIRUTA REPREZENTANT LEGAL= 777 - incorecta!\n"
              "Loc.: DELENI TIP: 2 Vol.: 2 Poz.: 3:  CNP= 1234 - incorect!\n"
              "Loc.: DELENI TIP: 3 Vol.: 3 Poz.: 4:  CUI= 123454 - incorect!\n");
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ExportFixture, HeadCodesAreReconciledBothWays)
{
    volume(1, "DELENI", "20301", 1);
    // The head's code is stored twice, as CNP1 in Identificare and as CNP on the head's row in
    // Cap1. A valid code on one side fills the empty other side.
    const int fromIdentification = position(1, {{"CNP1", ValidCnp(1)}}, "");
    const int fromMember = position(1, {{"CNP1", ""}}, ValidCnp(2));
    // The same invalid code on both sides is left alone, and on a type 1 position it does not stop
    // the run either.
    const int sameInvalid = position(1, {{"CNP1", "999"}}, "999");
    // An invalid code is not carried over, so CNP1 stays empty.
    const int memberInvalid = position(1, {{"CNP1", ""}}, "12345");
    // Without a folder the run ends before any export, but after the codes have been stored.
    shell.pickedFolder.reset();
    EXPECT_EQ(run(), ExportEnd::FolderNotChosen);
    EXPECT_EQ(cell("Cap1", "CNP", fromIdentification), ValidCnp(1));
    EXPECT_EQ(cell("Identificare", "CNP1", fromMember), ValidCnp(2));
    EXPECT_EQ(cell("Identificare", "CNP1", sameInvalid), "999");
    EXPECT_EQ(cell("Identificare", "CNP1", memberInvalid), "");
}

TEST_F(ExportFixture, PlaceholderCodesFillEveryEmptyCodeInOrder)
{
    volume(1, "DELENI", "20301", 1);
    const int first = position(1);
    // With the head this makes 250 members without a code in the year of the export.
    for (int rank = 2; rank <= 250; ++rank)
        insert("Cap1", {{"IDID", first}, {"ANUL", 2024}, {"RAND", rank}, {"NUME", "POPESCU"}});
    // A row of another year, which must keep its empty code.
    insert("Cap1", {{"IDID", first}, {"ANUL", 2023}, {"RAND", 1}, {"CNP", ""}});
    shell.pickedFolder.reset();
    EXPECT_EQ(run(), ExportEnd::FolderNotChosen);
    EXPECT_EQ(steps, 3); // at the 1st, the 101st and the 201st
    sql::Dataset rows = db.select("SELECT RAND, CNP FROM " + reg.table("Cap1") + " WHERE ANUL = 2024 ORDER BY RAND");
    ASSERT_EQ(rows.recordCount(), 250);
    // Codes are numbered from 1000, so 250 of them use 1000 to 1249 and leave the register's
    // counter at 1250 for the next run. The loop does not advance serial itself; it relies on
    // CnpVirtual to do so.
    qint32 serial = 1000;
    for (rows.first(); !rows.eof(); rows.next()) {
        EXPECT_EQ(rows.value(1).toString(), CnpVirtual(serial)) << rows.value(0).toInt();
        // The made-up codes have to pass the same validity check as real ones.
        EXPECT_TRUE(cnp::IsValid(rows.value(1).toString())) << rows.value(1).toString().toStdString();
    }
    // The head's placeholder is stored in Identificare too, so both places agree.
    EXPECT_EQ(cell("Identificare", "CNP1", first), "1010101010012");
    EXPECT_EQ(cell("Cap1", "CNP", first, "AND ANUL = 2023"), "");
    EXPECT_EQ(VirtualCodeCounter(reg.context), 1250);
}

TEST_F(ExportFixture, AFailureAmongThePlaceholderCodesStoresNoneOfThem)
{
    volume(1, "DELENI", "20301", 1);
    const int first = position(1);
    for (int rank = 2; rank <= 150; ++rank)
        insert("Cap1", {{"IDID", first}, {"ANUL", 2024}, {"RAND", rank}});
    // The second step comes after the hundredth code is written.
    ui.step = [this] {
        if (++steps == 2)
            throw platform::Error("oprit");
    };
    EXPECT_THROW(run(), platform::Error);
    // The error leaves run() with a hundred codes already written, and all of them must be undone.
    // A half-filled register would otherwise keep codes from a run that failed.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM " + reg.table("Cap1") + " WHERE CNP <> ''").toInt(), 0);
    EXPECT_EQ(cell("Identificare", "CNP1", first), "");
}

TEST_F(ExportFixture, NoAfterIdentificationLeavesOnlyCap0)
{
    volume(1, "DELENI", "20301", 1);
    volume(2, "FUNDU", "20302", 3);
    position(1, {{"CNP1", ValidCnp(1)}}, ValidCnp(1));
    // A type 3 position needs a valid SIRUTA3, SIRUTAR and CUIR here, or the run would end with
    // the problem list before exporting.
    position(2, {{"SIRUTA3", "20302"}, {"SIRUTAR", "20301"}, {"CUIR", "18547290"}, {"NUME3", "AGRO SA"},
                 {"NUMER", "POPESCU ION VASILE"}});
    // The folder does not exist yet, so the question whether to continue is the one that receives
    // this No.
    answers = {TErori::ResultNu};
    EXPECT_EQ(run(), ExportEnd::StoppedAfterIdentification);
    const QString folder = target.path() + "/RAN_05032024";
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"CAP0"});
    // The first chapter is split by type of position: type 1 goes to CAP0_12 and type 3 to
    // CAP0_34, each file name ending in the position's key.
    EXPECT_EQ(files(), (QStringList{folder + "/CAP0/CAP0_12-1.xml", folder + "/CAP0/CAP0_34-2.xml"}));
    EXPECT_EQ(stages.mid(stages.size() - 2), (QStringList{"Cap0_12...", "Cap0_34..."}));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last().text, "\rAm exportat capitolele Identificare.\rContinuam ?");
    // A stopped run leaves neither a log row nor the table of exported positions; those belong to
    // a completed one.
    EXPECT_TRUE(testsupport::LogRows(db, reg.context).isEmpty());
    EXPECT_FALSE(QFile::exists(reg.dataFolder() + "/RaportRAN05032024.dbf"));
    // The schema check needs xmllint, so it is made only where that program is found.
    if (!rantest::XmllintProgram().isEmpty()) {
        EXPECT_EQ(rantest::SchemaErrors(files()), "");
    }

    // The same day again: the folder is offered for replacing; No keeps it.
    messages.clear();
    answers = {TErori::ResultNu};
    EXPECT_EQ(run(), ExportEnd::FolderNotChosen);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "\rDirectorul " + QDir::toNativeSeparators(folder) + " exista!\rIl inlocuim?");
    EXPECT_EQ(files().size(), 2);
}

TEST_F(ExportFixture, CompletedRunWritesTheLogRowAndTheExportedPositions)
{
    volume(1, "DELENI", "20301", 1);
    position(1, {{"CNP1", ValidCnp(1)}}, ValidCnp(1));
    // A cancelled position. It must be missing both from the report table, which counts one row,
    // and from the files.
    position(1, {{"CNP1", ValidCnp(2)}, {"ANULAT", "DA"}}, ValidCnp(2));
    answers = {TErori::ResultDa};
    EXPECT_EQ(run(), ExportEnd::Done);
    EXPECT_EQ(messages.last().text, "\rExportul a fost realizat cu succes!");
    EXPECT_EQ(testsupport::LogRows(db, reg.context), QStringList{"|Creare raport RAN 2024"});
    const QString report = reg.dataFolder() + "/RaportRAN05032024.dbf";
    ASSERT_TRUE(QFile::exists(report));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM " + sql::table(report)).toInt(), 1);
    const QString folder = target.path() + "/RAN_05032024";
    // A chapter for which the position has no rows gives no file, so only the identification and
    // the members are there.
    EXPECT_EQ(files(), (QStringList{folder + "/CAP0/CAP0_12-1.xml", folder + "/CAP1/CAP1-1.xml"}));
}

namespace {

// A file that cannot be opened reads as empty text, so a missing export fails the contains checks
// that follow instead of stopping the test.
QString ReadText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST_F(ExportFixture, MembersAndFixedChaptersInTheirUnits)
{
    volume(1, "DELENI", "20301", 1);
    volume(2, "FUNDU", "20302", 3);
    const int house = position(1, {{"CNP1", ValidCnp(1)}}, ValidCnp(1));
    insert("Cap1", {{"IDID", house}, {"ANUL", 2024}, {"RAND", 2}, {"NUME", "POPESCU"}, {"PRENUME", "I. MARIA"}, {"COD", "7"},
                    {"CNP", ValidCnp(2)}});
    insert("Cap1", {{"IDID", house}, {"ANUL", 2024}, {"RAND", 3}, {"NUME", "POPESCU"}, {"PRENUME", "ANA MARIA"}, {"CNP", ValidCnp(3)}});
    // Run before the entity is created, so it reaches the household's head only.
    db.execute("UPDATE " + reg.table("Cap1") + " SET COD = '1' WHERE RAND = 1");
    const int entity = position(2, {{"SIRUTA3", "20302"}, {"SIRUTAR", "20301"}, {"CUIR", "18547290"}, {"NUME3", "AGRO SA"}});
    // Areas in this chapter are stored in square metres and exported as whole hectares plus ari.
    // 123456 is 12 ha with 3456 left over, which is 34.56 ari, and 2550 is 0 ha and 25.5 ari.
    insert("Cap2A", {{"IDID", house}, {"ANUL", 2024}, {"TOT1", 2550}, {"LOC1", 123456}});
    insert("Cap2A", {{"IDID", entity}, {"ANUL", 2024}, {"TOT1", 10000}});
    // Last year's row for the same household; its value must not reach the export of 2024.
    insert("Cap2A", {{"IDID", house}, {"ANUL", 2023}, {"TOT1", 1}});
    insert("Cap4B1", {{"IDID", house}, {"ANUL", 2024}, {"S1", 1050}});
    insert("Cap4C", {{"IDID", house}, {"ANUL", 2024}, {"S28", 500}});
    insert("Cap6", {{"IDID", house}, {"ANUL", 2024}, {"S26", 500}});
    insert("Cap7", {{"IDID", house}, {"ANUL", 2024}, {"SEMI1", 5}, {"SEMII1", 9}});
    insert("Cap10A", {{"IDID", house}, {"ANUL", 2024}, {"S1", 250}, {"C1", 1500}});
    answers = {TErori::ResultDa};
    ASSERT_EQ(run(), ExportEnd::Done);
    const QString folder = target.path() + "/RAN_05032024";
    auto file = [&](const char *chapter, int idid) { return ReadText(folder + QStringLiteral("/%1/%1-%2.xml").arg(chapter).arg(idid)); };

    const QString members = file("CAP1", house);
    EXPECT_TRUE(members.contains("<prenume>MARIA</prenume>\n            <initialaTata>I</initialaTata>")) << members.toStdString();
    EXPECT_TRUE(members.contains("<prenume>ANA MARIA</prenume>\n            <initialaTata>.</initialaTata>"));
    EXPECT_TRUE(members.contains("<codLegaturaRudenie>7</codLegaturaRudenie>\n          <codRand>2</codRand>\n"
                                 "          <denumireLegaturaRudenie></denumireLegaturaRudenie>"))
        << members.toStdString();
    EXPECT_TRUE(members.contains(QString::fromUtf8("<denumireLegaturaRudenie>Neînrudit</denumireLegaturaRudenie>")));
    EXPECT_EQ(members.count("<membru_gospodarie>"), 3);
    // The entity does have a head row in Cap1, since position() adds one, but no members file is
    // written for it.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/CAP1/CAP1-%1.xml").arg(entity)));

    const QString land = file("CAP2a", house);
    EXPECT_TRUE(land.contains("<localARI value=\"34.56\"/>\n            <localHA value=\"12\"/>\n"
                              "            <totalARI value=\"25.5\"/>\n            <totalHA value=\"0\"/>"))
        << land.toStdString();
    // A fixed chapter lists all its categories, not just the one that was filled in.
    EXPECT_EQ(land.count("<categorie_teren "), 18);
    EXPECT_TRUE(land.contains("<anRaportare an=\"2024\">"));
    EXPECT_TRUE(file("CAP2a", entity).contains("<totalARI value=\"0\"/>\n            <totalHA value=\"1\"/>"));
    // The unit changes with the chapter, so compare with the stored values: 1050 is written as
    // 10.5 square metres here, and further down 250 becomes 2.5 ha and 1500 becomes 1.5 kg.
    EXPECT_TRUE(file("CAP4b1", house).contains("<nrMP value=\"10.5\"/>"));
    EXPECT_EQ(file("CAP4c", house).count("<cultura_in_gradini "), 27);
    EXPECT_EQ(file("CAP6", house).count("<cultura_irigata "), 25);
    EXPECT_TRUE(file("CAP7", house).contains("<capitol_7 semestru=\"1\""));
    EXPECT_TRUE(file("CAP7", house).contains("<nrCapete value=\"5\"/>"));
    EXPECT_TRUE(file("CAP10a", house).contains("<nrHA value=\"2.5\"/>\n            <nrKG value=\"1.5\"/>"));
    // There is no Cap3 row for the house, hence no file.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/CAP3/CAP3-%1.xml").arg(house)));
    if (!rantest::XmllintProgram().isEmpty()) {
        EXPECT_EQ(rantest::SchemaErrors(files()), "");
    }

    // In September the second semester's heads.
    setup.now = QDateTime(QDate(2024, 9, 2), QTime(9, 0));
    answers = {TErori::ResultDa};
    ASSERT_EQ(run(), ExportEnd::Done);
    const QString autumn = ReadText(target.path() + QStringLiteral("/RAN_02092024/CAP7/CAP7-%1.xml").arg(house));
    EXPECT_TRUE(autumn.contains("<capitol_7 semestru=\"2\""));
    // The same Cap7 row now gives its SEMII1 value, 9, where the run in March gave SEMI1, 5.
    EXPECT_TRUE(autumn.contains("<nrCapete value=\"9\"/>"));
}

TEST_F(ExportFixture, RecordChapters)
{
    // Fixes the time that is joined to the issue date in CAP12, without which that text would
    // differ from run to run.
    setup.timeOfDay = [] { return QTime(10, 20, 30); };
    volume(1, "DELENI", "20301", 1);
    volume(2, "FUNDU", "20302", 3);
    // The register for this test has a household that gives land, an entity that takes it, and a
    // cancelled position that must be treated as if it were not in the register.
    const int giver = position(1, {{"CNP1", ValidCnp(1)}, {"NUME1", "POPESCU I. ION"}}, ValidCnp(1));
    const int taker = position(2, {{"SIRUTA3", "20302"}, {"SIRUTAR", "20301"}, {"CUIR", "18547290"}, {"NUME3", "AGRO SA"},
                                   {"NUMER", "POPESCU ION VASILE"}, {"STRADA3", "Gării"}, {"NR3", "7"}});
    const int cancelled = position(1, {{"ANULAT", "DA"}, {"NUME1", "IONESCU VASILE"}});
    // The first parcel has an area inside the locality and one outside it, and its act has no
    // date.
    insert("Cap2B", {{"IDID", giver}, {"ANUL", 2024}, {"RAND", 1}, {"ACT", "CV"}, {"TARLA", "La Pod"}, {"NRTARLA", "12"},
                     {"NRPARC", "34"}, {"NRCAD", "0042"}, {"SUPIN", 2550}, {"SUPEX", 100}, {"INLOC", "DA"}, {"CATEG", 1}});
    insert("Cap2B", {{"IDID", giver}, {"ANUL", 2024}, {"RAND", 2}, {"ACT", "contract donatie nr. 12"}, {"SUPEX", 123456},
                     {"INLOC", "DA"}, {"DATAELIB", QDate(2001, 2, 3)}});
    // INLOC is NU here, and this parcel must not be exported: two are counted below, not three.
    insert("Cap2B", {{"IDID", giver}, {"ANUL", 2024}, {"RAND", 3}, {"INLOC", "NU"}});
    insert("Cap11", {{"IDID", giver}, {"RAND", 1}, {"SUPRAF5", 85.5}, {"TIP5", "CL1-a"}, {"ANULT5", 1980}, {"ZONA", "A"}});
    // Just under the half, next to the 85.5 above, to fix how areas are rounded.
    insert("Cap11", {{"IDID", giver}, {"RAND", 2}, {"SUPRAF5", 85.49}, {"TIP5", "CA2-i"}});
    insert("Cap11", {{"IDID", taker}, {"RAND", 1}, {"SUPRAF4", 40}});
    // A contract is stored twice, once for each party. The giver's row has the area in SUPDATA,
    // the taker's row in SUPPRIM, and IDID2 points to the other side.
    insert("Cap15A", {{"IDID", giver}, {"IDID2", taker}, {"ID15A", 1}, {"NRCON", "7"}, {"SUPDATA", 1.2345}, {"REDEVENTA", 100.5}});
    insert("Cap15A", {{"IDID", taker}, {"IDID2", giver}, {"ID15A", 2}, {"NRCON", "7"}, {"SUPPRIM", 1.2345}, {"REDEVENTA", 100.5}});
    // The other party is the cancelled position, so its name has to come from NUME on this row.
    insert("Cap15A", {{"IDID", giver}, {"IDID2", cancelled}, {"ID15A", 3}, {"NRCON", "8"}, {"SUPDATA", 1}, {"NUME", "IONESCU VASILE"}});
    insert("Cap15B", {{"IDID", giver}, {"IDID2", taker}, {"ID15B", 1}, {"NRCON", "9"}, {"SUPDATA", 2}});
    insert("Cap15B", {{"IDID", taker}, {"IDID2", giver}, {"ID15B", 2}, {"NRCON", "9"}, {"SUPPRIM", 2}});
    insert("Cap12", {{"IDID", giver}, {"ID12", 1}, {"PROD2", "Mere"}, {"CARDATA", QDate(2024, 1, 5)}});
    insert("Cap13", {{"IDID", giver}, {"ID13", 1}, {"NUMED", "POPESCU ION VASILE"}, {"NUMES", "POPESCU ANA"}});
    insert("Cap14", {{"IDID", taker}, {"ID14", 1}, {"SUPRAF", 1.5}, {"PRET", 2500.75}});
    insert("Cap16", {{"IDID", giver}, {"DATAM", QDate(2024, 2, 1)}, {"NRMENT", 1}, {"RAND", 1}, {"OBS", QString::fromUtf8("vândut ş")}});
    insert("Cap16", {{"IDID", taker}, {"DATAM", QDate(2024, 2, 1)}, {"NRMENT", 2}, {"RAND", 1}, {"OBS", ""}});
    answers = {TErori::ResultDa};
    ASSERT_EQ(run(), ExportEnd::Done);
    const QString folder = target.path() + "/RAN_05032024";
    auto file = [&](const char *chapter, int idid) { return ReadText(folder + QStringLiteral("/%1/%1-%2.xml").arg(chapter).arg(idid)); };

    const QString parcels = file("CAP2b", giver);
    EXPECT_EQ(parcels.count("<identificare_teren "), 2);
    // The act CV is exported as type CP, and its missing date becomes 1899-12-30. The donation
    // contract in the second row is recognised from its free text and becomes CD, with its own
    // date.
    EXPECT_TRUE(parcels.contains("<codTip>CP</codTip>\n              <dataAct>1899-12-30T00:00:00</dataAct>")) << parcels.toStdString();
    EXPECT_TRUE(parcels.contains("<codTip>CD</codTip>\n              <dataAct>2001-02-03T00:00:00</dataAct>"));
    EXPECT_TRUE(parcels.contains("<localizare codTip=\"1\" denumire=\"Nr. topografic al parcelei/tarlalei/solei\" valoare=\"0\"/>"));
    // The leading zeros of 0042 are dropped.
    EXPECT_TRUE(parcels.contains("codTip=\"3\" denumire=\"C.F. Nr cadastral\" valoare=\"42\"/>"));
    EXPECT_TRUE(parcels.contains("<intravilan>\n              <intravilanARI value=\"25.5\"/>\n              <intravilanHA value=\"0\"/>"));
    EXPECT_TRUE(parcels.contains("<extravilanARI value=\"34.56\"/>"));
    // Although the first parcel has an outside area of 100 as well, only its inside area is
    // written. The single extravilan element belongs to the second parcel.
    EXPECT_EQ(parcels.count("<extravilan>"), 1);

    const QString buildings = file("CAP11", giver);
    // Areas are rounded to whole square metres: 85.5 becomes 86 and 85.49 becomes 85. With one
    // area given, it stands for both the built and the ground surface.
    EXPECT_TRUE(buildings.contains("<suprafataConstruitaDesfasurataMP value=\"86\"/>\n            <suprafataConstruitaLaSolMP value=\"86\"/>"));
    EXPECT_TRUE(buildings.contains("<suprafataConstruitaLaSolMP value=\"85\"/>"));
    // The identifier is the position's key followed by the building's row number, without a
    // separator.
    EXPECT_TRUE(buildings.contains("<identificator>" + QString::number(giver) + "1</identificator>"));
    // TIP5 is split at the dash: the part before it is the type of building, the part after it the
    // purpose.
    EXPECT_TRUE(buildings.contains("<codDestinatieCladire>a</codDestinatieCladire>\n            <codTipCladire>CL1</codTipCladire>"));
    // The taker's building row has no SUPRAF5, and no file comes of it.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/CAP11/CAP11-%1.xml").arg(taker)));

    // The lease names the taker on both mirrored rows, the concession the giver.
    const QString giverLease = file("CAP15a", giver);
    EXPECT_TRUE(giverLease.contains("<arendasRC>\n            <cui value=\"18547290\"/>\n            <denumire>AGRO SA</denumire>\n"
                                    "            <formaOrganizareRC>SA</formaOrganizareRC>"))
        << giverLease.toStdString();
    // Contract areas are stored in hectares and exported in square metres: 1.2345 ha is 12345.
    EXPECT_TRUE(giverLease.contains("<suprafataMP value=\"12345\"/>"));
    const QString takerLease = file("CAP15a", taker);
    EXPECT_EQ(takerLease.count("<arendasRC>"), 1);
    EXPECT_FALSE(takerLease.contains("<nrCrt>2</nrCrt>"));
    // A lessee that is no position of the register keeps the contract row's name.
    EXPECT_TRUE(giverLease.contains("<nrCrt>2</nrCrt>"));
    EXPECT_TRUE(giverLease.contains("<arendasPF>\n            <nume>IONESCU</nume>\n            <prenume>VASILE</prenume>\n"
                                    "            <initialaTata>.</initialaTata>\n            <cnp value=\".\"/>"))
        << giverLease.toStdString();
    // The giver's name comes from NUME1, "POPESCU I. ION", which is split into surname, initial
    // and given name.
    EXPECT_TRUE(file("CAP15b", giver).contains("<concesionarPF>\n            <nume>POPESCU</nume>\n            <prenume>ION</prenume>\n"
                                               "            <initialaTata>I</initialaTata>"));
    EXPECT_TRUE(file("CAP15b", taker).contains("<concesionarPF>\n            <nume>POPESCU</nume>"));
    // This contract has no rent, which is written as 0 and not left out; 2 ha become 20000 square
    // metres.
    EXPECT_TRUE(file("CAP15b", taker).contains("<redeventaLei>0</redeventaLei>\n          <suprafataMP value=\"20000\"/>\n          <concesionarPF>"));

    EXPECT_TRUE(file("CAP12", giver).contains("<dataEliberare>2024-01-05T10:20:30</dataEliberare>"));
    EXPECT_TRUE(file("CAP12", giver).contains("<produs denumire=\"Mere\"/>"));
    // The first word is the surname and all the rest the given name. The initial stays empty here,
    // where the contracts write a full stop.
    EXPECT_TRUE(file("CAP13", giver).contains("<nume>POPESCU</nume>\n            <prenume>ION VASILE</prenume>\n"
                                              "            <initialaTata></initialaTata>"));
    // Unlike the contracts, this chapter keeps the area in hectares.
    EXPECT_TRUE(file("CAP14", taker).contains("<pretRON>2500.75</pretRON>\n          <suprafataHA>1.5</suprafataHA>"));
    // The quotes around the text are written as the entity.
    EXPECT_TRUE(file("CAP16", giver).contains(QString::fromUtf8("<mentiuni_speciale>&quot;01.02.2024: vândut ş&quot;</mentiuni_speciale>")));
    // A mention without text still has its date.
    EXPECT_TRUE(file("CAP16", taker).contains("<mentiuni_speciale>&quot;01.02.2024:&quot;</mentiuni_speciale>"));
    if (!rantest::XmllintProgram().isEmpty()) {
        EXPECT_EQ(rantest::SchemaErrors(files()), "");
    }

    // A household, an entity and every record chapter, byte for byte.
    const QDir golden(QStringLiteral(HALMEX_RAN_GOLDEN));
    // The golden files decide what is compared, each against the exported file of the same
    // relative path. Their content depends on the position keys, the fixed date and time and the
    // rows above, so a change to any of these needs new golden files.
    QDirIterator it(golden.path(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    int compared = 0;
    while (it.hasNext()) {
        const QString expected = it.next();
        QFile a(expected), b(folder + "/" + golden.relativeFilePath(expected));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << b.fileName().toStdString();
        EXPECT_EQ(b.readAll().toStdString(), a.readAll().toStdString()) << b.fileName().toStdString();
        ++compared;
    }
    // Guards the loop itself: an empty or incomplete golden folder would otherwise compare little
    // or nothing and still pass.
    EXPECT_EQ(compared, 11);
}
