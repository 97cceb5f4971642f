/*
 * Runs SQL over table files: file names quoted in a statement are resolved to real paths, SQLite
 * compiles and steps the rewritten text, and the changes gathered for each table are written back
 * through a dbf::Transaction. The public classes pass their calls to one Impl, which holds the
 * connection, the cache of compiled statements and the transaction state. A writing statement
 * outside an explicit transaction gets one of its own. Explicit transactions nest by a depth
 * count, and the outermost commit or rollback ends them. When a transaction has to give way to
 * another writer, the work is undone and run again with the tables it met taken first.
 */
#include "platform/sql/DatabaseImpl.h"

#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"
#include "platform/sql/DatasetImpl.h"
#include "platform/sql/Functions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <cstring>

#include <sqlite3.h>

namespace sql {

QString table(const QString &tableFile)
{
    return text::quoted(tableFile);
}

namespace {

// Each time an action gives way it learns one more table; a few more tries than the tables an
// action writes.
constexpr int kGiveWayAttempts = 64;

// The caller has already matched the prefix. "no such column: AGE" without "no such column:"
// leaves " AGE", and trimming gives "AGE".
QString afterPrefix(const QString &message, const QString &prefix)
{
    return message.mid(prefix.size()).trimmed();
}

} // namespace

Database::Impl::Impl(const QString &workFolder)
{
    // Without a work folder the name stays empty, and SQLite then opens a private temporary
    // database that it removes itself on close.
    QByteArray path;
    if (!workFolder.isEmpty()) {
        QDir().mkpath(workFolder);
        // The process id and a random number padded to 8 hex digits keep apart the work files of
        // several processes, and of several databases in one process.
        workFile = QDir(workFolder).filePath(QStringLiteral("sql-%1-%2.db")
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        path = QFile::encodeName(workFile);
    }
    // The connection is this object's own and used by one thread at a time: the engine need not
    // lock it at every call.
    if (sqlite3_open_v2(path.constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It carries the error text,
        // so it is read before the close; a null handle means there was no memory for one.
        const QString why = db ? engine::lastError(db) : QStringLiteral("memorie insuficienta");
        sqlite3_close(db);
        db = nullptr;
        throw platform::Error(QStringLiteral("Baza de date nu poate fi pornita in \"%1\": %2").arg(workFolder, why));
    }
    // With both switches off, a double-quoted name that matches no column is an error instead of
    // being quietly read as a string literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // A private working copy: nothing to share, nothing to keep after a crash.
    engine::exec(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=MEMORY; "
                                    "PRAGMA synchronous=OFF; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-131072"));
    registerFunctions(db);
    sqlite3_set_authorizer(db, &Impl::onAuthorize, this);
    sources = std::make_unique<TableSources>(db);
    sources->setLogs(&logs);
    sources->setWorkTables(&workTables);
    registerFileTables(db, sources.get());
    // Tells the sources which file id a hold has for a path, or 0 when there is no transaction to
    // ask. The explicit transaction is asked first; during commit() it has been moved out of tx_,
    // so committing_ stands in for it, and a lone statement's own transaction comes last.
    sources->setOwnedByWriter([this](const QString &file) -> quint64 {
        if (tx_ && tx_->holds(file))
            return tx_->heldFileId(file);
        if (committing_ && committing_->holds(file))
            return committing_->heldFileId(file);
        return statementTx_ ? statementTx_->heldFileId(file) : 0;
    });
    sources->setHoldLook([this](const QString &file, dbf::io::FileInfo *info) {
        dbf::Transaction *tx = tx_ && tx_->holds(file) ? tx_.get()
                               : committing_ && committing_->holds(file) ? committing_
                                                                         : statementTx_.get();
        return tx && tx->takeLook(file, info);
    });
}

Database::Impl::~Impl()
{
    dropDeferred();
    if (tx_) {
        // A destructor must not let an exception out, so a rollback that fails here is swallowed
        // and the teardown goes on.
        try {
            tx_->rollback();
        } catch (...) {
        }
        tx_.reset();
    }
    // Compiled statements go before the connection, because sqlite3_close refuses to close while
    // some are left. The sources go after it, since registerFileTables gave the connection a
    // pointer to them. The work file is removed once the connection no longer has it open.
    statements_.clear();
    if (sources)
        sources->closeScope();
    sqlite3_close(db);
    sources.reset();
    if (!workFile.isEmpty())
        QFile::remove(workFile);
}

// Collects the tables a statement writes while SQLite compiles it, and refuses nothing. compiling_
// is set just around the prepare call in compile(), so a callback at another time, such as when
// SQLite recompiles during a step, leaves the target list as it was. Each table is listed once,
// even if SQLite reports it for several columns.
int Database::Impl::onAuthorize(void *self, int action, const char *a, const char *, const char *, const char *)
{
    auto *d = static_cast<Impl *>(self);
    if (!a || !d->sources || !d->compiling_)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (TableSource *t = d->sources->findEngineName(a))
            if (!d->compiling_->targets.contains(t->file))
                d->compiling_->targets.append(t->file);
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

// The path as found on disk, made absolute and cleaned, is the one spelling under which files,
// targets and holds are compared as plain strings. A missing file throws here with the name the
// caller wrote.
QString Database::Impl::resolve(const QString &name) const
{
    const QString absolute = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
    const QString found = dbf::findFile(absolute);
    if (found.isEmpty())
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu exista.").arg(name));
    return QDir::cleanPath(QFileInfo(found).absoluteFilePath());
}

std::unique_ptr<Database::Impl::Prepared> Database::Impl::compile(const QString &statement)
{
    auto p = std::make_unique<Prepared>();
    const QList<text::QuotedName> names = text::tableFileNames(statement);
    QStringList reals;
    for (const text::QuotedName &n : names)
        reals.append(resolve(n.name));
    try {
        sources->enterAll(reals);
    } catch (const platform::Error &) {
        // A log set aside: each use below looks at it again.
    }
    // The text is rebuilt from left to right. If a name covers positions 14 to 20, characters 0 to
    // 13 are copied, the quoted real path is put in, and copying goes on from 21. This relies on
    // the names coming in the order they stand in the text.
    QString rewritten;
    qsizetype from = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const text::QuotedName &n = names[i];
        const QString &real = reals[i];
        sources->use(real);
        if (!p->files.contains(real))
            p->files.append(real);
        rewritten += QStringView(statement).mid(from, n.start - from);
        rewritten += text::quoted(real);
        from = n.start + n.length;
    }
    rewritten += QStringView(statement).mid(from);
    // generations runs parallel to files, index by index. prepared() compares the two later to
    // tell whether the compiled form still fits the tables.
    for (const QString &f : std::as_const(p->files))
        p->generations.append(sources->use(f).generation);

    const QByteArray utf8 = rewritten.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    compiling_ = p.get();
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &raw, &tail);
    compiling_ = nullptr;
    // Ownership passes to p before the result is checked, so each throw below also frees the
    // statement.
    p->statement.reset(raw);
    if (rc != SQLITE_OK)
        fail(statement, p.get());
    if (!raw)
        throw platform::Error(QStringLiteral("Comanda SQL este goala."));
    // SQLite compiles up to the end of the first statement and leaves the rest in tail. Blank
    // space or one stray semicolon is let through; a second command would otherwise be ignored
    // without a word.
    if (tail && !QByteArray(tail).trimmed().isEmpty() && QByteArray(tail).trimmed() != ";")
        throw platform::Error(QStringLiteral("Se poate rula o singura comanda SQL odata: %1").arg(statement.simplified()));
    p->readOnly = sqlite3_stmt_readonly(raw) != 0;
    // Marks a plain INSERT INTO of values into one table, which reads no table and so can wait for
    // its lock inside a transaction. The test is on the text and errs on the strict side: "INSERT
    // OR REPLACE" does not match, and the word SELECT inside a string value also rules a statement
    // out, which costs it just the shortcut.
    const QString words = statement.simplified().toUpper();
    p->appendOnly = !p->readOnly && p->files.size() == 1 && p->targets == p->files
                    && words.startsWith(QStringLiteral("INSERT INTO ")) && !words.contains(QStringLiteral("SELECT"));
    return p;
}

// Gives the cached compiled form if each table it names still has the generation it was compiled
// against, else compiles anew. The reference points into the cache, so it holds until a later call
// replaces the entry or empties the cache; callers take the result again after each new call.
Database::Impl::Prepared &Database::Impl::prepared(const QString &statement)
{
    auto it = statements_.find(statement);
    if (it != statements_.end()) {
        Prepared &p = **it;
        bool current = true;
        try {
            sources->enterAll(p.files);
        } catch (const platform::Error &) {
            // A log set aside: each use below looks at it again.
        }
        for (int i = 0; i < p.files.size(); ++i) {
            TableSource *t = nullptr;
            try {
                t = &sources->use(p.files[i]);
            } catch (const platform::Error &) {
                // The file is gone, or named again in another case: compile anew (which reports it).
                current = false;
                break;
            }
            if (t->generation != p.generations[i])
                current = false;
        }
        if (current)
            return p;
        statements_.erase(it);
    }
    // The cache is emptied whole once it holds more than 500 statements, before the new one goes
    // in, so the reference returned below stays valid.
    if (statements_.size() > 500)
        statements_.clear();
    std::shared_ptr<Prepared> p = compile(statement);
    Prepared &ref = *p;
    statements_.insert(statement, std::move(p));
    return ref;
}

// Turns SQLite's message into one for the user and leaves by throwing on each path. It must run
// before another call on the connection replaces the message. p may be null or name no files; the
// table list is then left out.
void Database::Impl::fail(const QString &statement, const Prepared *p)
{
    const QString message = engine::lastError(db);
    const QString where = QStringLiteral("\nComanda: ") + statement.simplified();
    auto tables = [&]() {
        if (!p || p->files.isEmpty())
            return QString();
        QStringList quotedFiles;
        for (const QString &f : p->files)
            quotedFiles.append(QLatin1Char('"') + f + QLatin1Char('"'));
        return (p->files.size() == 1 ? QStringLiteral(" in tabela ") : QStringLiteral(" in tabelele "))
               + quotedFiles.join(QStringLiteral(", "));
    };
    if (message.startsWith(QLatin1String("no such column:"))) {
        throw platform::Error(QStringLiteral("Coloana \"%1\" nu exista%2.")
                                  .arg(afterPrefix(message, QStringLiteral("no such column:")), tables())
                              + where);
    }
    // The captures are used in reverse: "table T has no column named AGE" gives T first and AGE
    // second, while the message names the column before the table.
    static const QRegularExpression noColumnNamed(QStringLiteral("^table (.*) has no column named (.*)$"));
    if (const QRegularExpressionMatch m = noColumnNamed.match(message); m.hasMatch()) {
        throw platform::Error(
            QStringLiteral("Coloana \"%1\" nu exista in tabela \"%2\".").arg(m.captured(2), m.captured(1)) + where);
    }
    if (message.startsWith(QLatin1String("no such table:"))) {
        throw platform::Error(
            QStringLiteral("Tabela \"%1\" nu exista.").arg(afterPrefix(message, QStringLiteral("no such table:")))
            + where);
    }
    if (message.startsWith(QLatin1String("ambiguous column name:"))) {
        throw platform::Error(QStringLiteral("Coloana \"%1\" apare in mai multe tabele%2; numiti tabela inaintea ei.")
                                  .arg(afterPrefix(message, QStringLiteral("ambiguous column name:")), tables())
                              + where);
    }
    if (message.contains(QLatin1String("syntax error")) || message.contains(QLatin1String("incomplete input")))
        throw platform::Error(QStringLiteral("Eroare de sintaxa in comanda SQL (%1).").arg(message) + where);
    throw platform::Error(QStringLiteral("Comanda SQL nu a putut fi rulata%1: %2.").arg(tables(), message) + where);
}

int Database::Impl::run(const QString &statement, const QVariantList &params, const RowSink *sink)
{
    return run(
        statement,
        [&](sqlite3_stmt *st) {
            // Positional values must match the parameter count exactly. SQLite numbers parameters
            // from 1, so params[0] is bound to 1.
            const int count = sqlite3_bind_parameter_count(st);
            if (count != params.size())
                throw platform::Error(QStringLiteral("Comanda SQL asteapta %1 valori, dar a primit %2.\nComanda: %3")
                                          .arg(count)
                                          .arg(params.size())
                                          .arg(statement.simplified()));
            for (int i = 0; i < count; ++i)
                engine::bind(st, i + 1, params[i]);
        },
        sink);
}

int Database::Impl::run(const QString &statement, const QVariantMap &params, const RowSink *sink)
{
    return run(
        statement,
        [&](sqlite3_stmt *st) {
            const int count = sqlite3_bind_parameter_count(st);
            for (int i = 1; i <= count; ++i) {
                const char *raw = sqlite3_bind_parameter_name(st, i);
                const QString name = raw ? QString::fromUtf8(raw) : QString();
                const QString bare = name.isEmpty() ? name : name.mid(1);
                // A value is looked for under the full name, then without its first character,
                // then by a scan that ignores case and a leading mark on the key. For ":Id" the
                // keys ":Id", "Id" and "@ID" all match, in that order of preference. Values that
                // no parameter asks for are ignored, but a parameter without a name is refused
                // with its number, such as "?2".
                auto it = params.constFind(name);
                if (it == params.constEnd())
                    it = params.constFind(bare);
                if (it == params.constEnd()) {
                    for (auto j = params.constBegin(); j != params.constEnd(); ++j) {
                        QString key = j.key();
                        if (key.startsWith(u':') || key.startsWith(u'@') || key.startsWith(u'$'))
                            key = key.mid(1);
                        if (key.compare(bare, Qt::CaseInsensitive) == 0) {
                            it = j;
                            break;
                        }
                    }
                }
                if (name.isEmpty() || it == params.constEnd())
                    throw platform::Error(QStringLiteral("Comanda SQL nu are valoare pentru %1.\nComanda: %2")
                                              .arg(name.isEmpty() ? QStringLiteral("?%1").arg(i) : name,
                                                   statement.simplified()));
                engine::bind(st, i, it.value());
            }
        },
        sink);
}

// Opens the scope and prepares the statement, trying again while a table is busy. On success the
// scope stays open for the caller to close; on each failure it has been closed already.
Database::Impl::Prepared &Database::Impl::preparedInStep(const QString &statement)
{
    const QDeadlineTimer deadline(dbf::locks::kWaitMs);
    unsigned pauseUs = 100;
    for (;;) {
        sources->openScope();
        try {
            return prepared(statement);
        } catch (const TableBusy &busy) {
            // The scope is closed before anything else, so that no shares are kept during the
            // pause. It also has to come before giveWay, because an exception raised inside this
            // handler does not reach the catch below.
            sources->closeScope();
            dbf::Transaction *active = tx_ ? tx_.get() : statementTx_.get();
            if (active && active->mustNotWaitFor(busy.file))
                active->giveWay(busy.file);
            if (active)
                active->forgetLooks(); // the pause makes them old
            if (deadline.hasExpired())
                throw platform::Error(dbf::msg::heldByWriter(busy.file));
        } catch (...) {
            sources->closeScope();
            throw;
        }
        // The pause doubles from 100 microseconds: 200, 400 and so on to 3200, then stays at 4000.
        QThread::usleep(pauseUs);
        pauseUs = qMin(pauseUs * 2, 4000u);
    }
}

int Database::Impl::run(const QString &statement, const std::function<void(sqlite3_stmt *)> &binder,
                        const RowSink *sink)
{
    // Statements that create, change or delete a table file take a path of their own and are
    // refused inside a transaction.
    if (const std::optional<text::FileStatement> fs = text::parseFileStatement(statement)) {
        if (depth_ > 0)
            throw platform::Error(
                QStringLiteral("Tabela \"%1\" nu poate fi creata, schimbata sau stearsa in timpul unei tranzactii.")
                    .arg(fs->file));
        return runFileStatement(*fs);
    }
    // A statement outside a transaction gives way as a whole action does (it writes nothing
    // before it has every table it needs), and runs again with the tables it met taken first.
    QStringList first;
    for (int attempt = 1;; ++attempt) {
        try {
            return runOnce(statement, binder, sink, first);
        } catch (const dbf::GiveWay &gaveWay) {
            // Inside an explicit transaction one statement cannot be repeated alone, since the
            // earlier ones belong to the same work. The exception goes up to runWhole, which can
            // repeat the whole action.
            if (tx_ || attempt >= kGiveWayAttempts)
                throw;
            for (const QString &f : gaveWay.tables())
                if (!first.contains(f))
                    first.append(f);
        }
    }
}

// Runs a statement once: takes the holds it can foresee, prepares, takes any holds still lacking,
// steps, and writes the changes back. first names the tables to hold before anything else, learned
// from earlier attempts that gave way.
int Database::Impl::runOnce(const QString &statement, const std::function<void(sqlite3_stmt *)> &binder,
                            const RowSink *sink, QStringList first)
{
    // A statement outside a transaction is a transaction of its own, journaled when it changes
    // more than one record.
    std::unique_ptr<dbf::Transaction> &own = statementTx_;
    // A hold's look at a path stands for the statement that took it, never for a later one.
    if (tx_)
        tx_->forgetLooks();
    // Cleans up on each way out, exceptions included. Resetting tx empties the member
    // statementTx_, so the next statement starts without one. An explicit transaction counts as a
    // batch, because begin() raises batches_, so its writers stay up between statements.
    struct EndStatement {
        std::unique_ptr<dbf::Transaction> &tx;
        dbf::Transaction *outer;
        TableSources &sources;
        bool inBatch;
        ~EndStatement()
        {
            sources.closeScope();
            sources.clearPending();
            tx.reset();
            if (outer)
                outer->forgetLooks();
            if (!inBatch)
                sources.setWritersAside();
        }
    } endStatement{own, tx_.get(), *sources, batches_ > 0};
    // The transaction starts without a journal; setJournaled adds it further down, once the number
    // of changed records is known.
    const auto startOwn = [&] {
        own = std::make_unique<dbf::Transaction>(false, &logs, &holdFiles);
        own->setGivesWay(true);
    };
    // A writer kept for the table takes its "in use" lock first, so that the hold's look at the
    // path also tells its writes that no pack put another file in its place.
    // The redo log is looked at once for these and the tables the statement reads, when it
    // enters them (TableSources::enterAll).
    const auto hold = [&](dbf::Transaction &tx, const QStringList &files) {
        QStringList taken;
        for (const QString &f : files)
            if (!tx.holds(f)) {
                sources->takeUpWriter(f);
                taken.append(f);
            }
        sources->holdsToSettle(taken);
        tx.hold(taken, false);
    };
    if (!tx_ && !first.isEmpty()) {
        startOwn();
        // Sorting gives one common order of taking locks. Two programs that both need A and B then
        // meet at A, instead of each holding the table the other waits for.
        std::sort(first.begin(), first.end());
        hold(*own, first);
    }

    // A write compiled before: its tables are held before anything is read.
    if (auto known = statements_.constFind(statement);
        known != statements_.constEnd() && !(*known)->readOnly && !(tx_ && (*known)->appendOnly)) {
        // An inner rollback undoes the whole transaction but leaves the outer levels open. Until
        // those end, writes are refused here, while reads still run.
        if (aborted_)
            throw platform::Error(QStringLiteral("Tranzactia a fost anulata; nu se mai poate scrie in ea.\nComanda: ")
                                  + statement.simplified());
        if (!tx_ && !own)
            startOwn();
        dbf::Transaction &tx = tx_ ? *tx_ : *own;
        QStringList targets = (*known)->targets;
        std::sort(targets.begin(), targets.end());
        hold(tx, targets);
    }
    // For a statement not seen before, this compile is what reveals the tables it writes; holds
    // for those are taken further down.
    Prepared *p = &preparedInStep(statement);
    // Rows kept back unheld in a table the statement names are written first: their table is
    // taken now, with nothing entered (a reader's share would keep a writer waiting).
    if (tx_ && hasLate(p->files)) {
        sources->closeScope();
        takeLate(*tx_, p->files);
        p = &preparedInStep(statement);
    }
    if (!p->readOnly) {
        if (aborted_)
            throw platform::Error(QStringLiteral("Tranzactia a fost anulata; nu se mai poate scrie in ea.\nComanda: ")
                                  + statement.simplified());
        if (!tx_ && !own)
            startOwn();
        dbf::Transaction &tx = tx_ ? *tx_ : *own;
        // The tables it writes are held before they are read, so that what it reads and what it
        // writes stand under one lock.
        QStringList targets = tx_ && p->appendOnly ? QStringList() : p->targets;
        targets.removeIf([&](const QString &f) { return tx.holds(f); });
        // The list is empty when the targets were held before the compile. Otherwise the scope is
        // closed, the holds are taken and the statement is prepared again, because a table may
        // have changed while it was not held. p can then be another object, so the old pointer
        // must not be used.
        if (!targets.isEmpty()) {
            sources->closeScope();
            std::sort(targets.begin(), targets.end());
            hold(tx, targets);
            p = &preparedInStep(statement);
        }
    }

    // Changes this transaction still keeps back reach the tables the statement reads first.
    if (tx_ && !deferred_.empty())
        flushDeferred(*tx_, p->files);

    sqlite3_stmt *st = p->statement.get();
    // A cached statement still carries the state and values of its last run.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    binder(st);
    if (sink && sink->begin) {
        // The column description is kept with the compiled form, so a recompiled statement gets a
        // fresh one.
        if (!p->columns)
            p->columns = describeColumns(st);
        sink->begin(*p->columns);
    }
    // Starts the step with no gathered changes, so that what writeBack finds afterwards comes from
    // this statement.
    sources->clearPending();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (sink && sink->row)
            sink->row(st);
    if (rc != SQLITE_DONE) {
        // fail() reads the connection's message and throws; the reset waits in the handler so that
        // it cannot disturb that message first.
        try {
            fail(statement, p);
        } catch (...) {
            sqlite3_reset(st);
            throw;
        }
    }
    // SQLite keeps the count of the last writing statement, so after a SELECT it would report an
    // older number.
    const int changed = p->readOnly ? 0 : sqlite3_changes(db);
    sqlite3_reset(st);
    if (p->readOnly)
        return 0;

    dbf::Transaction &tx = tx_ ? *tx_ : *own;
    if (own) {
        // The changes are counted after the step, which gathers them, and before writeBack, which
        // needs the journal decision made. Three updated rows in one table give records = 3 and a
        // journal; a single row gives none.
        int tables = 0;
        size_t records = 0;
        for (const QString &f : std::as_const(p->targets))
            if (TableSource *t = sources->find(f); t && !t->pending.empty()) {
                ++tables;
                records += t->pending.size();
            }
        if (records > 1 || tables > 1)
            own->setJournaled();
    }
    QStringList late;
    // Rows inserted into a table not yet held are passed on as late. They wait until a statement
    // names that table or the transaction needs it written.
    if (tx_ && p->appendOnly)
        for (const QString &f : std::as_const(p->targets))
            if (!tx.holds(f))
                late.append(f);
    try {
        // A statement's own transaction is committed at once. In an explicit one, changes kept
        // back wait for a flush or the outermost commit, and a failure here leaves the undoing to
        // whoever opened it.
        writeBack(tx, true, late);
        if (own)
            commitDeferred(*own, own->journaled(), true);
    } catch (...) {
        sources->clearPending();
        if (own) {
            dropDeferred();
            undo(*own);
        }
        throw;
    }
    return changed;
}

// Rolls back and marks each table the transaction touched as suspect, whether or not the rollback
// worked, since what was known of its contents may no longer hold. The list is taken before the
// rollback, so it does not depend on what the transaction reports afterwards.
void Database::Impl::undo(dbf::Transaction &tx)
{
    const QStringList tables = tx.tables();
    try {
        tx.rollback();
    } catch (...) {
        for (const QString &f : tables)
            if (TableSource *t = sources->find(f))
                t->suspect = true;
        throw;
    }
    for (const QString &f : tables)
        if (TableSource *t = sources->find(f)) {
            t->suspect = true;
            t->writer.reset();
        }
}

void Database::Impl::begin()
{
    // Inner levels just raise the count; the transaction is made when the depth goes from 0 to 1.
    if (depth_++ > 0)
        return;
    tx_ = std::make_unique<dbf::Transaction>(true, &logs, &holdFiles);
    aborted_ = false;
    ++batches_;
}

void Database::Impl::commit()
{
    if (depth_ == 0)
        throw platform::Error(QStringLiteral("Nu este deschisa nicio tranzactie."));
    if (--depth_ > 0)
        return;
    // Moving the transaction to a local ends it for this object on each way out. The guards below
    // are declared later and so run first: committing_ is cleared and the batch ended before the
    // transaction itself is destroyed.
    std::unique_ptr<dbf::Transaction> tx = std::move(tx_);
    const bool wasAborted = aborted_;
    aborted_ = false;
    struct EndBatch {
        Impl *d;
        ~EndBatch() { d->endBatch(); }
    } endBatchAtExit{this};
    // After begin, begin, rollback, commit the depth goes 1, 2, 1, 0, and the last call throws
    // here, because the inner rollback already undid everything. The batch still ends through its
    // guard.
    if (wasAborted)
        throw platform::Error(QStringLiteral("Tranzactia a fost anulata; nimic din ea nu a fost scris."));
    committing_ = tx.get();
    struct EndCommitting {
        dbf::Transaction *&committing;
        ~EndCommitting() { committing = nullptr; }
    } endCommitting{committing_};
    try {
        commitDeferred(*tx, true);
    } catch (...) {
        dropDeferred();
        undo(*tx);
        throw;
    }
}

// Undoes everything at once, whatever the depth. The outer levels then just count down, and
// aborted_ keeps a second rollback from undoing again. Without an open transaction it does
// nothing.
void Database::Impl::rollback()
{
    if (depth_ == 0)
        return;
    dropDeferred(); // never written
    if (tx_ && !aborted_) {
        aborted_ = true;
        try {
            undo(*tx_);
        } catch (...) {
            // What could not be put back stays journaled for the next opener.
        }
    }
    if (--depth_ > 0)
        return;
    tx_.reset();
    aborted_ = false;
    endBatch();
}

void Database::Impl::lockForWrite(const QStringList &files)
{
    if (!tx_)
        throw platform::Error(QStringLiteral("Nu este deschisa nicio tranzactie."));
    QStringList real;
    for (const QString &f : files)
        real.append(resolve(f));
    // Sorted for the same reason as in runOnce. An empty list is allowed; runWhole passes one on
    // its first attempt.
    std::sort(real.begin(), real.end());
    tx_->hold(real);
    tx_->forgetLooks(); // the caller's statements may come much later
}

void Database::Impl::endBatch()
{
    // Kept writers are put aside when the last open batch or transaction ends, not at each inner
    // one.
    if (--batches_ == 0)
        sources->setWritersAside();
}

Transaction::Transaction(Database &database) : db_(database)
{
    db_.d->begin();
}

Transaction::~Transaction()
{
    if (!ended_)
        db_.d->rollback();
}

void Transaction::commit()
{
    // Set before the call, because Impl::commit lowers the depth even when it then throws. A
    // rollback from the destructor would take off a level that belongs to an outer transaction.
    ended_ = true;
    db_.d->commit();
}

Batch::Batch(Database &database) : db_(database)
{
    ++db_.d->batches_;
}

Batch::~Batch()
{
    db_.d->endBatch();
}

// Database

Database::Database(const QString &workFolder) : d(std::make_unique<Impl>(workFolder)) {}
Database::~Database() = default;

int Database::execute(const QString &statement, const QVariantList &params)
{
    return d->run(statement, params, nullptr);
}

int Database::execute(const QString &statement, const QVariantMap &params)
{
    return d->run(statement, params, nullptr);
}

Dataset Database::select(const QString &statement, const QVariantList &params)
{
    auto impl = std::make_unique<Dataset::Impl>();
    // The sink feeds the heap object behind impl, so it must be finished with before that object
    // is handed to the Dataset. run() steps through all rows before it returns, so the cached
    // statement is free for its next use.
    const RowSink sink = impl->sink();
    d->run(statement, params, &sink);
    impl->opened();
    return Dataset(std::move(impl));
}

Dataset Database::select(const QString &statement, const QVariantMap &params)
{
    auto impl = std::make_unique<Dataset::Impl>();
    const RowSink sink = impl->sink();
    d->run(statement, params, &sink);
    impl->opened();
    return Dataset(std::move(impl));
}

QVariant Database::scalar(const QString &statement, const QVariantList &params)
{
    Dataset rows = select(statement, params);
    rows.first();
    // No row or no column gives an invalid QVariant. The whole result is collected first, even
    // though just one value is used.
    return rows.eof() || rows.fieldCount() == 0 ? QVariant() : rows.value(0);
}

Dataset Database::openTable(const QString &tableFile)
{
    const QString real = d->resolve(tableFile);
    auto impl = std::make_unique<Dataset::Impl>();
    // Unlike the result of select, this dataset knows its connection, file and file id. The
    // pointer to Impl is not an owning one, so the Database must outlive any use of it.
    impl->db = d.get();
    impl->file = real;
    const TableSource &source = d->sources->use(real);
    impl->columns = source.columns;
    impl->fileId = source.fileId;
    const RowSink sink = impl->sink();
    // rowid leads each row, so the table's own columns start at index 1 of the result.
    d->run(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(text::quoted(real)), QVariantList{}, &sink);
    impl->opened();
    return Dataset(std::move(impl));
}

dbf::Columns Database::columns(const QString &tableFile)
{
    // Read straight from the file, without SQLite or the table sources.
    return dbf::Table::open(d->resolve(tableFile), dbf::OpenMode::ReadOnly).columns();
}

void Database::begin() { d->begin(); }
void Database::commit() { d->commit(); }
void Database::rollback() { d->rollback(); }
bool Database::inTransaction() const { return d->depth_ > 0; }
void Database::setKeptBackLimit(qint64 bytes) { d->keptBackLimit_ = bytes; }
void Database::lockForWrite(const QStringList &tableFiles) { d->lockForWrite(tableFiles); }

// Runs the action in a transaction and repeats it from the start when it has to give way, so the
// action must bear being run several times: effects outside the tables are not undone. If the
// first attempt gives way over table B, the second holds B before the action begins.
void Database::runWhole(const std::function<void()> &action)
{
    QStringList first;
    for (int attempt = 1;; ++attempt) {
        // Read before the Transaction is built, since its constructor raises the depth. A nested
        // call does not retry but passes the exception to the outermost one, which owns the holds.
        const bool outermost = !inTransaction();
        try {
            Transaction transaction(*this);
            if (outermost) {
                d->tx_->setGivesWay(true);
                d->lockForWrite(first);
            }
            action();
            transaction.commit();
            return;
        } catch (const dbf::GiveWay &gaveWay) {
            // By now the Transaction object has been destroyed and has rolled back, so the next
            // attempt starts with nothing open.
            if (!outermost || attempt >= kGiveWayAttempts)
                throw;
            for (const QString &f : gaveWay.tables())
                if (!first.contains(f))
                    first.append(f);
        }
    }
}

void Database::release(const QString &tableFile)
{
    // Kept-back changes are written first, while the table's source is still there to write them
    // through.
    if (d->tx_)
        d->flushDeferred(*d->tx_);
    const QString absolute = QDir::cleanPath(QFileInfo(tableFile).absoluteFilePath());
    const QString found = dbf::findFile(absolute);
    // Unlike resolve, a file that is gone is no error: its cleaned absolute path is used, so that
    // what is remembered about it can still be let go.
    const QString real = found.isEmpty() ? absolute : QDir::cleanPath(QFileInfo(found).absoluteFilePath());
    d->sources->drop(real);
    d->holdFiles.forget(real);
}

void Database::releaseAll()
{
    if (d->tx_)
        d->flushDeferred(*d->tx_);
    d->sources->dropAll();
    d->holdFiles.forgetAll();
    // An open transaction was given these logs when it was made and still needs them, so they are
    // closed just when none is open.
    if (!d->tx_)
        d->logs.closeAll();
}

} // namespace sql
