/*
 * Loads the rows of a SELECT or of a whole table into memory and serves them as a cursor with
 * filter, search and bookmarks. Rows arrive through the receiver built by sink(); opened() then
 * settles the column types, numbers the rows and sets the first position. Navigation works on
 * visible, a list of indexes into rows that the filter rebuilds. In table mode, edits gather in
 * buffer and touched until post() turns them into an INSERT or UPDATE by record number and reads
 * the record back. rows, rowids and keys are parallel lists there and must change together.
 */
#include "platform/sql/DatasetImpl.h"

#include "platform/base/Error.h"
#include "platform/sql/SqlText.h"

#include <QDate>
#include <QRegularExpression>

#include <sqlite3.h>

namespace sql {

namespace {

// Tells a field type from a declared SQL type by substring, so VARCHAR(20) is a text and
// DECIMAL(8,2) a number. On false, type is left as it was. SQLite declares no type for an
// expression, so a null pointer is an ordinary case here.
bool knownType(const char *declared, FieldType &type)
{
    if (!declared)
        return false;
    const QByteArray d = QByteArray(declared).toUpper();
    if (d.contains("DATE")) {
        type = FieldType::Date;
        return true;
    }
    if (d.contains("CHAR") || d.contains("TEXT") || d.contains("CLOB")) {
        type = FieldType::Text;
        return true;
    }
    for (const char *n : {"INT", "REAL", "DEC", "NUM", "FLOA", "DOUB", "BOOL"})
        if (d.contains(n)) {
            type = FieldType::Number;
            return true;
        }
    return false;
}

// Whatever is neither a character nor a date column counts as a number.
FieldType typeOf(const dbf::Column &c)
{
    switch (c.type) {
    case dbf::ColumnType::Character:
        return FieldType::Text;
    case dbf::ColumnType::Date:
        return FieldType::Date;
    default:
        return FieldType::Number;
    }
}

// The pattern checks the shape and QDate the calendar: "2023-02-30" has the right shape but is
// refused.
bool looksLikeDate(const QVariant &v)
{
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return v.typeId() == QMetaType::QString && iso.match(v.toString()).hasMatch()
           && QDate::fromString(v.toString(), Qt::ISODate).isValid();
}

[[noreturn]] void noRow()
{
    throw platform::Error(QStringLiteral("Setul de date nu are o inregistrare curenta."));
}

// The layer gives a date as "yyyy-MM-dd": read by hand, the long way for anything else.
QDate isoDate(const QString &s)
{
    const auto digit = [&s](int i) { return s[i].unicode() >= '0' && s[i].unicode() <= '9'; };
    if (s.size() != 10 || s[4] != u'-' || s[7] != u'-')
        return QDate::fromString(s, Qt::ISODate);
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digit(i))
            return QDate::fromString(s, Qt::ISODate);
    // Reads len digits from position at. For "2024-03-15" the three calls give 2024, 3 and 15. The
    // loop above has made sure that these positions hold ASCII digits. An impossible month or day
    // gives an invalid QDate, which converted() checks for.
    const auto number = [&s](int at, int len) {
        int v = 0;
        for (int i = 0; i < len; ++i)
            v = v * 10 + (s[at + i].unicode() - '0');
        return v;
    };
    return QDate(number(0, 4), number(5, 2), number(8, 2));
}

} // namespace

// The three lists get one entry per column, so an index is good for all of them. A column without
// a known type is entered as Text with known false, and opened() decides its type later from the
// values.
ResultColumns describeColumns(sqlite3_stmt *st)
{
    ResultColumns c;
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        c.names.append(QString::fromUtf8(sqlite3_column_name(st, i)));
        FieldType t = FieldType::Text;
        c.known.append(knownType(sqlite3_column_decltype(st, i), t));
        c.types.append(t);
    }
    return c;
}

