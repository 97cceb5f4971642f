/*
 * Runs the whole export as one ordered sequence in Run::Execute. The checks come first: they
 * correct codes in the register or gather lines in problems_, and one such line ends the run with
 * a text file before an export folder is made. After that, missing personal codes are stored, the
 * heads of household are read into heads_, the folder is chosen and the chapters are written stage
 * by stage. The stages share the codes, heads, parties, folder and document numbering kept in Run,
 * so the order of the calls in Execute matters.
 */
#include "ranexport/ExportRun.h"

#include "core/helpers/Checks.h"
#include "core/helpers/PersonalCode.h"
#include "core/mentions/MentionStore.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/shell/Shell.h"
#include "platform/sql/Database.h"
#include "records/mentions/MentionsText.h"
#include "ranexport/Chapters.h"
#include "ranexport/IdentificationDocs.h"
#include "ranexport/RanDocument.h"
#include "ranexport/RecordChapters.h"
#include "ranexport/RowChapters.h"
#include "ranexport/ValueRules.h"
#include "ranexport/XmlNumbering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace ranexport {

namespace {

const QString CR = QStringLiteral("\r");
// Bound as :DA wherever NotCancelled is part of a statement; chapter 2b compares its INLOC column
// with the same parameter.
const QString Cancelled = QStringLiteral("DA");

QString Text(const sql::Dataset &rows, const char *name)
{
    return rows.value(QLatin1String(name)).toString();
}

// The run's state: the register, the commune and the answers of the user.
class Run {
public:
    // The context, the setup and the callbacks are kept as references, so they must outlive the
    // Run. ExportDateRAN builds it as a temporary and runs it within a single expression.
    Run(const reg::RegisterContext &context, const ExportSetup &setup, const ExportUi &ui)
        : context_(context), setup_(setup), ui_(ui), db_(context.Database(QStringLiteral("Exportul R.A.N.")))
    {
    }

    ExportEnd Execute();

private:
    QString Table(const char *name) const { return sql::table(schema::tableFile(context_.DataFolder, QLatin1String(name))); }
    // Without a message callback the answer is ResultRenunt. The questions here go on only after
    // ResultDa, so a run without windows never counts as a yes.
    int Ask(const QString &title, const QString &text, int kind, int buttons) const
    {
        return ui_.message ? ui_.message(title, text, kind, buttons) : int(TErori::ResultRenunt);
    }
    // The length is given in hundreds of rows because the loops call Step once per hundred: 1,250
    // rows announce a length of 12.
    void StageStart(const QString &caption, int rows) const
    {
        if (ui_.stageStart)
            ui_.stageStart(caption, rows / 100);
    }
    void Caption(const QString &caption) const
    {
        if (ui_.caption)
            ui_.caption(caption);
    }
    void Step() const
    {
        if (ui_.step)
            ui_.step();
    }
    void Finish() const
    {
        if (ui_.finish)
            ui_.finish();
    }
    // The positions not cancelled, with their volumes.
    QString NotCancelled() const { return QStringLiteral("(I.ANULAT IS NULL OR I.ANULAT <> :DA)"); }
    QString PositionFrom() const
    {
        return QStringLiteral(" FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL").arg(Table("Identificare"), Table("Volume"));
    }
    static QString ProblemStart(const sql::Dataset &rows)
    {
        return QStringLiteral("Loc.: ") + Text(rows, "LOCALIT") + QStringLiteral(" TIP: ") + Text(rows, "TIPRA")
               + QStringLiteral(" Vol.: ") + Text(rows, "VOLUM") + QStringLiteral(" Poz.: ") + Text(rows, "POZ");
    }

    bool CheckUat();
    bool CheckLocalities();
    void CheckHouseholdCodes();
    void ReconcileHeadCodes();
    void CheckFiscalCodes();
    void PlaceholderCodes();
    void ReadHeads();
    bool MakeFolder();
    void IdentificationStage(const RanChapter &chapter, bool legalEntities);
    void MembersStage();
    void RowStage(const RowChapter &rowChapter);
    // One document per position of the rows, the rows of a position in one document.
    void GroupedStage(const RanChapter &chapter, const QString &statement,
                      const std::function<void(const RecordWriter &, RanDocument &, int running)> &write);
    void RecordStage(const RanChapter &chapter);
    void MentionsStage(const RanChapter &chapter);
    void ReadParties();
    QTime TimeOfDay() const { return setup_.timeOfDay ? setup_.timeOfDay() : setup_.now.time(); }
    void ChapterStages();
    QString StageCaption(const RanChapter &chapter) const;
    QString MakeSubfolder(const RanChapter &chapter) const;
    DocumentHeader NextHeader();
    void Close();

