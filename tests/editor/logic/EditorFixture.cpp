/*
 * Builds a temporary data folder of register tables and fills it with rows for the tests. The
 * constructor creates the tables, insert() writes one row through bound values, and addVolume()
 * and addPosition() call it with ids they number themselves.
 */
#include "tests/editor/logic/EditorFixture.h"

#include "core/schema/TableShapes.h"

#include <QDir>
#include <QStringList>

// root must be declared before folder and db, which take their paths from it.
EditorData::EditorData()
    : folder(root.filePath("Data")), db(root.filePath("TmpSQL"))
{
    QDir().mkpath(folder);
    for (const QString &name : schema::creationOrder())
        if (name != u"Siruta")
            schema::createIfMissing(schema::tableFile(folder, name), schema::shapeOf(name));
}

QString EditorData::table(const QString &name) const
{
    return sql::table(schema::tableFile(folder, name));
}

void EditorData::insert(const QString &tableName, const QVariantMap &values)
{
    // keys() and values() run in the same key order, so each mark meets its own column.
    QStringList marks(values.size(), QStringLiteral("?"));
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table(tableName), values.keys().join(", "), marks.join(", ")),
               values.values());
}

qint64 EditorData::addVolume(const QString &locality, int type, int volume, int positions)
{
    // The counter lives on across fixtures, so ids don't restart at 1 in each test.
    static qint64 next = 0;
    const qint64 id = ++next;
    insert("Volume", {{"IDVOL", id}, {"LOCALIT", locality}, {"TIPRA", type}, {"VOLUM", volume}, {"NRFILE", positions},
                      {"SIRUTA", "1234"}});
    return id;
}

qint64 EditorData::addPosition(qint64 idvol, int position, const QString &name, const QVariantMap &extra)
{
    static qint64 next = 0;
    const qint64 id = ++next;
    QVariantMap row = {{"IDID", id}, {"IDVOL", idvol}, {"POZ", position}, {"NUME1", name}, {"ROL", QString::number(id)}};
    // extra goes in last and replaces a default of the same name.
    row.insert(extra);
    insert("Identificare", row);
    return id;
}
