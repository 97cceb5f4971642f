#include "editor/exports/VolumeIndex.h"

#include "core/fillers/xls/ExpXLSOLEU.h"
#include "editor/exports/ScratchTable.h"
#include "editor/logic/HouseholdRows.h"

#include <QFileInfo>

namespace exports {

bool ExportVolumeIndex(TExpXLSOLE &filler, bool useOffice, const QString &modelFile, const reg::RegisterContext &context,
                       const OpisVolume &volume, const editor::HouseholdRows &list, OpisOrder order)
{
    if (!QFileInfo(modelFile).isFile())
        return false;
    // Names and addresses are kept whole; the model's cells show what fits.
    ScratchTable rows(context, QStringLiteral("Opis"),
                      QStringLiteral("POZ DECIMAL(6,0), PAG DECIMAL(6,0), NUMEAF CHAR(254), ROL CHAR(9), ADRESAAF CHAR(254), "
                                     "CNP CHAR(13), TELEFON CHAR(32), EMAIL CHAR(80), ORD DECIMAL(9,0)"));
    const bool legalEntity = volume.registerType == u"3" || volume.registerType == u"4";
    for (int r = 0; r < list.count(); ++r) {
        const QString code = order == OpisOrder::Position ? list.text(r, QStringLiteral("CNP"))
                             : legalEntity                ? list.text(r, QStringLiteral("CUIR"))
                                                          : list.text(r, QStringLiteral("CNP1"));
        rows.append({list.value(r, QStringLiteral("POZ")), list.value(r, QStringLiteral("PAG")),
                     list.text(r, QStringLiteral("NUMEAF")).trimmed(), list.text(r, QStringLiteral("ROL")).trimmed(),
                     list.text(r, QStringLiteral("ADRESAAF")).trimmed(), code.trimmed(),
                     list.text(r, QStringLiteral("TELEFON")).trimmed(), list.text(r, QStringLiteral("EMAIL")).trimmed(), r});
    }
    sql::Dataset filled = rows.select(order == OpisOrder::Position ? QStringLiteral("ORD") : QStringLiteral("NUMEAF, ORD"));
    if (!filler.OpenWorkbook(modelFile, useOffice))
        return false;
    filler.ReplaceText(QStringLiteral("#LOCALIT"), volume.locality);
    filler.ReplaceText(QStringLiteral("#TIP"), volume.registerType);
    filler.ReplaceText(QStringLiteral("#VOLUM"), volume.volume);
    filler.FillFromQuery(filled);
    filler.FinishWorkbook(true);
    return true;
}

} // namespace exports
