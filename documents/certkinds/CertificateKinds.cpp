/*
 * Manages the list of certificate kinds and the RTF model that belongs to each. A new definition
 * goes through CheckDefinition, which cleans it in place, and then CreateKind, which stores the
 * row and fills the master model into a file named by the new id. Placeholders for the unit and
 * chapters are settled at that point, while those of the receipt are left for the time of issue.
 * EnsureApiaKinds maintains a set of ready-made kinds whose models come straight from the
 * program's resources.
 */
#include "documents/certkinds/CertificateKinds.h"

#include "core/fillers/rtf/RTFReplace.h"
#include "core/helpers/FormatFloat.h"
#include "core/helpers/Texts.h"
#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace documents::cert {

namespace {

QString kindsTable(const reg::RegisterContext &context)
{
    return sql::table(QDir(context.DataFolder).filePath(QStringLiteral("Adeverinte.dbf")));
}

Kind kindOf(const sql::Dataset &r)
{
    auto text = [&](const char *c) { return r.value(QLatin1String(c)).toString().trimmed(); };
    // Filled by position, so the order must match Kind's fields.
    return {r.value(QStringLiteral("IDADEV")).toLongLong(), text("TIPADEV"), text("SERVESTE"), text("OBS")};
}

// Names that EnsureApiaKinds clears away when it renews the set.
const QStringList &OldApiaKindNames()
{
    static const QStringList names{QStringLiteral("A.P.I.A. - 2022"), QStringLiteral("A.P.I.A.-P.J.-2022"),
                                   QStringLiteral("A.P.I.A.-P.F.A.-2022")};
    return names;
}

// Runs parallel to ApiaKindNames(): the same index gives a kind's name and its model resource, so
// the two lists must be changed together.
const char *const ApiaResources[] = {"APIA", "APIAPF", "APIAPJ", "ANEXA11"};

// Stores the texts as given; cleaning and cutting them is up to the caller. The id is drawn before
// the insert and returned because the model's file name is built from it.
qint64 insertKind(const reg::RegisterContext &context, const QString &name, const QString &serves,
                  const QString &description)
{
    const qint64 id = context.NextId(QStringLiteral("IDADEV")).whole();
    context.Database(QStringLiteral("Adeverinte"))
        .execute(QStringLiteral("INSERT INTO %1 (IDADEV, TIPADEV, SERVESTE, OBS, IDAUTO) VALUES (?, ?, ?, ?, 0)")
                     .arg(kindsTable(context)),
                 {id, name, serves, description});
    return id;
}

void removeModel(const QString &file)
{
    QFile::remove(file); // one held by a word processor stays; the kind goes all the same
}

} // namespace

const QStringList &ChapterBoxCaptions()
{
    // The position of a caption is the box number used by KindDefinition::chapters and
    // ChapterBoxLine, so reordering or inserting here changes what a tick means. The length must
    // stay equal to ChapterBoxCount.
    static const QStringList captions{
        QStringLiteral("Cap.1 - Compnenta gospodariei"), QStringLiteral("Cap.2a) - Terenuri in proprietate"),
        QStringLiteral("Cap.2b) - Identificarea pe parcele"), QStringLiteral("Cap.3 - Modul de utilizare a supraf."),
        QStringLiteral("Cap.4a) - Suprafata arabila"), QStringLiteral("Cap.4a1) - Culturi succesive in camp"),
        QStringLiteral("Cap.4b1) - Suprafata cultivata in sere"), QStringLiteral("Cap.4b2) - Suprafata cultivata in solarii"),
        QStringLiteral("Cap.4c) - Supraf.cu legume in gradini familiale"),
        QStringLiteral("Cap.5a) - Numarul pomilor razleti din localitate"),
        QStringLiteral("Cap.5b) - Suprafata plantatiilor pomicole"), QStringLiteral("Cap.5c) - Alte plantatii pomicole"),
        QStringLiteral("Cap.5d) - Vii, pepiniere viticole si hameisti"), QStringLiteral("Cap.6 - Suprafete irigate in camp"),
        QStringLiteral("Cap.7 - Animale domestice la inceputul sem."),
        QStringLiteral("Cap.8 - Evolutia ef.de animale la incep.sem."),
        QStringLiteral("Cap.9 - Utilaje, instalatii pentru agricultura"), QStringLiteral("Cap.10a) - Aplicarea ingrasamintelor"),
        QStringLiteral("Cap.10b) - Utilizarea ingrasamintelor chimice"),
        QStringLiteral("Cap.11 - Constructii existente la inceput de an"), QStringLiteral("Cap.16 - Mentiuni speciale")};
    return captions;
}

