// A second program on the same tables: runs one statement (or a run of them) and prints what it
// read, so that the tests can check what each process sees of the other's writes.
//   child <table> read <IDID>             prints SUP of that row ("null" when blank or absent)
//   child <table> set <IDID> <SUP>        one UPDATE
//   child <table> insert <IDID> <SUP>     one INSERT
//   child <table> delete <IDID>           one DELETE
//   child <table> setb <from> <to> <B>    B := B-value on rows from..to, one UPDATE per row
//   child <table> sumv                   prints the sum of V and the number of rows
//   child <table> inc <times>             N := N + 1 on the row ID = 1, one UPDATE each time
//   child <A> move <B> <C> <times> <seed> [limit] transactions moving 1 from a row of A to a new
//                                         row of B, counted in C (times 0: without end); "go"
//                                         once the first landed; limit: the bytes a transaction
//                                         keeps back before it writes under its journals
//   child <A> hold <B>                    a transaction that changes A and B and reads B back (so
//                                         that B is written before the commit), prints "held"
//                                         and waits to be killed
//   child <A> orders <B> <C> <times> <id>  transactions adding a row of this id to A, B and C
//                                         in that order (reading each before it is written)
//                                         and taking it out again in the order
//                                         C, B, A, each an action of its own; prints the
//                                         longest action in ms
//   child <A> holdthen <B>                a transaction that changes A, prints "held", and a moment
//                                         later adds the row ID 7 to B and commits
//   child <A> acks <first> <times>        transactions each adding the row ID = first + i, V = 1
//                                         to A, printing "ack <ID>" once it is committed
//                                         (times 0: without end)
//   child <A> holdboth <B>                a transaction that adds a row to A and to B and reads
//                                         both back (both written under journals), prints "held"
//                                         and waits to be killed
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const QString t = sql::table(a[1]);
    const QString command = a[2];
    try {
        sql::Database db;
        if (command == QLatin1String("read")) {
            const QVariant v = db.scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = ?").arg(t), {a[3].toInt()});
            std::printf("%s\n", v.isNull() ? "null" : qPrintable(v.toString()));
        } else if (command == QLatin1String("set")) {
            db.execute(QStringLiteral("UPDATE %1 SET SUP = ? WHERE IDID = ?").arg(t), {a[4].toDouble(), a[3].toInt()});
        } else if (command == QLatin1String("insert")) {
            db.execute(QStringLiteral("INSERT INTO %1 (IDID, SUP) VALUES (?, ?)").arg(t), {a[3].toInt(), a[4].toDouble()});
        } else if (command == QLatin1String("delete")) {
            db.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ?").arg(t), {a[3].toInt()});
        } else if (command == QLatin1String("setb")) {
            for (int id = a[3].toInt(); id <= a[4].toInt(); ++id)
                db.execute(QStringLiteral("UPDATE %1 SET B = ? WHERE IDID = ?").arg(t), {a[5].toInt(), id});
        } else if (command == QLatin1String("sumv")) {
            sql::Dataset r = db.select(QStringLiteral("SELECT COALESCE(SUM(V), 0), COUNT(*) FROM %1").arg(t));
            r.first();
            std::printf("%lld %lld\n", r.value(0).toLongLong(), r.value(1).toLongLong());
        } else if (command == QLatin1String("inc")) {
            for (int i = 0; i < a[3].toInt(); ++i)
                db.execute(QStringLiteral("UPDATE %1 SET N = N + 1 WHERE ID = 1").arg(t));
        } else if (command == QLatin1String("move") && a.size() >= 7) {
            const QString b = sql::table(a[3]);
            const QString c = sql::table(a[4]);
            const int times = a[5].toInt();
            QRandomGenerator random(a[6].toUInt());
            if (a.size() >= 8)
                db.setKeptBackLimit(a[7].toLongLong());
            const int rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toInt();
            for (int i = 0; times == 0 || i < times; ++i) {
                sql::Transaction tx(db);
                db.execute(QStringLiteral("UPDATE %1 SET V = V - 1 WHERE ID = ?").arg(t), {random.bounded(rows) + 1});
                db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (?, 1)").arg(b), {i});
                db.execute(QStringLiteral("UPDATE %1 SET N = N + 1").arg(c));
                tx.commit();
                if (i == 0) {
                    std::printf("go\n");
                    std::fflush(stdout);
                }
            }
        } else if (command == QLatin1String("orders") && a.size() >= 7) {
            const QStringList tables{t, sql::table(a[3]), sql::table(a[4])};
            const int times = a[5].toInt();
            const int id = a[6].toInt();
            qint64 longest = 0;
            for (int i = 0; i < times; ++i) {
                for (bool adding : {true, false}) {
                    QElapsedTimer took;
                    took.start();
                    sql::asWholeAction(db, [&] {
                        for (int k = 0; k < tables.size(); ++k) {
                            const QString &table = tables.at(adding ? k : tables.size() - 1 - k);
                            if (adding) {
                                db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (?, ?)").arg(table), {id, i});
                                // A read of the next one before it is written.
                                if (k + 1 < tables.size())
                                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tables.at(k + 1)));
                            } else
                                db.execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(table), {id});
                        }
                    });
                    longest = qMax(longest, took.elapsed());
                }
            }
            std::printf("%lld\n", longest);
        } else if (command == QLatin1String("hold")) {
            const QString b = sql::table(a[3]);
            db.begin();
            db.execute(QStringLiteral("UPDATE %1 SET V = V - 5").arg(t));
            db.execute(QStringLiteral("UPDATE %1 SET V = V + 5").arg(b));
            db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (99, 0)").arg(b));
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b));
            std::printf("held\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        } else if (command == QLatin1String("holdthen")) {
            sql::Transaction tx(db);
            db.execute(QStringLiteral("UPDATE %1 SET V = V + 1").arg(t));
            std::printf("held\n");
            std::fflush(stdout);
            QThread::msleep(300);
            db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (7, 0)").arg(sql::table(a[3])));
            tx.commit();
        } else if (command == QLatin1String("acks") && a.size() >= 5) {
            const int first = a[3].toInt();
            const int times = a[4].toInt();
            for (int i = 0; times == 0 || i < times; ++i) {
                sql::Transaction tx(db);
                db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (?, 1)").arg(t), {first + i});
                tx.commit();
                std::printf("ack %d\n", first + i);
                std::fflush(stdout);
            }
        } else if (command == QLatin1String("holdboth")) {
            const QString b = sql::table(a[3]);
            db.begin();
            db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (98, 0)").arg(t));
            db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (99, 0)").arg(b));
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b));
            std::printf("held\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        } else {
            return 2;
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