// The functions keep a plain pointer to this Impl, so it must outlive the run that uses them.
// Moving the Dataset is harmless to them, since only the pointer to the Impl changes hands.
RowSink Dataset::Impl::sink()
{
    RowSink s;
    // In table mode the statement returns the record number first, ahead of the table's columns.
    const int skip = tableMode() ? 1 : 0;
    s.begin = [this, skip](const ResultColumns &c) {
        rows.clear();
        rowids.clear();
        names = c.names;
        fieldsByName.clear();
        types = c.types;
        typeKnown = c.known;
        // With the record number's name gone, names[i] belongs to columns[i]. Types come from the
        // table's stored columns rather than from the statement, and count as known, so opened()
        // does not guess them.
        if (skip) {
            names.removeFirst();
            types.clear();
            typeKnown.clear();
            for (int i = 0; i < names.size(); ++i) {
                types.append(typeOf(columns.value(i)));
                typeKnown.append(true);
            }
        }
    };
    s.row = [this, skip](sqlite3_stmt *st) {
        QVariantList values;
        values.reserve(names.size());
        // In table mode field 0 is read from result column 1, because column 0 went to rowids.
        for (int i = 0; i < names.size(); ++i)
            values.append(converted(i, engine::column(st, i + skip)));
        if (skip)
            rowids.append(sqlite3_column_int64(st, 0));
        rows.append(std::move(values));
    };
    return s;
}

// Makes QDate values of the texts in columns known to be dates. A text that is no valid date is
// kept as it is rather than turned into null. Columns of unknown type pass unchanged, to be
// handled in opened().
QVariant Dataset::Impl::converted(int field, const QVariant &v) const
{
    if (v.isNull())
        return QVariant();
    if (types.value(field) == FieldType::Date && typeKnown.value(field) && v.typeId() == QMetaType::QString) {
        const QDate d = isoDate(v.toString());
        return d.isValid() ? QVariant(d) : v;
    }
    return v;
}

// Finishes a load, once the sink has received the rows.
void Dataset::Impl::opened()
{
    // Computed columns have no declared type: their values tell it.
    for (int f = 0; f < names.size(); ++f) {
        if (typeKnown[f])
            continue;
        FieldType t = FieldType::Text;
        // The first value that is not null decides for the whole column. A column with nulls only,
        // or a result without rows, stays Text.
        for (const QVariantList &r : std::as_const(rows)) {
            const QVariant &v = r[f];
            if (v.isNull())
                continue;
            if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
                t = FieldType::Number;
            else if (looksLikeDate(v))
                t = FieldType::Date;
            break;
        }
        types[f] = t;
        typeKnown[f] = true;
        // Later values may differ from the deciding one, so each is tested again and those that
        // are no dates stay as they came.
        if (t == FieldType::Date)
            for (QVariantList &r : rows)
                if (looksLikeDate(r[f]))
                    r[f] = QDate::fromString(r[f].toString(), Qt::ISODate);
    }
    // Keys identify rows for bookmarks. nextKey is not set back here, so a key from an earlier
    // load of this Impl does not come to mean another row.
    keys.clear();
    for (int i = 0; i < rows.size(); ++i)
        keys.append(nextKey++);
    open = true;
    rebuildVisible();
    pos = visible.isEmpty() ? -1 : 0;
    eof = visible.isEmpty();
    bof = true;
}

// With four rows of which 1 and 3 match, visible becomes [1, 3] and position 1 means rows[3]. The
// position is not adjusted here: callers must set it afterwards, since the old one may now lie
// past the end.
void Dataset::Impl::rebuildVisible()
{
    visible.clear();
    visible.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        if (!filterOn || !filterExpression || filterExpression->matches(rows[i]))
            visible.append(i);
}

