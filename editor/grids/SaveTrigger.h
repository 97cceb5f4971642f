#pragma once

#include "editor/chapters/Chapters.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

// The household, year and cell an edit belongs to, taken when the user finishes the cell, so
// that the save stores it there whatever the editor shows by the time the save runs.
struct ChapterEdit {
    QString idid;
    QString year;
    QString rol;
    // The header labels of the household, for the log text.
    QString locality;
    QString registerType;
    QString volume;
    QString position;
    QString householdName;
    chapters::Chapter chapter = chapters::Chapter::Cap2a;
    int column = 0;
    int row = 0;
};

// The editor's immediate save: SaveTime, a 50 ms one-shot timer that every finished cell enables
// and that is not restarted while it runs, so cells finished within 50 ms make one save, with the
// last of them as the edited cell. Flush runs a pending save at once; the editor calls it before
// it changes the page, the household, the list's filter or closes.
class TSaveTrigger : public QObject {
    Q_OBJECT

public:
    explicit TSaveTrigger(std::function<void(const ChapterEdit &)> save, QObject *parent = nullptr);

    void Assigned(const ChapterEdit &edit);
    void Flush();
    bool Pending() const { return pending_.has_value(); }

    QTimer *SaveTime = nullptr;

private:
    std::function<void(const ChapterEdit &)> save_;
    std::optional<ChapterEdit> pending_;
};
