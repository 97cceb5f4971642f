/*
 * Answers the calls of the database layer without a database behind them. Database calls that
 * would run a statement or read a table throw one platform::Error through notYet(), while
 * releasing does nothing. Query really does keep a statement with its bindings, but it hands both
 * to its Database, so exec() and open() end in that same error. Dataset acts as a closed, empty
 * set: at both ends at once, without fields, and with -1 for positions and indexes. The quoting
 * helpers table() and filterLiteral() work in full.
 */
#include "platform/sql/Database.h"

#include "platform/base/Error.h"

namespace sql {

namespace {
// Marked noreturn so that functions with a return type may end in this call without a return
// statement of their own.
[[noreturn]] void notYet()
{
    throw platform::Error(QStringLiteral("Baza de date nu poate fi folosita inca."));
}
} // namespace

// Doubles the quotes inside the path before adding the outer ones, so a quote in the name cannot
// end it early: a"b.dbf becomes "a""b.dbf".
QString table(const QString &tableFile)
{
    QString quoted = tableFile;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Has to be defined before the constructor below, since make_unique needs a complete type.
struct Database::Impl {};
Database::Database(const QString &) : d(std::make_unique<Impl>()) {}
Database::~Database() = default;
int Database::execute(const QString &, const QVariantList &) { notYet(); }
int Database::execute(const QString &, const QVariantMap &) { notYet(); }
Dataset Database::select(const QString &, const QVariantList &) { notYet(); }
Dataset Database::select(const QString &, const QVariantMap &) { notYet(); }
QVariant Database::scalar(const QString &, const QVariantList &) { notYet(); }
Dataset Database::openTable(const QString &) { notYet(); }
dbf::Columns Database::columns(const QString &) { notYet(); }
void Database::release(const QString &) {}
void Database::releaseAll() {}

Query::Query(Database &database, const QString &statement) : db_(database), sql_(statement) {}
Query::~Query() = default;
void Query::setSql(const QString &statement) { sql_ = statement; clearBindings(); }
const QString &Query::sql() const { return sql_; }
// Positions count from 0 and must not be negative. Binding position 2 first grows the list to
// three entries, with 0 and 1 null until they are bound.
void Query::bindValue(int position, const QVariant &value)
{
    while (positional_.size() <= position)
        positional_.append(QVariant());
    positional_[position] = value;
}
void Query::bindValue(const QString &name, const QVariant &value) { named_.insert(name, value); }
void Query::addBindValue(const QVariant &value) { positional_.append(value); }
void Query::clearBindings() { positional_.clear(); named_.clear(); }
// One named value is enough to send the named set; positional values bound beside it are then not
// passed on.
int Query::exec() { return named_.isEmpty() ? db_.execute(sql_, positional_) : db_.execute(sql_, named_); }
Dataset Query::open() { return named_.isEmpty() ? db_.select(sql_, positional_) : db_.select(sql_, named_); }

struct Dataset::Impl {};
Dataset::Dataset() = default;
Dataset::Dataset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Dataset::Dataset(Dataset &&) noexcept = default;
Dataset &Dataset::operator=(Dataset &&) noexcept = default;
Dataset::~Dataset() = default;
bool Dataset::isOpen() const { return false; }
void Dataset::close() { d.reset(); }
int Dataset::fieldCount() const { return 0; }
QString Dataset::fieldName(int) const { return {}; }
FieldType Dataset::fieldType(int) const { return FieldType::Text; }
int Dataset::fieldIndex(const QString &) const { return -1; }
QStringList Dataset::fieldNames() const { return {}; }
QVariant Dataset::value(int) const { return {}; }
QVariant Dataset::value(const QString &) const { notYet(); }
QList<Field> Dataset::fields() const { return {}; }
int Dataset::recordCount() const { return 0; }
void Dataset::first() {}
void Dataset::last() {}
void Dataset::next() {}
void Dataset::prior() {}
bool Dataset::eof() const { return true; }
bool Dataset::bof() const { return true; }
int Dataset::recNo() const { return -1; }
bool Dataset::moveTo(int) { return false; }
Dataset::Bookmark Dataset::bookmark() const { return -1; }
bool Dataset::gotoBookmark(Bookmark) { return false; }
bool Dataset::locate(const QStringList &, const QVariantList &, LocateOptions) { return false; }
bool Dataset::locate(const QString &, const QVariant &, LocateOptions) { return false; }
void Dataset::setFilter(const QString &) {}
QString Dataset::filter() const { return {}; }
void Dataset::setFiltered(bool) {}
bool Dataset::isFiltered() const { return false; }
QString Dataset::filterLiteral(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}
bool Dataset::isTableMode() const { return false; }
QString Dataset::tableFile() const { return {}; }
Dataset::State Dataset::state() const { return State::Browse; }
void Dataset::edit() { notYet(); }
void Dataset::append() { notYet(); }
void Dataset::setValue(int, const QVariant &) { notYet(); }
void Dataset::setValue(const QString &, const QVariant &) { notYet(); }
void Dataset::post() { notYet(); }
void Dataset::cancel() {}
void Dataset::remove() { notYet(); }

} // namespace sql
