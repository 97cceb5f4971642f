#pragma once

#include "editor/logic/RecordPages.h"

#include <QList>
#include <QString>

#include <functional>

// What the register editor calls in folders built after its own (records, documents,
// maintenance). app/ sets each one; one left empty is a part not in this build, and the editor
// says so where it would call it.
struct TEditorCalls {
    // The one-time import of the previous generation's data, offered on a register without any
    // volume; true when it imported them and the program must end.
    std::function<bool()> importPreviousGeneration;
    // The integrity check, shown modally until the user closes it.
    std::function<void()> startIntegrityCheck;
    // The register page of one position, built and opened (not printed).
    std::function<void(const QString &locality, const QString &registerType, const QString &volume,
                       const QString &position)>
        printPosition;
    // The certificates issued to one household, captioned with its name.
    std::function<void(const QString &caption, const QString &idid)> householdCertificates;
    // The frames of the chapter-16 mentions of page P23, last on top.
    std::function<void(const QList<editor::Mention> &mentions)> showMentions;
};
