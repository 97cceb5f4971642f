/*
 * Maps the register settings file to ConstSection and back, one key at a time, through the helpers
 * of SettingsFiles. Reads fall back to 0, an empty text or false, while writes raise when the file
 * has no path. The year index is read with the rest but stored only by WriteYearIndex.
 */
#include "core/settings/RegisterSettings.h"

#include "core/settings/SettingsFiles.h"
#include "core/ui/ProductName.h"

namespace settings::halmexset {

namespace {

int index(const QString &file, const QString &key)
{
    // A stored fraction is cut off, not rounded: "2.7" gives 2.
    return int(readNumber(file, Const, key).whole());
}

QString flag(bool on)
{
    return on ? Yes : No;
}

} // namespace

QString ProductSection()
{
    return QString::number(kProductCode);
}

ConstSection ReadConst(const QString &file)
{
    ConstSection s;
    s.yearIndex = index(file, Anul);
    s.localityKind = index(file, TipLoc);
    s.county = index(file, Judet);
    // Capitals are applied on reading only; the file keeps the name as it was written.
    s.commune = readText(file, Const, Comuna).toUpper();
    s.fiscalCode = readText(file, Const, Cfe);
    s.mayor = readText(file, Const, Primar);
    s.secretary = readText(file, Const, Secretar);
    s.siruta = readText(file, Const, Siruta);
    // Only the exact text "DA" turns an option on; "da", "NU" or a missing key leaves it off.
    s.indexare = readText(file, Const, Indexare) == Yes;
    s.cuOffice = readText(file, Const, CuOffice) == Yes;
    s.satuMare = readText(file, Const, SatuMare) == Yes;
    return s;
}

void WriteIdentityAndOptions(const QString &file, const ConstSection &values)
{
    // values.yearIndex is ignored here, so saving the identity cannot change the year in work.
    writeNumber(file, Const, TipLoc, Currency::fromInt(values.localityKind));
    writeNumber(file, Const, Judet, Currency::fromInt(values.county));
    writeText(file, Const, Comuna, values.commune);
    writeText(file, Const, Cfe, values.fiscalCode);
    writeText(file, Const, Primar, values.mayor);
    writeText(file, Const, Secretar, values.secretary);
    writeText(file, Const, Siruta, values.siruta);
    writeText(file, Const, Indexare, flag(values.indexare));
    writeText(file, Const, CuOffice, flag(values.cuOffice));
    writeText(file, Const, SatuMare, flag(values.satuMare));
}

void WriteYearIndex(const QString &file, int yearIndex)
{
    writeNumber(file, Const, Anul, Currency::fromInt(yearIndex));
}

QString ReadPasswordValue(const QString &file)
{
    return readText(file, Init, Win);
}

void WritePasswordValue(const QString &file, const QString &stored)
{
    writeText(file, Init, Win, stored);
}

} // namespace settings::halmexset
