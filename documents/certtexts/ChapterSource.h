#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

namespace sql {
class Database;
class Dataset;
}

// Where a certificate's chapter texts read the household from.
namespace documents::cert {

struct ChapterSource {
    sql::Database &db;
    QString dataFolder;
    qint64 idid = 0;
    int year = 0;   // the register year in work
    QDate today;    // decides the semester of chapters 7 and 8
    int yearIndex() const { return year - 2019; } // 1 to 5: the building columns of the year

    QString table(const char *name) const; // its statement text
    // The household's rows of a table; with the year, only that year's.
    sql::Dataset rows(const char *table, bool ofYear, const QString &order = {}) const;
};

// A column of the current row; 0 on an empty dataset or a null value.
double Number(const sql::Dataset &row, const QString &column);
// A text column trimmed; empty on an empty dataset.
QString Text(const sql::Dataset &row, const QString &column);
// A date column "dd.MM.yyyy"; "-" when it is empty (no zero date printed).
QString DateText(const sql::Dataset &row, const QString &column);

} // namespace documents::cert