    const reg::RegisterContext &context_;
    const ExportSetup &setup_;
    const ExportUi &ui_;
    sql::Database &db_;
    std::optional<CodeList> codes_;
    // The 1000 is replaced at the start of Execute by the serial that VirtualCodeCounter finds.
    // PlaceholderCodes and MembersStage both hand this one counter to CnpVirtual.
    qint32 virtualCounter_ = 1000;
    // The three checks append here, and they all run before the list is looked at, so the user
    // gets the problems of all three in one file.
    QStringList problems_;
    // Keyed by IDID. It is a snapshot, so it must be filled after the codes have been corrected
    // and the placeholders stored.
    QHash<qint64, Head> heads_;
    // Keyed by IDID and empty until chapter 15a or 15b calls ReadParties; the other record
    // chapters receive it as it is.
    QHash<qint64, Party> parties_;
    QString folder_;
    // Started by MakeFolder and advanced by NextHeader, so one sequence runs through all chapters
    // of the export.
    XmlNumbering numbering_;
};

ExportEnd Run::Execute()
{
    virtualCounter_ = VirtualCodeCounter(context_);
    // A code of three characters or fewer counts as not filled in: "123" stops here, while "1234"
    // goes on to be looked up in CheckUat.
    if (setup_.siruta.size() <= 3) {
        Ask(QStringLiteral("Export R.A.N."), CR + QStringLiteral("Completati codul SIRTUTA al U.A.T. la Administrare!"),
            TErori::Error, TErori::OK);
        return ExportEnd::UatMissing;
    }
    // Must come before the checks, since they dereference codes_ without testing it.
    codes_.emplace(CodeList::Open(context_));
    if (!CheckUat())
        return ExportEnd::UatWrong;
    if (!CheckLocalities())
        return ExportEnd::LocalityNotFixed;
    CheckHouseholdCodes();
    ReconcileHeadCodes();
    CheckFiscalCodes();
    // Corrections made by CheckLocalities and ReconcileHeadCodes are already committed at this
    // point and stay, even though the run ends here. The next run starts from the corrected
    // register and lists what is left.
    if (!problems_.isEmpty()) {
        Finish();
        const QString file = context_.TempFileName(QStringLiteral("EroriSiruta"), QStringLiteral(".txt"));
        QFile out(file);
        if (file.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Text))
            throw platform::Error(QStringLiteral("Nu pot scrie lista problemelor %1!").arg(QDir::toNativeSeparators(file)));
        QTextStream stream(&out);
        stream.setEncoding(QStringConverter::Utf8);
        for (const QString &line : std::as_const(problems_))
            stream << line << '\n';
        stream.flush();
        out.close();
        shell::desktop().open(file);
        return ExportEnd::Problems;
    }
    // The placeholders must be stored before ReadHeads copies the codes of the heads; otherwise
    // heads_ would hold blanks where the register already has a code. They also wait until the
    // problem list is known to be empty, so a run that ends there stores none.
    PlaceholderCodes();
    ReadHeads();
    if (!MakeFolder())
        return ExportEnd::FolderNotChosen;
    IdentificationStage(Chapter(QStringLiteral("CAP0_12")), false);
    IdentificationStage(Chapter(QStringLiteral("CAP0_34")), true);
    // Any answer but Da ends the run. The identification documents already written stay in the
    // folder, and Close is not reached, so neither the log entry nor the table of exported
    // positions is made.
    if (Ask(QStringLiteral("Export R.A.N."), CR + QStringLiteral("Am exportat capitolele Identificare.") + CR + QStringLiteral("Continuam ?"),
            TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return ExportEnd::StoppedAfterIdentification;
    ChapterStages();
    Close();
    return ExportEnd::Done;
}

// Looks the unit up by the code from the setup and passes its kind and UAT code to saveIdentity.
// This happens before the county is compared, so a unit that exists in another county is still
// passed on although the check then fails.
bool Run::CheckUat()
{
    const CodeRow *uat = codes_->Uat(setup_.siruta);
    if (uat) {
        // The first letter of TIPLOC decides, in either case: C gives 0, O gives 1, and any other
        // letter or an empty text gives 2. The empty text is tested first because at(0) needs at
        // least one character.
        const QChar kind = uat->tiploc.isEmpty() ? QChar() : uat->tiploc.at(0).toUpper();
        const int localityKind = kind == QLatin1Char('C') ? 0 : kind == QLatin1Char('O') ? 1 : 2;
        if (ui_.saveIdentity)
            ui_.saveIdentity(localityKind, uat->uat);
    }
    if (!uat || uat->judet != setup_.county) {
        Ask(QStringLiteral("Verificare SIRUTA U.A.T."),
            CR + QStringLiteral("Siruta U.A.T. de la Administrare nu exista in Judetul ") + setup_.county + QStringLiteral("!") + CR
                + QStringLiteral("Va rog sa corectati!"),
            TErori::Error, TErori::OK);
        return false;
    }
    return true;
}

// Goes through the distinct pairs of locality and code in Volume and asks for a new code whenever
// the present one is unknown or belongs to another unit. Each answer is committed on its own, so
// when the user gives up at a later locality the earlier corrections remain.
bool Run::CheckLocalities()
{
    const QString statement = QStringLiteral("SELECT DISTINCT LOCALIT, SIRUTA FROM %1 ORDER BY LOCALIT").arg(Table("Volume"));
    sql::Dataset pairs = db_.select(statement);
    pairs.first();
    while (!pairs.eof()) {
        const QString locality = Text(pairs, "LOCALIT");
        const QString code = Text(pairs, "SIRUTA").trimmed();
        // The code is compared as text here, while CheckHouseholdCodes compares by number. One
        // longer than six characters is refused without a lookup.
        const CodeRow *row = code.size() > 6 ? nullptr : codes_->Locality(code);
        if (row && row->suat == setup_.siruta) {
            pairs.next();
            continue;
        }
        // A missing callback counts as a refusal, so the run then ends with LocalityNotFixed.
        const std::optional<QString> chosen =
            ui_.correctLocality ? ui_.correctLocality(locality, codes_->LocalitiesOf(setup_.siruta)) : std::nullopt;
        if (!chosen)
            return false;
        {
            // The update goes by the name of the locality alone, so all its volumes get the chosen
            // code, whatever they held before. Several pairs of one locality thus become one,
            // which is why the list has to be read again.
            sql::Transaction transaction(db_);
            db_.execute(QStringLiteral("UPDATE %1 SET SIRUTA = ? WHERE LOCALIT = ?").arg(Table("Volume")), {*chosen, locality});
            transaction.commit();
        }
        // Read again and go on after that locality.
        pairs = db_.select(statement);
        // The place is found by name because the number of pairs may have shrunk. With A, B, B, C
        // and a correction at the first B, the new list is A, B, C; B is found at index 1, after
        // becomes 2 and the loop goes on with C. The code just chosen is not tested again.
        qsizetype after = 0;
        for (qsizetype i = 0; i < pairs.recordCount(); ++i) {
            pairs.moveTo(int(i));
            if (Text(pairs, "LOCALIT") == locality)
                after = i + 1;
        }
        // The corrected locality was the last one. Going to the last row and one further sets eof,
        // which ends the loop.
        if (after >= pairs.recordCount()) {
            pairs.last();
            pairs.next();
        } else {
            pairs.moveTo(int(after));
        }
    }
    return true;
}

void Run::CheckHouseholdCodes()
{
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT I.IDID, I.POZ, I.SIRUTA2, I.SIRUTA3, I.SIRUTAR, V.TIPRA, V.LOCALIT, V.VOLUM") + PositionFrom()
            + QStringLiteral(" WHERE ") + NotCancelled() + QStringLiteral(" ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ"),
        QVariantMap{{QStringLiteral("DA"), Cancelled}});
    StageStart(QStringLiteral("Verific SIRUTA..."), rows.recordCount());
    // Looks the code up by its number, so it need not match the text of the list exactly. The
    // length is tested first, and more than six characters is wrong without a lookup.
    auto wrong = [&](const QString &code) { return code.size() > 6 || !codes_->LocalityNumber(code); };
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const int type = NumarIntreg(Text(rows, "TIPRA"));
        // The type of the volume decides which fields count: type 2 has SIRUTA2, types 3 and 4
        // have both SIRUTA3 and SIRUTAR and may add two lines for one position. Type 1 has nothing
        // to check here.
        if (type == 2 && wrong(Text(rows, "SIRUTA2")))
            problems_ << ProblemStart(rows) + QStringLiteral(":  SIRUTA= ") + Text(rows, "SIRUTA2") + QStringLiteral(" - incorecta!");
        if (type == 3 || type == 4) {
            if (wrong(Text(rows, "SIRUTA3")))
                problems_ << ProblemStart(rows) + QStringLiteral(":  SIRUTA= ") + Text(rows, "SIRUTA3") + QStringLiteral(" - incorecta!");
            if (wrong(Text(rows, "SIRUTAR")))
                problems_ << ProblemStart(rows) + QStringLiteral(":  SIRUTA REPREZENTANT LEGAL= ") + Text(rows, "SIRUTAR")
                                 + QStringLiteral(" - incorecta!");
        }
        if (++number % 100 == 0) {
            Caption(QStringLiteral("Verific SIRUTA... Probleme: %1").arg(problems_.size()));
            Step();
        }
    }
}

