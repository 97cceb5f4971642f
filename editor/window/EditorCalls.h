#pragma once

#include "editor/logic/ChapterButtons.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class TPageHost;
class TRecordPage;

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

    // The content of a record page (parcels, buildings, contracts, chapters 12 to 14, mentions),
    // made on the host into its page the first time the editor opens; null for a page not in
    // this build, which then says so.
    std::function<TRecordPage *(editor::PageKind kind, TPageHost &host, QWidget *page)> recordPage;
};
