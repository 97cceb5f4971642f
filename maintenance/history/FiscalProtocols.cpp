#include "maintenance/history/FiscalProtocols.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/settings/IdCounters.h"
#include "maintenance/history/ChangeHistory.h"
#include "maintenance/history/PositionTexts.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "records/mentions/MentionsText.h"

#include <QDir>

namespace history {
namespace {

const QString kCounter = QStringLiteral("PVFiscNr");
const QString kNone = QStringLiteral("........");

std::optional<qint64> positionId(sql::Database &db, const QString &dataFolder, const ProtocolKey &key)
{
    const auto table = [&](const char *name) { return sql::table(schema::tableFile(dataFolder, QLatin1String(name))); };
    const QVariant idid = db.scalar(QStringLiteral("SELECT B.IDID FROM %1 B JOIN %2 C ON C.IDVOL = B.IDVOL WHERE C.LOCALIT = ? "
                                                   "AND C.TIPRA = ? AND C.VOLUM = ? AND B.POZ = ?")
                                        .arg(table("Identificare"), table("Volume")),
                                    {key.locality, key.type, key.volume, key.position});
    if (idid.isNull())
        return std::nullopt;
    return idid.toLongLong();
}

} // namespace

ProtocolFill ReadProtocolFill(sql::Database &db, const QString &dataFolder, const FiscalHeader &header, const ProtocolKey &key)
{
    ProtocolFill fill;
    const auto add = [&fill](const char *placeholder, const QString &text) { fill.plain.append({QLatin1String(placeholder), text}); };
    add("[DATAADEV]", header.today.toString(QStringLiteral("dd.MM.yyyy")));
    add("[JUDET]", header.county);
    add("[LOCALITATEA]", header.commune);
    add("[INTOCMIT]", header.preparedBy);
    add("[ANUL]", QString::number(header.year));
    add("[SAT]", key.locality);
    add("[VOL]", QString::number(key.volume));
    add("[POZ]", QString::number(key.position));
    add("[TIP]", QString::number(key.type));
    add("[ROL]", key.rol);
    if (const std::optional<qint64> idid = positionId(db, dataFolder, key)) {
        const PositionTexts t = ReadPositionTexts(db, dataFolder, *idid, int(key.type), header.year);
        add("[TITULAR]", t.holder);
        add("[ADRESA]", t.address);
        add("[CAP1]", t.members);
        add("[CAP2A]", t.land);
        add("[CAP11]", t.buildings);
        fill.remarksRtf = records::Cap16RemarksText(db, dataFolder, *idid).trimmed();
    } else {
        for (const char *placeholder : {"[TITULAR]", "[ADRESA]", "[CAP1]", "[CAP2A]", "[CAP11]"})
            add(placeholder, kNone);
    }
    return fill;
}

void PourProtocol(TRTFReplace &rtf, const QString &number, const ProtocolFill &fill)
{
    rtf.AddPair(QStringLiteral("[NR]"), number);
    for (const auto &[placeholder, text] : fill.plain)
        rtf.AddPair(placeholder, text);
    if (fill.remarksRtf)
        rtf.AddRtfPair(QStringLiteral("[CAP16]"), *fill.remarksRtf);
    else
        rtf.AddPair(QStringLiteral("[CAP16]"), QStringLiteral("Pozitia nu exista."));
    rtf.AppendBody(1);
}

qint64 ProposedProtocolNumber(const reg::RegisterContext &context)
{
    const qint64 current = context.CurrentId(kCounter).whole();
    return current > 0 ? current : 1;
}

void ConfirmProtocolNumber(const reg::RegisterContext &context, qint64 number)
{
    context.SetId(kCounter, Currency::fromInt(number > 0 ? number : 1));
}

std::optional<FiscalRun> MakeFiscalProtocols(TRTFReplace &rtf, const reg::RegisterContext &context,
                                             const FiscalHeader &header, const QDate &from, const QDate &to,
                                             const std::function<void()> &step)
{
    sql::Database &db = context.Database(QStringLiteral("P.V.-uri"));
    const ChangedPositions changed = ReadChangedPositions(db, context.DataFolder, from, to);
    rtf.RTFSursa = QDir(context.DataFolder).filePath(QStringLiteral("PVFiscal.rtf"));
    if (!rtf.NumberedDest(QDir(context.TempFolder).filePath(QStringLiteral("Finante"))))
        return std::nullopt;
    if (!rtf.StartDocument())
        throw platform::Error(QStringLiteral("Nu pot citi modelul %1!").arg(rtf.RTFSursa));
    FiscalRun run;
    run.unreadable = changed.unreadable;
    // Every number of the run taken at once: one locked write of the counter, not one a protocol.
    const qint64 first = changed.protocols.isEmpty()
                             ? 0
                             : settings::takeIds(context.SettingsFile(), kCounter, changed.protocols.size()).whole();
    for (const ProtocolKey &key : changed.protocols) {
        PourProtocol(rtf, QString::number(first + run.protocols), ReadProtocolFill(db, context.DataFolder, header, key));
        if (++run.protocols < changed.protocols.size())
            rtf.AppendPageBreak();
        if (step)
            step();
    }
    run.document = rtf.Finish();
    return run;
}

} // namespace history
