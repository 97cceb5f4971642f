#pragma once

#include <QByteArray>
#include <QString>

// The A.P.I.A. models hold a parcel table of ten data rows; a household with more parcels gets a
// copy grown by as many rows as the tenth.
namespace documents::cert {

// The model's text grown to parcels rows: the tenth data row (its keys .h10. .a10. .c10. .b10.
// .t10. and its row block "\irow10\") repeated for rows 11 to parcels before the closing block
// "\trowd \irow11", which then numbers parcels + 1. Unchanged for ten parcels or fewer, and for
// a model without those blocks.
QByteArray GrowApiaTable(const QByteArray &model, int parcels);

// The model file to fill: the model itself for ten parcels or fewer, else the grown copy written
// to tempFile (the result). platform::Error when the model cannot be read or the copy written.
QString ExpandApiaModel(const QString &model, int parcels, const QString &tempFile);

} // namespace documents::cert
