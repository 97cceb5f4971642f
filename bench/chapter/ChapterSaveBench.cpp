// The chapter-7 save (242 columns and its log row, in its transaction) on generated registers of
// 10,000 and 50,000 households, against native SQLite doing the same UPDATE and INSERT on a copy
// of the same rows (ChapterSaveRun.cpp).
// Usage: chapter_save_bench [saves=300] [households...]
#include "bench/chapter/ChapterSaveRun.h"
#include "bench/support/Timing.h"
#include "bench/generator/CommuneGenerator.h"
#include "platform/base/Error.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Each call gets its own temporary folder, so two sizes never share a register, and the folder is
// deleted on return. The result is two plain doubles and outlives it.
chapterbench::Result measure(int households, int saves)
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("Data"));
    generator::GenerateForBench(data, households);
    return chapterbench::measure(root.path(), data, saves);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is being
    // constructed. The measured run builds real grid widgets, hence a QApplication, and offscreen
    // lets it work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // toInt gives 0 for text that is not a number, and max raises that to 1, so "abc" means one
    // save and not 300.
    const int saves = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 300;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {10000, 50000};
    try {
        std::printf("native SQLite: WAL, synchronous=FULL (each commit flushed, as ours flushes its redo log);\n"
                    "both sides start a save %d ms after the previous one began (ours loads the page in between)\n",
                    chapterbench::kPaceMs);
        QList<double> ratios;
        QList<double> figures;
        for (int households : sizes) {
            const chapterbench::Result r = measure(households, saves);
            ratios.append(r.ours / r.native);
            figures.append(r.ours);
            std::printf("%d households: chapter-7 save %.3f ms, native SQLite %.3f ms, ratio %.2fx (%s)\n", households, r.ours,
                        r.native, r.ours / r.native, qPrintable(benchsupport::LoadAverage()));
        }
        // Compares the first and last sizes in the order they were given, for our side only: 2 ms
        // at 10,000 and 3 ms at 50,000 print 1.50x.
        if (figures.size() >= 2)
            std::printf("%d against %d households: %.2fx\n", sizes.last(), sizes.first(), figures.last() / figures.first());
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "chapter_save_bench: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