QString ChapterBoxLine(int box)
{
    // Boxes 1 to 20 are the tables CAP1 .. CAP11 (the third to the 22nd), box 21 is CAP16.
    const int table = box < 20 ? box + 2 : int(TableNames().indexOf(QStringLiteral("CAP16")));
    // Box 0 reads entry 2 and box 19 entry 21, while box 20 is found by name because it does not
    // follow on directly. The vocabulary must contain CAP16, as at() does not accept the -1 of a
    // failed search.
    const QString name = TableNames().at(table);
    // The first three letters are replaced and the rest is made small: "CAP16" becomes "[Cap16]".
    const QString placeholder = QStringLiteral("[Cap") + name.mid(3).toLower() + QLatin1Char(']');
    return TableTitles().at(table) + QStringLiteral(": ") + placeholder;
}

QString ModelFile(const QString &dataFolder, qint64 id)
{
    return QDir(dataFolder).filePath(QStringLiteral("ModAdev%1.rtf").arg(id));
}

QString MasterModelFile(const QString &dataFolder)
{
    // The existence test on each call is what makes RestoreMasterModel work: once the file is
    // deleted, the next call here writes a fresh one.
    const QString file = settings::fileInFolder(dataFolder, QStringLiteral("Adv.rtf"));
    if (!QFileInfo::exists(file))
        resources::ExtractResources(QString(), dataFolder);
    return file;
}

QList<Kind> ListKinds(const reg::RegisterContext &context)
{
    sql::Dataset r = context.Database(QStringLiteral("Adeverinte"))
                         .select(QStringLiteral("SELECT * FROM %1 ORDER BY TIPADEV").arg(kindsTable(context)));
    QList<Kind> kinds;
    for (r.first(); !r.eof(); r.next())
        kinds.append(kindOf(r));
    return kinds;
}

