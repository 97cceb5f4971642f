// The id counters, kept in section INDEX of the data folder's Halmex.set.
#include "core/settings/IdCounters.h"

#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/ini/IniFile.h"

#include <algorithm>

namespace settings {
namespace {

Currency counterValue(const std::optional<QString> &stored)
{
    const Currency value = numberOf(stored.value_or(QString()));
    return value == Currency() ? Currency::fromInt(1) : value;
}

// A counter that every start sets from its table's largest id.
bool isResetAtStart(const QString &name)
{
    return std::any_of(kResetCounters.begin(), kResetCounters.end(), [&](const CounterSource &source) {
        return name.compare(QLatin1String(source.counter), Qt::CaseInsensitive) == 0;
    });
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
    const auto take = [&](ini::IniDocument &doc) {
        taken = counterValue(doc.value(indexSection(), name));
        doc.setValue(indexSection(), name, (taken + Currency::fromInt(count)).toText());
        return true;
    };
    // A take lost to a power cut is harmless for a counter that the next start sets again from
    // its table: every id whose row reached the table lies below it. Those takes are written in
    // place without waiting for the disk; any other counter is written the durable way.
    if (isResetAtStart(name))
        ini::updateInPlace(settingsFile, take);
    else
        ini::update(settingsFile, take);
    return taken;
}

bool giveBackId(const QString &settingsFile, const QString &name, Currency taken)
{
    if (settingsFile.isEmpty())
        return false;
    bool given = false;
    ini::update(settingsFile, [&](ini::IniDocument &doc) {
        given = counterValue(doc.value(indexSection(), name)) == taken + Currency::fromInt(1);
        if (given)
            doc.setValue(indexSection(), name, taken.toText());
        return given;
    });
    return given;
}

void raiseCounters(const QString &settingsFile, const QList<std::pair<QString, Currency>> &atLeast)
{
    if (atLeast.isEmpty())
        return;
    if (settingsFile.isEmpty())
        throw platform::Error(
            QStringLiteral("Contorul %1 nu poate fi scris: folderul de date nu este stabilit!").arg(atLeast.first().first));
    ini::update(settingsFile, [&](ini::IniDocument &doc) {
        bool changed = false;
        for (const auto &[name, value] : atLeast) {
            const std::optional<QString> stored = doc.value(indexSection(), name);
            if (!stored || value > counterValue(stored))
                changed = doc.setValue(indexSection(), name, value.toText()) || changed;
        }
        return changed;
    });
}

} // namespace settings