// Brings the personal code in Identificare and that of the first member in Cap1 into line, for
// types 1 and 2 with TIPEXPLOAT 1. Where they differ, a valid CNP1 overwrites the member's code,
// an empty CNP1 takes a valid member code, and a CNP1 that is filled but invalid becomes a problem
// line. An empty CNP1 beside an invalid member code is left as it is.
void Run::ReconcileHeadCodes()
{
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT I.IDID, I.POZ, I.CNP1, C.CNP, V.TIPRA, V.LOCALIT, V.VOLUM") + PositionFrom()
            + QStringLiteral(" JOIN %1 C ON C.IDID = I.IDID AND C.ANUL = :AN AND C.RAND = 1 WHERE ").arg(Table("Cap1"))
            + NotCancelled() + QStringLiteral(" AND V.TIPRA IN (1, 2) AND I.TIPEXPLOAT = 1")
            + QStringLiteral(" ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ"),
        QVariantMap{{QStringLiteral("DA"), Cancelled}, {QStringLiteral("AN"), setup_.year}});
    StageStart(QStringLiteral("Verific CNP..."), rows.recordCount());
    struct Statement {
        bool toMember;
        qint64 idid;
        QString code;
    };
    // The changes are only noted during the walk and written after it, so the rows are all judged
    // by the state in which they were read.
    QList<Statement> statements;
    // The caption shows the problems of this check alone: with 5 lines from the check before and 7
    // in all, it reads 2.
    const qsizetype before = problems_.size();
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString identification = Text(rows, "CNP1").trimmed();
        const QString member = Text(rows, "CNP").trimmed();
        const qint64 idid = rows.value(QStringLiteral("IDID")).toLongLong();
        // Two blank codes are equal and pass without a note; PlaceholderCodes fills the member's
        // code and CNP1 later in the run.
        if (identification != member) {
            if (!identification.isEmpty() && cnp::IsValid(identification))
                statements.append({true, idid, identification});
            else if (identification.isEmpty() && cnp::IsValid(member))
                statements.append({false, idid, member});
            else if (!identification.isEmpty())
                problems_ << ProblemStart(rows) + QStringLiteral(":  CNP= ") + identification + QStringLiteral(" - incorect!");
        }
        if (++number % 100 == 0) {
            Caption(QStringLiteral("Verific CNP... Probleme: %1").arg(problems_.size() - before));
            Step();
        }
    }
    if (statements.isEmpty())
        return;
    // The corrections land together or not at all.
    sql::Transaction transaction(db_);
    for (const Statement &s : std::as_const(statements)) {
        if (s.toMember)
            db_.execute(QStringLiteral("UPDATE %1 SET CNP = ? WHERE IDID = ? AND ANUL = ? AND RAND = 1").arg(Table("Cap1")),
                        {s.code, s.idid, setup_.year});
        else
            db_.execute(QStringLiteral("UPDATE %1 SET CNP1 = ? WHERE IDID = ?").arg(Table("Identificare")), {s.code, s.idid});
    }
    transaction.commit();
}

