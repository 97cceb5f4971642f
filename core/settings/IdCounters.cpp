// The id counters of TForm1, kept in section INDEX of the data folder's Halmex.set.
#include "core/settings/IdCounters.h"

#include "core/Unit1.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/ini/IniFile.h"

namespace settings {
namespace {

Currency counterValue(const std::optional<QString> &stored)
{
    const Currency value = numberOf(stored.value_or(QString()));
    return value == Currency() ? Currency::fromInt(1) : value;
}

} // namespace

Currency currentId(const QString &settingsFile, const QString &name)
{
    return counterValue(settingsFile.isEmpty() ? std::nullopt
                                               : ini::load(settingsFile).value(indexSection(), name));
}

Currency takeId(const QString &settingsFile, const QString &name)
{
    return takeIds(settingsFile, name, 1);
}

Currency takeIds(const QString &settingsFile, const QString &name, qint64 count)
{
    if (settingsFile.isEmpty())
        throw platform::Error(QStringLiteral("Contorul %1 nu poate fi citit: folderul de date nu este stabilit!").arg(name));
    Currency taken;
    ini::update(settingsFile, [&](ini::IniDocument &doc) {
        taken = counterValue(doc.value(indexSection(), name));
        doc.setValue(indexSection(), name, (taken + Currency::fromInt(count)).toText());
        return true;
    });
    return taken;
}

} // namespace settings

Currency TForm1::NextId(const QString &name) const
{
    return settings::takeId(SettingsFile(), name);
}

QString TForm1::NextIdText(const QString &name) const
{
    return NextId(name).toText();
}

Currency TForm1::CurrentId(const QString &name) const
{
    return settings::currentId(SettingsFile(), name);
}

QString TForm1::CurrentIdText(const QString &name) const
{
    return CurrentId(name).toText();
}

void TForm1::SetId(const QString &name, Currency value) const
{
    settings::writeNumber(SettingsFile(), settings::indexSection(), name, value);
}

void TForm1::WriteIndexText(const QString &name, const QString &value) const
{
    settings::writeText(SettingsFile(), settings::indexSection(), name, value);
}
