// The register editor opened on an empty register, with the import of the run as its call.
#include "maintenance/import/ImportWindow.h"

#include "core/ui/ScriptedAnswers.h"
#include "editor/dialogs/PreluareModU.h"
#include "platform/ini/IniFile.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/maintenance/import/OldFolder.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

// Follows the import from the editor's call through the options dialog and the closing message
// down to the rows in the register.
TEST(EditorImport, AnEmptyRegisterTakesTheOldHouseholdsOf2019As2020)
{
    CommuneEditor e(0);
    OldFolder old(e.root.path(), e.db);
    old.insert("Volume", {{"IDVOL", 3}, {"LOCALIT", "SAT"}, {"TIPRA", 1}, {"VOLUM", 1}});
    for (int id = 1; id <= 2; ++id) {
        old.insert("Identificare", {{"IDID", id}, {"IDVOL", 3}, {"POZ", id}, {"ANULAT", "NU"}});
        old.insert("Cap1", {{"IDID", id}, {"ANUL", 2019}, {"RAND", 1}, {"NUME", QStringLiteral("CAP%1").arg(id)}});
    }
    // The old tables are complete here and are closed before the import reads their folder.
    old.close();
    QDir().mkpath(e.form.Context.WindowsFolder);
    // The import finds the old program through this key, so it must be written before the editor
    // is shown.
    ini::write(e.form.Context.MachineSettingsFile(), "68", "CALE", old.program);

    TPreluareMod options;
    e.editor.Calls.importPreviousGeneration = [&] { return importgen::ImportPreviousGeneration(e.form.Context, options); };
    // Armed before the editor is shown, since the options dialog blocks inside that call until it
    // is confirmed.
    testsupport::whenShown(options, [&] {
        options.Criteriu->setCurrentIndex(1);
        options.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    // The message box is answered with OK by script, and the shown messages are kept for the check
    // on the title.
    TScriptedAnswers answers(e.box, {}, TErori::ResultOK);
    e.editor.ShowRegisterEditor({}, {}, {}, {}); // ends at once: the program is to end
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, "Preluare date 2019");

    QStringList households;
    sql::Dataset rows = e.db.select("SELECT I.IDVOL, I.POZ, C.NUME FROM " + e.table("Identificare") + " I JOIN " + e.table("Cap1")
                                    + " C ON C.IDID = I.IDID WHERE C.ANUL = 2020 ORDER BY I.POZ");
    for (rows.first(); !rows.eof(); rows.next())
        households << rows.value(0).toString() + "|" + rows.value(1).toString() + "|" + rows.value(2).toString();
    // Old volume 3 comes back as volume 1, because the import makes new volumes numbered from 1.
    // The names were stored under 2019 and are found under 2020.
    EXPECT_EQ(households, (QStringList{"1|1|CAP1", "1|2|CAP2"}));
}
