// The register editor on the synthetic commune at two sizes: a household move (navigator next)
// with a chapter page shown, and a filter change of the list (another volume), each the median
// of many, and the ratio of the large register to the small one. Both should stay flat: each is
// a handful of single-household or single-volume queries.
//
//   editor_bench [--small N] [--large N] [--runs R]   (defaults 10000, 50000, 40)
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/Timing.h"
#include "core/startup/Unit1.h"
#include "core/mainwindow/Unit3.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/ErrorUnit.h"
#include "editor/dialogs/VerifAntetU.h"
#include "editor/logic/CheckReminder.h"
#include "editor/window/EvidenteU.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    double move = 0;   // ms
    double filter = 0; // ms
};

Figures measure(int households, int runs)
{
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath("Data");
    QElapsedTimer made;
    made.start();
    generator::Options options;
    options.folder = data;
    options.households = households;
    generator::generateCommune(options);
    std::printf("%6d households generated in %.1f s\n", households, made.elapsed() / 1000.0);
    std::fflush(stdout);

    sql::Database db(root.filePath("TmpSQL"));
    TForm1 form;
    form.Context.ProgramFolder = root.path();
    form.Context.DataFolder = form.Context.LocalDataFolder = data;
    form.Context.TempFolder = QDir(root.path()).filePath("Temp");
    form.Context.WindowsFolder = root.filePath("windows");
    form.Context.Db = &db;
    form.WriteSettingNumber(settings::halmexset::Const, settings::halmexset::LastCheck,
                            Currency::fromInt(editor::DayNumber(QDate::currentDate())));
    TErori box;
    TForm3 main;
    main.Anul->setCurrentIndex(1);
    TVerifAntetF reminder;
    TEvidente editor;

    Figures f;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &editor, [&] {
        if (!editor.isVisible())
            return;
        poll.stop();
        editor.But[7]->click(); // chapter 3 shown while moving
        std::vector<double> moves, filters;
        QElapsedTimer t;
        for (int i = 0; i < runs; ++i) {
            if (editor.CurrentRow() + 1 >= editor.SMDBGrid3->model()->rowCount())
                editor.NavFirst->click();
            t.start();
            editor.NavNext->click();
            moves.push_back(t.nsecsElapsed() / 1e6);
        }
        editor.But[1]->click();
        for (int i = 0; i < runs; ++i) {
            t.start();
            editor.VolumC->setCurrentIndex((editor.VolumC->currentIndex() + 1) % std::max(editor.VolumC->count(), 1));
            filters.push_back(t.nsecsElapsed() / 1e6);
        }
        f.move = benchsupport::Median(moves);
        f.filter = benchsupport::Median(filters);
        editor.reject();
    });
    poll.start(5);
    editor.ShowRegisterEditor({}, {}, {}, {});
    std::printf("%6d households: move with chapter 3 shown %.2f ms, filter change %.2f ms\n", households, f.move, f.filter);
    return f;
}

// The offscreen platform notes every size hint it cannot pass on; the figures are what counts.
void quietPlatform(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtWarningMsg || !message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    int small = 10000, large = 50000, runs = 40;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--small")
            small = args[i + 1].toInt();
        else if (args[i] == u"--large")
            large = args[i + 1].toInt();
        else if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
    }
    const Figures a = measure(small, runs);
    const Figures b = measure(large, runs);
    std::printf("ratio %d / %d households: move %.2f, filter change %.2f (flat is about 1; %s)\n", large, small,
                a.move > 0 ? b.move / a.move : 0, a.filter > 0 ? b.filter / a.filter : 0,
                qPrintable(benchsupport::LoadAverage()));
    return 0;
}