void Run::CheckFiscalCodes()
{
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT I.IDID, I.POZ, I.CUIR, V.TIPRA, V.LOCALIT, V.VOLUM") + PositionFrom() + QStringLiteral(" WHERE ")
            + NotCancelled() + QStringLiteral(" AND V.TIPRA IN (3, 4) ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ"),
        QVariantMap{{QStringLiteral("DA"), Cancelled}});
    StageStart(QStringLiteral("Verific CUI..."), rows.recordCount());
    const qsizetype before = problems_.size();
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        QString code = Text(rows, "CUIR");
        if (!helpers::IsCUI(code))
            problems_ << ProblemStart(rows) + QStringLiteral(":  CUI= ") + code + QStringLiteral(" - incorect!");
        if (++number % 100 == 0) {
            Caption(QStringLiteral("Verific CUI... Probleme: %1").arg(problems_.size() - before));
            Step();
        }
    }
}

// Stores a generated code for each member of the export year whose code is blank, in positions of
// all types that are not cancelled. For the member with rank 1 the same code goes into CNP1 as
// well, so the two places that ReconcileHeadCodes compares stay equal. As the codes are stored,
// the next run finds them filled and VirtualCodeCounter goes on from the largest.
void Run::PlaceholderCodes()
{
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT C.IDID, C.RAND FROM %1 C JOIN %2 I ON I.IDID = C.IDID WHERE C.ANUL = :AN AND ")
                .arg(Table("Cap1"), Table("Identificare"))
            + NotCancelled() + QStringLiteral(" AND (C.CNP IS NULL OR TRIM(C.CNP) = '') ORDER BY C.IDID, C.RAND"),
        QVariantMap{{QStringLiteral("DA"), Cancelled}, {QStringLiteral("AN"), setup_.year}});
    StageStart(QStringLiteral("Pun CNP-uri virtuale..."), rows.recordCount());
    if (!rows.isEmpty()) {
        // Every placeholder code of the run lands, or none.
        sql::Transaction transaction(db_);
        // Both statements are prepared once and run again for each row; the bindings are cleared
        // every time because they are added by position.
        sql::Query member(db_, QStringLiteral("UPDATE %1 SET CNP = ? WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(Table("Cap1")));
        sql::Query head(db_, QStringLiteral("UPDATE %1 SET CNP1 = ? WHERE IDID = ?").arg(Table("Identificare")));
        int number = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            const QString code = CnpVirtual(virtualCounter_);
            const qint64 idid = rows.value(0).toLongLong();
            const int rank = rows.value(1).toInt();
            member.clearBindings();
            for (const QVariant &v : {QVariant(code), QVariant(idid), QVariant(setup_.year), QVariant(rank)})
                member.addBindValue(v);
            member.exec();
            if (rank == 1) {
                head.clearBindings();
                head.addBindValue(code);
                head.addBindValue(idid);
                head.exec();
            }
            if (number++ % 100 == 0)
                Step();
        }
        transaction.commit();
    }
    Finish();
}

