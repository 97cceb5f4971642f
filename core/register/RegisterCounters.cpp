// The register context's id counters, kept in section INDEX of the data folder's Halmex.set.
#include "core/register/RegisterContext.h"

#include "core/settings/IdCounters.h"
#include "core/settings/SettingsFiles.h"

namespace reg {

Currency RegisterContext::NextId(const QString &name) const
{
    // The counter is kept in the settings file and not in a member, which lets these methods be
    // const.
    return settings::takeId(SettingsFile(), name);
}

QString RegisterContext::NextIdText(const QString &name) const
{
    // Goes through NextId, so a caller that needs both number and text should take the id once and
    // convert it.
    return NextId(name).toText();
}

Currency RegisterContext::CurrentId(const QString &name) const
{
    return settings::currentId(SettingsFile(), name);
}

QString RegisterContext::CurrentIdText(const QString &name) const
{
    return CurrentId(name).toText();
}

void RegisterContext::SetId(const QString &name, Currency value) const
{
    // The value is passed on without being compared with the present counter; the caller answers
    // for it not falling below ids already in use.
    settings::writeNumber(SettingsFile(), settings::indexSection(), name, value);
}

void RegisterContext::WriteIndexText(const QString &name, const QString &value) const
{
    settings::writeText(SettingsFile(), settings::indexSection(), name, value);
}

void RegisterContext::ResetIdCounters() const
{
    settings::ResetIdCounters(Database(QStringLiteral("Contoarele nu pot fi refacute")), SettingsFile(), DataFolder);
}

} // namespace reg
