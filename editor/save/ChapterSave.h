#pragma once

#include "editor/chapters/Chapters.h"
#include "editor/grids/GridCells.h"
#include "editor/grids/SaveTrigger.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
}

// The save of a fixed chapter (SalvareGrila for the seventeen chapters): the chapter's rules on
// the grid, then, in one transaction, the household's whole year row with one UPDATE and its log
// row. A row another workstation stored since the page was loaded is taken into the grid first
// and the user's changes are applied on top of it. Chapter 2a then writes chapter 3's totals.
class TChapterSave {
public:
    // What the save needs of the editor.
    struct Environment {
        // The register the save writes to: its database, data folder and log (read at each save).
        const reg::RegisterContext *context = nullptr;
        std::function<void(const QString &text)> showError; // the error strip
        std::function<void(int steps)> beginBusy;
        std::function<void()> stepBusy;
        std::function<void()> endBusy;
        std::function<void()> reportFailure; // the "Memorare modificari" box
        std::function<void()> processMessages;
        // The grid of a chapter, as the editor holds it.
        std::function<grids::GridCells *(chapters::Chapter)> grid;
        // The start of the log text for the household: "Modificare la loc.... ROL <rol>".
        std::function<QString(const ChapterEdit &)> logPrefix;
    };

    explicit TChapterSave(Environment environment);

    // The grid of the chapter now shows the household's row for the year as stored: the row a
    // later save compares with what is stored by then.
    void Loaded(chapters::Chapter chapter, const QString &idid, const QString &year);

    // Saves the edit's chapter for its household and year; false when nothing was stored (the
    // failure box was shown; the grid keeps what it shows).
    bool Save(const ChapterEdit &edit);

private:
    struct Baseline {
        QString idid;
        QString year;
        QList<qint64> values;
    };
    // The table file of a chapter and its statements, made once for the data folder.
    struct Statements {
        QString dataFolder;
        QString file;
        QString select;
        QString update;
        QString guardedUpdate;
    };
    bool store(const ChapterEdit &edit, grids::GridCells &grid);
    sql::Database &database() const; // the context's, or platform::Error
    void ensureLogTable();
    const Statements &statementsOf(const chapters::ChapterInfo &chapter);

    Environment env_;
    std::array<std::optional<Baseline>, chapters::ChapterCount> baselines_;
    std::array<std::optional<Statements>, chapters::ChapterCount> statements_;
    bool logChecked_ = false;
};