// Takes the rank 1 member of each position for the export year. Cancelled positions are read too,
// since the stages that use the map select their own positions. If an IDID has two such rows, the
// later one replaces the first.
void Run::ReadHeads()
{
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT IDID, NUME, PRENUME, INIT, CNP FROM %1 WHERE ANUL = ? AND RAND = 1 ORDER BY IDID").arg(Table("Cap1")),
        {setup_.year});
    heads_.reserve(rows.recordCount());
    for (rows.first(); !rows.eof(); rows.next())
        heads_.insert(rows.value(0).toLongLong(),
                      {Text(rows, "NUME"), Text(rows, "PRENUME"), Text(rows, "INIT"), Text(rows, "CNP")});
}

// False means that no folder was chosen or that the user would not replace the existing one; in
// both cases nothing has been deleted or created.
bool Run::MakeFolder()
{
    const std::optional<QString> chosen = shell::desktop().pickFolder(QStringLiteral("Unde punem XML-urile?"), QString());
    if (!chosen || chosen->isEmpty())
        return false;
    // The name carries the day of the run, RAN_05032024 for 5 March 2024, so a second export to
    // the same place on that day meets the folder of the first and asks.
    folder_ = ExportFolderName(*chosen, setup_.now.date());
    if (QFileInfo::exists(folder_)) {
        if (Ask(QStringLiteral("Export RAN"),
                CR + QStringLiteral("Directorul ") + QDir::toNativeSeparators(folder_) + QStringLiteral(" exista!") + CR
                    + QStringLiteral("Il inlocuim?"),
                TErori::Warning, TErori::Da | TErori::Nu)
            != TErori::ResultDa)
            return false;
        // Reached only after a Da. The old folder goes as a whole, so documents of positions that
        // are no longer exported cannot remain among the new ones.
        shell::desktop().deleteTree(folder_, false);
    }
    if (!QDir().mkpath(folder_))
        throw platform::Error(QStringLiteral("Nu pot crea directorul %1!").arg(QDir::toNativeSeparators(folder_)));
    // Must come before the first NextHeader, which takes its numbers from here.
    numbering_.Init(setup_.now);
    return true;
}

// Writes one document per position: types 1 and 2 through WriteCap0_12, types 3 and 4 through
// WriteCap0_34. The volume's SIRUTA is selected as VSIRUTA so that it cannot clash with a column
// of that name among those of I.*.
void Run::IdentificationStage(const RanChapter &chapter, bool legalEntities)
{
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT I.*, V.LOCALIT, V.TIPRA, V.SIRUTA AS VSIRUTA, V.VOLUM") + PositionFrom() + QStringLiteral(" WHERE ")
            + NotCancelled() + (legalEntities ? QStringLiteral(" AND V.TIPRA IN (3, 4)") : QStringLiteral(" AND V.TIPRA IN (1, 2)"))
            + QStringLiteral(" ORDER BY V.TIPRA, V.LOCALIT, V.VOLUM, I.POZ"),
        QVariantMap{{QStringLiteral("DA"), Cancelled}});
    StageStart(chapter.code == QLatin1String("CAP0_12") ? QStringLiteral("Cap0_12...") : QStringLiteral("Cap0_34..."),
               rows.recordCount());
    MakeSubfolder(chapter);
    const IdentificationSources sources{*codes_, heads_, setup_.siruta};
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        // The whole row becomes a map with upper-case names, so the chapter writers need not
        // depend on the case in which the database reports its columns.
        QVariantMap position;
        for (const sql::Field &field : rows.fields())
            position.insert(field.name.toUpper(), field.value);
        const qint64 idid = position.value(QStringLiteral("IDID")).toLongLong();
        RanDocument document(chapter, NextHeader(), idid);
        if (legalEntities)
            WriteCap0_34(document, position, sources);
        else
            WriteCap0_12(document, position, sources);
        document.Save(chapter.FileName(folder_, idid));
        if (++number % 100 == 0)
            Step();
    }
    Finish();
}

// The stages call this before their loop, so a chapter without rows still gets its subfolder.
QString Run::MakeSubfolder(const RanChapter &chapter) const
{
    const QString subfolder = QDir(folder_).filePath(chapter.Folder());
    if (!QDir().mkpath(subfolder))
        throw platform::Error(QStringLiteral("Nu pot crea directorul %1!").arg(QDir::toNativeSeparators(subfolder)));
    return subfolder;
}

// Each call uses up a number, so it must be called exactly once for each document, and not for one
// that is then left out.
DocumentHeader Run::NextHeader()
{
    return {numbering_.Next(setup_.countyIndex + 1, setup_.siruta), setup_.now, setup_.siruta, setup_.year};
}

// Drops the "CAP" of the code: CAP2a gives "Cap.2a...", while CAP1 and CAP2b are shown without the
// dot, as "Cap1..." and "Cap2b...".
QString Run::StageCaption(const RanChapter &chapter) const
{
    if (chapter.code == QLatin1String("CAP1") || chapter.code == QLatin1String("CAP2b"))
        return QStringLiteral("Cap") + chapter.code.mid(3) + QStringLiteral("...");
    return QStringLiteral("Cap.") + chapter.code.mid(3) + QStringLiteral("...");
}

