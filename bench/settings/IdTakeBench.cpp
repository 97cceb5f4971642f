// Taking ids from the counters of a data folder's Halmex.set of the usual size: a take that keeps
// the counter's length (written in place), a take that lengthens it (999 to 1000, the file
// replaced and flushed), and a plain settings write, each the median of its runs in microseconds.
//
//   id_take_bench [takes=2000]
#include "bench/support/Timing.h"
#include "core/settings/IdCounters.h"
#include "platform/base/Error.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A Halmex.set as a town hall's data folder holds it: the commune's constants, the counters and
// the last contract.
QByteArray usualSettings()
{
    QByteArray text = "[CONST]\r\nTIPLOC=1\r\nCFE=1234567\r\nPRIMAR=POPESCU ION\r\nSECRETAR=IONESCU MARIA\r\n"
                      "SIRUTA=161954\r\nINDEXARE=DA\r\nCUOFFICE=NU\r\nSATUMARE=DA\r\nANUL=2022\r\nLASTCHECK=46000\r\n"
                      "LASTINDEX=46000\r\nLASTPACK=6571\r\nSiAlte=NU\r\n[INDEX]\r\n";
    for (const char *counter : {"IDVOL", "IDID", "IDADEV", "IDADEVEL", "ID15A", "ID15B", "NRMENT", "ID12", "ID13", "ID14"})
        text += QByteArray(counter) + "=12345\r\n";
    text += "IDLOG=100000\r\nNRADEV=321\r\nNRCONTRACT=77\r\nDATACONTRACT=01.02.2023\r\nVersiune20=183\r\n[INIT]\r\nWIN=1\r\n";
    return text;
}

// The median of runs of work, each after its untimed setup.
double medianMicros(int runs, const std::function<void(int)> &work, const std::function<void()> &setup = {})
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        if (setup)
            setup();
        QElapsedTimer t;
        t.start();
        work(i);
        times.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    return benchsupport::Median(std::move(times));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int takes = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 2000;
    QTemporaryDir root;
    const QString file = QDir(root.path()).filePath(QStringLiteral("Halmex.set"));
    try {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(usualSettings()) < 0)
            throw platform::Error(QStringLiteral("Nu pot scrie %1").arg(file));
        out.close();
        const double same = medianMicros(takes, [&](int) { settings::takeId(file, QStringLiteral("IDLOG")); });
        const int lengthRuns = std::max(1, takes / 10);
        const double longer = medianMicros(
            lengthRuns, [&](int) { settings::takeId(file, QStringLiteral("ID12")); },
            [&] { ini::write(file, settings::indexSection(), QStringLiteral("ID12"), QStringLiteral("999")); });
        const double write = medianMicros(lengthRuns, [&](int i) {
            ini::write(file, QStringLiteral("CONST"), QStringLiteral("LASTCHECK"), QString::number(46000 + i % 2));
        });
        std::printf("Halmex.set of %lld bytes\n", qlonglong(QFile(file).size()));
        std::printf("  %-58s %10.1f us\n", "id take, the counter's length kept (median)", same);
        std::printf("  %-58s %10.1f us\n", "id take that lengthens the counter, 999 to 1000 (median)", longer);
        std::printf("  %-58s %10.1f us\n", "a settings write (median)", write);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "id_take_bench: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
