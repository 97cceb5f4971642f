/*
 * Carries statements and values between the layer and SQLite: prepare compiles a text into a
 * Statement that finalizes itself, bind fills its parameters, and run steps it to the end, or a
 * caller steps it and reads each row with column. exec skips the handle and runs a text directly.
 * A failure in prepare, exec or run becomes a platform::Error with the connection's own message.
 * Text crosses in both directions as UTF-8, and what is bound or read as text or bytes is copied,
 * so neither side depends on the other's buffers.
 */
#include "platform/sql/Engine.h"

#include "platform/base/Error.h"
#include "platform/text/Cp1250.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <sqlite3.h>

namespace sql::engine {

// Runs when a Statement goes out of scope. That must happen before its connection is closed, as
// sqlite3_close refuses while a statement is left.
void StatementDeleter::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

// SQLite keeps one message per connection, so it has to be read before the next call on that
// connection replaces it.
QString lastError(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

Statement prepare(sqlite3 *db, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt *statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused. With no tail
    // pointer asked for, just the first statement of the text is compiled; exec is the one that
    // takes several.
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw platform::Error(QStringLiteral("Eroare interna a bazei de date: %1 (%2)").arg(lastError(db), text));
    }
    return Statement(statement);
}

void exec(sqlite3 *db, const QString &text)
{
    char *message = nullptr;
    // Runs the statements of the text one after another, separated by semicolons, and stops at the
    // first that fails.
    if (sqlite3_exec(db, text.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString why = message ? QString::fromUtf8(message) : lastError(db);
        // The message was allocated by SQLite and is already copied into why, so it is released
        // before the throw.
        sqlite3_free(message);
        throw platform::Error(QStringLiteral("Eroare interna a bazei de date: %1 (%2)").arg(why, text));
    }
}

void run(sqlite3 *db, sqlite3_stmt *statement)
{
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // Reset comes before the check so that the statement can be used again even after a failure.
    // It keeps the bound values, and the step's error message is still there for lastError.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        throw platform::Error(QStringLiteral("Eroare interna a bazei de date: %1").arg(lastError(db)));
}

namespace {
void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The transient flag makes SQLite take its own copy, needed because utf8 is destroyed on
    // return.
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}
} // namespace

void bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    // The usual numbers first, read where they stand (they are never null).
    switch (value.typeId()) {
    case QMetaType::Int:
        sqlite3_bind_int64(statement, index, *static_cast<const int *>(value.constData()));
        return;
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement, index, *static_cast<const qlonglong *>(value.constData()));
        return;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, *static_cast<const double *>(value.constData()));
        return;
    default:
        break;
    }
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        bindText(statement, index, ::text::toCedilla(value.toString()));
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // A time of day is dropped: 5 March 2024 14:30 is bound as 2024-03-05. An invalid date
        // goes in as NULL.
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate() : value.toDateTime().date();
        if (date.isValid())
            bindText(statement, index, date.toString(Qt::ISODate));
        else
            sqlite3_bind_null(statement, index);
        break;
    }
    case QMetaType::Bool:
        sqlite3_bind_int64(statement, index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // SQLite integers are signed 64-bit. A value above 9223372036854775807 goes in as a double
        // and keeps only its leading digits exact.
        if (value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            sqlite3_bind_int64(statement, index, qint64(value.toULongLong()));
        else
            sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        bindText(statement, index, ::text::toCedilla(value.toString()));
        break;
    }
}

QVariant column(sqlite3_stmt *statement, int index)
{
    // The type asked for is that of the value in this row, so one column can give different types
    // from row to row.
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        // As a blob: the text needs no terminating zero added (a copy) for the bytes to be read.
        static const char kEmpty = 0; // an empty text stays an empty text, not a null one
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, index));
        // Asked after the blob call, so the length belongs to the bytes just fetched. A
        // zero-length value may come with a null pointer, hence the stand-by address above.
        const int length = sqlite3_column_bytes(statement, index);
        return QVariant(QString::fromUtf8(QByteArrayView(bytes ? bytes : &kEmpty, length)));
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, index));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(statement, index)));
    }
    default:
        return QVariant();
    }
}

} // namespace sql::engine
