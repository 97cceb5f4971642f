#pragma once

#include <QString>

// The text of a single-line edit with its selection; with no selection the caret stands at
// selStart.
struct EditState {
    QString text;
    int selStart = 0;
    int selLength = 0;

    bool operator==(const EditState &) const = default;

    // Removes the selected characters and puts the caret at the selection's start; true when
    // anything was selected.
    bool DeleteSelection()
    {
        if (selLength <= 0)
            return false;
        text.remove(selStart, selLength);
        selLength = 0;
        return true;
    }
};
