/*
 * Lays out the old program folder on disk with empty tables and a settings file, then fills the
 * tables through the database it was given. The constructor creates the files that insert() writes
 * to, and FilesOf() gives the tests a folder's bytes to compare before and after.
 */
#include "tests/maintenance/import/OldFolder.h"

#include "core/schema/TableShapes.h"
#include "platform/dbf/Table.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

// `data` is derived from `program`, which works because the header declares `program` first.
OldFolder::OldFolder(const QString &root, sql::Database &database)
    : program(QDir(root).filePath(QStringLiteral("Tirnak"))), data(QDir(program).filePath(QStringLiteral("DATA"))), db(database)
{
    QDir().mkpath(data);
    for (const QString &name : schema::creationOrder())
        if (name != u"Siruta")
            dbf::Table::create(QDir(data).filePath(name.toUpper() + QStringLiteral(".DBF")), schema::shapeOf(name));
    testsupport::writeFile(QDir(data).filePath(QStringLiteral("Tirnak.set")),
                           "[CONST]\r\nCOMUNA=VECHE\r\nLASTPACK=2345\r\nANUL=4\r\n[INDEX]\r\nIDVOL=900\r\nIDLOG=40\r\n");
}

QString OldFolder::table(const QString &name) const
{
    return sql::table(QDir(data).filePath(name.toUpper() + QStringLiteral(".DBF")));
}

void OldFolder::insert(const QString &name, const QVariantMap &values)
{
    // The map's keys serve as column names and as placeholders: IDID and POZ give "(IDID,POZ)
    // VALUES (:IDID,:POZ)".
    QStringList columns, marks;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        marks << QLatin1Char(':') + it.key();
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table(name), columns.join(u','), marks.join(u',')), values);
}

QMap<QString, QByteArray> FilesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(f.fileName(), testsupport::readFile(f.absoluteFilePath()));
    return files;
}