// Remembers the answer for each spelling asked, misses (-1) included, so the scan runs once per
// spelling. Where two columns share a name, the first wins. The memory holds only for the current
// names, which is why sink() clears it when new ones arrive.
int Dataset::Impl::findField(const QString &name) const
{
    if (auto it = fieldsByName.constFind(name); it != fieldsByName.constEnd())
        return *it;
    int found = -1;
    for (int i = 0; i < names.size() && found < 0; ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            found = i;
    fieldsByName.insert(name, found);
    return found;
}

int Dataset::Impl::requireField(const QString &name) const
{
    if (const int i = findField(name); i >= 0)
        return i;
    throw platform::Error(QStringLiteral("Campul \"%1\" nu exista in setul de date%2.")
                              .arg(name, file.isEmpty() ? QString() : QStringLiteral(" al tabelei \"%1\"").arg(file)));
}

void Dataset::Impl::requireSameFile()
{
    // A pack or a restore puts a new file in place, whose record numbers are others.
    if (db->sources->use(file).fileId != fileId)
        throw platform::Error(
            QStringLiteral("Tabela \"%1\" a fost refacuta intre timp; deschideti-o din nou.").arg(file));
}

// Unlike in sink(), no record number comes first: SELECT * leaves rowid out, so column i is field
// i. The list comes back empty when no record has that number.
QVariantList Dataset::Impl::readRow(qint64 rowid)
{
    // The record as the file holds it now (texts cut, numbers rounded).
    QVariantList values;
    RowSink sink;
    sink.row = [&](sqlite3_stmt *st) {
        for (int i = 0; i < names.size() && i < sqlite3_column_count(st); ++i)
            values.append(converted(i, engine::column(st, i)));
    };
    db->run(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(text::quoted(file)), QVariantList{rowid}, &sink);
    return values;
}

// Dataset

Dataset::Dataset() = default;
Dataset::Dataset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Dataset::Dataset(Dataset &&) noexcept = default;
Dataset &Dataset::operator=(Dataset &&) noexcept = default;
Dataset::~Dataset() = default;

// A default-made, closed or moved-from Dataset has no Impl, hence the check of d throughout the
// accessors.
bool Dataset::isOpen() const { return d && d->open; }
void Dataset::close() { d.reset(); }

int Dataset::fieldCount() const { return d ? int(d->names.size()) : 0; }
QString Dataset::fieldName(int index) const { return d ? d->names.value(index) : QString(); }
FieldType Dataset::fieldType(int index) const { return d ? d->types.value(index) : FieldType::Text; }
QStringList Dataset::fieldNames() const { return d ? d->names : QStringList(); }

int Dataset::fieldIndex(const QString &name) const
{
    return d ? d->findField(name) : -1;
}

// During an edit or append the pending buffer is read, so a value just set is seen before post().
// A bad index, a closed set or the lack of a current row gives null, whereas the overload by name
// throws when the set is closed or the field unknown.
QVariant Dataset::value(int index) const
{
    if (!d || index < 0 || index >= d->names.size())
        return {};
    if (d->state != State::Browse)
        return d->buffer.value(index);
    const int row = d->currentRow();
    return row < 0 ? QVariant() : d->rows[row].value(index);
}

QVariant Dataset::value(const QString &name) const
{
    if (!d)
        throw platform::Error(QStringLiteral("Setul de date nu este deschis."));
    return value(d->requireField(name));
}

QList<Field> Dataset::fields() const
{
    QList<Field> list;
    for (int i = 0; i < fieldCount(); ++i)
        list.append({d->names[i], d->types[i], value(i)});
    return list;
}

int Dataset::recordCount() const { return d ? int(d->visible.size()) : 0; }

void Dataset::first()
{
    if (!d)
        return;
    d->pos = d->visible.isEmpty() ? -1 : 0;
    d->eof = d->visible.isEmpty();
    d->bof = true;
}

void Dataset::last()
{
    if (!d)
        return;
    d->pos = int(d->visible.size()) - 1;
    d->eof = d->visible.isEmpty();
    d->bof = d->visible.isEmpty();
}

// At the last row the position stays and only eof rises. With three rows, first() and two calls
// reach position 2, and the third call sets eof, so a loop of first(), !eof(), next() visits each
// visible row once.
void Dataset::next()
{
    if (!d)
        return;
    if (d->pos + 1 < d->visible.size()) {
        ++d->pos;
        d->bof = false;
    } else {
        d->eof = true;
    }
}

void Dataset::prior()
{
    if (!d)
        return;
    if (d->pos > 0) {
        --d->pos;
        d->eof = false;
    } else {
        d->bof = true;
    }
}

bool Dataset::eof() const { return !d || d->eof; }
bool Dataset::bof() const { return !d || d->bof; }
int Dataset::recNo() const { return d ? d->pos : -1; }

// recNo counts visible rows from 0. When it is out of range, nothing moves.
bool Dataset::moveTo(int recNo)
{
    if (!d || recNo < 0 || recNo >= d->visible.size())
        return false;
    d->pos = recNo;
    d->eof = false;
    d->bof = recNo == 0;
    return true;
}

// Gives the row's key, not its position, so it still finds the row after a filter change or the
// removal of another row. With keys 0, 1, 2 and the first row removed, bookmark 2 leads to
// position 1.
Dataset::Bookmark Dataset::bookmark() const
{
    const int row = d ? d->currentRow() : -1;
    return row < 0 ? -1 : d->keys[row];
}

// A row hidden by the filter is not found; the position then stays where it was.
bool Dataset::gotoBookmark(Bookmark bookmark)
{
    if (!d || bookmark < 0)
        return false;
    for (int i = 0; i < d->visible.size(); ++i)
        if (d->keys[d->visible[i]] == bookmark)
            return moveTo(i);
    return false;
}

// Searches from the first visible row, wherever the cursor stands, and moves only on a match. With
// empty lists there is nothing to fail, so the first visible row matches.
bool Dataset::locate(const QStringList &fieldNames, const QVariantList &values, LocateOptions options)
{
    if (!d)
        return false;
    if (fieldNames.size() != values.size())
        throw platform::Error(QStringLiteral("Cautarea are %1 campuri si %2 valori.").arg(fieldNames.size()).arg(values.size()));
    QList<int> fields;
    for (const QString &n : fieldNames)
        fields.append(d->requireField(n));
    const bool noCase = options.testFlag(LocateCaseInsensitive);
    const bool partial = options.testFlag(LocatePartialKey);
    for (int i = 0; i < d->visible.size(); ++i) {
        const QVariantList &row = d->rows[d->visible[i]];
        bool all = true;
        for (int k = 0; all && k < fields.size(); ++k) {
            const QVariant &v = row[fields[k]];
            const QVariant &want = values[k];
            // Null matches only null, and is settled here before either comparison below.
            if (want.isNull() || v.isNull()) {
                all = want.isNull() && v.isNull();
            } else if (partial && d->types[fields[k]] == FieldType::Text) {
                all = v.toString().startsWith(want.toString(), noCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
            } else {
                all = filter::compareValues(v, d->types[fields[k]], want, noCase) == 0;
            }
        }
        if (all)
            return moveTo(i);
    }
    return false;
}

bool Dataset::locate(const QString &fieldName, const QVariant &value, LocateOptions options)
{
    return locate(QStringList{fieldName}, QVariantList{value}, options);
}

// The expression is compiled before anything is stored, so an error thrown there leaves the former
// filter in force. While filtering is off the new one only waits for setFiltered(true).
void Dataset::setFilter(const QString &expression)
{
    if (!d)
        return;
    d->filterExpression = filter::compile(expression, d->names, d->types);
    d->filterText = expression;
    if (d->filterOn) {
        d->rebuildVisible();
        first();
    }
}

QString Dataset::filter() const { return d ? d->filterText : QString(); }

void Dataset::setFiltered(bool on)
{
    if (!d)
        return;
    d->filterOn = on;
    d->rebuildVisible();
    first();
}

bool Dataset::isFiltered() const { return d && d->filterOn; }

// Doubles the inner quotes and adds the outer ones: d'Or becomes 'd''Or'.
QString Dataset::filterLiteral(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

bool Dataset::isTableMode() const { return d && d->tableMode(); }
QString Dataset::tableFile() const { return d ? d->file : QString(); }
Dataset::State Dataset::state() const { return d ? d->state : State::Browse; }

namespace {
template <typename ImplPointer>
void requireTable(const ImplPointer &d)
{
    if (!d || !d->tableMode())
        throw platform::Error(QStringLiteral("Setul de date nu este o tabela deschisa pentru modificare."));
}
} // namespace

// Does nothing while an edit or append is already open, so values set so far are kept.
void Dataset::edit()
{
    requireTable(d);
    if (d->state != State::Browse)
        return;
    const int row = d->currentRow();
    if (row < 0)
        noRow();
    d->buffer = d->rows[row];
    d->touched = QList<bool>(d->names.size(), false);
    d->state = State::Edit;
}

// An edit still open is discarded, not posted. The new buffer starts with every field null and
// untouched.
void Dataset::append()
{
    requireTable(d);
    if (d->state != State::Browse)
        cancel();
    d->buffer = QVariantList(d->names.size());
    d->touched = QList<bool>(d->names.size(), false);
    d->state = State::Insert;
}

// Opens an edit by itself when none is open. The index is checked first, so a bad one does not
// leave the set in Edit. A field counts as touched even when the value equals the old one.
void Dataset::setValue(int index, const QVariant &value)
{
    requireTable(d);
    if (index < 0 || index >= d->names.size())
        throw platform::Error(QStringLiteral("Campul %1 nu exista in tabela \"%2\".").arg(index).arg(d->file));
    if (d->state == State::Browse)
        edit();
    d->buffer[index] = value;
    d->touched[index] = true;
}

void Dataset::setValue(const QString &name, const QVariant &value)
{
    requireTable(d);
    setValue(d->requireField(name), value);
}

// Sends only the touched fields, so the others keep what the file holds now. The state returns to
// Browse after the statement has succeeded: if it throws, the buffer survives to be corrected or
// cancelled.
void Dataset::post()
{
    requireTable(d);
    if (d->state == State::Browse)
        return;
    QStringList names;
    QVariantList params;
    for (int i = 0; i < d->names.size(); ++i)
        if (d->touched[i]) {
            names.append(text::quoted(d->names[i]));
            params.append(d->buffer[i]);
        }
    const QString table = text::quoted(d->file);
    d->requireSameFile();
    if (d->state == State::Edit) {
        const int row = d->currentRow();
        if (row < 0)
            noRow();
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : std::as_const(names))
                sets.append(n + QStringLiteral(" = ?"));
            // The record number goes last because its mark stands in the WHERE, after those of the
            // SET. Touching two fields gives three parameters.
            params.append(d->rowids[row]);
            const int changed = d->db->run(
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", "))), params,
                nullptr);
            if (changed == 0)
                throw platform::Error(
                    QStringLiteral("Inregistrarea a fost stearsa intre timp din tabela \"%1\".").arg(d->file));
            // The position in visible is kept, even if the changed row no longer meets the filter;
            // the next rebuild decides that.
            d->rows[row] = d->readRow(d->rowids[row]);
        }
        d->state = State::Browse;
        return;
    }
    // Cleared so that a number left by an earlier INSERT cannot be taken for this one's.
    d->db->lastInsertRowid = -1;
    // Held before the row is added, so that the number it gets is known now.
    if (d->db->tx_)
        d->db->lockForWrite({d->file});
    // SQLite accepts no empty column list, so a record with nothing set needs its own form.
    if (names.isEmpty()) {
        d->db->run(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table), QVariantList{}, nullptr);
    } else {
        QStringList marks(names.size(), QStringLiteral("?"));
        d->db->run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   params, nullptr);
    }
    const qint64 rowid = d->db->lastInsertRowid;
    d->state = State::Browse;
    // The three lists grow together, so that the new row has one index in all of them.
    d->rows.append(d->readRow(rowid));
    d->rowids.append(rowid);
    d->keys.append(d->nextKey++);
    const int added = int(d->rows.size()) - 1;
    // The same test as in rebuildVisible(), for the one new row: it goes to the end of visible and
    // becomes current, or, when the filter hides it, the cursor goes to the first visible row.
    if (!d->filterOn || !d->filterExpression || d->filterExpression->matches(d->rows[added])) {
        d->visible.append(added);
        moveTo(int(d->visible.size()) - 1);
    } else {
        first();
    }
}

void Dataset::cancel()
{
    if (!d)
        return;
    d->state = State::Browse;
    d->buffer.clear();
    d->touched.clear();
}

// Drops any pending edit, then deletes the current row. The statement runs before the lists
// change, so an error leaves the loaded rows as they were.
void Dataset::remove()
{
    requireTable(d);
    cancel();
    const int row = d->currentRow();
    if (row < 0)
        noRow();
    d->requireSameFile();
    d->db->run(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(text::quoted(d->file)), QVariantList{d->rowids[row]},
               nullptr);
    d->rows.removeAt(row);
    d->rowids.removeAt(row);
    d->keys.removeAt(row);
    // Removing a row shifts the indexes after it, so visible has to be rebuilt. The cursor keeps
    // its position, where the following row now stands, or steps back at the end: with three
    // visible rows and the one at 2 removed, it lands on 1.
    const int was = d->pos;
    d->rebuildVisible();
    if (d->visible.isEmpty()) {
        d->pos = -1;
        d->eof = d->bof = true;
    } else {
        moveTo(qMin(was, int(d->visible.size()) - 1));
    }
}

} // namespace sql
