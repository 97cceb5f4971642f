/*
 * Issues certificates for one household of a temporary register and checks what each run leaves
 * behind: the RTF file, the number series, the log and the list of issued certificates. The
 * fixture prepares a complete request, a test changes the part it is about, and IssueCertificate
 * does the work. Printed content is checked on plain text converted by LibreOffice, and those
 * checks are skipped where it isn't installed. Two child processes sharing one data folder cover
 * issuing at the same time.
 */
#include "documents/certissue/CertificateIssue.h"
#include "documents/certissue/IssuedList.h"
#include "platform/sql/Dataset.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace documents::cert;

// Carries a request that can be issued as it stands, with the certificates going to a folder of
// their own, so a test can count the files in it.
class Issue : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    IssueRequest request;
    QString folder;

    // The A.P.I.A. kinds are set up here because the tests look one up by name. The household's
    // idid 7 ties the request to the rows that insert and parcels store.
    Issue()
    {
        folder = QDir(reg.root.path()).filePath("adev");
        QDir().mkpath(folder);
        EnsureApiaKinds(reg.context);
        request.certificatesFolder = folder;
        request.today = QDate(2023, 6, 15);
        request.unit.county = "CLUJ";
        request.unit.commune = "FLORESTI";
        request.unit.localityKindName = "COMUNA";
        request.unit.mayor = "Popescu Vasile";
        HouseholdView &h = request.household;
        h.idid = 7;
        h.type = 1;
        h.year = 2023;
        h.editorType = "1";
        h.locality = "Luna";
        h.typeText = "1";
        h.volume = "2";
        h.position = "12";
        h.fields = {{"ROL", "17"}, {"NUMEAF", "POP ION"}, {"ADRESAAF", "str.Mare nr.2"}};
        h.memberLines = {"1. POP ION"};
        // The request holds no CNP, so the one the tests look for in the printed text comes from
        // this row.
        insert("Cap1", {{"IDID", 7}, {"ANUL", 2023}, {"RAND", 1}, {"NUME", "POP"}, {"PRENUME", "ION"},
                        {"CNP", "1800101123456"}, {"DENUM", "cap de gospodarie"}});
        request.form.kind = "A.P.I.A. - 2023";
        request.form.date = request.today;
        request.form.receiptDate = request.today;
        request.form.holder = "POP ION";
        request.form.serves = "A.P.I.A.";
        request.form.preparedBy = "Ana";
        // Reading the counter doesn't advance it. The form starts with the number offered; a test
        // that types another one changes form.number alone.
        request.offeredNumber = reg.context.CurrentIdText("NRADEV");
        request.form.number = request.offeredNumber;
    }
    // A QVariantMap gives keys and values in the same sorted order, so each column meets its own
    // value whatever order the caller wrote them in.
    void insert(const QString &table, const QVariantMap &values)
    {
        QStringList marks(values.size(), QStringLiteral("?"));
        reg.db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(reg.table(table), values.keys().join(", "), marks.join(", ")),
                       values.values());
    }
    // Each parcel gets its own BLOCF text, so the printed table can be searched row by row.
    void parcels(int count)
    {
        for (int n = 1; n <= count; ++n)
            insert("Cap2B", {{"IDID", 7}, {"ANUL", 2023}, {"RAND", n}, {"TARLA", "T"}, {"NRPARC", QString::number(n)},
                             {"CATEG", 2}, {"BLOCF", QStringLiteral("BF%1").arg(n)}, {"SUPEX", 10000 + n}});
    }
    // The result is dereferenced without a check, so the name must be a kind the register has.
    Kind kind(const QString &name) { return *FindKind(reg.context, name); }
    // Returns an empty text when soffice isn't found, which the callers take as the signal to
    // skip.
    QString textOf(const QString &rtf)
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty())
            return {};
        const QString out = QDir(reg.root.path()).filePath("txt");
        // A profile inside the test folder keeps the conversion apart from the user's own
        // LibreOffice settings and from an instance already running.
        const auto run = testsupport::runProgram(
            soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(QDir(reg.root.path()).filePath("profile")).toString(),
                      "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out, rtf},
            120000);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QString text = QString::fromUtf8(testsupport::readFile(QDir(out).filePath(QFileInfo(rtf).completeBaseName() + ".txt")));
        // Drops the byte order mark, which is not part of the document's text.
        return text.remove(QChar(0xFEFF));
    }
};

