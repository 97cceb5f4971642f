/*
 * Turns the register's positions into Excel census forms, one workbook per register type, locality
 * and list, plus a headed form without rows per locality. The two runs at the end fetch the
 * database, have the output folder made, read the localities or groups, and then build the forms
 * one after another. Each form is finished as a temporary workbook first and moved into the output
 * folder afterwards. For the L forms the source rows pass through a work table, where the area is
 * split and the rows of the other list are dropped, and the template is filled from that table.
 */
#include "reports/CensusLists.h"

#include "core/desktop/ShellHelpers.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "platform/base/Error.h"
#include "platform/shell/Shell.h"
#include "platform/sql/Database.h"
#include "reports/OwnReports.h"
#include "reports/ReportGround.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace reports {

namespace {

const QString CR = QStringLiteral("\r");

// The chapter-7 rows of the animals counted at the start of the second semester.
constexpr int AnimalRows[] = {1, 30, 36, 41, 56, 59, 60, 61, 63, 68, 77, 78, 79};

// Gives "COALESCE(D.SEMII1, 0) + COALESCE(D.SEMII30, 0) + ..." for the rows above. Without the
// COALESCE a single NULL column would make the whole sum NULL and the animals of that household
// would be lost. The alias D must be the chapter 7 table in the statement that takes this text.
QString AnimalSum()
{
    QStringList parts;
    for (int row : AnimalRows)
        parts << QStringLiteral("COALESCE(D.SEMII%1, 0)").arg(row);
    return parts.join(QStringLiteral(" + "));
}

// The columns of a register type's form: county and locality of the other address, name,
// street, number, identification number.
struct TypeColumns {
    const char *county;
    const char *locality;
    const char *name;
    const char *street;
    const char *number;
    const char *nui;
};

// The names go into the SELECT as SQL text, so "NULL" is the SQL literal: it keeps the column in
// the result for the types that have no other address. Type 4 is served by the default branch,
// which would also take any number outside 1 to 3; CensusL1L4 passes on just 1 to 4.
TypeColumns ColumnsOf(int type)
{
    switch (type) {
    case 1:
        return {"NULL", "NULL", "A.NUME1", "A.STRADA1", "A.NR1", "A.NUI1"};
    case 2:
        return {"A.JUD2", "A.LOC2", "A.NUME1", "A.STRADA2", "A.NR2", "A.NUI1"};
    case 3:
        return {"NULL", "NULL", "A.NUME3", "A.STRADA3", "A.NR3", "A.NUIR"};
    default:
        return {"A.JUD4", "A.LOC4", "A.NUME4", "A.STRADA4", "A.NR4", "A.NUIR"};
    }
}

// NULL, empty and blank values all become "-"; other text comes back trimmed.
QString Dash(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    return text.isEmpty() ? QStringLiteral("-") : text;
}

int Ask(const CensusSetup &setup, const QString &title, const QString &text, int kind, int buttons)
{
    return setup.message ? setup.message(title, text, kind, buttons) : ui::Mesaj(title, text, kind, buttons);
}

// The output folder made new under the folder the user picks; empty when the operation ends.
QString PrepareFolder(const CensusSetup &setup, const QString &name, const QString &deleteTitle)
{
    const std::optional<QString> chosen = shell::desktop().pickFolder(QStringLiteral("Unde punem Fisierele?"), QString());
    if (!chosen || chosen->isEmpty())
        return {};
    const QString folder = QDir(*chosen).filePath(name);
    const QString shown = QDir::toNativeSeparators(folder);
    // An existing folder is deleted with its contents after a Yes; any other answer ends the run
    // with the folder untouched.
    if (QFileInfo::exists(folder)) {
        if (Ask(setup, QStringLiteral("Recensamant"), CR + QStringLiteral("Directorul ") + shown + QStringLiteral(" exista!") + CR
                    + QStringLiteral("Il stergem?"), TErori::Warning, TErori::Da | TErori::Nu)
            != TErori::ResultDa)
            return {};
        desktop::DeleteTree(folder);
        // Success is judged by looking for the folder again, so a tree that could be deleted just
        // in part also ends here, with a message and an empty result.
        if (QFileInfo::exists(folder)) {
            Ask(setup, deleteTitle, CR + QStringLiteral("Directorul ") + shown + QStringLiteral(" NU poate fi sters!"),
                TErori::Error, TErori::OK);
            return {};
        }
    }
    // This failure is raised, unlike the cases above: an empty result tells the callers to end
    // quietly, because the user has either decided so or already seen a message.
    if (!QDir().mkpath(folder))
        throw platform::Error(CR + QStringLiteral("Nu pot crea directorul ") + shown + u'!');
    return folder;
}

// The saved form moved into the output folder under its name, which must lie inside it.
void MoveInto(const QString &file, const QString &folder, const QString &name)
{
    const QString target = QDir(folder).filePath(name);
    // The check comes first and the || stops there, so a name that leads out of the folder is
    // never handed to MoveFile.
    if (!LiesInside(folder, target) || !desktop::MoveFile(file, target))
        throw platform::Error(CR + QStringLiteral("Nu pot scrie fisierul ") + QDir::toNativeSeparators(target) + u'!');
}

// The lambda holds the context by reference, so the context must outlive the filler returned here.
TExpXLSOLE Filler(const reg::RegisterContext &context)
{
    return TExpXLSOLE([&context] { return context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); });
}

