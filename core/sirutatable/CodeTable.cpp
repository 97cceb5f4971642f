/*
 * Builds the locality table from a comma-separated list so that its final name appears only on a
 * finished file. The list is parsed and checked in memory, written in blocks to a temp table in
 * the same folder, flushed, and then linked to the final name. Until that last step a failure
 * leaves only the temp table, which its guard object removes. Builds killed outright are cleared
 * by a later build, which knows their files by the shared prefix and suffix.
 */
#include "core/sirutatable/CodeTable.h"

#include "core/resources/Resources.h"

#include "platform/base/Error.h"
#include "platform/dbf/FileIo.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"
#include "platform/text/Cp1250.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace siruta {

namespace {

constexpr int kFieldCount = 8;
constexpr qsizetype kBlockRows = 1000;
// tempNameBeside writes names with these two and removeStaleBuilds searches by them; after a
// change, leftovers under the former names would no longer be found.
const QString kTempPrefix = QStringLiteral("~SirutaBuild.");
const QString kTempSuffix = QStringLiteral(".tmp");

// A name beside the table that no other build (of this or another workstation) picks.
QString tempNameBeside(const QString &fileName)
{
    // The same folder keeps the temp table on the volume of the final file, which a hard link
    // requires. The process id and a random 64-bit number keep parallel builds apart.
    return QFileInfo(fileName).absolutePath() + QLatin1Char('/') + kTempPrefix
           + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.')
           + QString::number(QRandomGenerator::global()->generate64(), 16) + kTempSuffix;
}

// Removes the temp table unless it was given its final name.
struct TempTable {
    QString path;
    bool kept = false;
    ~TempTable()
    {
        if (!kept)
            dbf::io::removeFile(path);
    }
};

platform::Error damagedLine(int lineNumber, const QString &why)
{
    return platform::Error(QStringLiteral("Lista codurilor SIRUTA din program este deteriorata la linia %1: %2")
                               .arg(lineNumber)
                               .arg(why));
}

platform::Error alreadyThere(const QString &fileName)
{
    return platform::Error(QStringLiteral("Tabela \"%1\" nu poate fi creata: fisierul exista deja.")
                               .arg(QDir::toNativeSeparators(fileName)));
}

// Turns a line into values in column order. Only the first field is converted, since CODJUD is a
// decimal column; the others stay text exactly as cut, spaces included.
QVariantList rowOf(const QString &line, int lineNumber)
{
    const QStringList fields = splitLine(line);
    if (fields.size() < kFieldCount)
        throw damagedLine(lineNumber, QStringLiteral("are %1 campuri in loc de %2.").arg(fields.size()).arg(kFieldCount));
    bool isNumber = false;
    const qint64 county = fields[0].trimmed().toLongLong(&isNumber);
    if (!isNumber)
        throw damagedLine(lineNumber, QStringLiteral("numarul judetului \"%1\" nu este un numar.").arg(fields[0]));
    QVariantList row{county};
    for (int i = 1; i < kFieldCount; ++i)
        row.append(fields[i]);
    return row;
}

} // namespace

QString tableFileName() { return QStringLiteral("Siruta.dbf"); }

const dbf::Columns &tableColumns()
{
    // The order is that of the fields in a line: rowOf appends them by position, so moving a
    // column here would put values under the wrong name.
    static const dbf::Columns columns{
        dbf::Column::decimal(QStringLiteral("CODJUD"), 6),    dbf::Column::character(QStringLiteral("JUDET"), 32),
        dbf::Column::character(QStringLiteral("TIPLOC"), 1),  dbf::Column::character(QStringLiteral("SJUD"), 3),
        dbf::Column::character(QStringLiteral("UAT"), 40),    dbf::Column::character(QStringLiteral("SUAT"), 6),
        dbf::Column::character(QStringLiteral("LOC"), 40),    dbf::Column::character(QStringLiteral("SLOC"), 6)};
    return columns;
}

