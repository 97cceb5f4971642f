#include "editor/positions/CreatePosition.h"

#include "core/helpers/Vocab.h"
#include "core/schema/TableShapes.h"
#include "editor/positions/RegisterStore.h"
#include "platform/sql/Database.h"

#include <QStringList>

namespace positions {
namespace {

// One statement per table, a row for each register year with the year as its last value (one
// statement, so that the table is named once and its rows wait for the commit with the others').
void insertPerYear(const RegisterStore &store, const QString &statement, const QVariantList &values)
{
    const qsizetype at = statement.lastIndexOf(QStringLiteral(" VALUES "));
    const QString row = statement.mid(at + 8);
    QStringList rows;
    QVariantList all;
    for (const int year : store.years) {
        rows.append(row);
        all += values;
        all.append(year);
    }
    if (rows.isEmpty())
        return;
    store.db().execute(statement.left(at + 8) + rows.join(u','), all);
    for (qsizetype i = 0; i < rows.size(); ++i)
        store.stepBusy();
}

// The all-zero row of a fixed chapter table for one position and year.
QString zeroRowStatement(const RegisterStore &store, const schema::ChapterShape &shape)
{
    QStringList columns{QStringLiteral("IDID"), QStringLiteral("ANUL")};
    QStringList values{QStringLiteral("?"), QStringLiteral("?")};
    for (int n = 1; n <= shape.rows; ++n)
        for (const schema::ChapterFamily &family : shape.families) {
            columns << family.prefix + QString::number(n);
            values << QStringLiteral("0");
        }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(store.table(shape.table), columns.join(u','), values.join(u','));
}

} // namespace

QString CreatePosition(const RegisterStore &store, const NewPosition &position)
{
    const QString idId = store.nextId(QStringLiteral("IDID"));
    store.db().execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ, PAG, ROL, ANULAT, ANULIN, TIPEXPLOAT) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 0)")
                         .arg(store.table(QStringLiteral("Identificare"))),
                     {idId.toLongLong(), position.idVol.toLongLong(), position.poz, position.pag, position.rol,
                      position.anulat, position.anulIn});
    store.stepBusy();
    insertPerYear(store,
                  QStringLiteral("INSERT INTO %1 (IDID, RAND, DECEDAT, CODSEX, COD, DENUM, ANUL) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(store.table(QStringLiteral("Cap1"))),
                  {idId.toLongLong(), 1, QStringLiteral("NU"), QStringLiteral("1"), QStringLiteral("1"),
                   KinshipNames().first()});
    insertPerYear(store,
                  QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (?, ?)")
                      .arg(store.table(QStringLiteral("Declaratii"))),
                  {idId.toLongLong()});
    // Cap2A first, then the chapters 3 to 10b, as the list of shapes holds them.
    for (const schema::ChapterShape &shape : schema::chapterShapes())
        insertPerYear(store, zeroRowStatement(store, shape), {idId.toLongLong()});
    return idId;
}

} // namespace positions
