/*
 * Fills a folder with synthetic dBase tables for measuring archives. writeBenchDataFolder walks
 * the table shapes, and writeTable turns each into a header, fixed-width records and an end byte.
 * All tables draw from one random generator with a fixed seed, so reordering tables or adding a
 * draw changes the content of everything written after it. The sizes returned for the files are
 * summed into the result.
 */
#include "bench/archive/BenchDataFolder.h"

#include <QDir>
#include <QFile>

#include <random>
#include <vector>

namespace {

// Describes one table's layout. writeTable uses the cell, text and fill figures; name and
// rowsPerHouseholdYear are read by the loop over Shapes, so tables written outside it pass an
// empty name and 0.
struct Shape {
    const char *name;
    int cells;       // numeric cells per row
    int cellWidth;
    int textBytes;   // character columns per row
    int rowsPerHouseholdYear; // 0: rows per household, not per year
    double filled;   // share of cells that hold a value
};

// Cells per row follow the chapter tables' column families; text widths the record tables.
const Shape Shapes[] = {
    {"Cap2A.dbf", 90, 12, 0, 1, 0.10}, {"Cap3.dbf", 17, 12, 0, 1, 0.25},
    {"Cap4A.dbf", 181, 12, 0, 1, 0.03}, {"Cap4A1.dbf", 25, 12, 0, 1, 0.02},
    {"Cap4B1.dbf", 23, 12, 0, 1, 0.01}, {"Cap4B2.dbf", 24, 12, 0, 1, 0.01},
    {"Cap4C.dbf", 30, 12, 0, 1, 0.15}, {"Cap5A.dbf", 28, 9, 0, 1, 0.10},
    {"Cap5B.dbf", 54, 12, 0, 1, 0.02}, {"Cap5C.dbf", 5, 12, 0, 1, 0.02},
    {"Cap5D.dbf", 14, 12, 0, 1, 0.05}, {"Cap6.dbf", 26, 12, 0, 1, 0.01},
    {"Cap7.dbf", 242, 9, 0, 1, 0.04}, {"Cap8.dbf", 170, 9, 0, 1, 0.03},
    {"Cap9.dbf", 61, 9, 0, 1, 0.03}, {"Cap10A.dbf", 22, 12, 0, 1, 0.02},
    {"Cap10B.dbf", 160, 12, 0, 1, 0.01},
    {"Cap1.dbf", 12, 12, 180, 3, 0.5},     // members
    {"Cap2B.dbf", 6, 12, 1100, 2, 0.6},    // parcels
    {"Declaratii.dbf", 4, 10, 60, 1, 0.5},
};

const char *const Words[] = {"POPESCU", "IONESCU", "VASILE", "GHEORGHE", "MARIA", "ANA", "ION",
                             "STR. PRINCIPALA", "TARLA 12", "CF 3456", "ARABIL", "VIE", "LIVADA"};

// Builds 32 bytes plus a carriage return, 33 in all, which is the length stored at byte 8. Numbers
// are stored low byte first: a record length of 2195 becomes 0x93, 0x08.
QByteArray header(int recordLength, int records)
{
    QByteArray h(32, '\0');
    h[0] = 0x03;
    for (int i = 0; i < 4; ++i)
        h[4 + i] = char((records >> (8 * i)) & 0xff);
    h[8] = 32 + 1;
    h[10] = char(recordLength & 0xff);
    h[11] = char((recordLength >> 8) & 0xff);
    h[29] = char(0xC8);
    return h + '\r';
}

qint64 writeTable(const QString &path, const Shape &s, int rows, std::mt19937 &rng)
{
    // One leading blank, 16 characters for the two key columns, then cells and text. Cap5C.dbf
    // gives 1 + 16 + 5 * 12 = 77. The record built below must have exactly this length, or later
    // records would shift.
    const int recordLength = 1 + 16 + s.cells * s.cellWidth + s.textBytes;
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(header(recordLength, rows));
    std::uniform_real_distribution<double> share(0, 1);
    QByteArray rec;
    for (int r = 0; r < rows; ++r) {
        // Five rows in a row share a number while the year advances: row 7 gets number 2 and year
        // 2022.
        rec = " " + QByteArray::number(r / 5 + 1).rightJustified(10, ' ')
              + QByteArray::number(2020 + r % 5).rightJustified(6, ' ');
        for (int c = 0; c < s.cells; ++c) {
            const QByteArray v = share(rng) < s.filled ? QByteArray::number(int(rng() % 50000)) : QByteArray("0");
            rec += v.rightJustified(s.cellWidth, ' ');
        }
        // Character columns of 60: a few words, then the blanks that pad a dBase field.
        for (int left = s.textBytes; left > 0; left -= 60) {
            QByteArray column;
            for (int w = int(rng() % 4); w > 0; --w)
                column += QByteArray(Words[rng() % std::size(Words)]) + ' ';
            if (rng() % 3 == 0)
                column += QByteArray::number(int(rng() % 1000));
            // Pads or cuts to the column width. With 1100 text bytes there are 18 columns of 60
            // and a last one of 20.
            rec += column.leftJustified(std::min(left, 60), ' ', true);
        }
        f.write(rec);
    }
    f.write("\x1a");
    // size() flushes the open file first, so buffered bytes are counted.
    return f.size();
}

} // namespace

qint64 writeBenchDataFolder(const QString &folder, int households, int years)
{
    QDir().mkpath(folder);
    std::mt19937 rng(20200101);
    qint64 total = 0;
    for (const Shape &s : Shapes)
        total += writeTable(QDir(folder).filePath(s.name), s, households * years * s.rowsPerHouseholdYear, rng);
    total += writeTable(QDir(folder).filePath("Identificare.dbf"), {"", 8, 10, 600, 0, 0.5}, households, rng);
    total += writeTable(QDir(folder).filePath("Cap11.dbf"), {"", 20, 9, 700, 0, 0.5}, households, rng);
    total += writeTable(QDir(folder).filePath("Log.dbf"), {"", 2, 10, 220, 0, 0.5}, households * 4, rng);
    // The added 1 gives at least one row for fewer than 100 households; 10000 households give 101.
    total += writeTable(QDir(folder).filePath("Volume.dbf"), {"", 3, 10, 80, 0, 0.5}, households / 100 + 1, rng);
    QFile set(QDir(folder).filePath("Halmex.set"));
    set.open(QIODevice::WriteOnly);
    set.write("[CONST]\r\nCOMUNA=Tara\r\nJUDET=12\r\n[INDEX]\r\nVersiune20=183\r\n");
    total += set.size();
    return total;
}
