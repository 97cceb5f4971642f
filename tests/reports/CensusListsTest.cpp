/*
 * Checks the census lists at two levels: helpers that split an area, choose a list and form file
 * names, then whole runs of CensusL1L4 and CensusLN over a small register. In the runs the folder
 * choice comes from the shell's pickedFolder and the replies to questions from a queue, so both
 * must be set before the call that uses them. A run returns the folder it filled, or an empty
 * string when it stopped at the choice or the question. Its messages are recorded, and the
 * workbooks are read back from a temporary folder.
 */
#include "reports/CensusLists.h"

#include "core/ui/ErrorUnit.h"
#include "tests/reports/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reports::CensusList;

TEST(CensusLists, AreaSplitsAtWholeAresAndFifteenAresOrAnimals)
{
    struct Case {
        qint64 squareMetres, animals, hectares, ares;
        std::optional<CensusList> list;
    };
    // The areas sit on both sides of the bounds, 99/100 and 1499/1500. The remainder under one are
    // is dropped: 12345 m2 is 1 ha, then 2345 m2 is 23 ares and 45 m2 are lost. The list depends
    // on the whole area, not on the ares alone: 10000 m2 has 0 ares and still belongs to Main.
    const Case cases[] = {
        {1499, 0, 0, 14, CensusList::Under15}, // 14 ares 99 m2
        {1500, 0, 0, 15, CensusList::Main},
        {2900, 0, 0, 29, CensusList::Main}, // a floating split made this 28 ares
        {12345, 0, 1, 23, CensusList::Main},
        {99, 0, 0, 0, std::nullopt},         // under one are, no animals
        {0, 3, 0, 0, CensusList::Main},      // animals only
        {100, 0, 0, 1, CensusList::Under15},
        {10000, 0, 1, 0, CensusList::Main},
    };
    for (const Case &c : cases) {
        // The areas in the table differ from one another, so the traced number identifies the
        // failing case.
        SCOPED_TRACE(c.squareMetres);
        const reports::CensusArea area = reports::CensusAreaOf(c.squareMetres);
        EXPECT_EQ(area.hectares, c.hectares);
        EXPECT_EQ(area.ares, c.ares);
        EXPECT_EQ(reports::CensusListOf(c.squareMetres, c.animals), c.list);
    }
}

TEST(CensusLists, LocalityFileNamesStayInsideTheFolderAndApart)
{
    // "A/B" comes twice on purpose: a repeated locality keeps its one name and uses up no suffix.
    // Different localities that clean to the same name are numbered from _2 on.
    const QMap<QString, QString> parts = reports::LocalityFileParts({"A/B", "..", "Sat:Nou", "A\\B", "a|b", "DEALU", "A/B"});
    EXPECT_EQ(parts.value("A/B"), "A_B");
    EXPECT_EQ(parts.value(".."), "_");
    EXPECT_EQ(parts.value("Sat:Nou"), "Sat_Nou");
    EXPECT_EQ(parts.value("A\\B"), "A_B_2");
    EXPECT_EQ(parts.value("a|b"), "a_b_3"); // names that differ only in case clash on Windows
    EXPECT_EQ(parts.value("DEALU"), "DEALU");
    // Only a direct child of the folder passes. A "..", a subfolder and a sibling that merely
    // begins with the same letters (/tmp/xy) are refused, so a plain prefix comparison would not
    // do.
    EXPECT_TRUE(reports::LiesInside("/tmp/x", "/tmp/x/L.1_A_B.xls"));
    EXPECT_FALSE(reports::LiesInside("/tmp/x", "/tmp/x/../L.1.xls"));
    EXPECT_FALSE(reports::LiesInside("/tmp/x", "/tmp/x/a/L.1.xls"));
    EXPECT_FALSE(reports::LiesInside("/tmp/x", "/tmp/xy/L.1.xls"));
}

