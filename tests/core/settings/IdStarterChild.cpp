// Runs the start's reset of the id counters on a data folder again and again, as a workstation
// starting the program over and over, until the file named last exists (offscreen: TForm1 is a
// window).
#include "core/Unit1.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    TForm1 form;
    form.DataFolder = args.at(1);
    sql::Database db(args.at(2));
    form.Db = &db;
    int starts = 0;
    try {
        while (!QFile::exists(args.at(3))) {
            form.ResetIdCounters();
            ++starts;
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%d\n", starts);
    return 0;
}