// Follows the order of Chapters(). CAP1 has a stage of its own, codes found in RowChapters() go to
// RowStage, and the rest go to RecordStage. The CAP0_ chapters are passed over because Execute has
// already written them.
void Run::ChapterStages()
{
    for (const RanChapter &chapter : Chapters()) {
        if (chapter.code == QLatin1String("CAP1")) {
            MembersStage();
            continue;
        }
        bool fixed = false;
        for (const RowChapter &rowChapter : RowChapters()) {
            if (chapter.code == QLatin1String(rowChapter.code)) {
                RowStage(rowChapter);
                fixed = true;
            }
        }
        if (!fixed && !chapter.code.startsWith(QLatin1String("CAP0_")))
            RecordStage(chapter);
    }
}

// Both chapter 15a and 15b call this, and the second call returns at once if the first found rows.
// Positions of all types are loaded, each with its name and code fields for either kind of holder.
void Run::ReadParties()
{
    if (!parties_.isEmpty())
        return;
    sql::Dataset rows = db_.select(QStringLiteral("SELECT I.IDID, V.TIPRA, I.NUME1, I.CNP1, I.CUIR, I.NUME3") + PositionFrom()
                                       + QStringLiteral(" WHERE ") + NotCancelled() + QStringLiteral(" ORDER BY I.IDID"),
                                   QVariantMap{{QStringLiteral("DA"), Cancelled}});
    parties_.reserve(rows.recordCount());
    for (rows.first(); !rows.eof(); rows.next())
        parties_.insert(rows.value(0).toLongLong(), {rows.value(1).toInt(), Text(rows, "NUME1"), Text(rows, "CNP1"),
                                                    Text(rows, "CUIR"), Text(rows, "NUME3")});
}

// Picks the table, the filter and the writer method for a chapter; GroupedStage does the rest.
// Only chapter 2b is filtered by ANUL; the others take the rows of all years, chapter 11 through
// the area column of the export year. A code without a branch here writes nothing.
void Run::RecordStage(const RanChapter &chapter)
{
    const QString from = QStringLiteral(" R JOIN %1 I ON I.IDID = R.IDID WHERE ").arg(Table("Identificare")) + NotCancelled();
    auto select = [&](const char *table, const QString &where, const char *order) {
        return QStringLiteral("SELECT R.* FROM ") + Table(table) + from + where + QStringLiteral(" ORDER BY R.IDID, R.")
               + QLatin1String(order);
    };
    const QString code = chapter.code;
    if (code == QLatin1String("CAP2b")) {
        GroupedStage(chapter, select("Cap2B", QStringLiteral(" AND R.ANUL = :AN AND R.INLOC = :DA"), "RAND"),
                     [](const RecordWriter &w, RanDocument &d, int) { w.Parcel(d); });
    } else if (code == QLatin1String("CAP11")) {
        // Each year has its own area column, counted from 2020: 2020 reads SUPRAF1 and 2024 reads
        // SUPRAF5. The table must have the column of the export year, or the select fails.
        // Buildings whose area in that year is zero or null are left out.
        const QString area = QStringLiteral("R.SUPRAF") + QString::number(setup_.year - 2019);
        GroupedStage(chapter,
                     QStringLiteral("SELECT R.*, V.SIRUTA AS VSIRUTA FROM %1 R JOIN %2 I ON I.IDID = R.IDID JOIN %3 V ON V.IDVOL = I.IDVOL"
                                    " WHERE ")
                             .arg(Table("Cap11"), Table("Identificare"), Table("Volume"))
                         + NotCancelled() + QStringLiteral(" AND %1 > 0 ORDER BY R.IDID, R.RAND").arg(area),
                     [](const RecordWriter &w, RanDocument &d, int) { w.Building(d); });
    } else if (code == QLatin1String("CAP12")) {
        GroupedStage(chapter, select("Cap12", {}, "ID12"), [](const RecordWriter &w, RanDocument &d, int) { w.Attestation(d); });
    } else if (code == QLatin1String("CAP13")) {
        GroupedStage(chapter, select("Cap13", {}, "ID13"), [](const RecordWriter &w, RanDocument &d, int) { w.Succession(d); });
    } else if (code == QLatin1String("CAP14")) {
        GroupedStage(chapter, select("Cap14", {}, "ID14"), [](const RecordWriter &w, RanDocument &d, int) { w.Preemption(d); });
    } else if (code == QLatin1String("CAP15a")) {
        ReadParties();
        GroupedStage(chapter, select("Cap15A", {}, "ID15A"),
                     [](const RecordWriter &w, RanDocument &d, int running) { w.Lease(d, running); });
    } else if (code == QLatin1String("CAP15b")) {
        ReadParties();
        GroupedStage(chapter, select("Cap15B", {}, "ID15B"),
                     [](const RecordWriter &w, RanDocument &d, int running) { w.Concession(d, running); });
    } else if (code == QLatin1String("CAP16")) {
        MentionsStage(chapter);
    }
}

