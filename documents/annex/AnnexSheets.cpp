/*
 * Turns the rows that overflow a register page into separate workbooks and passes each to the hand
 * callback. ProduceAnnexes runs the sequence: for parcels and contracts it builds a temp table and
 * has PrintAnnexSheet query it into a model, while the buildings go straight from memory into
 * their own template through WriteBuildingsAnnex. A refusal from the callback stops the sequence
 * before the next annex is made. The OverflowTable objects own the temp tables, so each must
 * outlive the printing of its sheet.
 */
#include "documents/annex/AnnexSheets.h"

#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "documents/annex/OverflowTables.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "records/buildings/BuildingSheet.h"

#include <QDir>
#include <QFileInfo>

namespace documents::annex {

namespace {

const QString Description = QStringLiteral("#Descriere");

// An empty path from EditableModel becomes an error here, so callers can pass the result on
// without testing it.
QString editableModel(const reg::RegisterContext &context, const char *fileName)
{
    const QString model = resources::EditableModel(context.DataFolder, QLatin1String(fileName));
    if (model.isEmpty())
        throw platform::Error(QStringLiteral("\rNu pot scrie modelul %1 in %2 !")
                                  .arg(QLatin1String(fileName), QDir::toNativeSeparators(context.DataFolder)));
    return model;
}

} // namespace

// The return value says only that a sheet was made. Whether the callback accepted it goes to
// handed, which is left untouched when there is no table; a missing callback counts as acceptance.
bool PrintAnnexSheet(const reg::RegisterContext &context, const QString &tableFile, const QString &orderColumn,
                     const QString &model, const QString &description, const HandAnnex &hand, bool *handed)
{
    if (tableFile.isEmpty() || !QFileInfo(tableFile).isFile())
        return false;
    // Spreadsheet automation is asked for; the filler works through the xls layer when it has none.
    TExpXLSOLE filler([&context] { return context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
    if (!filler.OpenWorkbook(model, true))
        throw platform::Error(QStringLiteral("\rNu gasesc modelul ") + QDir::toNativeSeparators(model)
                              + QStringLiteral(" !"));
    if (filler.TempName.isEmpty())
        throw platform::Error(QStringLiteral("\rNu pot scrie pe harddisk!"));
    // The dataset is a local, so it is gone on return, before the caller's OverflowTable removes
    // the file behind it.
    sql::Dataset rows = context.Database(QStringLiteral("Alonja nu poate fi facuta"))
                            .select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(sql::table(tableFile), orderColumn));
    filler.ReplaceText(Description, description);
    filler.FillFromQuery(rows);
    const QString file = filler.FinishWorkbook(false);
    const bool ok = !hand || hand(file);
    if (handed)
        *handed = ok;
    return true;
}

QString WriteBuildingsAnnex(const reg::RegisterContext &context, const QList<records::Building> &buildings,
                            const QString &description)
{
    if (buildings.isEmpty())
        return {};
    const QString file = resources::TemplateCopy(QStringLiteral("ALONJA11"),
                                                 context.TempFileName(QStringLiteral("AljC11"), QStringLiteral(".xls")));
    if (file.isEmpty())
        throw platform::Error(QStringLiteral("\rNu pot scrie pe harddisk!\rAlonja Cap.11 nu poate fi facuta."));
    TExportXLSModel filler(context.ProgramFolder);
    filler.XLS1.AllowOverwritingFiles = true; // the annex is its own temp file
    filler.OpenTemplate(file);
    records::FillBuildingBlocks(filler.XCell, buildings, false);
    filler.ReplaceMarker(Description, description);
    // The workbook is closed on failure as well, and the bare throw passes on the same exception
    // whatever its type.
    try {
        filler.XCell.save(file, false);
    } catch (...) {
        filler.XCell.close();
        throw;
    }
    filler.XCell.close();
    return file;
}

bool ProduceAnnexes(const reg::RegisterContext &context, const page::PageValues &values, const HandAnnex &hand)
{
    // Starts true because PrintAnnexSheet is not called for a chapter without overflow, which must
    // not count as a refusal.
    bool handed = true;
    {
        // The enclosing block ends this table's life before the contract tables are made. The
        // model is looked up only when there is a table, so a page without overflow needs none.
        const OverflowTable parcels = ParcelLinesTable(context, values.annexParcels);
        if (!parcels.file().isEmpty())
            PrintAnnexSheet(context, parcels.file(), QStringLiteral("NRCRT"), editableModel(context, "Alonja.xls"),
                            values.description, hand, &handed);
    }
    if (!handed)
        return false;
    // True comes first, so 15a precedes 15b. Each table is dropped at the end of its pass, on the
    // early return too.
    for (const bool leases : {true, false}) {
        const OverflowTable contracts =
            ContractsTable(context, leases ? values.annexLeases : values.annexConcessions, leases);
        if (!contracts.file().isEmpty())
            PrintAnnexSheet(context, contracts.file(), QStringLiteral("NRC"),
                            editableModel(context, leases ? "Alonja15a.xls" : "Alonja15b.xls"), values.description,
                            hand, &handed);
        if (!handed)
            return false;
    }
    const QString buildings = WriteBuildingsAnnex(context, values.annexBuildings, values.description);
    // No buildings or no callback counts as success; otherwise the callback's answer is the
    // result.
    return buildings.isEmpty() || !hand || hand(buildings);
}

} // namespace documents::annex
