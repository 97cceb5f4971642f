#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace sql {
class Database;
class Dataset;
}

// The storage of the chapter-16 mentions in Cap16. A mention's stored text is its attached
// file, ";" and its RTF, cut into consecutive slices of 120 characters in the rows RAND 1, 2, ...
// of its NRMENT; every row of a mention carries its IDID and DATAM. Readers take each slice at
// its full width, so a slice that ends with blanks keeps them.
//
// A ";" inside the file name is written doubled, so the name reads back whole; a name without
// ";" is written as it always was.
namespace mentions {

inline constexpr int SliceWidth = 120;

// Cap16.dbf of a data folder.
QString TableFile(const QString &dataFolder);

// One mention as stored.
struct StoredMention {
    qint64 idid = 0;
    qint64 number = 0;
    QDate date;
    QString stored; // the slices joined, each at its full width

    QString fileName() const; // the attached file; empty for none
    QString text() const;     // the RTF after the separator, or the whole text without one
};

// The stored text of a file and an RTF text. Quotes (" and ') in the RTF become blanks.
QString StoredText(const QString &file, const QString &rtf);
// The file name and the text of a stored text (a text without separator is all text).
void SplitStored(const QString &stored, QString *file, QString *text);
// The slices of a stored text; the last may be shorter; none for an empty text.
QStringList Slices(const QString &stored);

// Rows ordered by DATAM, NRMENT, RAND (any columns but those of Cap16): consecutive rows of one
// NRMENT form one mention, in the order read.
QList<StoredMention> JoinSlices(sql::Dataset &rows);
// The mentions of one household, by date and then number.
QList<StoredMention> ReadMentions(sql::Database &db, const QString &tableFile, qint64 idid);

// Inserts the slices of a mention (nothing is deleted first). afterRow runs after each row.
void InsertSlices(sql::Database &db, const QString &tableFile, const StoredMention &mention,
                  const std::function<void()> &afterRow = {});
// Replaces the mention's rows (its household and number) by the slices of its stored text, in
// one transaction: a failure leaves the old mention as it was. afterDelete runs once the old
// rows are gone, afterRow after each row written.
void WriteMention(sql::Database &db, const QString &tableFile, const StoredMention &mention,
                  const std::function<void()> &afterDelete = {}, const std::function<void()> &afterRow = {});
// Deletes the rows of one mention of a household; the number of rows deleted.
int DeleteMention(sql::Database &db, const QString &tableFile, qint64 idid, qint64 number);

} // namespace mentions
