#pragma once

#include <QWidget>

// The content of an editor page that a folder built after the editor provides (parcels,
// buildings, contracts): the editor makes it once through its calls, loads it for the current
// household and closes it when the page or the household changes.
class TRecordPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the rows of the editor's current household and year.
    virtual void LoadPage() = 0;
    // Lets go of the rows; the page's own filters are switched off.
    virtual void ClosePage() = 0;
};