// Starts a new document whenever the IDID changes, so the statement must order by IDID. Rows 7, 7,
// 9 give two documents, with running numbers 1 and 2 in the first and 1 again in the second. If 7
// came back after 9, a second document would be saved under the file name of the first.
void Run::GroupedStage(const RanChapter &chapter, const QString &statement,
                       const std::function<void(const RecordWriter &, RanDocument &, int running)> &write)
{
    QVariantMap params{{QStringLiteral("DA"), Cancelled}};
    // The year is bound only where the statement asks for it. The colon in the search matters,
    // because I.ANULAT, present in every such statement, contains AN as well.
    if (statement.contains(QLatin1String(":AN")))
        params.insert(QStringLiteral("AN"), setup_.year);
    sql::Dataset rows = db_.select(statement, params);
    StageStart(StageCaption(chapter), rows.recordCount());
    MakeSubfolder(chapter);
    const RecordSources sources{*codes_, heads_, parties_, setup_.year, [this] { return TimeOfDay(); }};
    const RecordWriter writer(rows, sources);
    const int idField = rows.fieldIndex(QStringLiteral("IDID"));
    std::optional<RanDocument> document;
    // Stands for no household yet, so the first row opens a document before write dereferences it.
    qint64 household = -1;
    int running = 0;
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const qint64 idid = rows.value(idField).toLongLong();
        if (idid != household) {
            // The finished document must be saved under the old household's id before emplace
            // destroys it and household changes.
            if (document)
                document->Save(chapter.FileName(folder_, household));
            document.emplace(chapter, NextHeader(), idid);
            household = idid;
            running = 0;
        }
        write(writer, *document, ++running);
        if (++number % 100 == 0)
            Step();
    }
    // The last household has no following change of id to save it. Without rows there is no
    // document and nothing is written.
    if (document)
        document->Save(chapter.FileName(folder_, household));
    Finish();
}

// Writes one document per position, with all its mentions joined into a single text. The select
// only finds the positions that have mentions; the texts come from ReadMentions, one call per
// position.
void Run::MentionsStage(const RanChapter &chapter)
{
    sql::Dataset rows = db_.select(QStringLiteral("SELECT DISTINCT R.IDID FROM %1 R JOIN %2 I ON I.IDID = R.IDID WHERE ")
                                           .arg(Table("Cap16"), Table("Identificare"))
                                       + NotCancelled() + QStringLiteral(" ORDER BY R.IDID"),
                                   QVariantMap{{QStringLiteral("DA"), Cancelled}});
    StageStart(StageCaption(chapter), rows.recordCount());
    MakeSubfolder(chapter);
    const QString mentionsTable = mentions::TableFile(context_.DataFolder);
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const qint64 idid = rows.value(0).toLongLong();
        // The mentions as the register page lists them, in plain letters.
        QString remarks;
        for (const mentions::StoredMention &mention : mentions::ReadMentions(db_, mentionsTable, idid)) {
            if (!remarks.isEmpty())
                remarks += QStringLiteral(" \\par ");
            // Each mention starts with a tab mark and its date, and a paragraph mark stands
            // between two: " \tab 05.03.2024: first \par  \tab 06.03.2024: second". The marks are
            // part of what MentionText receives.
            remarks += QStringLiteral(" \\tab ") + mention.date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(": ")
                       + records::MentionPlainText(mention.text());
        }
        // A position without any remark passes "-" on, so MentionText is not given an empty text.
        const QString text = MentionText(remarks.isEmpty() ? QStringLiteral("-") : remarks);
        // The header is taken inside this test, so a position whose text comes out empty uses up
        // no document number.
        if (!text.isEmpty()) {
            RanDocument document(chapter, NextHeader(), idid);
            document.Text(QStringLiteral("mentiuni_speciale"), QLatin1Char('"') + text + QLatin1Char('"'));
            document.Save(chapter.FileName(folder_, idid));
        }
        if (++number % 100 == 0)
            Step();
    }
    Finish();
}

void Run::MembersStage()
{
    // The placeholder codes that chapter 1 writes into its documents alone continue 500 past
    // those stored.
    virtualCounter_ += 500;
    // Groups the members by position as GroupedStage does, with the same need for rows ordered by
    // IDID; COD then sets the order of the members within a document.
    const RanChapter &chapter = Chapter(QStringLiteral("CAP1"));
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT C.IDID, C.RAND, C.NUME, C.PRENUME, C.INIT, C.CNP, C.COD, I.CNP1 FROM %1 C JOIN %2 I ON I.IDID = C.IDID"
                       " JOIN %3 V ON V.IDVOL = I.IDVOL WHERE C.ANUL = :AN AND ")
                .arg(Table("Cap1"), Table("Identificare"), Table("Volume"))
            + NotCancelled() + QStringLiteral(" AND V.TIPRA IN (1, 2) ORDER BY C.IDID, C.COD"),
        QVariantMap{{QStringLiteral("DA"), Cancelled}, {QStringLiteral("AN"), setup_.year}});
    StageStart(StageCaption(chapter), rows.recordCount());
    MakeSubfolder(chapter);
    std::optional<RanDocument> document;
    qint64 household = -1;
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const qint64 idid = rows.value(0).toLongLong();
        if (idid != household) {
            if (document)
                document->Save(chapter.FileName(folder_, household));
            document.emplace(chapter, NextHeader(), idid);
            household = idid;
        }
        Member member{Text(rows, "NUME"), Text(rows, "PRENUME"), Text(rows, "INIT"), Text(rows, "CNP").trimmed(),
                      Text(rows, "COD"), Text(rows, "RAND")};
        // A fallback, since PlaceholderCodes has already stored codes for the blanks it found. The
        // member with rank 1 takes the code of the identification so that both chapters name the
        // same person; the others get a new one. The code goes into the document and not into the
        // register.
        if (member.cnp.isEmpty())
            member.cnp = rows.value(1).toInt() == 1 ? Text(rows, "CNP1") : CnpVirtual(virtualCounter_);
        WriteMember(*document, member);
        if (++number % 100 == 0)
            Step();
    }
    if (document)
        document->Save(chapter.FileName(folder_, household));
    Finish();
}

