/*
 * Wraps the message box, the progress window and the wait cursor in free functions and scope
 * objects. The scope objects undo in their destructors what their constructors began, so an
 * exception between the two still restores the windows.
 */
#include "core/ui/WindowHelpers.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/StandardError.h"
#include "core/ui/Unit7.h"
#include "platform/base/Error.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace ui {

int Mesaj(const QString &title, const QString &text, int kind, int buttons)
{
    return Erori ? Erori->Mesaj(title, text, kind, buttons) : TErori::ResultRenunt;
}

bool RunShowingError(const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const platform::Error &error) {
        ShowStandardError(error);
        return false;
    }
}

BusyScope::BusyScope(const std::function<void(int max)> &begin, std::function<void()> end, int max) : end_(std::move(end))
{
    if (begin)
        begin(max);
}

BusyScope::~BusyScope()
{
    if (end_)
        end_();
}

void PaintWindows()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so scopes may nest; each destructor takes off one entry.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

ProgressWindow::ProgressWindow(const QString &text)
{
    if (!Contor)
        return;
    Contor->Descr->setText(text);
    Contor->Bar->setValue(0);
    Contor->Start();
    // Stays false when no progress window exists, so Finish then has nothing to end.
    shown_ = true;
}

ProgressWindow::~ProgressWindow()
{
    Finish();
}

void ProgressWindow::Finish()
{
    if (shown_ && Contor)
        Contor->Finish();
    // Makes a second call harmless: after an early Finish, the destructor does not close a
    // progress window started since.
    shown_ = false;
}

} // namespace ui