QStringList splitLine(const QString &line)
{
    QStringList fields;
    qsizetype from = 0;
    // Stops after seven cuts, so further commas stay in the last field: a,b,c,d,e,f,g,h,i ends
    // with "h,i". An empty field between two commas still counts as one.
    while (fields.size() < kFieldCount - 1) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            break;
        fields.append(line.mid(from, comma - from));
        from = comma + 1;
    }
    fields.append(line.mid(from));
    return fields;
}

int buildCodeTable(const QString &fileName, const QByteArray &codeList, const std::function<void()> &step)
{
    if (!dbf::findFile(fileName).isEmpty())
        throw alreadyThere(fileName);
    // Every line is checked before anything is written.
    QList<QVariantList> rows;
    int lineNumber = 0;
    // Blank lines are counted though passed over, so the number in an error is the line's place in
    // the list. A closing line break yields one more blank piece, which is passed over too.
    for (const QByteArray &raw : codeList.split('\n')) {
        ++lineNumber;
        QString line = text::fromCp1250(raw);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            rows.append(rowOf(line, lineNumber));
    }
    // A table without rows would be kept and leave every pick empty.
    if (rows.isEmpty())
        throw platform::Error(QStringLiteral("Lista codurilor SIRUTA din program este goala; tabela \"%1\" nu poate fi creata.")
                                  .arg(QDir::toNativeSeparators(fileName)));

    // Declared outside the blocks below, so the table and the flushed file are closed before the
    // guard removes the path.
    TempTable temp{tempNameBeside(fileName)};
    {
        dbf::Table table = dbf::Table::create(temp.path, tableColumns());
        // 2500 rows go in as 1000, 1000 and 500, with step run three times. An exception from step
        // leaves through the guard as well.
        for (qsizetype first = 0; first < rows.size(); first += kBlockRows) {
            table.appendMany(rows.mid(first, kBlockRows));
            if (step)
                step();
        }
    }
    QString error;
    {
        dbf::io::File written = dbf::io::File::open(temp.path, true, &error);
        // A failed sync leaves error empty, and the system's last error text is used in its place.
        if (!written.isOpen() || !written.sync())
            throw platform::Error(QStringLiteral("Tabela \"%1\" nu poate fi scrisa: %2")
                                      .arg(QDir::toNativeSeparators(fileName), error.isEmpty() ? dbf::io::lastErrorText() : error));
    }
    // Asked again because another workstation may have finished the same table while this one was
    // being written.
    if (!dbf::findFile(fileName).isEmpty())
        throw alreadyThere(fileName);
    if (!dbf::io::linkNew(temp.path, fileName, &error))
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu poate fi creata: %2").arg(QDir::toNativeSeparators(fileName), error));
    // linkNew either gave the file a second name (the temp one is dropped below) or renamed it.
    temp.kept = !QFileInfo::exists(temp.path);
    return int(rows.size());
}

void removeStaleBuilds(const QString &folder)
{
    // Compared in UTC, so a change to or from summer time does not shift the hour.
    const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QFileInfoList leftovers = QDir(folder).entryInfoList({kTempPrefix + QLatin1Char('*') + kTempSuffix}, QDir::Files);
    for (const QFileInfo &file : leftovers)
        if (file.lastModified().toUTC() < anHourAgo)
            dbf::io::removeFile(file.absoluteFilePath());
}

int buildCodeTableFromProgramList(const QString &fileName, const std::function<void()> &step)
{
    // Opened before the clean-up, so a missing list ends the call with the folder untouched.
    QFile codes(resources::resourcePath(QStringLiteral("SIRUTA"), QStringLiteral("MODEL")));
    if (!codes.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Lista codurilor SIRUTA lipseste din program; tabela \"%1\" nu poate fi creata.")
                                  .arg(QDir::toNativeSeparators(fileName)));
    removeStaleBuilds(QFileInfo(fileName).absolutePath());
    return buildCodeTable(fileName, codes.readAll(), step);
}

} // namespace siruta
