/*
 * Builds a throwaway commune in a temporary folder and drives the register editor over it. The
 * constructor sets the folders and the database in form.Context first, because the generator and
 * the table creation both read the data folder from there, and then fixes the year and the clock.
 * openOnPage() goes through open(), which holds the order of arming, showing and closing.
 */
#include "tests/editor/window/CommuneEditor.h"

#include "bench/generator/CommuneGenerator.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "editor/logic/CheckReminder.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDir>
#include <QToolButton>

CommuneEditor::CommuneEditor(int households, int localities) : db(root.filePath("TmpSQL"))
{
    form.Context.ProgramFolder = root.filePath("prog");
    form.Context.DataFolder = form.Context.LocalDataFolder = QDir(form.Context.ProgramFolder).filePath("Data");
    form.Context.TempFolder = QDir(form.Context.ProgramFolder).filePath("Temp");
    form.Context.WindowsFolder = root.filePath("windows");
    form.Context.Db = &db;
    if (households > 0) {
        generator::Options options;
        options.folder = form.Context.DataFolder;
        options.households = households;
        options.localities = localities;
        options.positionsPerVolume = 40;
        generator::generateCommune(options);
    } else {
        QDir().mkpath(form.Context.DataFolder);
        for (const QString &name : schema::creationOrder())
            if (name != u"Siruta")
                schema::createIfMissing(schema::tableFile(form.Context.DataFolder, name), schema::shapeOf(name));
    }
    main.Anul->setCurrentIndex(1); // 2021
    // Both windows get the same fixed date, so the days counted since the last check don't depend
    // on when the tests run.
    editor.Clock = reminder.Today = [] { return Day; };
    checkedDaysAgo(0);
}

QString CommuneEditor::table(const QString &name) const
{
    return sql::table(schema::tableFile(form.Context.DataFolder, name));
}

qint64 CommuneEditor::idid() const
{
    return editor.HouseholdValue("IDID").toLongLong();
}

void CommuneEditor::checkedDaysAgo(int days)
{
    namespace hs = settings::halmexset;
    // The setting holds a day number: 91 days ago is stored as DayNumber(Day) - 91, and 0 as Day
    // itself.
    form.WriteSettingNumber(hs::Const, hs::LastCheck, Currency::fromInt(editor::DayNumber(Day) - days));
}

void CommuneEditor::open(const std::function<void()> &act, const QString &loc, const QString &type, const QString &vol,
                         const QString &pos)
{
    // Armed first, since ShowRegisterEditor() returns after the editor closes. A fatal assertion
    // in act leaves act alone, so reject() still runs.
    testsupport::whenShown(editor, [this, act] {
        act();
        editor.reject();
    });
    editor.ShowRegisterEditor(loc, type, vol, pos);
}

void CommuneEditor::openOnPage(int page, const std::function<void()> &act)
{
    open([this, page, act] {
        editor.But[page]->click();
        act();
    });
}
