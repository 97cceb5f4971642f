#include "maintenance/history/FiscalProtocols.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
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
    for (const ProtocolKey &key : changed.protocols) {
        rtf.AddPair(QStringLiteral("[NR]"), context.NextIdText(kCounter));
        rtf.AddPair(QStringLiteral("[DATAADEV]"), header.today.toString(QStringLiteral("dd.MM.yyyy")));
        rtf.AddPair(QStringLiteral("[JUDET]"), header.county);
        rtf.AddPair(QStringLiteral("[LOCALITATEA]"), header.commune);
        rtf.AddPair(QStringLiteral("[INTOCMIT]"), header.preparedBy);
        rtf.AddPair(QStringLiteral("[ANUL]"), QString::number(header.year));
        rtf.AddPair(QStringLiteral("[SAT]"), key.locality);
        rtf.AddPair(QStringLiteral("[VOL]"), QString::number(key.volume));
        rtf.AddPair(QStringLiteral("[POZ]"), QString::number(key.position));
        rtf.AddPair(QStringLiteral("[TIP]"), QString::number(key.type));
        rtf.AddPair(QStringLiteral("[ROL]"), key.rol);
        if (const std::optional<qint64> idid = positionId(db, context.DataFolder, key)) {
            const PositionTexts t = ReadPositionTexts(db, context.DataFolder, *idid, int(key.type), header.year);
            rtf.AddPair(QStringLiteral("[TITULAR]"), t.holder);
            rtf.AddPair(QStringLiteral("[ADRESA]"), t.address);
            rtf.AddPair(QStringLiteral("[CAP1]"), t.members);
            rtf.AddPair(QStringLiteral("[CAP2A]"), t.land);
            rtf.AddPair(QStringLiteral("[CAP11]"), t.buildings);
            rtf.AddRtfPair(QStringLiteral("[CAP16]"), records::Cap16RemarksText(db, context.DataFolder, *idid).trimmed());
        } else {
            for (const char *placeholder : {"[TITULAR]", "[ADRESA]", "[CAP1]", "[CAP2A]", "[CAP11]"})
                rtf.AddPair(QLatin1String(placeholder), kNone);
            rtf.AddPair(QStringLiteral("[CAP16]"), QStringLiteral("Pozitia nu exista."));
        }
        rtf.AppendBody(1);
        if (++run.protocols < changed.protocols.size())
            rtf.AppendPageBreak();
        if (step)
            step();
    }
    run.document = rtf.Finish();
    return run;
}

} // namespace history