// Writes the template of the type to a temporary file, opens it and fills the heading
// placeholders. The rows come later, from the caller, so the same steps serve the L forms and the
// LN form.
void OpenForm(const reg::RegisterContext &context, const CensusSetup &setup, TExpXLSOLE &filler,
              const QString &type, const QString &prefix, const QString &locality)
{
    if (!filler.OpenWorkbook(WriteTemplate(context, type, prefix, QStringLiteral(".xls")), false))
        throw platform::Error(QStringLiteral("Nu pot scrie modelul ") + type + QStringLiteral(" in folderul temporar!"));
    filler.Progress = ui::PaintWindows;
    filler.ReplaceText(QStringLiteral("[JUDET]"), setup.county);
    filler.ReplaceText(QStringLiteral("[COMUNA]"), setup.commune);
    filler.ReplaceText(QStringLiteral("[SAT]"), locality);
    filler.ReplaceText(QStringLiteral("[DATA]"), setup.today.toString(QStringLiteral("dd.MM.yyyy")));
}

// Closes a workbook left open by a failure.
struct OpenedForm {
    TExpXLSOLE &filler;
    // Runs on each way out of the block, by return or by exception. It has to be declared after
    // the filler it refers to: locals are destroyed in reverse order, so the filler still exists
    // when this closes its workbook.
    ~OpenedForm()
    {
        filler.XCell.close();
    }
};

} // namespace

CensusArea CensusAreaOf(qint64 squareMetres)
{
    // The remainder below one are is dropped, not rounded: 12345 square metres give 1 hectare and
    // 2345 / 100 = 23 ares, and the last 45 square metres are left out.
    return {squareMetres / 10000, squareMetres % 10000 / 100};
}

std::optional<CensusList> CensusListOf(qint64 squareMetres, qint64 animals)
{
    const CensusArea area = CensusAreaOf(squareMetres);
    // Back to whole ares, so that the limit is compared after the cut: 1499 square metres are 14
    // ares and go to Under15, 1500 are 15 and go to Main, and 99 are 0 and give no list unless
    // there are animals. A single animal puts a holding on the main list whatever its area.
    const qint64 ares = area.hectares * 100 + area.ares;
    if (animals > 0 || ares >= 15)
        return CensusList::Main;
    if (ares > 0)
        return CensusList::Under15;
    return std::nullopt;
}

QString FileNamePart(const QString &text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString part;
    // Characters below 32 are control characters and are replaced as well.
    for (QChar c : text.trimmed())
        part += (c.unicode() < 32 || forbidden.contains(c)) ? u'_' : c;
    // A loop, since dropping a dot can bare a blank and the other way round: "A/B. ." becomes
    // "A_B. ." and then "A_B". A name of nothing but dots ends up empty and gets "_" below.
    while (part.endsWith(u'.') || part.endsWith(u' '))
        part.chop(1);
    return part.isEmpty() ? QStringLiteral("_") : part;
}

QMap<QString, QString> LocalityFileParts(const QStringList &localities)
{
    QMap<QString, QString> parts;
    QSet<QString> taken;
    for (const QString &locality : localities) {
        // The list may name a locality several times, once for each register type it occurs in;
        // the first part given to it stays.
        if (parts.contains(locality))
            continue;
        const QString clean = FileNamePart(locality);
        QString part = clean;
        // With "A/B" and "A:B" both clean to "A_B"; the first keeps it and the second gets
        // "A_B_2". The numbered names are tested too, so they cannot meet a locality really called
        // that. Upper case is compared because two names differing just in case would be one file
        // on Windows. The numbers depend on the order of the list.
        for (int n = 2; taken.contains(part.toUpper()); ++n)
            part = clean + QStringLiteral("_%1").arg(n);
        taken.insert(part.toUpper());
        parts.insert(locality, part);
    }
    return parts;
}

