#pragma once

#include "editor/household/Members.h"

#include <QList>
#include <QString>
#include <QStringList>

class TExpXLSOLE;
class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The "Tipareste" sheets of the members page and of the chapter 3 and 4a pages, each filled
// from its template resource and opened.
namespace exports {

struct SheetHeader {
    QString locality, registerType, volume, position, name;
};

// A list sheet from its template (copied to a temp name of the context): the header's markers
// written, then rows from the current one on, saved as the next report of the program folder and
// opened. Nothing when the template cannot be written.
void SaveListSheet(TExportXLSModel &filler, const reg::RegisterContext &context, const QString &templateType,
                   const QString &prefix, const SheetHeader &header, sql::Dataset &rows);

// RAPC1: one row per member in the order given, saved as the next report of the program folder.
void ExportMembersSheet(TExportXLSModel &filler, const reg::RegisterContext &context, const SheetHeader &header,
                        const QList<household::Member> &members);

// A chapter grid's "ha" and "ari" texts as shown, row by row.
struct GridTexts {
    QStringList hectares, ares;
};

// CAP3L (prefix "Cap3L") or CAP4AL ("Cap4aL"): the markers "[HA<i>]" and "[ARI<i>]" take the
// texts of grid row i.
void ExportChapterSheet(TExpXLSOLE &filler, const reg::RegisterContext &context, bool useOffice,
                        const QString &templateType, const QString &prefix, const SheetHeader &header,
                        const GridTexts &grid);

} // namespace exports
