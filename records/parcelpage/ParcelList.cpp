/*
 * Copies the parcels and their calculated texts into a scratch table, reads the rows back in RAND
 * order and passes them to the sheet writer.
 */
#include "records/parcelpage/ParcelList.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "editor/exports/ScratchTable.h"

namespace records {

void ExportParcelList(TExportXLSModel &filler, const reg::RegisterContext &context, const exports::SheetHeader &header,
                      const QList<Parcel> &parcels)
{
    exports::ScratchTable list(
        context, QStringLiteral("Parcele"),
        QStringLiteral("TARLA CHAR(32), RAND DECIMAL(6,0), NRTARLA CHAR(16), NRPARC CHAR(64), NRCAD CHAR(30), "
                       "CATEGTXT CHAR(200), BLOCF CHAR(20), ACT CHAR(45), NRACT CHAR(15), DATAELIBT CHAR(10), "
                       "INLOC CHAR(2), VECN CHAR(60), VECS CHAR(60), VECE CHAR(60), VECV CHAR(60), SUPIN DECIMAL(12,0), "
                       "SUPEX DECIMAL(12,0), MENTIUNI CHAR(254), TITULARIS CHAR(250)"));
    for (const Parcel &p : parcels) {
        const ParcelTexts t = TextsOf(p);
        // The nineteen values follow the column list above by position, so a column added there
        // needs its value at the same place here.
        list.append({p.tarla, p.rand, p.nrTarla, p.nrParc, p.nrCad, t.categTxt, p.blocF, p.act, p.nrAct, t.dataElibT,
                     p.inLoc ? QStringLiteral("DA") : QStringLiteral("NU"), p.vecN, p.vecS, p.vecE, p.vecV, p.supIn,
                     p.supEx, p.mentiuni, t.titulariS});
    }
    // Sorting here gives the report code order whatever order the caller's list has, for example
    // 30, 10, 20 becomes 10, 20, 30.
    sql::Dataset rows = list.select(QStringLiteral("RAND"));
    rows.first();
    exports::SaveListSheet(filler, context, QStringLiteral("RAPC2B"), QStringLiteral("RapC2b"), header, rows);
}

} // namespace records
