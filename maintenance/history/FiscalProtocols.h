#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class TRTFReplace;
namespace sql {
class Database;
}
namespace reg {
class RegisterContext;
}

// The fiscal protocols: one page of the model "PVFiscal.rtf" per position changed in a period,
// numbered on from the counter "PVFiscNr", all in one "Finante<n>.rtf" of the temp folder.
namespace history {

struct FiscalHeader {
    QString county, commune, preparedBy;
    int year = 0; // the register year in work
    QDate today;
};

struct FiscalRun {
    QString document;
    int protocols = 0;
    int unreadable = 0; // log texts of a position form without their markers, skipped
};

struct ProtocolKey;

// What one protocol's placeholders say, all but its number: the look-ups of the position in the
// tables, apart from pouring them into the model.
struct ProtocolFill {
    QList<QPair<QString, QString>> plain; // placeholder, plain text
    std::optional<QByteArray> remarksRtf; // [CAP16] as RTF; none when the position no longer exists
};
// The ids of one volume's positions, read once for all the protocols of that volume (a run's
// keys come ordered by volume).
class PositionIds {
public:
    std::optional<qint64> find(sql::Database &db, const QString &dataFolder, const ProtocolKey &key);

private:
    bool read_ = false;
    QString locality_;
    qint64 type_ = 0, volume_ = 0;
    QHash<qint64, std::optional<qint64>> byPosition_;
};
ProtocolFill ReadProtocolFill(sql::Database &db, const QString &dataFolder, const FiscalHeader &header, const ProtocolKey &key,
                              PositionIds &ids);
// One page of the model filled with the protocol's number and texts, added to the document.
void PourProtocol(TRTFReplace &rtf, const QString &number, const ProtocolFill &fill);

// The document made (not yet opened); nullopt when none of the hundred output names is free,
// and then no number is used. step is called once per protocol. Raises platform::Error when
// the model cannot be read or the document written.
std::optional<FiscalRun> MakeFiscalProtocols(TRTFReplace &rtf, const reg::RegisterContext &context,
                                             const FiscalHeader &header, const QDate &from, const QDate &to,
                                             const std::function<void()> &step = {});

// The number the dialog proposes: the counter, 1 when it is missing or 0.
qint64 ProposedProtocolNumber(const reg::RegisterContext &context);
// Stores the confirmed number; 0 or less numbers from 1.
void ConfirmProtocolNumber(const reg::RegisterContext &context, qint64 number);

} // namespace history
