/*
 * Checks the life of certificate kinds against a test register: a definition is validated,
 * CreateKind stores it and writes its model file in the data folder, and DeleteKind takes both
 * away. Rows and files are tied by the kind's id, so most tests look at the two together and at
 * the last log row. The agency's own kinds and the master model, which are put in place on demand,
 * are covered at the end.
 */
#include "documents/certkinds/CertificateKinds.h"
#include "platform/sql/Dataset.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace documents::cert;

// GoogleTest builds a new fixture for each test, so kinds created in one are not seen by the next.
class Kinds : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    admin::CommuneIdentity identity;

    Kinds()
    {
        identity.county = "CLUJ";
        identity.commune = "FLORESTI";
        identity.localityKindName = "COMUNA";
    }
    // Boxes are zero-based indexes into chapters. They are not chapter numbers: box 0 gives [Cap1]
    // and box 20 gives [Cap16].
    KindDefinition definition(const QString &name, double duty = 0, std::initializer_list<int> boxes = {})
    {
        KindDefinition d;
        d.name = name;
        d.serves = "BANCA";
        d.description = "pentru banca";
        d.stampDuty = duty;
        for (int box : boxes)
            d.chapters[std::size_t(box)] = true;
        return d;
    }
    // Reads the model back from the disk, so the tests see what was really written under that id.
    QByteArray model(qint64 id) { return testsupport::readFile(ModelFile(reg.dataFolder(), id)); }
};

TEST_F(Kinds, TheDefinitionIsRefusedForAnEmptyNameADuplicateInAnyCaseOrNoPurpose)
{
    struct Case {
        QString name, serves;
        DefinitionProblem::Field field;
        const char *text;
    } cases[] = {
        {"  ", "X", DefinitionProblem::Name, "Nu ati scris Denumirea Adeverintei!"},
        {"banca \"nou\"", "X", DefinitionProblem::Name, "Acesta Denumire exista deja!"},
        {"Alta", "  ", DefinitionProblem::Serves, "Adeverinta asta nu serveste la nimic!"},
        {"Alta", "X", DefinitionProblem::None, ""},
    };
    // The name typed as banca "nou" clashes with BANCA 'NOU' because double quotes are turned into
    // single ones and case is ignored. A name or purpose made of blanks counts as empty.
    for (const Case &c : cases) {
        KindDefinition d;
        d.name = c.name;
        d.serves = c.serves;
        d.description = QString(130, 'd');
        const DefinitionProblem problem = CheckDefinition(d, {"BANCA 'NOU'", "APIA"});
        EXPECT_EQ(problem.field, c.field) << c.name.toStdString();
        EXPECT_EQ(problem.text, QString::fromLatin1(c.text));
        // The description is cut from 130 to 120 characters in the definition itself, even when
        // the definition is refused.
        EXPECT_EQ(d.description.size(), 120);
    }
}

TEST_F(Kinds, AKindsModelHoldsOneContentLinePerTickedBoxAndTheStampDuty)
{
    const Kind two = CreateKind(reg.context, definition("BANCA", 0.5, {0, 20}), identity);
    const QByteArray text = model(two.id);
    EXPECT_TRUE(text.contains("Componenta gospodariei/exploatatiei agricole fara pesonalitate juridica: [Cap1]\\par"));
    EXPECT_TRUE(text.contains("Mentiuni speciale: [Cap16]\\par"));
    EXPECT_FALSE(text.contains("[Continut]"));
    EXPECT_TRUE(text.contains("Incasat taxa de timbru 0.5 lei"));
    EXPECT_TRUE(text.contains("cu chitanta nr. [CHITNR] / [CHITDATA]"));
    EXPECT_TRUE(text.contains("JUDE\\'deUL CLUJ"));
    EXPECT_TRUE(text.contains("COMUNA FLORESTI"));
    EXPECT_TRUE(text.contains("[Titular]")); // left for the issue

    // A duty of 0.49 prints no stamp duty line, whereas 0.5 above does, and the receipt
    // placeholders go with that line. With no box ticked, [Continut] stays in the model.
    const Kind none = CreateKind(reg.context, definition("NIMIC", 0.49), identity);
    const QByteArray empty = model(none.id);
    EXPECT_TRUE(empty.contains("[Continut]"));
    EXPECT_FALSE(empty.contains("taxa de timbru"));
    EXPECT_FALSE(empty.contains("[TaxaT]"));
    EXPECT_FALSE(empty.contains("[CHITNR]"));
    EXPECT_NE(none.id, two.id);
    EXPECT_EQ(testsupport::LogRows(reg.db, reg.context).last(), "|Adaugare model de adeverinta NIMIC");
}

