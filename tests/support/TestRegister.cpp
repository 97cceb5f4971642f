/*
 * Sets up a temporary program folder with its own database and points a register context at it.
 * Both ways of building go through the constructor that takes generator options, which makes the
 * folders and fills the data folder only when households are asked for. The other then adds empty
 * tables, if wanted.
 */
#include "tests/support/TestRegister.h"

#include "core/schema/CreateTables.h"
#include "core/schema/TableShapes.h"

#include <QDir>

namespace testsupport {

TestRegister::TestRegister(Tables tables)
    : TestRegister(generator::Options{QString(), 0}) // no households: the folders alone
{
    if (tables == Tables::All) {
        schema::CreateTables(context.DataFolder);
    } else if (tables == Tables::AllButSiruta) {
        // Goes through the tables in the schema's creation order and makes each from its shape,
        // passing over the locality table alone.
        for (const QString &name : schema::creationOrder())
            if (name != u"Siruta")
                schema::createIfMissing(tableFile(name), schema::shapeOf(name));
    }
}

TestRegister::TestRegister(const generator::Options &commune)
    : db(root.filePath(QStringLiteral("TmpSQL")))
{
    context.ProgramFolder = root.path();
    context.DataFolder = context.LocalDataFolder = root.filePath(QStringLiteral("Data"));
    context.WindowsFolder = root.filePath(QStringLiteral("win"));
    context.TempFolder = root.filePath(QStringLiteral("Temp"));
    context.UserLabel = QStringLiteral("TEST - test");
    // The context keeps the address of this object's own db, so a copy would point into the object
    // it was copied from.
    context.Db = &db;
    for (const QString &folder : {context.DataFolder, context.WindowsFolder, context.TempFolder})
        QDir().mkpath(folder);
    if (commune.households > 0) {
        generator::Options options = commune;
        // Replaces whatever folder the caller's options named.
        options.folder = context.DataFolder;
        generator::generateCommune(options);
    }
}

TestRegister::~TestRegister()
{
    // Members go in reverse order, context before db and root last; the pointer is cleared ahead
    // of that.
    context.Db = nullptr;
}

QString TestRegister::tableFile(const QString &table) const
{
    return schema::tableFile(context.DataFolder, table);
}

QString TestRegister::table(const QString &name) const
{
    return sql::table(tableFile(name));
}

QStringList LogRows(sql::Database &db, const reg::RegisterContext &context)
{
    QStringList rows;
    sql::Dataset stored =
        db.select(QStringLiteral("SELECT ROL, ACTIUNE FROM %1 ORDER BY IDLOG").arg(sql::table(context.LogTableFile())));
    for (stored.first(); !stored.eof(); stored.next())
        rows << stored.value(0).toString() + QLatin1Char('|') + stored.value(1).toString();
    return rows;
}

} // namespace testsupport