std::optional<Kind> FindKind(const reg::RegisterContext &context, const QString &name)
{
    // Reads the whole table and compares in memory. If several rows share the name, the first in
    // TIPADEV order is returned, as a copy.
    for (const Kind &kind : ListKinds(context))
        if (kind.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return kind;
    return std::nullopt;
}

DefinitionProblem CheckDefinition(KindDefinition &d, const QStringList &existingNames)
{
    // Cut after the change to capitals, which can lengthen a text (a German sharp s becomes two
    // letters).
    d.name = helpers::SqlSafe(d.name).toUpper().left(50);
    d.description = helpers::SqlSafe(d.description).left(DescriptionLength);
    if (d.name.isEmpty())
        return {DefinitionProblem::Name, QStringLiteral("Nu ati scris Denumirea Adeverintei!")};
    // The comparison uses the name already cut, so a new name that differs from an existing one
    // only after its 50th character is refused as a duplicate.
    for (const QString &existing : existingNames)
        if (existing.trimmed().compare(d.name, Qt::CaseInsensitive) == 0)
            return {DefinitionProblem::Name, QStringLiteral("Acesta Denumire exista deja!")};
    d.serves = helpers::SqlSafe(d.serves).left(50);
    if (d.serves.isEmpty())
        return {DefinitionProblem::Serves, QStringLiteral("Adeverinta asta nu serveste la nimic!")};
    return {};
}

Kind CreateKind(const reg::RegisterContext &context, const KindDefinition &d, const admin::CommuneIdentity &identity)
{
    // The row has to come first, because the model's file name needs its id.
    const qint64 id = insertKind(context, d.name, d.serves, d.description);
    TRTFReplace rtf(context);
    rtf.RTFSursa = MasterModelFile(context.DataFolder);
    rtf.RTFDest = ModelFile(context.DataFolder, id);
    if (!rtf.StartDocument(false))
        throw platform::Error(QStringLiteral("\rModelul %1 nu poate fi scris!").arg(QDir::toNativeSeparators(rtf.RTFDest)));
    rtf.AddPair(QStringLiteral("[JUDET]"), identity.county);
    rtf.AddPair(QStringLiteral("[TIPLOC]"), identity.localityKindName);
    rtf.AddPair(QStringLiteral("[LOCALITATEA]"), identity.commune);
    // Below half a leu no stamp duty is charged.
    if (d.stampDuty >= 0.5) {
        rtf.AddPair(QStringLiteral("[TAXAT]"), QStringLiteral("Incasat taxa de timbru ")
                                                   + FormatFloat(QStringLiteral("0.##"), d.stampDuty) + QStringLiteral(" lei"));
        // The value itself holds placeholders. They stay in the model and are filled by
        // AddIssueValues, which knows the receipt only when a certificate is issued.
        rtf.AddPair(QStringLiteral("[CHITANTA]"), QStringLiteral("cu chitanta nr. [CHITNR] / [CHITDATA]"));
    } else {
        // Both placeholders get a space, so a kind without duty shows neither text: 0.4 ends up
        // here, 0.5 does not.
        rtf.AddPair(QStringLiteral("[TAXAT]"), QStringLiteral(" "));
        rtf.AddPair(QStringLiteral("[CHITANTA]"), QStringLiteral(" "));
    }
    // The same key is added once per ticked box, in box order; with no box ticked it gets no pair.
    for (int box = 0; box < ChapterBoxCount; ++box)
        if (d.chapters[std::size_t(box)])
            rtf.AddPair(QStringLiteral("[CONTINUT]"), ChapterBoxLine(box));
    // A failure while writing would leave a partial model behind, so it is removed before the
    // error is passed on unchanged.
    try {
        rtf.AppendBody(1);
        rtf.Finish();
    } catch (...) {
        removeModel(rtf.RTFDest);
        throw;
    }
    context.WriteLog(QString(), QStringLiteral("Adaugare model de adeverinta ") + d.name);
    return {id, d.name, d.serves, d.description};
}

void DeleteKind(const reg::RegisterContext &context, const QString &name)
{
    // Logged before the lookup, so a request for an unknown name is recorded too, though nothing
    // is deleted.
    context.WriteLog(QString(), QStringLiteral("Stergere model de adeverinta ") + name);
    const std::optional<Kind> kind = FindKind(context, name);
    if (!kind)
        return;
    removeModel(ModelFile(context.DataFolder, kind->id));
    // Deletes by name, not by id, so rows whose names differ only in case go together. Both sides
    // are put in capitals for that reason.
    context.Database(QStringLiteral("Adeverinte"))
        .execute(QStringLiteral("DELETE FROM %1 WHERE UPPER(TIPADEV) = ?").arg(kindsTable(context)), {kind->name.toUpper()});
}

QString SetDescription(const reg::RegisterContext &context, qint64 id, const QString &description)
{
    // The cleaned text is also the return value, so the caller can show what was stored instead of
    // what was typed.
    const QString text = helpers::SqlSafe(description).left(DescriptionLength);
    context.Database(QStringLiteral("Adeverinte"))
        .execute(QStringLiteral("UPDATE %1 SET OBS = ? WHERE IDADEV = ?").arg(kindsTable(context)), {text, id});
    return text;
}

const QStringList &ApiaKindNames()
{
    // EnsureApiaKinds relies on this order: indexes 0 to 2 are renewed as one group and index 3 is
    // handled by itself.
    static const QStringList names{QStringLiteral("A.P.I.A. - 2023"), QStringLiteral("A.P.I.A.-P.F.A.-2023"),
                                   QStringLiteral("A.P.I.A.-P.J.-2023"), QStringLiteral("A.P.I.A. - ANEXA 11")};
    return names;
}

bool IsApiaKind(const QString &name) { return ApiaKindNames().contains(name); }

// If one of the first three kinds is missing, all three are rebuilt together with fresh ids and
// models, and leftovers under the old names are cleared. The fourth is then checked separately.
// When all four are present nothing is written and the list returned is empty.
QList<KindMessage> EnsureApiaKinds(const reg::RegisterContext &context)
{
    sql::Database &db = context.Database(QStringLiteral("Adeverinte"));
    auto names = [&] {
        QStringList present;
        for (const Kind &kind : ListKinds(context))
            present << kind.name;
        return present;
    };
    // The row is inserted first, so that the resource can be written under the new id.
    auto add = [&](int which) {
        const QString &name = ApiaKindNames().at(which);
        const qint64 id = insertKind(context, name, QStringLiteral("A.P.I.A."), QStringLiteral("Adeverinta ") + name);
        resources::ExtractResource(QLatin1String(ApiaResources[which]), QStringLiteral("MODEL"),
                                   ModelFile(context.DataFolder, id));
    };
    QList<KindMessage> messages;
    QStringList present = names();
    if (!present.contains(ApiaKindNames().at(0)) || !present.contains(ApiaKindNames().at(1))
        || !present.contains(ApiaKindNames().at(2))) {
        // Seven names, three old and four current, hence seven question marks. The fourth current
        // kind is included, so a renewal removes it as well.
        const QStringList gone = OldApiaKindNames() + ApiaKindNames();
        QStringList marks(gone.size(), QStringLiteral("?"));
        QVariantList params;
        for (const QString &name : gone)
            params << name;
        const QString where = QStringLiteral(" WHERE TIPADEV IN (%1)").arg(marks.join(QStringLiteral(", ")));
        // The ids must be read before the DELETE below, since the model files can no longer be
        // traced once their rows are gone.
        sql::Dataset old = db.select(QStringLiteral("SELECT IDADEV FROM %1").arg(kindsTable(context)) + where, params);
        for (old.first(); !old.eof(); old.next())
            removeModel(ModelFile(context.DataFolder, old.value(QStringLiteral("IDADEV")).toLongLong()));
        db.execute(QStringLiteral("DELETE FROM %1").arg(kindsTable(context)) + where, params);
        for (int which = 0; which < 3; ++which)
            add(which);
        messages.append({QStringLiteral("Adeverinta A.P.I.A. - 2023"),
                         QStringLiteral("\rAm adaugat in lista Adeverintele A.P.I.A. - 2023.\rPuteti sterge adeverintele pe care nu le mai folositi!")});
        // Read again because the DELETE also took the fourth kind. With the earlier list it could
        // seem present and would not be added back; with the fresh one it is, so a renewal gives
        // two messages.
        present = names();
    }
    if (!present.contains(ApiaKindNames().at(3))) {
        add(3);
        messages.append({QStringLiteral("Adeverinta A.P.I.A. - ANEXA 11"),
                         QStringLiteral("\rAm adaugat in lista Adeverinta A.P.I.A. - ANEXA 11.\rPuteti sterge Modelele de adeverinta pe care nu le mai folositi!")});
    }
    return messages;
}

MasterRestore RestoreMasterModel(const QString &dataFolder)
{
    const QString file = settings::fileInFolder(dataFolder, QStringLiteral("Adv.rtf"));
    if (!QFileInfo::exists(file))
        return MasterRestore::AlreadyOriginal;
    // Deleting is the whole restore, as MasterModelFile supplies the new copy. Any failure to
    // delete is reported as InUse.
    return QFile::remove(file) ? MasterRestore::Restored : MasterRestore::InUse;
}

} // namespace documents::cert
