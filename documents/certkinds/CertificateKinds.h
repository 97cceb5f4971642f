#pragma once

#include "core/admin/AdminOptions.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace reg {
class RegisterContext;
}

// The certificate kinds (table Adeverinte) and their models ModAdev<id>.rtf in the data folder.
// Database and file errors raise platform::Error.
namespace documents::cert {

struct Kind {
    qint64 id = 0;
    QString name;        // TIPADEV
    QString serves;      // SERVESTE
    QString description; // OBS
};

inline constexpr int ChapterBoxCount = 21;
inline constexpr int DescriptionLength = 120;

// What the definition dialog gives for a new kind.
struct KindDefinition {
    QString name, serves, description;
    double stampDuty = 0; // lei
    std::array<bool, ChapterBoxCount> chapters{};
};

// The captions of the 21 chapter boxes, and the line each ticked box puts into the model.
const QStringList &ChapterBoxCaptions();
QString ChapterBoxLine(int box); // 0-based

QString ModelFile(const QString &dataFolder, qint64 id);
QString MasterModelFile(const QString &dataFolder); // Adv.rtf, written from the program when missing

QList<Kind> ListKinds(const reg::RegisterContext &context); // by TIPADEV
// The kind of that name, without regard to case.
std::optional<Kind> FindKind(const reg::RegisterContext &context, const QString &name);

// Where a definition is refused: the balloon and the field it points at; empty when accepted.
// The texts are cleaned as stored (SqlSafe, the description cut to 120 characters).
struct DefinitionProblem {
    enum Field { None, Name, Serves } field = None;
    QString text;
};
DefinitionProblem CheckDefinition(KindDefinition &definition, const QStringList &existingNames);

// Takes an IDADEV, inserts the kind and writes its model from the master model: the unit's
// county, kind and name, the stamp duty with its receipt and one [Continut] line per ticked box.
// Logs "Adaugare model de adeverinta <name>". The new kind.
Kind CreateKind(const reg::RegisterContext &context, const KindDefinition &definition,
                const admin::CommuneIdentity &identity);

// Deletes the kind's model file (kept when another program holds it) and its rows; logs
// "Stergere model de adeverinta <name>". Issued certificates keep their rows and files.
void DeleteKind(const reg::RegisterContext &context, const QString &name);

// The kind's description, cleaned and cut to 120 characters; the text stored.
QString SetDescription(const reg::RegisterContext &context, qint64 id, const QString &description);

// The kinds of the payment agency recreated when one is missing. Each message to show as
// title and text, in order.
struct KindMessage {
    QString title, text;
};
QList<KindMessage> EnsureApiaKinds(const reg::RegisterContext &context);
const QStringList &ApiaKindNames(); // the four of this version, the 2023 ones first
bool IsApiaKind(const QString &name); // exact comparison

// The master model restored: false when there is nothing to restore (no file), else whether
// the file could be deleted (the program writes it again at its next use).
enum class MasterRestore { AlreadyOriginal, Restored, InUse };
MasterRestore RestoreMasterModel(const QString &dataFolder);

} // namespace documents::cert
