// Filling a template with many records: one inserted row per record (the whole-cell filler),
// all copies at once (the temp-copy filler), and saving. Prints the times; the per-record time
// stays flat as the count grows when insertion is not quadratic.
#include "core/register/RegisterContext.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "platform/sql/Database.h"
#include "platform/xls/Workbook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString makeTemplate(const QString &path)
{
    xls::Workbook book;
    xls::Sheet &s = book.addSheet(QStringLiteral("Lista"));
    xls::CellFormat cell;
    cell.left = cell.right = cell.top = cell.bottom = xls::Border{1, 8};
    const int xf = book.addFormat(cell);
    s.setText(1, 1, QStringLiteral("Lista #LOCALITATEA"));
    s.merge({1, 1, 1, 6});
    const char *markers[] = {"%NRCRT", "#NUME", "#CNP", "#SUPRAF", "#DATAN", "#DBF"};
    for (int c = 0; c < 6; ++c) {
        s.setText(3, c + 1, QLatin1String(markers[c]));
        s.setFormatIndex(3, c + 1, xf);
    }
    s.setFormula(3, 7, QStringLiteral("D3*2"));
    s.merge({3, 3, 8, 9});
    s.setFormula(4, 4, QStringLiteral("SUM(D2:D3)"));
    s.setFormula(4, 7, QStringLiteral("SUM(G2:G3)"));
    book.save(path);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    reg::RegisterContext context;
    context.ProgramFolder = dir.path();
    const QString model = makeTemplate(dir.filePath(QStringLiteral("model.xls")));

    sql::Database db(dir.filePath(QStringLiteral("engine")));
    const QString table = sql::table(dir.filePath(QStringLiteral("Membri.dbf")));
    db.execute(QStringLiteral("CREATE TABLE %1 (NUME CHAR(30), CNP CHAR(13), SUPRAF DECIMAL(10,2), DATAN DATE)").arg(table));
    const int maxRecords = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40000;
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "INSERT INTO %1 SELECT 'Nume ' || i, '1700101' || i, i / 100.0, DATE('1970-01-01') FROM n").arg(table),
               {maxRecords});

    std::printf("%-28s %8s %10s %12s\n", "case", "records", "fill ms", "us/record");
    for (int records = 2500; records <= maxRecords; records *= 2) {
        sql::Dataset ds = db.select(QStringLiteral("SELECT * FROM %1 LIMIT ?").arg(table), {records});
        {
            TExportXLSModel filler(context.ProgramFolder);
            filler.OpenTemplate(model);
            QElapsedTimer t;
            t.start();
            filler.FillFromDataset(ds);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            std::printf("%-28s %8d %10.1f %12.2f\n", "one row per record", records, ms, 1000 * ms / records);
            t.restart();
            filler.SaveReport(false);
            std::printf("%-28s %8d %10.1f\n", "  save", records, double(t.nsecsElapsed()) / 1e6);
        }
        {
            TExpXLSOLE filler([&] { return context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
            filler.OpenWorkbook(model, false);
            QElapsedTimer t;
            t.start();
            filler.FillFromQuery(ds);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            std::printf("%-28s %8d %10.1f %12.2f\n", "all copies at once", records, ms, 1000 * ms / records);
            filler.FinishWorkbook(false);
        }
    }
    return 0;
}
