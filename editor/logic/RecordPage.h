#pragma once

#include <QWidget>

// The content of an editor page that a folder built after the editor provides (parcels,
// buildings, contracts, chapters 12 to 14, mentions), made on the editor's page host: the editor
// makes it once through its calls, loads it for the current household and closes it when the
// page or the household changes.
class TRecordPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the rows of the host's current household and year; false when the household changed
    // or the page was closed while it loaded.
    virtual bool LoadPage() = 0;
    // Lets go of the rows; the page's own filters are switched off.
    virtual void ClosePage() = 0;
    // The controls that change data shown or hidden for a user who may only look.
    virtual void ApplyReadOnly(bool readOnly) { Q_UNUSED(readOnly) }
    // The editor opens or closes: what the page keeps from one run to the next (its filters) is
    // read or written.
    virtual void EditorOpened() {}
    virtual void EditorClosed() {}
};
