#include "tests/editor/window/CommuneEditor.h"

#include "bench/generator/CommuneGenerator.h"
#include "core/schema/TableShapes.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDir>
#include <QToolButton>

CommuneEditor::CommuneEditor(int households) : db(root.filePath("TmpSQL"))
{
    form.ProgramFolder = root.filePath("prog");
    form.DataFolder = form.LocalDataFolder = QDir(form.ProgramFolder).filePath("Data");
    form.TempFolder = QDir(form.ProgramFolder).filePath("Temp");
    form.WindowsFolder = root.filePath("windows");
    form.Db = &db;
    generator::Options options;
    options.folder = form.DataFolder;
    options.households = households;
    options.localities = 1;
    options.positionsPerVolume = 40;
    generator::generateCommune(options);
    main.Anul->setCurrentIndex(1); // 2021
}

QString CommuneEditor::table(const QString &name) const
{
    return sql::table(schema::tableFile(form.DataFolder, name));
}

qint64 CommuneEditor::idid() const
{
    return editor.HouseholdValue("IDID").toLongLong();
}

void CommuneEditor::openOnPage(int page, const std::function<void()> &act)
{
    testsupport::whenShown(editor, [this, page, act] {
        editor.But[page]->click();
        act();
        editor.reject();
    });
    editor.ShowRegisterEditor({}, {}, {}, {});
}