TEST_F(Issue, AnApiaCertificateGrowsItsTableAndFillsEveryPlaceholder)
{
    parcels(14);
    request.form.remarks = "C:\\v {x}";
    const IssueOutcome outcome = IssueCertificate(reg.context, request, kind("A.P.I.A. - 2023"));
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.file, QDir(folder).filePath(outcome.id + ".rtf"));
    EXPECT_EQ(outcome.number, request.offeredNumber);
    // The counter holds the next free number, one past the number just issued.
    EXPECT_EQ(reg.context.CurrentId("NRADEV").whole(), outcome.number.toLongLong() + 1);
    EXPECT_TRUE(outcome.warning.isEmpty()) << outcome.warning.toStdString();
    EXPECT_EQ(testsupport::LogRows(reg.db, reg.context).last(), "17|Eliberare Adeverinta POP ION.");

    const QString text = textOf(outcome.file);
    // The checks on outcome, counter and log stand above this, so they run without LibreOffice
    // too.
    if (text.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    EXPECT_TRUE(text.contains("Nr. " + outcome.number + " / 15.06.2023")) << text.toStdString();
    EXPECT_TRUE(text.contains("POP ION")) << text.toStdString();
    EXPECT_TRUE(text.contains("1800101123456"));
    // The line break after the number keeps BF1 from being found in BF10 to BF14.
    for (int n = 1; n <= 14; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("BF%1\n").arg(n))) << n;
    // Neither a square bracket nor a dot, small letters, digits and a dot in a row may remain, as
    // either would be a placeholder left unfilled.
    EXPECT_FALSE(text.contains("[")) << text.toStdString();
    EXPECT_FALSE(QRegularExpression("\\.[a-z]+\\d+\\.").match(text).hasMatch()) << text.toStdString();
}

