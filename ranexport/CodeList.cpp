/*
 * Loads the code table of the data folder into memory and answers the export's lookups from there.
 * Open makes sure the table exists, reads its rows trimmed and hands them to the constructor,
 * which builds three hash indexes over them. The indexes hold positions in rows_, and the lookups
 * return pointers into rows_, so such a pointer is good only as long as the list it came from.
 */
#include "ranexport/CodeList.h"

#include "core/register/RegisterContext.h"
#include "core/sirutatable/CodeTable.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/sql/Database.h"
#include "ranexport/ValueRules.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace ranexport {

CodeList CodeList::Open(const reg::RegisterContext &context)
{
    const QString file = QDir(context.DataFolder).filePath(siruta::tableFileName());
    if (!dbf::tableExists(file)) {
        try {
            siruta::buildCodeTableFromProgramList(file);
        } catch (const platform::Error &) {
            // Another workstation of a shared folder may have built it meanwhile.
            if (!dbf::tableExists(file))
                throw;
        }
    }
    sql::Dataset codes = context.Database(QStringLiteral("Codurile SIRUTA"))
                             .select(QStringLiteral("SELECT JUDET, TIPLOC, SJUD, UAT, SUAT, LOC, SLOC FROM %1 ORDER BY JUDET, UAT, LOC")
                                         .arg(sql::table(file)));
    QList<CodeRow> rows;
    rows.reserve(codes.recordCount());
    for (codes.first(); !codes.eof(); codes.next())
        rows.append({codes.value(0).toString().trimmed(), codes.value(1).toString().trimmed(), codes.value(2).toString().trimmed(),
                     codes.value(3).toString().trimmed(), codes.value(4).toString().trimmed(), codes.value(5).toString().trimmed(),
                     codes.value(6).toString().trimmed()});
    return CodeList(std::move(rows));
}

// When several rows share an SLOC, text or number, the last one wins, because insert replaces the
// earlier position. For SUAT the contains test keeps the first row instead, so Uat depends on the
// order in which the rows were given.
CodeList::CodeList(QList<CodeRow> rows) : rows_(std::move(rows))
{
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        bySloc_.insert(rows_[i].sloc, i);
        byNumber_.insert(NumarIntreg(rows_[i].sloc), i);
        if (!bySuat_.contains(rows_[i].suat))
            bySuat_.insert(rows_[i].suat, i);
    }
}

const CodeRow *CodeList::Locality(const QString &code) const
{
    const auto it = bySloc_.constFind(code.trimmed());
    return it == bySloc_.cend() ? nullptr : &rows_[*it];
}

const CodeRow *CodeList::LocalityNumber(const QString &code) const
{
    const auto it = byNumber_.constFind(NumarIntreg(code));
    return it == byNumber_.cend() ? nullptr : &rows_[*it];
}

const CodeRow *CodeList::Uat(const QString &suat) const
{
    const auto it = bySuat_.constFind(suat);
    return it == bySuat_.cend() ? nullptr : &rows_[*it];
}

// Gives copies, which stay valid without the list. The names are compared by Romanian rules, not
// by character code, and the stable sort leaves localities with equal names in their order in
// rows_.
QList<CodeRow> CodeList::LocalitiesOf(const QString &suat) const
{
    QList<CodeRow> list;
    for (const CodeRow &row : rows_)
        if (row.suat == suat)
            list.append(row);
    QCollator collator(QLocale(QLocale::Romanian));
    std::stable_sort(list.begin(), list.end(), [&](const CodeRow &a, const CodeRow &b) { return collator.compare(a.loc, b.loc) < 0; });
    return list;
}

} // namespace ranexport
