#include "editor/exports/ChapterExports.h"

#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "editor/exports/ScratchTable.h"
#include "editor/household/MemberRules.h"

namespace exports {

void SaveListSheet(TExportXLSModel &filler, const reg::RegisterContext &context, const QString &templateType,
                   const QString &prefix, const SheetHeader &header, sql::Dataset &rows)
{
    if (!filler.OpenTemplate(resources::TemplateCopy(templateType, context.TempFileName(prefix, QStringLiteral(".xls")))))
        return;
    filler.ReplaceMarker(QStringLiteral("#LOCALITATEA"), header.locality);
    filler.ReplaceMarker(QStringLiteral("#TIPUL"), header.registerType);
    filler.ReplaceMarker(QStringLiteral("#VOLUMUL"), header.volume);
    filler.ReplaceMarker(QStringLiteral("#POZITIA"), header.position);
    filler.FillFromDataset(rows);
    filler.SaveReport(true);
}

void ExportMembersSheet(TExportXLSModel &filler, const reg::RegisterContext &context, const SheetHeader &header,
                        const QList<household::Member> &members)
{
    ScratchTable list(context, QStringLiteral("Membri"),
                      QStringLiteral("NUMEAF CHAR(100), RAND DECIMAL(5,0), CNP CHAR(13), DENUM CHAR(24), COD CHAR(1), "
                                     "SUPS CHAR(254)"));
    for (const household::Member &m : members)
        list.append({m.name(), m.rank, m.cnp, m.kinship, m.cod, household::LandText(m.land)});
    sql::Dataset rows = list.select(QStringLiteral("RAND"));
    rows.first();
    SaveListSheet(filler, context, QStringLiteral("RAPC1"), QStringLiteral("RapC1"), header, rows);
}

void ExportChapterSheet(TExpXLSOLE &filler, const reg::RegisterContext &context, bool useOffice,
                        const QString &templateType, const QString &prefix, const SheetHeader &header,
                        const GridTexts &grid)
{
    if (!filler.OpenWorkbook(resources::TemplateCopy(templateType, context.TempFileName(prefix, QStringLiteral(".xls"))),
                             useOffice))
        return;
    filler.ReplaceText(QStringLiteral("#LOCALITATEA"), header.locality);
    filler.ReplaceText(QStringLiteral("#TIP"), header.registerType);
    filler.ReplaceText(QStringLiteral("#VOLUM"), header.volume);
    filler.ReplaceText(QStringLiteral("#POZITIE"), header.position);
    filler.ReplaceText(QStringLiteral("#NUME"), header.name);
    // The closing bracket keeps "[HA1]" from matching "[HA10]".
    for (int i = 0; i < grid.hectares.size(); ++i)
        filler.ReplaceText(QStringLiteral("[HA%1]").arg(i + 1), grid.hectares.at(i));
    for (int i = 0; i < grid.ares.size(); ++i)
        filler.ReplaceText(QStringLiteral("[ARI%1]").arg(i + 1), grid.ares.at(i));
    filler.FinishWorkbook(true);
}

} // namespace exports
