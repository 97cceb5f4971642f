/*
 * Checks a certificate form, then issues the certificate as an RTF file made from the model of its
 * kind. IssueCertificate first reserves an id by creating the empty output file, then settles the
 * printed number, gathers the placeholder values and runs the filler over the model. Both the file
 * and a number taken from the counter are provisional until the filler has finished, and a
 * platform::Error before that undoes them. Errors of that type are reported in the outcome and
 * logged, not thrown to the caller.
 */
#include "documents/certissue/CertificateIssue.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/helpers/Texts.h"
#include "core/register/RegisterContext.h"
#include "core/settings/IdCounters.h"
#include "documents/certissue/ApiaModel.h"
#include "documents/certtexts/ChapterTexts.h"
#include "documents/certtexts/ParcelTexts.h"
#include "platform/base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace documents::cert {

// The form is cleaned in place, field by field, and the first problem found ends the checks, so
// the fields after it are still as typed. Only a form that passed every check is cleaned
// throughout.
IssueProblem CheckIssue(IssueForm &f, const HouseholdView &h)
{
    if (f.kind.trimmed().isEmpty())
        return {IssueProblem::Kind, QStringLiteral("Alegeti mai intai un Tip de Adeverinta!")};
    f.holder = helpers::SqlSafe(f.holder);
    f.second = helpers::SqlSafe(f.second);
    if (f.second.isEmpty())
        f.relation.clear();
    if (h.persons() && f.holder.isEmpty())
        return {IssueProblem::Holder, QStringLiteral("Lipseste Titularul Adeverintei!")};
    // The holder is known to be non-empty here, so an empty second person cannot match it by
    // accident.
    if (h.persons() && f.holder == f.second)
        return {IssueProblem::Second, QStringLiteral("Individul asta apare si la Titular!")};
    f.serves = helpers::SqlSafe(f.serves);
    if (f.serves.isEmpty())
        return {IssueProblem::Serves, QStringLiteral("Adeverinta asta nu serveste la nimic!")};
    f.preparedBy = helpers::SqlSafe(f.preparedBy);
    if (f.preparedBy.isEmpty())
        return {IssueProblem::PreparedBy, QStringLiteral("Cum va cheama?")};
    return {};
}

QString MissingModelText(const QString &dataFolder, const Kind &kind)
{
    const QString model = ModelFile(dataFolder, kind.id);
    if (QFileInfo::exists(model))
        return {};
    return QStringLiteral("\rModelul ") + QDir::toNativeSeparators(model) + QStringLiteral(" nu exista!")
         + QStringLiteral("\rStergeti Adeverinta si creati-o din nou!");
}

// Looks for placeholders that formatting codes or a line break cut in two. For a known "[NAME]",
// the text "[NA}{\b ME]" has a brace and a backslash before its "]", so the leading letters "NA"
// are compared with the known names and "[NAME]" is reported. Each name is listed once, however
// often it is broken.
QString SplitPlaceholderWarning(const QString &modelFile, const QByteArray &model, const QStringList &known)
{
    QStringList broken;
    for (const QByteArray &line : model.split('\n')) {
        for (qsizetype at = line.indexOf('['); at >= 0; at = line.indexOf('[', at + 1)) {
            // Whole when its "]" follows with no formatting between.
            const qsizetype close = line.indexOf(']', at);
            // Without a "]" on the same line, the rest of the line is taken and the bracket always
            // counts as broken.
            const QByteArray inside = close < 0 ? line.mid(at + 1) : line.mid(at + 1, close - at - 1);
            if (close >= 0 && !inside.contains('\\') && !inside.contains('{') && !inside.contains('}'))
                continue;
            qsizetype end = at + 1;
            // The cast to uchar matters: isalnum is undefined for the negative values that bytes
            // above 127 can have as plain char.
            while (end < line.size() && (std::isalnum(uchar(line.at(end))) || line.at(end) == '+'))
                ++end;
            const QString start = QString::fromLatin1(line.mid(at + 1, end - at - 1));
            // An empty start would be a prefix of every known name, so a bracket followed directly
            // by formatting is passed over.
            if (start.isEmpty())
                continue;
            // Several names can share the start that was read; the first in the order of known is
            // the one reported.
            for (const QString &name : known)
                if (name.startsWith(QLatin1Char('[')) && name.mid(1).startsWith(start, Qt::CaseInsensitive)) {
                    if (!broken.contains(name, Qt::CaseInsensitive))
                        broken << name;
                    break;
                }
        }
    }
    if (broken.isEmpty())
        return {};
    return QStringLiteral("\rIn modelul %1 textul %2 este rupt pe mai multe randuri sau formatari si nu poate fi completat."
                          "\rScrieti-l din nou, dintr-o bucata, cu Aranjeaza Modelul!")
        .arg(QDir::toNativeSeparators(modelFile), broken.join(QStringLiteral(", ")));
}