// Each row becomes a document of its own, named by its IDID. The table therefore has to hold one
// row per position and year, since a second one would be saved under the same file name; rows are
// not gathered here as in GroupedStage.
void Run::RowStage(const RowChapter &rowChapter)
{
    const RanChapter &chapter = Chapter(QLatin1String(rowChapter.code));
    const QString table = sql::table(schema::tableFile(context_.DataFolder, chapters::info(rowChapter.chapter).tableName()));
    sql::Dataset rows = db_.select(
        QStringLiteral("SELECT C.* FROM %1 C JOIN %2 I ON I.IDID = C.IDID WHERE C.ANUL = :AN AND ").arg(table, Table("Identificare"))
            + NotCancelled() + QStringLiteral(" ORDER BY C.IDID"),
        QVariantMap{{QStringLiteral("DA"), Cancelled}, {QStringLiteral("AN"), setup_.year}});
    StageStart(StageCaption(chapter), rows.recordCount());
    MakeSubfolder(chapter);
    // Taken from the date of the run, not from the register year, and the same for all documents
    // of the stage.
    const QString semester = Semester(setup_.now.date());
    const RowChapterWriter writer(rowChapter, rows, semester);
    const int idField = rows.fieldIndex(QStringLiteral("IDID"));
    int number = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const qint64 idid = rows.value(idField).toLongLong();
        RanDocument document(chapter, NextHeader(), idid, semester);
        writer.Write(document, rows);
        document.Save(chapter.FileName(folder_, idid));
        if (++number % 100 == 0)
            Step();
    }
    Finish();
}

// Logs the export and leaves a table of the positions that are not cancelled. Its name holds the
// date, so a second export on the same day replaces it. The ids come from Identificare and not
// from the files written, so a position is listed even if some chapters had no rows for it.
void Run::Close()
{
    context_.WriteLog(QString(), QStringLiteral("Creare raport RAN ") + QString::number(setup_.year));
    const QString file = QDir(context_.DataFolder)
                             .filePath(QStringLiteral("RaportRAN") + setup_.now.date().toString(QStringLiteral("ddMMyyyy"))
                                       + QStringLiteral(".dbf"));
    db_.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(sql::table(file)));
    db_.execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0))").arg(sql::table(file)));
    db_.execute(QStringLiteral("INSERT INTO %1 (IDID) SELECT I.IDID FROM %2 I WHERE ").arg(sql::table(file), Table("Identificare"))
                    + NotCancelled(),
                QVariantMap{{QStringLiteral("DA"), Cancelled}});
    Ask(QStringLiteral("Export R.A.N."), CR + QStringLiteral("Exportul a fost realizat cu succes!"), TErori::Information,
        TErori::OK);
}

} // namespace

// Finds where the placeholder serials left off, across all years of Cap1. All codes that match
// share their first seven characters, so the largest text is also the one with the largest serial
// as long as the serials fill five digits.
qint32 VirtualCodeCounter(const reg::RegisterContext &context)
{
    const QString largest = context.Database(QStringLiteral("Exportul R.A.N."))
                                .scalar(QStringLiteral("SELECT MAX(CNP) FROM %1 WHERE CNP LIKE ?")
                                            .arg(sql::table(schema::tableFile(context.DataFolder, QStringLiteral("Cap1")))), {QStringLiteral("1010101%")})
                                .toString();
    bool ok = false;
    // Characters 8 to 12 hold the serial: "1010101" followed by 01007 and a last digit gives 1007.
    // With no stored code the text is empty, the conversion fails and 1000 is used. The length
    // test does the same for a cut-off code such as "1010101123", whose 123 would otherwise pass
    // as a serial.
    const int serial = largest.mid(7, 5).toInt(&ok);
    return ok && largest.size() >= 12 ? serial : 1000;
}

ExportEnd ExportDateRAN(const reg::RegisterContext &context, const ExportSetup &setup, const ExportUi &ui)
{
    return Run(context, setup, ui).Execute();
}

} // namespace ranexport
