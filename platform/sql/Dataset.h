#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace sql {

class Database;

// What a field holds, as the fillers and grids need it.
enum class FieldType { Text, Number, Date };

// One field of the current record: its name (as the statement named it), type and value.
// Blank fields are null; a Number is qint64 (DECIMAL(p,0)) or double; a Date is a QDate.
struct Field {
    QString name;
    FieldType type = FieldType::Text;
    QVariant value;
};

// Options of Dataset::locate.
enum LocateOption {
    LocateCaseInsensitive = 0x1, // texts compared without regard to case (Romanian letters too)
    LocatePartialKey = 0x2,      // a text matches when it begins with the value sought
};
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

// The rows of a SELECT (or of a whole table in table mode), loaded when it is opened, with a
// cursor over them.
//
// The cursor moves over the visible rows: all rows, or only those that pass the filter while it
// is switched on. eof() is true after next() from the last visible row, and on an empty set.
//
// Table mode (Database::openTable): the rows are the table's records in file order; edit(),
// append() and remove() change the current record through the database, so that the file and
// every later statement see the change at once.
//
// Every failure (an unknown field name, a bad filter, a value that does not fit its column) is a
// platform::Error.
class Dataset {
public:
    // Position in the loaded rows that survives filtering; see bookmark().
    using Bookmark = qint64;

    enum class State { Browse, Edit, Insert };

    Dataset();
    Dataset(Dataset &&) noexcept;
    Dataset &operator=(Dataset &&) noexcept;
    Dataset(const Dataset &) = delete;
    Dataset &operator=(const Dataset &) = delete;
    ~Dataset();

    bool isOpen() const;
    void close();

    // Fields, in select order.
    int fieldCount() const;
    QString fieldName(int index) const;
    FieldType fieldType(int index) const;
    // Without regard to case; -1 when the dataset has no such field.
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    QStringList fieldNames() const;

    // The current record (null values when there is none).
    QVariant value(int index) const;
    QVariant value(const QString &name) const; // an unknown name is an error
    QList<Field> fields() const;

    // Navigation over the visible rows.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    int recNo() const;           // 0-based among the visible rows; -1 when there is no current row
    bool moveTo(int recNo);      // false (and no move) when out of range

    Bookmark bookmark() const;   // -1 when there is no current row
    bool gotoBookmark(Bookmark bookmark); // false when the row is gone or filtered out

    // Moves to the first visible row whose fields equal the values (numbers compared as numbers,
    // dates as dates, texts as texts; a null value matches a null field). Stays put and returns
    // false when none does.
    bool locate(const QStringList &fieldNames, const QVariantList &values, LocateOptions options = {});
    bool locate(const QString &fieldName, const QVariant &value, LocateOptions options = {});

    // A filter on the loaded rows: comparisons of a field with a literal, joined with AND, OR and
    // NOT and grouped by parentheses, e.g. (JUDET='ALBA') AND (UAT='ABRUD'). Operators = <> < >
    // <= >=; literals 'text' (an apostrophe inside written twice), numbers, NULL. Setting a text
    // checks it; an empty text lets every row through. The filter acts while it is switched on;
    // switching moves to the first visible row.
    void setFilter(const QString &expression);
    QString filter() const;
    void setFiltered(bool on);
    bool isFiltered() const;
    // A text as a filter literal: in apostrophes, an apostrophe inside doubled.
    static QString filterLiteral(const QString &text);

    // Table mode.
    bool isTableMode() const;
    QString tableFile() const;
    State state() const;
    void edit();                 // the current record becomes editable
    void append();               // a new blank record, not yet stored, becomes current
    void setValue(int index, const QVariant &value);
    void setValue(const QString &name, const QVariant &value);
    void post();                 // stores the edited or appended record; it stays current
    void cancel();               // drops the pending edit or append
    void remove();               // deletes the current record; the next one becomes current

private:
    friend class Database;
    struct Impl;
    explicit Dataset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace sql

Q_DECLARE_OPERATORS_FOR_FLAGS(sql::LocateOptions)