namespace {

// Takes IDADEVEL ids until one names no file in the folder, and creates that file, empty, so
// that no certificate already there (from a restored backup) is overwritten.
QString takeFreeId(const reg::RegisterContext &context, const QString &folder, QString &file)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString id = context.NextIdText(QStringLiteral("IDADEVEL"));
        file = QDir(folder).filePath(id + QStringLiteral(".rtf"));
        QFile reserve(file);
        // NewOnly makes the test for an existing file and its creation a single step, so two
        // workstations sharing the folder cannot both reserve the same name.
        if (reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return id;
        // The open failed although no such file exists, so the folder itself cannot be written;
        // stopping here avoids using up further ids on the same failure.
        if (!QFileInfo::exists(file))
            throw platform::Error(QStringLiteral("\rNu pot scrie in folderul %1!").arg(QDir::toNativeSeparators(folder)));
    }
    throw platform::Error(QStringLiteral("\rNu gasesc un numar liber de adeverinta in %1!").arg(QDir::toNativeSeparators(folder)));
}

} // namespace

IssueOutcome IssueCertificate(const reg::RegisterContext &context, const IssueRequest &request, const Kind &kind,
                              const std::function<void()> &step)
{
    IssueOutcome outcome;
    const HouseholdView &h = request.household;
    const QString rol = h.field(QStringLiteral("ROL"));
    const QString holder = request.form.holder;
    // These two are declared outside the try block so that its handler can still see whether a
    // number has to be given back, and which.
    bool numberTaken = false;
    Currency takenNumber;
    try {
        outcome.id = takeFreeId(context, request.certificatesFolder, outcome.file);
    } catch (const platform::Error &e) {
        // No file has been reserved and no number taken at this point, so there is nothing to
        // undo.
        outcome.error = e.message();
        context.WriteLog(rol, QStringLiteral("Eroare la eliberare Adeverinta ") + holder + QStringLiteral("."));
        return outcome;
    }
    try {
        IssueForm form = request.form;
        // The number still offered is taken now, under the counter's lock, so two workstations
        // never print the same one; a number typed by hand is printed as typed.
        if (form.number.trimmed() == request.offeredNumber.trimmed()) {
            // The counter's value is what gets printed, even if it is no longer the one offered.
            // The flag is set only after takeId returns, so a failure inside it gives nothing
            // back.
            takenNumber = settings::takeId(context.SettingsFile(), QStringLiteral("NRADEV"));
            numberTaken = true;
            form.number = QString::number(takenNumber.whole());
        }
        outcome.number = form.number;

        const ChapterSource source{context.Database(QStringLiteral("AdevElib")), context.DataFolder, h.idid, h.year,
                                   request.today};
        TRTFReplace rtf(context);
        rtf.RTFSursa = ModelFile(context.DataFolder, kind.id);
        if (IsApiaKind(kind.name))
            rtf.RTFSursa = ExpandApiaModel(rtf.RTFSursa, ParcelCount(source),
                                           context.TempFileName(QStringLiteral("ApiaTmp"), QStringLiteral(".rtf")));
        rtf.RTFDest = outcome.file;

        CertPairs pairs;
        const QList<Member> members = ReadMembers(source);
        AddIssueValues(form, request.unit, h, members, pairs);
        AddMemberTexts(members, pairs);
        AddChapterTexts(source, pairs, step);

        // The file read is the one the filler will use, which may be the grown copy. The list of
        // known names comes from the pairs, so they must all have been added by now. A warning
        // does not stop the issue.
        QFile model(rtf.RTFSursa);
        if (!model.open(QIODevice::ReadOnly))
            throw platform::Error(QStringLiteral("\rModelul %1 nu poate fi citit!").arg(QDir::toNativeSeparators(rtf.RTFSursa)));
        QStringList known;
        for (const CertPair &pair : pairs.pairs())
            known << pair.placeholder;
        outcome.warning = SplitPlaceholderWarning(rtf.RTFSursa, model.readAll(), known);

        if (!rtf.StartDocument(false))
            throw platform::Error(QStringLiteral("\rAdeverinta %1 nu poate fi scrisa!").arg(QDir::toNativeSeparators(outcome.file)));
        pairs.appendTo(rtf);
        rtf.AppendBody(1);
        rtf.Finish();
        // A typed number moves the counter only once the document is finished: after 120 the next
        // one is 121. A number taken from the counter needs no such step.
        if (!numberTaken)
            context.SetId(QStringLiteral("NRADEV"), Currency::fromInt(form.number.toLongLong() + 1));
    } catch (const platform::Error &e) {
        // The file exists since takeFreeId, so it is removed whether still empty or partly
        // written. The filler, local to the try block, has already been destroyed.
        QFile::remove(outcome.file);
        if (numberTaken)
            settings::giveBackId(context.SettingsFile(), QStringLiteral("NRADEV"), takenNumber);
        outcome.error = e.message();
        // An empty id marks the failure for the caller; outcome.file still holds the path of the
        // removed file.
        outcome.id.clear();
        outcome.number.clear();
        context.WriteLog(rol, QStringLiteral("Eroare la eliberare Adeverinta ") + holder + QStringLiteral("."));
        return outcome;
    }
    context.WriteLog(rol, QStringLiteral("Eliberare Adeverinta ") + holder + QStringLiteral("."));
    return outcome;
}

} // namespace documents::cert
