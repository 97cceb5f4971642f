// chapter-probe: reads one JSON object on standard input and writes one on standard output.
//
//   {"table": "Cap4C", "row": {"S2": 150000}, "loc9": 1200, "cap3": {"S2": 0},
//    "edit": {"code": "05", "column": 2, "text": "10"}}
// loads the stored year row (columns left out are 0; "loc9" is LOC9 of a chapter-2a row for
// chapter 4c, "cap3" the chapter-3 row for chapter 2a) into the chapter's grid, types the text
// into the cell one character at a time, leaves the cell as a user does and lets the save run;
// it answers {"refused": ..., "strip": ..., "row": {...}, "cap3": {...}} ("cap3" for 2a only).
//
//   {"table": "Cap4A", "rows": true}
// answers the chapter's rows as the grid holds them: {"rows": [["01", "<caption>", true], ...]}.
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/ErrorStrip.h"
#include "editor/grids/NiceGrid.h"
#include "editor/grids/SaveTrigger.h"
#include "editor/logic/ChapterCells.h"
#include "editor/save/ChapterSave.h"
#include "editor/save/StoredRow.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr qint64 Household = 1;
constexpr int Year = 2022;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "chapter-probe: %s\n", qPrintable(message));
    std::exit(2);
}

void answer(const QJsonObject &o)
{
    const QByteArray out = QJsonDocument(o).toJson(QJsonDocument::Compact);
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    std::fputc('\n', stdout);
}

// One character typed as a keyboard gives it: the key of the character (none for a control
// character or one beyond the keys' range) with the character as its text. What the grid takes
// is the grid's own filter to say.
void typeCharacter(QWidget *target, char32_t character)
{
    if (character >= 0x20 && character < 0x7f) {
        QTest::keyClick(target, char(character));
        return;
    }
    const QString text = QString::fromUcs4(&character, 1);
    const bool hasKey = character <= 0xffff && QChar(character).isPrint();
    const Qt::Key key = hasKey ? Qt::Key(QChar(character).toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::NoModifier);
}

QJsonObject rowsOf(const chapters::ChapterInfo &chapter, const TNiceGrid &grid)
{
    QJsonArray rows;
    for (int r = 0; r < grid.RowCount(); ++r)
        rows.append(QJsonArray{grid.Cells(1, r), grid.Cells(0, r), chapter.isComputedRow(r)});
    return {{QStringLiteral("rows"), rows}};
}

// The household's year row of a chapter table: zeros, then the given columns.
void storeRow(sql::Database &db, const QString &dataFolder, const chapters::ChapterInfo &chapter, const QJsonObject &given)
{
    const QString file = schema::tableFile(dataFolder, chapter.tableName());
    db.execute(save::ZeroRowStatement(chapter, file), {Household, Year});
    const QStringList names = chapter.columnNames();
    for (auto it = given.begin(); it != given.end(); ++it) {
        const QString column = it.key().toUpper();
        if (!names.contains(column))
            fail(QStringLiteral("%1 has no column %2").arg(chapter.tableName(), it.key()));
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDID = ? AND ANUL = ?").arg(sql::table(file), column),
                   {qint64(it.value().toDouble()), Household, Year});
    }
}