// A register of one locality's households with the census answers scripted.
struct Census : ::testing::Test {
    ReportFixture f;
    QTemporaryDir target;
    QList<TErori::Message> messages;
    // Replies are taken from the front, one for each message shown, including plain notices. With
    // the queue empty the reply is ResultOK.
    QList<int> answers;
    reports::CensusSetup setup{"VALCEA", "DEALU MARE", QDate(2021, 3, 9), [this](const QString &t, const QString &x, int k, int b) {
                                   messages.append({t, x, k, b});
                                   return answers.isEmpty() ? int(TErori::ResultOK) : answers.takeFirst();
                               }};
    // The date in the name is the one given to setup, day first. This initializer reads target, so
    // it must stay declared after it.
    QString day = QDir(target.path()).filePath("Recensamant2020_09.03.2021");

    Census() { f.shell.pickedFolder = target.path(); }

    // A household of the volume with its used area (m2) and animals in the year in work; without
    // chapter rows when asked.
    void holding(int idid, int idvol, const QString &name, int squareMetres, int cows, bool chapters = true,
                 const QString &cancelled = "NU")
    {
        // The identifier is 100 + idid, which lets an expected row be traced to its household: 102
        // is household 2.
        f.insert("Identificare", {{"IDID", idid}, {"IDVOL", idvol}, {"POZ", idid}, {"ANULAT", cancelled}, {"NUME1", name},
                                  {"NUME3", name}, {"STRADA1", "Lunga"}, {"NUI1", QString::number(100 + idid)}});
        if (!chapters)
            return;
        f.insert("Cap3", {{"IDID", idid}, {"ANUL", 2021}, {"S17", squareMetres}});
        // SEMI30 is filled for every household with chapter rows but must not count as animals;
        // otherwise household 4 below, with 99 m2 and no cows, would be listed.
        f.insert("Cap7", {{"IDID", idid}, {"ANUL", 2021}, {"SEMII1", cows}, {"SEMI30", 9}});
    }
    QStringList files(const QString &folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // count rows of the workbook's first sheet from a row on, cells joined by "|".
    static QString rows(const QString &file, int fromRow, int columns, int count)
    {
        return QString::fromStdString(ReportFixture::sheet(file, fromRow, columns)).split(u'\n').mid(0, count).join(u'\n');
    }
};

TEST_F(Census, MainAndSmallListsPerTypeAndLocalityOpenedInTheirFolder)
{
    // The rows are read back through xlrd, a Python module.
    REQUIRE_PYTHON_MODULE("xlrd");
    f.volume(1, "DEALU", 1);
    f.volume(2, "Sat:Nou", 3);
    f.volume(3, "VALE", 2);
    holding(1, 1, "POP ION", 1499, 0);
    holding(2, 1, "RUS ANA", 1500, 0);
    holding(3, 1, "DAN VASILE", 0, 2);
    holding(4, 1, "MIC ION", 99, 0);             // in neither list
    holding(5, 1, "FARA CAP", 5000, 0, false);   // no chapter rows for the year
    holding(6, 1, "ANULAT", 5000, 0, true, "DA");
    holding(7, 2, "SC AGRO SRL", 12345, 0);
    holding(8, 3, "MIC DAN", 50, 0); // type 2 with nothing listed: no file

    EXPECT_EQ(reports::CensusL1L4(f.context, setup), day);
    EXPECT_EQ(files(day), QStringList({"L.1_DEALU.xls", "L.1_Sub15ari_DEALU.xls", "L.3_Sat_Nou.xls"}));
    // Zero hectares or ares give an empty cell, and the X marks a household listed for its
    // animals. The empty third row proves the list ends there, so households 4, 5 and 6 were left
    // out.
    EXPECT_EQ(rows(QDir(day).filePath("L.1_DEALU.xls"), 9, 8, 3),
              "1.0|RUS ANA|Lunga|-|102||15.0|\n2.0|DAN VASILE|Lunga|-|103|||X\n|||||||");
    EXPECT_EQ(rows(QDir(day).filePath("L.1_Sub15ari_DEALU.xls"), 9, 8, 2), "1.0|POP ION|Lunga|-|101||14.0|\n|||||||");
    // The colon is replaced in the file name only; the heading keeps the locality as registered.
    EXPECT_EQ(rows(QDir(day).filePath("L.3_Sat_Nou.xls"), 1, 1, 3), "Judetul: VALCEA\nU.A.T.: DEALU MARE\nLocalitatea: Sat:Nou");
    // For this type 3 volume the street cell is "-", although holding() stores "Lunga" for
    // everyone.
    EXPECT_EQ(rows(QDir(day).filePath("L.3_Sat_Nou.xls"), 9, 8, 1), "1.0|SC AGRO SRL|-|-||1.0|23.0|");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Text, "\rRaportul L1-L4 a fost facut.");
    EXPECT_EQ(f.shell.requests.last().action, "open");
    EXPECT_EQ(f.shell.requests.last().path, day);
}

