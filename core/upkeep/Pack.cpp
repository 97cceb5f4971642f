// TForm1.PackTable and the weekly pack at start.
#include "core/upkeep/Upkeep.h"

#include "core/Unit1.h"
#include "core/helpers/Vocab.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "core/upkeep/TableUse.h"
#include "core/upkeep/UpkeepDates.h"
#include "platform/base/Error.h"

namespace upkeep {

namespace {

namespace keys = settings::halmexset;

const QChar kSeparator = u',';

QStringList pendingTables(const TForm1 &form)
{
    const QStringList stored = form.ReadSetting(keys::Const, keys::PackAmanat).toUpper().split(kSeparator, Qt::SkipEmptyParts);
    QStringList pending;
    for (const QString &name : TableNames())
        if (stored.contains(name))
            pending << name;
    return pending;
}

} // namespace

PackReport WeeklyPack(TForm1 &form, const QDateTime &now, const std::function<void()> &begin,
                      const std::function<void()> &step)
{
    PackReport report;
    const qint64 week = WeekNumber(now);
    const QStringList pending = pendingTables(form);
    report.due = IsPackDue(form.ReadSettingNumber(keys::Const, keys::LastPack), week);
    const QStringList &todo = report.due ? TableNames() : pending;
    if (todo.isEmpty())
        return report;
    if (begin)
        begin();
    // Written first: a start that another workstation makes meanwhile does not pack as well.
    if (report.due)
        form.WriteSettingNumber(keys::Const, keys::LastPack, Currency::fromInt(week));
    QStringList held;
    for (const QString &name : todo) {
        const QString file = schema::tableFile(form.DataFolder, name);
        QString why;
        if (std::optional<dbf::Table> table = OpenForItself(form.Db, file, &why)) {
            table->pack();
            report.packed << file;
        } else {
            report.held << file;
            held << name;
            LogLeftForLater(form, QStringLiteral("Impachetare"), file);
        }
        if (step)
            step();
    }
    if (held != pending)
        form.WriteSetting(keys::Const, keys::PackAmanat, held.join(kSeparator));
    return report;
}

} // namespace upkeep

void TForm1::PackTable(const QString &TableFile) const
{
    QString why;
    std::optional<dbf::Table> table = upkeep::OpenForItself(Db, TableFile, &why);
    if (!table)
        throw platform::Error(why);
    table->pack();
}
