/*
 * Turns the positions changed in a period into one RTF document with a page for each.
 * MakeFiscalProtocols reads the keys from the log, secures an output name and the model, and takes
 * a block of numbers. For each key it then gathers the texts with ReadProtocolFill and writes them
 * with PourProtocol. One PositionIds object is shared by the whole loop, so consecutive keys of
 * the same volume need a single id query.
 */
#include "maintenance/history/FiscalProtocols.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/settings/IdCounters.h"
#include "maintenance/history/ChangeHistory.h"
#include "maintenance/history/PositionTexts.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "records/mentions/MentionsText.h"

#include <QDir>

namespace history {
namespace {

const QString kCounter = QStringLiteral("PVFiscNr");
const QString kNone = QStringLiteral("........");

} // namespace

// Keeps the positions of the last volume asked for and queries again when locality, type or volume
// differs. The result is nullopt both for a position that is absent and for one whose IDID is
// NULL.
std::optional<qint64> PositionIds::find(sql::Database &db, const QString &dataFolder, const ProtocolKey &key)
{
    // read_ is needed because the initial empty locality and zero numbers could equal a real first
    // key, which would then be answered from an empty table.
    if (!read_ || key.locality != locality_ || key.type != type_ || key.volume != volume_) {
        const auto table = [&](const char *name) { return sql::table(schema::tableFile(dataFolder, QLatin1String(name))); };
        sql::Dataset rows = db.select(QStringLiteral("SELECT B.POZ, B.IDID FROM %1 B JOIN %2 C ON C.IDVOL = B.IDVOL "
                                                     "WHERE C.LOCALIT = ? AND C.TIPRA = ? AND C.VOLUM = ?")
                                          .arg(table("Identificare"), table("Volume")),
                                      {key.locality, key.type, key.volume});
        byPosition_.clear();
        // The first row of a position, as a look-up of that position alone would give it.
        for (rows.first(); !rows.eof(); rows.next())
            if (const QVariant position = rows.value(0); !position.isNull() && !byPosition_.contains(position.toLongLong()))
                byPosition_.insert(position.toLongLong(),
                                   rows.value(1).isNull() ? std::nullopt : std::optional(rows.value(1).toLongLong()));
        // The cache's key is set only after the rows are in. If the select raises, the previous
        // volume's entries and key still match each other.
        read_ = true;
        locality_ = key.locality;
        type_ = key.type;
        volume_ = key.volume;
    }
    return byPosition_.value(key.position);
}

ProtocolFill ReadProtocolFill(sql::Database &db, const QString &dataFolder, const FiscalHeader &header, const ProtocolKey &key,
                              PositionIds &ids)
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
    if (const std::optional<qint64> idid = ids.find(db, dataFolder, key)) {
        const PositionTexts t = ReadPositionTexts(db, dataFolder, *idid, int(key.type), header.year);
        add("[TITULAR]", t.holder);
        add("[ADRESA]", t.address);
        add("[CAP1]", t.members);
        add("[CAP2A]", t.land);
        add("[CAP11]", t.buildings);
        // Set even when the remarks are empty: PourProtocol takes the presence of a value, not its
        // length, as the sign that the position exists.
        fill.remarksRtf = records::Cap16RemarksText(db, dataFolder, *idid).trimmed();
    } else {
        // The same five placeholders as in the branch above, so either way the model gets a text
        // for each; a placeholder added there belongs here too.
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
    // The remarks are already RTF and go in as such, whereas the fallback sentence is plain text
    // and uses the plain pair.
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
    // The output name and the model are both settled before any number is taken, so a failure of
    // either leaves the counter as it was.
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
    // Must live across the loop; a new one per protocol would repeat the volume query every time.
    PositionIds ids;
    for (const ProtocolKey &key : changed.protocols) {
        // run.protocols is still the zero-based index here: with first at 41 and three keys, the
        // pages get 41, 42 and 43.
        PourProtocol(rtf, QString::number(first + run.protocols), ReadProtocolFill(db, context.DataFolder, header, key, ids));
        // The increment comes before the comparison, so three protocols get breaks after the first
        // and second and no blank page at the end.
        if (++run.protocols < changed.protocols.size())
            rtf.AppendPageBreak();
        if (step)
            step();
    }
    // Reached with no changed positions as well: the document is then finished without a protocol
    // and the counter is not touched.
    run.document = rtf.Finish();
    return run;
}

} // namespace history
