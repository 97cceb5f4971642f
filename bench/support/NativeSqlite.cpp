/*
 * Wraps the SQLite C calls so that a failed open, prepare, step or exec becomes an exception with
 * SQLite's own message. A statement goes through reset, bind and step, in that order, since SQLite
 * refuses to bind while a run is under way. Statements borrow the connection and have to be
 * destroyed before the database object that closes it.
 */
#include "bench/support/NativeSqlite.h"

#include "platform/base/Error.h"

#include <QDate>

#include <sqlite3.h>

namespace benchsupport {
namespace {

// The message is that of the connection's latest call, so this must be called before anything else
// uses the connection.
[[noreturn]] void fail(sqlite3 *db, const QString &text)
{
    throw platform::Error(QStringLiteral("SQLite: %1 in %2").arg(QString::fromUtf8(sqlite3_errmsg(db)), text.left(200)));
}

// SQLITE_TRANSIENT makes SQLite take its own copy, as the UTF-8 buffer is gone on return. The
// length counts bytes, not characters.
void bindText(sqlite3_stmt *st, int place, const QString &text)
{
    const QByteArray u = text.toUtf8();
    sqlite3_bind_text(st, place, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

} // namespace

// Compiles just the first statement of the text; anything after its semicolon is ignored.
NativeStatement::NativeStatement(sqlite3 *db, const QString &text) : db_(db)
{
    const QByteArray u = text.toUtf8();
    if (sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &st_, nullptr) != SQLITE_OK)
        fail(db_, text);
}

NativeStatement::~NativeStatement()
{
    sqlite3_finalize(st_);
}

void NativeStatement::Bind(int place, const QVariant &value)
{
    if (value.isNull())
        sqlite3_bind_null(st_, place);
    else if (value.typeId() == QMetaType::QString)
        bindText(st_, place, value.toString());
    else if (value.typeId() == QMetaType::QDate)
        bindText(st_, place, value.toDate().toString(Qt::ISODate));
    else if (value.typeId() == QMetaType::Double)
        sqlite3_bind_double(st_, place, value.toDouble());
    else
        sqlite3_bind_int64(st_, place, value.toLongLong());
}

QList<QVariantList> NativeStatement::Rows(const QVariantList &values)
{
    // A reset keeps the old bindings, so a call with fewer values than places reuses the earlier
    // ones for the rest.
    sqlite3_reset(st_);
    for (int i = 0; i < values.size(); ++i)
        Bind(i + 1, values[i]);
    QList<QVariantList> all;
    while (Step()) {
        QVariantList row;
        const int n = sqlite3_column_count(st_);
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            // Goes by the type of the stored value, not the declared column type; text and blobs
            // both end up as strings.
            switch (sqlite3_column_type(st_, c)) {
            case SQLITE_INTEGER: row.append(qlonglong(sqlite3_column_int64(st_, c))); break;
            case SQLITE_FLOAT: row.append(sqlite3_column_double(st_, c)); break;
            case SQLITE_NULL: row.append(QVariant()); break;
            default:
                row.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st_, c)),
                                             sqlite3_column_bytes(st_, c)));
                break;
            }
        }
        all.append(std::move(row));
    }
    sqlite3_reset(st_);
    return all;
}

int NativeStatement::Run(const QVariantList &values)
{
    return int(Rows(values).size());
}

bool NativeStatement::Step()
{
    // Anything but a row or the end throws, a busy database included.
    const int rc = sqlite3_step(st_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(db_, QString::fromUtf8(sqlite3_sql(st_)));
    return rc == SQLITE_ROW;
}

void NativeStatement::Reset()
{
    sqlite3_reset(st_);
}

NativeDatabase::NativeDatabase(const QString &file)
{
    if (sqlite3_open(file.toUtf8().constData(), &db_) != SQLITE_OK) {
        // The message lives in the handle, so it is copied before the close. A failed open still
        // leaves a handle to close, and the destructor does not run after a throwing constructor.
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_close(db_);
        throw platform::Error(QStringLiteral("SQLite: %1 opening %2").arg(message, file));
    }
}

NativeDatabase::~NativeDatabase()
{
    sqlite3_close(db_);
}

void NativeDatabase::Exec(const QString &text)
{
    // Takes several statements separated by semicolons and stops at the first that fails.
    if (sqlite3_exec(db_, text.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db_, text);
}

int NativeDatabase::Run(const QString &text, const QVariantList &values)
{
    NativeStatement st(db_, text);
    const int rows = st.Run(values);
    // sqlite3_changes keeps the count of the last writing statement, so a read has to report its
    // rows instead.
    return sqlite3_stmt_readonly(st.Handle()) ? rows : sqlite3_changes(db_);
}

} // namespace benchsupport