bool LiesInside(const QString &folder, const QString &file)
{
    // The closing slash keeps a neighbour such as "out2/x" from passing for a file in "out", and
    // cleanPath resolves ".." before the comparison.
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/';
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    // The second condition refuses a further slash, so a file in a subfolder does not count: it
    // must lie directly in the folder.
    return path.startsWith(root) && path.indexOf(u'/', root.size()) < 0;
}

// Both joins are inner and both chapter tables are tied to the year in work, so a position lacking
// its chapter 3 or chapter 7 row for that year does not appear. The COALESCE keeps positions whose
// ANULAT is NULL, which a bare <> would drop. The parameters must stay in the order of the
// question marks.
Statement CensusSourceStatement(const reg::RegisterContext &context, int type, const QString &locality)
{
    const TypeColumns c = ColumnsOf(type);
    return {QStringLiteral("SELECT B.VOLUM, A.POZ, %5 AS JUD, %6 AS LOC, %7 AS NUME, %8 AS STRADA, %9 AS NR, %10 AS NUI1, "
                           "C.S17 AS SARI, %11 AS NRANIM FROM %1 A JOIN %2 B ON A.IDVOL = B.IDVOL JOIN %3 C ON C.IDID = A.IDID "
                           "JOIN %4 D ON D.IDID = A.IDID WHERE B.LOCALIT = ? AND B.TIPRA = ? AND COALESCE(A.ANULAT, '') <> 'DA' "
                           "AND C.ANUL = ? AND D.ANUL = ?")
                .arg(RegisterTable(context, QStringLiteral("Identificare")), RegisterTable(context, QStringLiteral("Volume")),
                     RegisterTable(context, QStringLiteral("Cap3")), RegisterTable(context, QStringLiteral("Cap7")),
                     QString::fromLatin1(c.county), QString::fromLatin1(c.locality), QString::fromLatin1(c.name),
                     QString::fromLatin1(c.street), QString::fromLatin1(c.number))
                .arg(QString::fromLatin1(c.nui), AnimalSum()),
            {locality, type, context.YearInWork, context.YearInWork}};
}

Statement CensusGroupsStatement(const reg::RegisterContext &context)
{
    return {QStringLiteral("SELECT TIPRA, LOCALIT FROM %1 GROUP BY TIPRA, LOCALIT ORDER BY TIPRA, LOCALIT")
                .arg(RegisterTable(context, QStringLiteral("Volume"))),
            {}};
}

QString CensusLForLocality(const reg::RegisterContext &context, const CensusSetup &setup, int type,
                           const QString &locality, bool under15)
{
    sql::Database &db = context.Database(QStringLiteral("Recensamantul nu poate fi facut"));
    const Statement query = CensusSourceStatement(context, type, locality);
    sql::Dataset source = db.select(query.text, query.params);
    // The INSERT below names no columns, so its twelve values must keep the order of this list.
    WorkTable rows(context, QStringLiteral("RecDBF"), QStringLiteral(".dbf"),
                   QStringLiteral("VOLUM DECIMAL(6,0), POZ DECIMAL(6,0), JUD CHAR(24), LOC CHAR(40), NUME CHAR(68), "
                                  "STRADA CHAR(32), NR CHAR(32), NUI1 CHAR(12), SARI DECIMAL(12,2), NRANIM DECIMAL(9,0), "
                                  "SHA DECIMAL(10,0), CUANIM CHAR(1)"));
    const CensusList wanted = under15 ? CensusList::Under15 : CensusList::Main;
    int listed = 0;
    {
        sql::Batch batch(db);
        for (source.first(); !source.eof(); source.next()) {
            // Whole square metres: the area splits at whole ares, never through a fraction.
            const qint64 squareMetres = qRound64(source.value(QStringLiteral("SARI")).toDouble());
            const qint64 animals = qRound64(source.value(QStringLiteral("NRANIM")).toDouble());
            // Both lists of a locality come from the same source statement, run once for each;
            // here the rows of the other list, and those belonging to neither, are passed over.
            if (CensusListOf(squareMetres, animals) != wanted)
                continue;
            const CensusArea area = CensusAreaOf(squareMetres);
            // SARI changes its meaning here: square metres in the source, the ares left over
            // beside the hectares of SHA in the work table. With 12345 square metres and 3 animals
            // the row gets SARI 23, NRANIM 3, SHA 1 and CUANIM "X".
            db.execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(rows.Name()),
                {source.value(0), source.value(1), source.value(2), source.value(3), source.value(4), Dash(source.value(5)),
                 Dash(source.value(6)), source.value(7), area.ares, animals, area.hectares,
                 animals > 0 ? QVariant(QStringLiteral("X")) : QVariant()});
            ++listed;
        }
    }
    source.close();
    // Leaves before a template is written or opened; the caller takes the empty name as "no file
    // to move".
    if (listed == 0)
        return {};
    TExpXLSOLE filler = Filler(context);
    OpenedForm opened{filler};
    OpenForm(context, setup, filler, QStringLiteral("L%1").arg(type), QStringLiteral("L"), locality);
    // The source statement has no order of its own, so the order of the form is set here.
    sql::Dataset list = db.select(QStringLiteral("SELECT * FROM %1 ORDER BY VOLUM, POZ").arg(rows.Name()));
    filler.FillFromQuery(list);
    list.close();
    return filler.FinishWorkbook(false);
}

