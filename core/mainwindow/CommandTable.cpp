/*
 * Keeps the main window's entries in one ordered list in which the place is the unique key.
 * Lookups compare the whole place exactly, caption included, and Add chooses the position that
 * keeps submenus together.
 */
#include "core/mainwindow/CommandTable.h"

namespace mainwindow {

namespace {

qsizetype CommonStart(const QStringList &a, const QStringList &b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace

bool CommandTable::SetRun(const QStringList &place, Command run)
{
    for (CommandRow &row : rows_) {
        if (row.place == place) {
            row.run = std::move(run);
            return true;
        }
    }
    return false;
}

void CommandTable::Add(CommandRow row)
{
    qsizetype after = -1;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (rows_[i].place == row.place) {
            rows_[i] = std::move(row);
            return;
        }
        const qsizetype common = CommonStart(rows_[i].place, row.place);
        // ">=" lets a later row win a tie, so a new {"Rapoarte", "Liste Persoane", ...} lands
        // after the last entry sharing those two names. With nothing in common, it goes to the end
        // of the table.
        if (common > 0 && common >= longest) {
            longest = common;
            after = i;
        }
    }
    rows_.insert(after < 0 ? rows_.size() : after + 1, std::move(row));
}

// The pointer leads into the list itself, so it must not be kept across a later Add.
const CommandRow *CommandTable::Find(const QStringList &place) const
{
    for (const CommandRow &row : rows_) {
        if (row.place == place)
            return &row;
    }
    return nullptr;
}

} // namespace mainwindow
