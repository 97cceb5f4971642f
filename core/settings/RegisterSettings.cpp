#include "core/settings/RegisterSettings.h"

#include "core/Unit1.h"

namespace settings::halmexset {

namespace {

int index(const TForm1 &form, const QString &key)
{
    return int(form.ReadSettingNumber(Const, key).whole());
}

QString flag(bool on)
{
    return on ? Yes : No;
}

} // namespace

QString ProductSection()
{
    return QString::number(TForm1::ProductCode);
}

ConstSection ReadConst(const TForm1 &form)
{
    ConstSection s;
    s.yearIndex = index(form, Anul);
    s.localityKind = index(form, TipLoc);
    s.county = index(form, Judet);
    s.commune = form.ReadSetting(Const, Comuna).toUpper();
    s.fiscalCode = form.ReadSetting(Const, Cfe);
    s.mayor = form.ReadSetting(Const, Primar);
    s.secretary = form.ReadSetting(Const, Secretar);
    s.siruta = form.ReadSetting(Const, Siruta);
    s.indexare = form.ReadSetting(Const, Indexare) == Yes;
    s.cuOffice = form.ReadSetting(Const, CuOffice) == Yes;
    s.satuMare = form.ReadSetting(Const, SatuMare) == Yes;
    return s;
}

void WriteIdentityAndOptions(const TForm1 &form, const ConstSection &values)
{
    form.WriteSettingNumber(Const, TipLoc, Currency::fromInt(values.localityKind));
    form.WriteSettingNumber(Const, Judet, Currency::fromInt(values.county));
    form.WriteSetting(Const, Comuna, values.commune);
    form.WriteSetting(Const, Cfe, values.fiscalCode);
    form.WriteSetting(Const, Primar, values.mayor);
    form.WriteSetting(Const, Secretar, values.secretary);
    form.WriteSetting(Const, Siruta, values.siruta);
    form.WriteSetting(Const, Indexare, flag(values.indexare));
    form.WriteSetting(Const, CuOffice, flag(values.cuOffice));
    form.WriteSetting(Const, SatuMare, flag(values.satuMare));
}

void WriteYearIndex(const TForm1 &form, int yearIndex)
{
    form.WriteSettingNumber(Const, Anul, Currency::fromInt(yearIndex));
}

QString ReadPasswordValue(const TForm1 &form)
{
    return form.ReadSetting(Init, Win);
}

void WritePasswordValue(const TForm1 &form, const QString &stored)
{
    form.WriteSetting(Init, Win, stored);
}

} // namespace settings::halmexset
