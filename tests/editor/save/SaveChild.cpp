// A second workstation for the chapter-save tests: loads one household's chapter page, says
// "loaded", waits for a line on standard input, then finishes one cell as a user does and saves;
// says "saved" or "failed".
//   chapter_save_child <data folder> <table> <IDID> <year> <row code> <column> <text>
#include "core/register/RegisterContext.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/InputRules.h"
#include "editor/grids/NiceGrid.h"
#include "editor/logic/ChapterCells.h"
#include "editor/save/ChapterSave.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>

// Exit code 2 means unusable arguments. After that the code is 0 even when the save fails, so the
// caller has to read the last printed word.
int main(int argc, char **argv)
{
    // Must be set before QApplication is built, as its constructor loads the platform plugin; this
    // lets the child run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    // The program name plus the seven arguments.
    if (a.size() < 8)
        return 2;
    const QString dataFolder = a[1];
    const chapters::ChapterInfo *chapter = chapters::findByTable(a[2]);
    if (!chapter)
        return 2;
    const qint64 idid = a[3].toLongLong();
    const int year = a[4].toInt();
    const int row = a[5].toInt() - 1;
    const int column = a[6].toInt();

    QTemporaryDir work;
    sql::Database db(work.path());
    reg::RegisterContext context;
    context.ProgramFolder = QDir(dataFolder).filePath(QStringLiteral(".."));
    context.DataFolder = context.LocalDataFolder = dataFolder;
    context.UserLabel = QStringLiteral("child");
    context.Db = &db;
    QWidget owner;
    TChapterGrids grids(&owner, {});
    TNiceGrid &grid = *grids.Grid(chapter->id);

    TChapterSave::Environment env;
    env.context = &context;
    bool failed = false;
    env.reportFailure = [&] { failed = true; };
    env.grid = [&](chapters::Chapter c) -> grids::GridCells * { return &grids.Grid(c)->CellModel(); };
    TChapterSave save(env);

    const QList<QStringList> cells = editor::ReadChapterCells(db, dataFolder, *chapter, idid, year);
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            grid.SetCells(c + 2, r, cells[r][c]);
    save.Loaded(chapter->id, QString::number(idid), QString::number(year));
    std::puts("loaded");
    // Output to a pipe is buffered, so without the flush the parent would wait for a word still
    // held here.
    std::fflush(stdout);
    std::string line;
    // Blocks until the parent sends a line; its text is not looked at, and a closed input lets the
    // child go on too.
    std::getline(std::cin, line);

    // The argument is raw text, so it is normalised before it goes into the grid, from which the
    // save takes the value.
    grid.SetCells(column, row, grids::normalise(*chapter, column, row, a[7]).text);
    ChapterEdit edit;
    edit.idid = QString::number(idid);
    edit.year = QString::number(year);
    edit.rol = QStringLiteral("2");
    edit.householdName = QStringLiteral("CHILD");
    edit.chapter = chapter->id;
    edit.column = column;
    edit.row = row;
    // "saved" needs both a true result and no reported failure.
    std::puts(save.Save(edit) && !failed ? "saved" : "failed");
    std::fflush(stdout);
    return 0;
}
