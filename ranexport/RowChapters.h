// The documents of chapter 1 (the members) and of the seventeen fixed chapters, one row element
// per chapter row.
#pragma once

#include "editor/chapters/Chapters.h"
#include "ranexport/RanDocument.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace sql {
class Dataset;
}

namespace ranexport {

// How one value element is made from the row's column.
struct RowValue {
    enum class Kind {
        Area,    // whole square metres written as ares (first element) and hectares (second)
        Divided, // the number divided by divisor, in its shortest form
        Whole,   // the whole part of the number
    };
    Kind kind;
    const char *prefix;  // the column family; "SEM" takes the semester's I or II
    const char *first;   // the element (the ares element of an area)
    const char *second;  // the hectares element of an area
    double divisor = 1;
};

struct RowChapter {
    chapters::Chapter chapter;
    const char *code;       // CAP2a
    const char *rowElement; // categorie_teren
    int rows;               // rows exported, from the first
    std::vector<RowValue> values;
};

// The seventeen fixed chapters in the order of the export's stages.
const std::vector<RowChapter> &RowChapters();

// "2" from July on, "1" before.
QString Semester(const QDate &exportDay);

// Writes the chapter's row elements for the year row at the dataset's current record.
class RowChapterWriter {
public:
    // columns: the dataset the rows are read from, its fields looked up once here.
    RowChapterWriter(const RowChapter &chapter, const sql::Dataset &columns, const QString &semester);
    void Write(RanDocument &document, const sql::Dataset &row) const;

private:
    const RowChapter &chapter_;
    const chapters::ChapterInfo &info_;
    std::vector<int> fields_; // per row, per value
    QStringList numbers_;     // the rows' numbers and captions, made once
    QStringList captions_;
};

// The members' relationship name for a COD; the empty text for a number not in the list.
QString RelationshipName(const QString &cod);

// A member's first names and the token that stands for the father's initial: a first token of
// one or two characters (or the only one) gives its first letter.
struct FirstNames {
    QString names;
    QString token;
};
FirstNames SplitFirstNames(const QString &prenume);

// One member of chapter 1 as its row gives it.
struct Member {
    QString nume, prenume, init, cnp, cod, rand;
};
// cnp is the code written: the caller puts the identification's or a placeholder in when empty.
void WriteMember(RanDocument &document, const Member &member);

} // namespace ranexport