TEST_F(Kinds, DeletingAKindRemovesItsRowsAndModelOnly)
{
    const Kind kind = CreateKind(reg.context, definition("BANCA"), identity);
    ASSERT_TRUE(QFile::exists(ModelFile(reg.dataFolder(), kind.id)));
    // Kinds are found by name in any case.
    ASSERT_TRUE(FindKind(reg.context, "banca"));
    DeleteKind(reg.context, "BANCA");
    EXPECT_FALSE(QFile::exists(ModelFile(reg.dataFolder(), kind.id)));
    EXPECT_FALSE(FindKind(reg.context, "BANCA"));
    EXPECT_EQ(testsupport::LogRows(reg.db, reg.context).last(), "|Stergere model de adeverinta BANCA");
}

TEST_F(Kinds, TheAgencysKindsComeBackWithNewIdsWhenOneIsMissing)
{
    // An outdated agency kind is put in first, to show that EnsureApiaKinds removes its row and
    // its model file before the current ones take over.
    const Kind old = CreateKind(reg.context, definition("A.P.I.A. - 2022"), identity);
    QList<KindMessage> messages = EnsureApiaKinds(reg.context);
    // Two messages are returned although four kinds are created, so the messages are not a list of
    // the kinds.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].title, "Adeverinta A.P.I.A. - 2023");
    EXPECT_EQ(messages[1].title, "Adeverinta A.P.I.A. - ANEXA 11");
    EXPECT_FALSE(FindKind(reg.context, old.name));
    EXPECT_FALSE(QFile::exists(ModelFile(reg.dataFolder(), old.id)));
    // The ids of the first round are kept by name, to compare with those given after the kinds are
    // recreated.
    QMap<QString, qint64> first;
    for (const Kind &k : ListKinds(reg.context))
        first.insert(k.name, k.id);
    ASSERT_EQ(first.size(), 4);
    EXPECT_TRUE(model(first.value("A.P.I.A.-P.J.-2023")).contains("[NUI]"));
    EXPECT_EQ(FindKind(reg.context, "A.P.I.A. - 2023")->serves, "A.P.I.A.");

    // With all four present, a second call changes nothing and has nothing to report.
    EXPECT_TRUE(EnsureApiaKinds(reg.context).isEmpty());

    // One missing kind is enough to replace the whole set: all four come back with higher ids, and
    // the model files of the old ids are gone.
    DeleteKind(reg.context, "A.P.I.A. - 2023");
    messages = EnsureApiaKinds(reg.context);
    EXPECT_EQ(messages.size(), 2);
    const QList<Kind> again = ListKinds(reg.context);
    ASSERT_EQ(again.size(), 4);
    for (const Kind &k : again) {
        EXPECT_GT(k.id, first.value(k.name)) << k.name.toStdString();
        EXPECT_TRUE(QFile::exists(ModelFile(reg.dataFolder(), k.id)));
        EXPECT_FALSE(QFile::exists(ModelFile(reg.dataFolder(), first.value(k.name))));
    }
}

TEST_F(Kinds, TheMasterModelIsRestoredOnlyWhenItExists)
{
    // As long as the data folder holds no master model there is nothing to restore. After
    // MasterModelFile is called the file is there, so the same call then answers Restored and
    // removes it.
    EXPECT_EQ(RestoreMasterModel(reg.dataFolder()), MasterRestore::AlreadyOriginal);
    const QString master = MasterModelFile(reg.dataFolder());
    EXPECT_TRUE(testsupport::readFile(master).contains("[Continut]"));
    EXPECT_EQ(RestoreMasterModel(reg.dataFolder()), MasterRestore::Restored);
    EXPECT_FALSE(QFile::exists(master));
}

TEST_F(Kinds, ADescriptionIsCleanedAndCut)
{
    const Kind kind = CreateKind(reg.context, definition("BANCA"), identity);
    // SetDescription returns the text as it was stored, cut to 120 characters and with double
    // quotes made single, so a caller can show the result without reading the kind again.
    EXPECT_EQ(SetDescription(reg.context, kind.id, QString(125, 'x')).size(), 120);
    EXPECT_EQ(SetDescription(reg.context, kind.id, "zis \"bun\""), "zis 'bun'");
    EXPECT_EQ(FindKind(reg.context, "BANCA")->description, "zis 'bun'");
}

} // namespace
