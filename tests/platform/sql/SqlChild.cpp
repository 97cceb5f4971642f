// A second program on the same tables: runs one statement (or a run of them) and prints what it
// read, so that the tests can check what each process sees of the other's writes.
//   child <table> read <IDID>             prints SUP of that row ("null" when blank or absent)
//   child <table> set <IDID> <SUP>        one UPDATE
//   child <table> insert <IDID> <SUP>     one INSERT
//   child <table> delete <IDID>           one DELETE
//   child <table> setb <from> <to> <B>    B := B-value on rows from..to, one UPDATE per row
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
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
        } else {
            return 2;
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