TEST_F(Census, FolderOfTheDayAskedBeforeItIsReplaced)
{
    f.volume(1, "DEALU", 1);
    f.shell.pickedFolder.reset(); // cancelled: nothing asked, nothing written
    EXPECT_EQ(reports::CensusL1L4(f.context, setup), "");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(day));

    f.shell.pickedFolder = target.path();
    QDir().mkpath(day);
    // The temporary QFile creates an empty file and closes it at once; its survival shows whether
    // the folder was touched.
    QFile(QDir(day).filePath("old.xls")).open(QIODevice::WriteOnly);
    answers = {TErori::ResultNu};
    EXPECT_EQ(reports::CensusL1L4(f.context, setup), "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Title, "Recensamant");
    EXPECT_EQ(messages[0].Text, "\rDirectorul " + QDir::toNativeSeparators(day) + " exista!\rIl stergem?");
    EXPECT_TRUE(QFileInfo::exists(QDir(day).filePath("old.xls")));

    // A file of it held open by an office program: the folder stays and nothing is written.
    QFile(QDir(day).filePath(".~lock.old.xls#")).open(QIODevice::WriteOnly);
    // Cleared so that the indexes below count from this run: 0 is the question, 1 the refusal to
    // delete.
    messages.clear();
    answers = {TErori::ResultDa};
    EXPECT_EQ(reports::CensusL1L4(f.context, setup), "");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].Text, "\rDirectorul " + QDir::toNativeSeparators(day) + " NU poate fi sters!");
    EXPECT_EQ(messages[1].Kind, TErori::Error);
    EXPECT_TRUE(QFileInfo::exists(QDir(day).filePath("old.xls")));

    QFile::remove(QDir(day).filePath(".~lock.old.xls#"));
    messages.clear();
    answers = {TErori::ResultDa};
    // With the lock file gone the same reply succeeds, and the folder is returned even though no
    // list was written into it.
    EXPECT_EQ(reports::CensusL1L4(f.context, setup), day);
    EXPECT_TRUE(files(day).isEmpty()); // the old folder went; the locality has no holding
}

TEST_F(Census, FormNNumberedByTheLocalitysAlphabeticalPlace)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    // VALE has two volumes but gets one form, and its volume comes first although its number is 2:
    // numbers follow the sorted distinct names, not the volumes. No household is needed for a form
    // to be written.
    f.volume(1, "VALE", 1);
    f.volume(2, "DEALU", 3);
    f.volume(3, "VALE", 2);
    const QString folder = QDir(target.path()).filePath("Recensamant2020LN");
    EXPECT_EQ(reports::CensusLN(f.context, setup), folder);
    EXPECT_EQ(files(folder), QStringList({"LN_1.xls", "LN_2.xls"}));
    EXPECT_EQ(rows(QDir(folder).filePath("LN_1.xls"), 3, 1, 1), "Localitatea: DEALU");
    EXPECT_EQ(rows(QDir(folder).filePath("LN_2.xls"), 3, 1, 1), "Localitatea: VALE");
    EXPECT_EQ(messages.last().Text, "\rRaportul LN a fost facut.");

    // The folder name carries no date, so the folder left by the first run is met again here. The
    // question is the last message, hence no completion notice follows a refusal.
    answers = {TErori::ResultNu}; // LN asks whatever the day
    EXPECT_EQ(reports::CensusLN(f.context, setup), "");
    EXPECT_EQ(messages.last().Text, "\rDirectorul " + QDir::toNativeSeparators(folder) + " exista!\rIl stergem?");
}

} // namespace
