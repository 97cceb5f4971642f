// The start sequence step by step on a register-sized data folder, as a start without the weekly
// pack runs it (the main window is not shown, the desktop only notes what it is asked).
//
//   startup_bench [--data FOLDER | --households N] [--runs R]
//
// --data takes a copy of the files of FOLDER as the data folder; without it
// the synthetic commune of bench/generator is made, by default 10000 households.
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/Timing.h"
#include "core/startup/Unit1.h"
#include "core/startup/StartSequence.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "platform/base/Error.h"
#include "platform/shell/RecordingShell.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

struct Step {
    const char *name;
    std::function<void()> run;
};

// Copies the files directly in the folder; subfolders are left out. QFile::copy refuses to
// overwrite, so a name already present in the target ends the copy with false, and the files
// copied until then stay.
bool copyFolder(const QString &from, const QString &to)
{
    // QFile::copy creates no folders. mkpath makes missing parents too, here the program folder
    // above Data.
    QDir().mkpath(to);
    const QStringList files = QDir(from).entryList(QDir::Files);
    for (const QString &f : files)
        if (!QFile::copy(QDir(from).filePath(f), QDir(to).filePath(f)))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is constructed. A
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString dataFolder;
    int households = 10000;
    int runs = 3;
    const QStringList args = app.arguments();
    // Options are read in pairs, so a last word without a value is ignored, and an unknown option
    // is skipped together with the word after it.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--data")
            dataFolder = args[i + 1];
        else if (args[i] == "--households")
            households = args[i + 1].toInt();
        else if (args[i] == "--runs")
            runs = std::max(1, args[i + 1].toInt());
    }

    // Declared before the form and the sequence, so it is destroyed, and the folder removed, after
    // them.
    QTemporaryDir root;
    const QString program = root.filePath("Halmex");
    const QString data = QDir(program).filePath("Data");
    try {
        QElapsedTimer made;
        made.start();
        if (dataFolder.isEmpty()) {
            generator::Options options;
            options.folder = data;
            options.households = households;
            const generator::Summary s = generator::generateCommune(options);
            std::printf("commune: %d households, %d legal entities, %d parcel rows, made in %.1f s\n", s.households,
                        s.entities, s.parcels, made.elapsed() / 1000.0);
        } else if (!copyFolder(dataFolder, data)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(dataFolder));
            return 1;
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }

    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped(desktop);
    TErori box;
    TContor contor;
    TForm1 form;
    TScriptedAnswers answers(box, {}, TErori::ResultOK);

    // All three paths point into the temporary folder; programFolder is the parent of the Data
    // folder filled above.
    startup::StartOptions options;
    options.programFolder = program;
    options.windowsFolder = root.filePath("Windows");
    options.programPath = QDir(program).filePath("Halmex");

    std::vector<const char *> order;
    std::map<const char *, std::vector<double>> seconds;
    // Every round gets a new sequence, but the form and the data folder carry over, so a later
    // round starts from whatever the earlier ones left on disk.
    for (int r = 0; r < runs; ++r) {
        startup::StartSequence sequence(form.Context, form, options, {});
        // Built anew in each round because the lambdas hold a reference to this round's sequence.
        // The order of the list is both the order of running and the order of the printed table.
        const std::vector<Step> steps = {
            {"formats and user label", [&] { sequence.setFormatsAndUser(); }},
            {"folders and engine", [&] { sequence.prepareFolders(); }},
            {"version stamps", [&] { sequence.writeVersionStamps(); }},
            {"installer hand-over", [&] { sequence.handOverToInstaller(); }},
            {"command line, association", [&] { sequence.readCommandLine(); }},
            {"network data folder", [&] { sequence.connectServer(); }},
            {"missing tables", [&] { form.CreateTables(); }},
            {"files from the resources", [&] { form.ExtractResources(); }},
            {"log trim", [&] { form.TrimLog(); }},
            {"id counter reset", [&] { form.ResetIdCounters(); }},
            {"work mode", [&] { sequence.showWorkMode(); }},
            {"updater", [&] { sequence.startUpdater(); }},
            {"clean-up", [&] { sequence.cleanUp(); }},
        };
        try {
            // A step that throws platform::Error ends the benchmark with code 1 before the table
            // is printed.
            for (const Step &step : steps) {
                QElapsedTimer timer;
                timer.start();
                step.run();
                // The first round alone records the names, so each step is printed once however
                // many rounds run.
                if (r == 0)
                    order.push_back(step.name);
                // The map compares the pointers, not the text; the report looks the times up with
                // the pointers kept in order.
                seconds[step.name].push_back(timer.nsecsElapsed() / 1e9);
            }
        } catch (const platform::Error &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            return 1;
        }
    }

    std::printf("%-28s %10s   (median of %d runs)\n", "step", "ms", runs);
    // The total is a sum of the steps' medians, which need not equal the median of whole starts.
    // The clean-up is printed but left out of it.
    double untilMainWindow = 0;
    for (const char *name : order) {
        const double m = benchsupport::Median(seconds[name]);
        if (std::string(name) != "clean-up")
            untilMainWindow += m;
        std::printf("%-28s %10.1f\n", name, m * 1000);
    }
    std::printf("%-28s %10.1f\n", "until the main window", untilMainWindow * 1000);
    return 0;
}
