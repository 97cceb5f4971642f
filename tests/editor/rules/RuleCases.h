#pragma once

#include "editor/chapters/Chapters.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// Table-driven checks of a chapter's rule set on the real chapter grid: the cells as the page
// loader left them, one cell typed key by key and left as the user leaves it, then the rules
// as the save runs them.
namespace rulecases {

// A cell by row code ("01") and grid column, with its text.
struct Cell {
    const char *code;
    int column;
    QString text;
};

struct Edit {
    const char *code;
    int column;
    const char *typed;
};

struct Case {
    const char *what;
    QList<Cell> before;
    Edit edit;
    QList<Cell> after;
    // Every message shown in the error strip, in order (the last one stays visible).
    QStringList messages = {};
    // Chapter 4c: the garden of chapter 2a; nullopt when the household has no chapter-2a row.
    std::optional<qint64> garden = std::nullopt;
};

void check(chapters::Chapter chapter, std::span<const Case> cases);

} // namespace rulecases
