/*
 * Runs the import of an earlier generation's data from start to end, against a small old folder
 * with three positions in one volume and one Cap1 row of 2019 for each. A test decides how the
 * folder is found, through the CALE setting or the recorded folder picker, and arranges the
 * answers to the options window and the message box before it calls runImport(). The outcome is
 * then read from the register's tables, the messages shown and the requests that the shell
 * recorded.
 */
#include "maintenance/import/ImportWindow.h"

#include "core/controls/NumarF.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/dialogs/PreluareModU.h"
#include "platform/ini/IniFile.h"
#include "platform/shell/RecordingShell.h"
#include "tests/maintenance/import/OldFolder.h"
#include "tests/support/TestRegister.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct ImportWindow : ::testing::Test {
    // Members are built in this order: `old` takes its root and database from `reg`, and `desktop`
    // takes `shell`, so each has to stay below what it uses.
    testsupport::TestRegister reg;
    OldFolder old{reg.root.path(), reg.db};
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    TErori box;
    TPreluareMod options;

    ImportWindow()
    {
        old.insert("Volume", {{"IDVOL", 1}, {"LOCALIT", "SAT"}, {"TIPRA", 1}, {"VOLUM", 1}});
        for (int id = 1; id <= 3; ++id) {
            old.insert("Identificare", {{"IDID", id}, {"IDVOL", 1}, {"POZ", id}, {"ANULAT", "NU"}});
            old.insert("Cap1", {{"IDID", id}, {"ANUL", 2019}, {"RAND", 1}, {"NUME", QStringLiteral("CAP%1").arg(id)}});
        }
        old.close();
    }

    // A test that skips this call has no usable CALE, and the import then turns to the folder
    // picker.
    void nameOldFolder() { ini::write(reg.context.MachineSettingsFile(), "68", "CALE", old.program); }

    bool runImport() { return importgen::ImportPreviousGeneration(reg.context, options); }

    QStringList households2020()
    {
        QStringList names;
        // The old rows carry 2019, so a row with 2020 here has come through the import. The ORDER
        // BY makes the list comparable as a whole.
        sql::Dataset d = reg.db.select("SELECT NUME FROM " + reg.table("Cap1") + " WHERE ANUL = 2020 ORDER BY NUME");
        for (d.first(); !d.eof(); d.next())
            names << d.value(0).toString();
        return names;
    }
};

TEST_F(ImportWindow, TheChosenOptionsImportTheOldHouseholdsAs2020)
{
    nameOldFolder();
    testsupport::whenShown(options, [this] {
        // The 60 typed here must turn up as NRFILE in Volume further down.
        options.NrPoz->setText("60");
        options.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    TScriptedAnswers answers(box, {}, TErori::ResultOK);
    EXPECT_TRUE(runImport());
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Preluare date 2019");
    EXPECT_EQ(answers.shown()[0].Text, "\rPreluarea s-a incheiat cu succes!\rReporniti programul!");
    EXPECT_EQ(households2020(), (QStringList{"CAP1", "CAP2", "CAP3"}));
    EXPECT_EQ(reg.db.scalar("SELECT NRFILE FROM " + reg.table("Volume")).toInt(), 60);
    EXPECT_TRUE(shell.requests.isEmpty()); // no folder asked for
}

TEST_F(ImportWindow, WithoutTheOldFolderTheUserPicksItOnce)
{
    // This path is not where the old folder was built, so the import has to ask for it; exactly
    // one request shows that the picked folder was accepted at once.
    ini::write(reg.context.MachineSettingsFile(), "68", "CALE", "C:\\Tirnak");
    shell.pickedFolder = old.program;
    testsupport::whenShown(options, [this] { options.MemoBut->click(); }, testsupport::LeftOpen::IsAFailure);
    TScriptedAnswers answers(box, {}, TErori::ResultOK);
    EXPECT_TRUE(runImport());
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_EQ(shell.requests[0].path, "Unde sunt datele din 2015-2019?");
    EXPECT_EQ(households2020().size(), 3);
}

TEST_F(ImportWindow, NothingChangesWhenTheImportDoesNotGoAhead)
{
    // One picture taken before the first refusal serves all four cases, since none of them may
    // change a byte.
    const QMap<QString, QByteArray> before = FilesOf(reg.dataFolder());
    {
        SCOPED_TRACE("no folder picked");
        shell.pickedFolder = std::nullopt;
        TScriptedAnswers answers(box, {}, TErori::ResultOK);
        EXPECT_FALSE(runImport());
        EXPECT_TRUE(answers.shown().isEmpty());
    }
    {
        SCOPED_TRACE("a folder without the old tables");
        shell.pickedFolder = reg.root.filePath("Temp");
        TScriptedAnswers answers(box, {}, TErori::ResultOK);
        EXPECT_FALSE(runImport());
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_TRUE(answers.shown()[0].Text.contains("nu sunt datele din 2015-2019"));
    }
    {
        SCOPED_TRACE("options cancelled");
        nameOldFolder();
        testsupport::whenShown(options, [this] { options.CloseBut->click(); }, testsupport::LeftOpen::IsAFailure);
        EXPECT_FALSE(runImport());
    }
    {
        SCOPED_TRACE("a read-only user");
        // This case stays last because the flag is not set back. CALE still names the old folder
        // from the case before, so only the user's rights can stop the import.
        reg.context.ReadOnlyUser = 1;
        TScriptedAnswers answers(box, {}, TErori::ResultOK);
        EXPECT_FALSE(runImport());
        ASSERT_EQ(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text, "\rNu puteti umbla aici fara parola!");
    }
    EXPECT_EQ(FilesOf(reg.dataFolder()), before);
    EXPECT_TRUE(households2020().isEmpty());
}

} // namespace
