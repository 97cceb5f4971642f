// TForm1 of the updater, its hidden main window: the tray icon and the start timer.
#pragma once

#include "updater/UpdaterArguments.h"
#include "updater/uCiaTrayIcon.h"
#include "platform/shell/InUse.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

// The updater's main window, never shown: the tray icon with its menu and the timer that reads
// the arguments. (It shares only its name with the start-up window of the main program.)
namespace upgrade {

class UpdateCheck;

class TForm1 : public QObject {
    Q_OBJECT

public:
    // programPath: the updater's own file; arguments: its command line without its name.
    TForm1(const QString &programPath, const QStringList &arguments, QObject *parent = nullptr);
    ~TForm1() override;

    // The check that the arguments start (TDownload's side), set before Timer1 fires.
    UpdateCheck *check = nullptr;

    // Ends the program (the application's loop).
    std::function<void()> quit;

    TCiaTray Cia;
    QMenu PopupMenu1;
    QAction *Opreste1;
    QTimer Timer1;

    // Filled from the arguments.
    QString ProgramFolder;
    QString ProductCode;
    Version RunningVersion = 0;
    QString County;
    QString Commune;
    QString Remark;

    void FormCreate();
    void Timer1Timer();
    void Opreste1Click();

    // The status window's hand-over: the updater deletes its own file and ends.
    void HandOver();

    const QString &programPath() const { return programPath_; }

private:
    QString programPath_;
    QStringList arguments_;
    // Marks the updater's file as in use while it runs, so the main program leaves it alone.
    std::unique_ptr<shell::InUseLock> running_;
};

} // namespace upgrade