QJsonObject storedRow(sql::Database &db, const QString &dataFolder, const chapters::ChapterInfo &chapter)
{
    const QString file = schema::tableFile(dataFolder, chapter.tableName());
    sql::Dataset rows = db.select(save::SelectStatement(chapter, file), {Household, Year});
    QJsonObject o;
    const QStringList names = chapter.columnNames();
    for (int i = 0; i < names.size(); ++i)
        o.insert(names[i], rows.isEmpty() ? QJsonValue() : QJsonValue(rows.value(i).toLongLong()));
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        fail(QStringLiteral("standard input cannot be read"));
    QJsonParseError parseError;
    const QJsonObject request = QJsonDocument::fromJson(in.readAll(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError)
        fail(QStringLiteral("the input is not JSON: ") + parseError.errorString());
    const chapters::ChapterInfo *chapter = chapters::findByTable(request.value(QStringLiteral("table")).toString());
    if (!chapter)
        fail(QStringLiteral("unknown table ") + request.value(QStringLiteral("table")).toString());

    QWidget editor;
    editor.resize(1200, 800);
    TErrorStrip strip(&editor);
    QString refused;
    bool typing = false;
    TChapterGrids grids(&editor, [&](const QString &text) {
        if (typing)
            refused = text;
        strip.ShowEditorError(text);
    });
    TNiceGrid &grid = *grids.Grid(chapter->id);
    if (request.value(QStringLiteral("rows")).toBool()) {
        answer(rowsOf(*chapter, grid));
        return 0;
    }

    QTemporaryDir root;
    const QString dataFolder = root.filePath(QStringLiteral("Data"));
    QDir().mkpath(dataFolder);
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.ProgramFolder = root.path();
    context.DataFolder = dataFolder;
    context.LocalDataFolder = dataFolder;
    context.UserLabel = QStringLiteral("probe");
    context.Db = &db;

    const QJsonObject edit = request.value(QStringLiteral("edit")).toObject();
    try {
        for (const QString &table : {chapter->tableName(), QStringLiteral("Cap2A"), QStringLiteral("Cap3"), QStringLiteral("Log")})
            schema::createIfMissing(schema::tableFile(dataFolder, table), schema::shapeOf(table));
        storeRow(db, dataFolder, *chapter, request.value(QStringLiteral("row")).toObject());
        if (chapter->id == chapters::Chapter::Cap4c && request.contains(QStringLiteral("loc9")))
            storeRow(db, dataFolder, chapters::info(chapters::Chapter::Cap2a),
                     {{QStringLiteral("LOC9"), request.value(QStringLiteral("loc9"))}});
        if (chapter->id == chapters::Chapter::Cap2a && request.contains(QStringLiteral("cap3")))
            storeRow(db, dataFolder, chapters::info(chapters::Chapter::Cap3), request.value(QStringLiteral("cap3")).toObject());

        // The page as the loader shows it.
        const QList<QStringList> cells = editor::ReadChapterCells(db, dataFolder, *chapter, Household, Year);
        grid.BeginUpdate();
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c)
                grid.SetCells(c + 2, r, cells[r][c]);
        grid.EndUpdate();
    } catch (const platform::Error &e) {
        fail(e.message());
    }

    TChapterSave::Environment environment;
    environment.context = &context;
    environment.showError = [&](const QString &text) { strip.ShowEditorError(text); };
    environment.reportFailure = [] { fail(QStringLiteral("the save failed")); };
    environment.processMessages = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    environment.grid = [&](chapters::Chapter c) -> grids::GridCells * { return &grids.Grid(c)->CellModel(); };
    TChapterSave save(environment);
    save.Loaded(chapter->id, QString::number(Household), QString::number(Year));
    TSaveTrigger trigger([&](const ChapterEdit &e) { save.Save(e); });
    QObject::connect(&grids, &TChapterGrids::CellAssigned, [&](chapters::Chapter c, int column, int row) {
        ChapterEdit e;
        e.idid = QString::number(Household);
        e.year = QString::number(Year);
        e.rol = QStringLiteral("1");
        e.householdName = QStringLiteral("PROBA");
        e.chapter = c;
        e.column = column;
        e.row = row;
        trigger.Assigned(e);
    });

    // The edit, as a user types it.
    const QString code = edit.value(QStringLiteral("code")).toString();
    const int column = edit.value(QStringLiteral("column")).toInt(-1);
    int row = -1;
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Cells(1, r) == code)
            row = r;
    if (row < 0 || !chapter->isValueColumn(column))
        fail(QStringLiteral("no cell %1, column %2 in %3").arg(code).arg(column).arg(chapter->gridName()));
    grid.setParent(&editor);
    grid.resize(1100, 700);
    grid.show();
    editor.show();
    grid.setFocus();
    grid.setCurrentIndex(grid.CellModel().index(row, column));
    typing = true;
    for (char32_t character : edit.value(QStringLiteral("text")).toString().toUcs4()) {
        QWidget *target = grid.ActiveEditor() ? static_cast<QWidget *>(grid.ActiveEditor()) : static_cast<QWidget *>(&grid);
        typeCharacter(target, character);
    }
    typing = false;
    if (TNiceCellEditor *cell = grid.ActiveEditor()) {
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    trigger.Flush();

    QJsonObject result{{QStringLiteral("refused"), refused},
                       {QStringLiteral("strip"), strip.isVisible() ? strip.EroText->text() : QString()}};
    try {
        result.insert(QStringLiteral("row"), storedRow(db, dataFolder, *chapter));
        if (chapter->id == chapters::Chapter::Cap2a)
            result.insert(QStringLiteral("cap3"), storedRow(db, dataFolder, chapters::info(chapters::Chapter::Cap3)));
    } catch (const platform::Error &e) {
        fail(e.message());
    }
    answer(result);
    return 0;
}