// The remarks contain the characters RTF uses for its own syntax. The backslash comes out as
// typed, while the braces come out as round brackets.
TEST_F(Issue, ClerkTextPrintsAsTypedInTheMasterModel)
{
    KindDefinition d;
    d.name = "BANCA";
    d.serves = "BANCA";
    d.chapters[0] = true;
    d.chapters[20] = true;
    const Kind bank = CreateKind(reg.context, d, request.unit);
    request.form.kind = "BANCA";
    request.form.remarks = "C:\\v {x}";
    const IssueOutcome outcome = IssueCertificate(reg.context, request, bank);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QString text = textOf(outcome.file);
    if (text.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    EXPECT_TRUE(text.contains("C:\\v (x)")) << text.toStdString();
    EXPECT_TRUE(text.contains("Nr. " + outcome.number + " din 15.06.2023")) << text.toStdString();
    EXPECT_TRUE(text.contains("POP ION CNP 1800101123456 in calitate de cap de gospodarie;")) << text.toStdString();
    EXPECT_FALSE(text.contains("[")) << text.toStdString();
}

// Puts a file under the name the next id would use. Issuing must pass over that id and leave the
// file's bytes as they were.
TEST_F(Issue, AnOlderFileOfTheIdIsKeptAndTheNextIdTaken)
{
    const QString next = reg.context.CurrentIdText("IDADEVEL");
    const QString old = QDir(folder).filePath(next + ".rtf");
    ASSERT_TRUE(testsupport::writeFile(old, "restored certificate"));
    const IssueOutcome outcome = IssueCertificate(reg.context, request, kind("A.P.I.A. - 2023"));
    ASSERT_TRUE(outcome.error.isEmpty());
    EXPECT_NE(outcome.id, next);
    EXPECT_EQ(testsupport::readFile(old), QByteArray("restored certificate"));
}

// The callback runs between the steps of issuing; on its fifth call it overwrites a chapter's
// table, so a later read fails with the work half done. Afterwards the folder is empty, the
// counter is back at its old value and the log names the failure.
TEST_F(Issue, AFailureInTheMiddleLeavesNoFileAndGivesTheNumberBack)
{
    const qint64 number = reg.context.CurrentId("NRADEV").whole();
    int steps = 0;
    const IssueOutcome outcome = IssueCertificate(reg.context, request, kind("A.P.I.A. - 2023"), [&] {
        if (++steps == 5)
            ASSERT_TRUE(testsupport::writeFile(reg.tableFile("Cap4B1"), "not a table"));
    });
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_TRUE(outcome.id.isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(reg.context.CurrentId("NRADEV").whole(), number);
    EXPECT_EQ(testsupport::LogRows(reg.db, reg.context).last(), "17|Eroare la eliberare Adeverinta POP ION.");
}

// The text is empty while the model exists; once it is removed, the message gives its path with
// the platform's separators.
TEST_F(Issue, AKindWithoutItsModelIsNamedInTheMessage)
{
    const Kind apia = kind("A.P.I.A. - 2023");
    EXPECT_TRUE(MissingModelText(reg.dataFolder(), apia).isEmpty());
    QFile::remove(ModelFile(reg.dataFolder(), apia.id));
    EXPECT_EQ(MissingModelText(reg.dataFolder(), apia), "\rModelul " + QDir::toNativeSeparators(ModelFile(reg.dataFolder(), apia.id))
                                                          + " nu exista!\rStergeti Adeverinta si creati-o din nou!");
}

// Typing 500 in place of the offered number moves the counter to 501.
TEST_F(Issue, ANumberTypedByHandIsPrintedAndTheSeriesContinuesFromIt)
{
    request.form.number = "500";
    const IssueOutcome outcome = IssueCertificate(reg.context, request, kind("A.P.I.A. - 2023"));
    ASSERT_TRUE(outcome.error.isEmpty());
    EXPECT_EQ(outcome.number, "500");
    EXPECT_EQ(reg.context.CurrentId("NRADEV").whole(), 501);
}

// Both processes are started before either is waited for, so their runs can overlap. They share
// the data and certificates folders but get separate sql folders.
TEST_F(Issue, TwoWorkstationsIssuingAtOnceGetDistinctIdsNumbersAndFiles)
{
    constexpr int count = 6;
    QProcess a, b;
    const QString child = testsupport::childProgram("documents_certissue_child");
    a.start(child, {reg.dataFolder(), QDir(reg.root.path()).filePath("sqlA"), folder, QString::number(count), "A.P.I.A. - 2023"});
    b.start(child, {reg.dataFolder(), QDir(reg.root.path()).filePath("sqlB"), folder, QString::number(count), "A.P.I.A. - 2023"});
    ASSERT_TRUE(a.waitForStarted(10000)) << child.toStdString();
    ASSERT_TRUE(b.waitForStarted(10000));
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    // Each output line starts with an id and a number. Sets drop duplicates, so 2 * 6 = 12 entries
    // are reached only if no id or number was given out twice.
    QSet<QString> ids, numbers;
    for (QProcess *p : {&a, &b})
        for (const QByteArray &line : p->readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) {
                ids.insert(QString::fromLatin1(line.split(' ').at(0)));
                numbers.insert(QString::fromLatin1(line.split(' ').at(1)));
            }
    EXPECT_EQ(ids.size(), 2 * count);
    EXPECT_EQ(numbers.size(), 2 * count);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2 * count);
}

// Rows are recorded out of order. Number 7 has the earliest date, and 8 and 9 share a date, so the
// number decides between them. Double quotes in the holder's name come back as single ones.
TEST_F(Issue, IssuedRowsListByDateAndNumberAndADeleteTakesTheFile)
{
    for (auto [id, date, nr] : {std::tuple{3, QDate(2023, 2, 1), 9}, {1, QDate(2023, 1, 5), 7}, {2, QDate(2023, 2, 1), 8}})
        RecordIssued(reg.context, {id, 1, 7, date, nr, "POP \"ION\"", "A.P.I.A. - 2023", {}, "A.P.I.A."});
    QList<IssuedCertificate> rows = ListIssued(reg.context, 7);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].number, 7);
    EXPECT_EQ(rows[2].number, 9);
    EXPECT_EQ(rows[2].holder, "POP 'ION'");
    ASSERT_TRUE(testsupport::writeFile(IssuedFile(folder, 2), "x"));
    // rows[1] is the certificate with id 2 and number 8: the file goes by the id, the log line by
    // the number.
    DeleteIssued(reg.context, "POP ION", rows[1], folder);
    EXPECT_FALSE(QFile::exists(IssuedFile(folder, 2)));
    EXPECT_EQ(ListIssued(reg.context, 7).size(), 2);
    EXPECT_EQ(testsupport::LogRows(reg.db, reg.context).last(), "|Stergere Adeverinta POP ION - 8");
}

} // namespace
