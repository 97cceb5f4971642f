/*
 * Holds at most one unsaved edit and passes it to the save function when the timer runs out or
 * Flush is called, whichever comes first.
 */
#include "editor/grids/SaveTrigger.h"

#include <QTimer>

TSaveTrigger::TSaveTrigger(std::function<void(const ChapterEdit &)> save, QObject *parent)
    : QObject(parent), save_(std::move(save))
{
    SaveTime = new QTimer(this);
    SaveTime->setObjectName(QStringLiteral("SaveTime"));
    SaveTime->setInterval(50);
    SaveTime->setSingleShot(true);
    SaveTime->setTimerType(Qt::PreciseTimer);
    connect(SaveTime, &QTimer::timeout, this, &TSaveTrigger::Flush);
}

void TSaveTrigger::Assigned(const ChapterEdit &edit)
{
    // A save still due for another household or chapter is made first: each edit reaches its own.
    if (pending_ && (pending_->idid != edit.idid || pending_->year != edit.year || pending_->chapter != edit.chapter))
        Flush();
    pending_ = edit;
    if (!SaveTime->isActive())
        SaveTime->start();
}

void TSaveTrigger::Flush()
{
    SaveTime->stop();
    if (!pending_)
        return;
    // The edit is copied out and cleared before the callback runs, so a Flush from inside the save
    // finds nothing pending and an edit assigned there is kept.
    const ChapterEdit edit = *pending_;
    pending_.reset();
    if (save_)
        save_(edit);
}
