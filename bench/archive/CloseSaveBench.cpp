// The main window's save at close beside the save of the same data folder from the backup
// window ("Salveaza o copie a datelor"), each as the program runs it, progress window shown (on
// the offscreen platform unless another is asked for), each run in a child process of its own.
// For each it prints the save's time and how long after its start the progress window first
// showed "Pregatesc datele..." and its bar first moved.
//
//   close_save_bench [--data FOLDER | --households N] [--runs R]   (defaults: 10000 households, 3 runs)
//
// --data saves a copy of an existing data folder (a real one, or one of bench/generator).
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/Timing.h"
#include "core/startup/Unit1.h"
#include "core/admin/Unit4.h"
#include "core/mainwindow/MainWindowRules.h"
#include "core/mainwindow/Unit3.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/Unit6.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Figures {
    double seconds = -1;       // the save
    double firstShown = -1;    // "Pregatesc datele..." first shown, ms after the start
    double firstMoved = -1;    // its bar first moved, ms after the start
    bool ok = false;
};

enum class Way { AtClose, BackupWindow };

const QDate Today(2024, 3, 1);

// Calls shown each time the window shows.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget &window, std::function<void()> shown) : shown_(std::move(shown)) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shown_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> shown_;
};

// One save in this process, as the program's windows make it.
Figures saveOnce(Way way, const QString &program, const QString &saves)
{
    int argc = 1;
    char name[] = "close_save_bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TForm1 form;
    form.Context.WindowsFolder = QDir(program).filePath("windows");
    form.Context.ProgramFolder = program;
    form.Context.DataFolder = form.Context.LocalDataFolder = QDir(program).filePath("Data");
    form.Context.TempFolder = QDir(program).filePath("Temp");
    form.WriteMachineSetting("CALESALVARI", saves);
    TErori box;
    TContor contor;
    TForm4 admin;
    admin.DefaultFolderRoots = {};
    admin.LoadSettings();
    TForm21 backup;
    backup.Context = &form.Context;
    TForm3 main;
    main.Today = [] { return Today; };
    main.Calls.saveArchive = [&backup](const QString &archive) { return backup.SaveArchive(archive); };

    Figures f;
    QElapsedTimer clock;
    QObject::connect(contor.Bar, &QProgressBar::valueChanged, [&](int value) {
        if (contor.Descr->text() == QLatin1String("Pregatesc datele...") && value > 0 && f.firstMoved < 0)
            f.firstMoved = clock.nsecsElapsed() / 1e6;
    });
    ShowWatch shown(contor, [&] {
        if (contor.Descr->text() == QLatin1String("Pregatesc datele...") && f.firstShown < 0)
            f.firstShown = clock.nsecsElapsed() / 1e6;
    });
    const QString archive = mainwindow::DailyArchiveName(saves, Today);
    // No remote copy; the backup window's "done" message is acknowledged.
    TScriptedAnswers answers(box, {}, TErori::ResultNu);
    clock.start();
    if (way == Way::AtClose) {
        main.SaveDatabaseAtClose();
    } else {
        backup.SetFileChooser([&archive](QFileDialog *) { return archive; });
        backup.SaveDate();
    }
    f.seconds = clock.nsecsElapsed() / 1e9;
    f.ok = QFileInfo(archive).size() > 0;
    QFile::remove(archive);
    return f;
}

// One save in a child process; its figures come back through a pipe.
Figures inChild(Way way, const QString &program, const QString &saves)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Figures f = saveOnce(way, program, saves);
        const ssize_t written = write(fds[1], &f, sizeof f);
        _exit(written == ssize_t(sizeof f) ? 0 : 1);
    }
    close(fds[1]);
    Figures f;
    const bool read = ::read(fds[0], &f, sizeof f) == ssize_t(sizeof f);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return f;
}

QString textArg(const QStringList &args, const QString &key, const QString &fallback = {})
{
    const qsizetype i = args.indexOf(key);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QStringList files;
    hbk::ListFolderFiles(from, files);
    for (const QString &f : files)
        QFile::copy(f, QDir(to).filePath(QFileInfo(f).fileName()));
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const int households = textArg(args, "--households", "10000").toInt();
    const int runs = std::max(1, textArg(args, "--runs", "3").toInt());

    QTemporaryDir root;
    const QString program = root.filePath("Prog");
    const QString data = QDir(program).filePath("Data");
    const QString saves = root.filePath("Salvari_RA");
    QDir().mkpath(saves);
    if (args.contains("--data")) {
        copyFolder(textArg(args, "--data"), data);
        std::printf("copy of the data folder %s", qPrintable(textArg(args, "--data")));
    } else {
        generator::Options options;
        options.folder = data;
        options.households = households;
        generator::generateCommune(options);
        std::printf("generated commune of %d households", households);
    }
    QStringList files;
    hbk::ListFolderFiles(data, files);
    qint64 bytes = 0;
    for (const QString &f : files)
        bytes += QFileInfo(f).size();
    std::printf(": %lld files, %.1f MB; median of %d run(s), the two saves in turn\n\n", qlonglong(files.size()),
                bytes / 1048576.0, runs);

    std::vector<double> atClose, window, shownClose, shownWindow, movedClose, movedWindow;
    bool ok = true;
    for (int r = 0; r < runs; ++r) {
        const Figures c = inChild(Way::AtClose, program, saves);
        const Figures w = inChild(Way::BackupWindow, program, saves);
        ok = ok && c.ok && w.ok;
        atClose.push_back(c.seconds);
        window.push_back(w.seconds);
        shownClose.push_back(c.firstShown);
        shownWindow.push_back(w.firstShown);
        movedClose.push_back(c.firstMoved);
        movedWindow.push_back(w.firstMoved);
    }
    using benchsupport::Median;
    std::printf("%-36s %9s %22s %18s\n", "save", "time", "\"Pregatesc\" shown at", "bar first moved");
    std::printf("%-36s %7.2f s %19.0f ms %15.0f ms\n", "at close (main window)", Median(atClose), Median(shownClose), Median(movedClose));
    std::printf("%-36s %7.2f s %19.0f ms %15.0f ms\n", "from the backup window", Median(window), Median(shownWindow),
                Median(movedWindow));
    std::printf("\nat close / backup window: %.2fx%s\n", Median(window) > 0 ? Median(atClose) / Median(window) : 0.0,
                ok ? "" : "   A SAVE FAILED");
    return ok ? 0 : 1;
}