QString CensusLNForLocality(const reg::RegisterContext &context, const CensusSetup &setup, const QString &locality)
{
    TExpXLSOLE filler = Filler(context);
    OpenedForm opened{filler};
    OpenForm(context, setup, filler, QStringLiteral("LN"), QStringLiteral("LN"), locality);
    return filler.FinishWorkbook(false);
}

QString CensusL1L4(const reg::RegisterContext &context, const CensusSetup &setup)
{
    // Fetched before the folder is prepared, so an error raised here comes before an old folder is
    // deleted.
    sql::Database &db = context.Database(QStringLiteral("Recensamantul nu poate fi facut"));
    // The day is part of the name, so a second run on the same day under the same parent folder
    // meets the first one's output and asks about deleting it.
    const QString folder = PrepareFolder(setup, QStringLiteral("Recensamant2020_") + setup.today.toString(QStringLiteral("dd.MM.yyyy")),
                                         QStringLiteral("Recensamant"));
    if (folder.isEmpty())
        return {};
    QList<std::pair<int, QString>> groups;
    QStringList localities;
    {
        const Statement groupsOf = CensusGroupsStatement(context);
        sql::Dataset rows = db.select(groupsOf.text, groupsOf.params);
        for (rows.first(); !rows.eof(); rows.next()) {
            groups.append({rows.value(0).toInt(), rows.value(1).toString()});
            localities << rows.value(1).toString();
        }
    }
    // Worked out once over all groups, so two localities that clean to the same name keep
    // different files and a locality has the same part under each type.
    const QMap<QString, QString> parts = LocalityFileParts(localities);
    ReportProgress progress(QStringLiteral("Calculez..."), int(groups.size()));
    for (const auto &[type, locality] : groups) {
        if (type >= 1 && type <= 4) {
            const QString part = parts.value(locality);
            const QString main = CensusLForLocality(context, setup, type, locality, false);
            if (!main.isEmpty())
                MoveInto(main, folder, QStringLiteral("L.%1_%2.xls").arg(type).arg(part));
            const QString small = CensusLForLocality(context, setup, type, locality, true);
            if (!small.isEmpty())
                MoveInto(small, folder, QStringLiteral("L.%1_Sub15ari_%2.xls").arg(type).arg(part));
        }
        // Stepped for skipped types as well, since the progress was sized by the number of groups.
        progress.Step();
    }
    progress.Finish();
    Ask(setup, QStringLiteral("Recensamant"), CR + QStringLiteral("Raportul L1-L4 a fost facut."), TErori::Information, TErori::OK);
    shell::desktop().open(folder);
    return folder;
}

QString CensusLN(const reg::RegisterContext &context, const CensusSetup &setup)
{
    sql::Database &db = context.Database(QStringLiteral("Recensamantul nu poate fi facut"));
    const QString folder = PrepareFolder(setup, QStringLiteral("Recensamant2020LN"), QStringLiteral("Recensamant LN"));
    if (folder.isEmpty())
        return {};
    QStringList localities;
    {
        // Grouped by locality alone: one held under several register types still gets a single
        // form.
        sql::Dataset rows = db.select(QStringLiteral("SELECT LOCALIT FROM %1 GROUP BY LOCALIT ORDER BY LOCALIT")
                                          .arg(RegisterTable(context, QStringLiteral("Volume"))));
        for (rows.first(); !rows.eof(); rows.next())
            localities << rows.value(0).toString();
    }
    ReportProgress progress(QStringLiteral("Calculez..."), int(localities.size()));
    for (int k = 0; k < localities.size(); ++k) {
        // The files are numbered in the sorted order of the localities, LN_1.xls for the first, so
        // no locality name has to be made fit for a file name.
        MoveInto(CensusLNForLocality(context, setup, localities[k]), folder, QStringLiteral("LN_%1.xls").arg(k + 1));
        progress.Step();
    }
    progress.Finish();
    Ask(setup, QStringLiteral("Recensamant"), CR + QStringLiteral("Raportul LN a fost facut."), TErori::Information, TErori::OK);
    shell::desktop().open(folder);
    return folder;
}

} // namespace reports
