#include "editor/save/ChapterSave.h"

#include "core/log/Log.h"
#include "core/register/RegisterContext.h"
#include "core/schema/CreateTables.h"
#include "core/schema/TableShapes.h"
#include "editor/grids/SurfaceFunctions.h"
#include "editor/logic/ChapterCells.h"
#include "editor/rules/RuleContext.h"
#include "editor/save/Cap3Totals.h"
#include "editor/save/ChapterLogText.h"
#include "editor/save/FamilyGarden.h"
#include "editor/save/StoredRow.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/sql/Database.h"

namespace {

// The row code 10 of chapter 2a: the agricultural land, whose locality part chapter 3 takes.
constexpr int AgriculturalRow = 9;
constexpr int LocalityPair = 4;

// Shows stored values in the grid as the page loader does.
void showStored(const chapters::ChapterInfo &chapter, grids::GridCells &grid, const QList<qint64> &values)
{
    const QStringList names = chapter.columnNames();
    const QList<QStringList> cells = editor::ChapterCells(chapter, [&](const QString &column) {
        const qsizetype at = names.indexOf(column);
        return at < 0 ? qint64(0) : values[at];
    });
    grids::GridUpdate update(grid);
    for (int row = 0; row < cells.size(); ++row)
        for (int c = 0; c < cells[row].size(); ++c)
            grid.setCell(c + 2, row, cells[row][c]);
}

} // namespace

TChapterSave::TChapterSave(Environment environment) : env_(std::move(environment)) {}

sql::Database &TChapterSave::database() const
{
    return env_.context->Database(QStringLiteral("Modificarea nu poate fi memorata"));
}

void TChapterSave::Loaded(chapters::Chapter chapter, const QString &idid, const QString &year)
{
    grids::GridCells *grid = env_.grid ? env_.grid(chapter) : nullptr;
    if (!grid)
        return;
    baselines_[std::size_t(chapter)] = Baseline{idid, year, save::StoredValues(chapters::info(chapter), *grid)};
}

void TChapterSave::ensureLogTable()
{
    // The log row goes into the save's transaction, where no table can be made or changed: the
    // log writer's own repair is done before the first save instead.
    if (logChecked_)
        return;
    const QString logFile = env_.context->LogTableFile();
    if (!dbf::tableExists(logFile))
        schema::CreateLogTable(logFile);
    logbook::addRoleColumnWhenMissing(database(), logFile);
    logChecked_ = true;
}

const TChapterSave::Statements &TChapterSave::statementsOf(const chapters::ChapterInfo &chapter)
{
    std::optional<Statements> &made = statements_[std::size_t(chapter.id)];
    const QString folder = env_.context->DataFolder;
    if (!made || made->dataFolder != folder) {
        const QString file = schema::tableFile(folder, chapter.tableName());
        made = Statements{folder, file, save::SelectStatement(chapter, file), save::UpdateStatement(chapter, file),
                          save::GuardedUpdateStatement(chapter, file)};
    }
    return *made;
}

bool TChapterSave::Save(const ChapterEdit &edit)
{
    grids::GridCells *grid = env_.grid ? env_.grid(edit.chapter) : nullptr;
    if (!grid || !env_.context)
        return false;
    const chapters::ChapterInfo &chapter = chapters::info(edit.chapter);
    if (env_.beginBusy)
        env_.beginBusy(chapter.progressSteps);
    bool stored = false;
    try {
        stored = store(edit, *grid);
        if (edit.chapter == chapters::Chapter::Cap2a) {
            if (env_.stepBusy)
                env_.stepBusy();
            save::WriteCap3Totals(database(), env_.context->DataFolder, edit.idid.toLongLong(), edit.year.toInt(),
                                  grids::GetHaAri(*grid, LocalityPair, AgriculturalRow));
            if (env_.processMessages)
                env_.processMessages();
        }
    } catch (const platform::Error &) {
        if (env_.endBusy)
            env_.endBusy();
        if (env_.reportFailure)
            env_.reportFailure();
        return false;
    }
    if (env_.endBusy)
        env_.endBusy();
    return stored;
}

bool TChapterSave::store(const ChapterEdit &edit, grids::GridCells &grid)
{
    const chapters::ChapterInfo &chapter = chapters::info(edit.chapter);
    sql::Database &db = database();
    const Statements &statements = statementsOf(chapter);
    const QVariantList key{edit.idid.toLongLong(), edit.year.toInt()};
    ensureLogTable();

    // What the user changed since the page showed the stored row.
    std::optional<Baseline> &baseline = baselines_[std::size_t(edit.chapter)];
    const bool known = baseline && baseline->idid == edit.idid && baseline->year == edit.year;
    const QList<qint64> typed = save::StoredValues(chapter, grid);

    // Run again, whole, when it gave way to another workstation.
    QList<qint64> values;
    sql::asWholeAction(db, [&] {
        const auto familyGarden = [&] {
            return save::Cap2aFamilyGarden(db, env_.context->DataFolder, key[0].toLongLong(), key[1].toInt());
        };
        const auto runRules = [&](const std::function<void(const QString &)> &showError) {
            rules::runRules(edit.chapter, {grid, edit.column, edit.row, showError, env_.processMessages, familyGarden});
        };
        const auto updated = [&](const QString &statement, const QList<qint64> &row, const QList<qint64> &expected) {
            QVariantList params;
            params.reserve(row.size() + 2 + expected.size());
            for (qint64 v : row)
                params.append(v);
            params += key;
            for (qint64 v : expected)
                params.append(v);
            return db.execute(statement, params) > 0;
        };

        // The rules on what the user typed, stored at once while the row still holds what the page
        // loaded; their messages show once that result stands.
        QStringList messages;
        runRules([&](const QString &text) { messages.append(text); });
        values = save::StoredValues(chapter, grid);
        bool stored = known ? updated(statements.guardedUpdate, values, baseline->values)
                            : updated(statements.update, values, {});
        if (!stored) {
            // The statement held the table: what is stored now stays until the commit.
            sql::Dataset rows = db.select(statements.select, key);
            QList<qint64> current(typed.size(), 0);
            if (rows.isEmpty()) {
                // A position without its year row: it gets its zero row, and the edit goes into it.
                db.execute(save::ZeroRowStatement(chapter, statements.file), key);
            } else {
                for (int i = 0; i < current.size(); ++i)
                    current[i] = rows.value(i).toLongLong();
            }
            if (known && current != baseline->values) {
                // Another workstation stored this row meanwhile: its values, with the user's changes on top.
                QList<qint64> merged = current;
                for (int i = 0; i < typed.size(); ++i)
                    if (typed[i] != baseline->values[i])
                        merged[i] = typed[i];
                showStored(chapter, grid, merged);
                messages.clear();
                runRules(env_.showError);
                values = save::StoredValues(chapter, grid);
            }
            updated(statements.update, values, {});
        }
        if (env_.showError)
            for (const QString &text : std::as_const(messages))
                env_.showError(text);
        if (env_.stepBusy)
            env_.stepBusy();

        const QString prefix = env_.logPrefix ? env_.logPrefix(edit) : QString();
        env_.context->WriteLog(edit.rol, save::ChapterLogText(prefix, edit.householdName,
                                                              QString::fromLatin1(chapter.logSuffix), edit.row));
    });
    baseline = Baseline{edit.idid, edit.year, values};
    if (env_.processMessages)
        env_.processMessages();
    return true;
}
