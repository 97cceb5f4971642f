// The editor's 90-day reminder accepted by a read-only user reaches the check's own refusal.
#include "maintenance/check/VerificareU.h"

#include "core/settings/RegisterSettings.h"
#include "core/ui/ScriptedAnswers.h"
#include "editor/logic/CheckReminder.h"
#include "tests/editor/window/CommuneEditor.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Joins names and contents of the tables in name order, so an added, removed, renamed or altered
// table changes the result. Other kinds of files are not looked at.
QByteArray folderBytes(const QString &folder)
{
    QByteArray all;
    for (const QFileInfo &f : QDir(folder).entryInfoList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name))
        all += f.fileName().toUtf8() + testsupport::readFile(f.absoluteFilePath());
    return all;
}

TEST(CheckReminder, AcceptedByAReadOnlyUserShowsTheRefusalAndChangesNothing)
{
    namespace hs = settings::halmexset;
    CommuneEditor e;
    TVerificareF window;
    window.Context = &e.form.Context;
    // Leads the accepted reminder into the real window, whose own refusal is under test.
    e.editor.Calls.startIntegrityCheck = [&window] { window.Start(); };
    e.form.Context.ReadOnlyUser = 1;
    // One day past the 90 days, so the reminder is due.
    e.checkedDaysAgo(91);
    // Released before both readings, so the files are compared in the same state.
    e.db.releaseAll();
    const QByteArray before = folderBytes(e.form.Context.DataFolder);

    bool reminded = false;
    // Arranged before the editor opens, because the reminder appears during that call and must be
    // answered there.
    testsupport::whenShown(e.reminder, [&] {
        reminded = true;
        e.reminder.MemoBut->click();
    }, testsupport::LeftOpen::IsAFailure);
    TScriptedAnswers answers(e.box, {}, TErori::ResultOK);
    e.open([] {});

    EXPECT_TRUE(reminded);
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Text, QStringLiteral("Nu aveti dreptul sa va jucati aici!"));
    EXPECT_FALSE(window.isVisible());
    // Still 91 days back: a refused check does not count as done.
    EXPECT_EQ(e.form.ReadSettingNumber(hs::Const, hs::LastCheck).whole(), editor::DayNumber(CommuneEditor::Day) - 91);
    e.db.releaseAll();
    EXPECT_EQ(folderBytes(e.form.Context.DataFolder), before);
}

} // namespace
