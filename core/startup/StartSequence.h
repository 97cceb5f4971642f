#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "core/handover/HandOver.h"
#include "core/startup/StartWindow.h"

namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
}

// The start sequence of the program, run once by the start-up window's timer: folders and
// settings, the installer hand-over, the work mode (local data, network data folder or an
// archive named on the command line), the database, the updater, the main window, and the
// clean-up when the main window has closed.
namespace startup {

// What the sequence needs of the windows created beside the start-up window. An empty
// function is skipped.
struct StartServices {
    // The administration window's settings (TForm4::LoadSettings).
    std::function<void()> loadAdministration;
    // Unpacks the archive into the folder; false when it did not unpack whole (the user has then
    // been told). TForm21::OpenArchive.
    std::function<bool(const QString &archive, const QString &dataFolder)> openArchive;
    // Finishes or undoes the restore that a killed run (of any workstation) left in the data
    // folder and tells the user; raises platform::Error when it cannot, or while another
    // workstation restores that folder. Runs before any table of the folder is looked at.
    std::function<void(const QString &programFolder, const QString &dataFolder)> finishPendingRestore;
    // The work mode on the main window's status bar; the network data folder (empty when none)
    // on the administration window's server label.
    std::function<void(const QString &workMode, const QString &serverFolder)> showWorkMode;
    std::function<void(const QString &caption)> setMainCaption;
    // Shows the main window modally until it closes (TForm3::RunMainWindow).
    std::function<void()> runMainWindow;
};

struct StartOptions {
    QString programFolder;  // the program's folder
    QString windowsFolder;  // home of Kvx.dII
    QString programPath;    // the running program file: the association, the installer's argument
    QStringList arguments;  // the command line without the program's name
    QByteArray installerKey; // the signer an installer package must carry; empty: the maker
    bool startUpdater = handover::HasUpdateServer(); // a build without an update server starts none
};

enum class StartOutcome {
    Finished,  // the main window closed and the folders were cleaned up
    HandedOver, // a verified installer was started: the program ends at once, nothing cleaned
    Stopped,   // an error stopped the sequence; it was shown, the folders were cleaned up
};

class StartSequence {
public:
    StartSequence(reg::RegisterContext &context, StartWindow &window, StartOptions options, StartServices services);
    ~StartSequence();
    StartSequence(const StartSequence &) = delete;
    StartSequence &operator=(const StartSequence &) = delete;

    StartOutcome run();

    // The steps in their order, for the benchmark; run() calls them and decides between them.
    void setFormatsAndUser();
    void prepareFolders();
    void writeVersionStamps();
    bool handOverToInstaller(); // true: the installer runs, the program must end now
    void readCommandLine();     // archive mode, or the association
    void connectServer();
    // Tables, resources, the daily index rebuild, the schema upgrade, the log's trim, the weekly
    // pack and the id counters. False: the user chose to stop rather than work on a damaged register.
    bool prepareDatabase();
    void showWorkMode();
    void startUpdater();
    void cleanUp();

    // The database of the run (also the context's while the sequence lives).
    sql::Database *database() const { return db_.get(); }
    // True when the archive named on the command line is the register of this run.
    bool archiveMode() const;

private:
    void status(const QString &text);
    void weeklyPack();
    void abandonArchive(const QString &workingFolder);
    void removeLeftoverTemps();
    bool acceptLostTables();

    reg::RegisterContext &context_;
    StartWindow &window_;
    StartOptions options_;
    StartServices services_;
    std::unique_ptr<sql::Database> db_;
    QString engineFolder_;
    QString localProgramFolder_;
    bool localOnly_ = false; // an archive was named: no network data folder in this run
};

} // namespace startup
