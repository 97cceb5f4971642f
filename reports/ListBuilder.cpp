/*
 * Turns a set of conditions into one SQL query over the year's chapter tables and fills the result
 * into a workbook; a second report lists the positions that are not annulled. A condition names a
 * chapter code, a row and a column, and the static entry list translates these into a column
 * family and a divisor. ConditionTable keeps the conditions in IDFIL order while they are
 * gathered. BuildList checks them, has ListSelect compose the statement and fills the template. A
 * condition's place in the list, counted from 1, numbers its value column, its bounds and its
 * workbook marker, so all three must count alike.
 */
#include "reports/ListBuilder.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "editor/chapters/Chapters.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "reports/ReportGround.h"

#include <algorithm>
#include <cmath>

namespace liste {

namespace {

const QString kNoBound = QStringLiteral("Nu ati specificat nicio valoare!");
const QString kWhole = QStringLiteral("Aici trebuie o valoare intreaga!");

// The fourteen household columns, in the order the list shows them.
const QString kHouseholdNames =
    QStringLiteral("IDID, LOCALIT, TIPRA, VOLUM, POZ, ROL, NUME, STRADA, NR, BLOC, SCARA, ETAJ, APART, CNP");

// Chapter 11 offers its three kinds as rows; the row names the family of the year's column set.
const char *const kBuildingRows[] = {"Suprafata construita desfasurata -mp-", "Anul terminarii constructiei",
                                     "Tip constructie"};
// Runs parallel to kBuildingRows: ValueExpression takes the family at rand - 1, so row 2 reads
// ANULT. A row moved in one array must move in the other, and IsTextCondition must go on naming
// the row of TIP.
const char *const kBuildingFamilies[] = {"SUPRAF", "ANULT", "TIP"};

// The columns, families and divisors run in parallel, and ValueExpression reads the last two with
// the same index. In chapter 5b, column 2 gives family N with divisor 0, so the count stays
// unscaled, while column 1 gives S divided by 10000.
ChapterEntry Entry(const char *caption, const char *grid, QStringList columns, QStringList families,
                   const char *unit, QList<int> divisors)
{
    return {QString::fromLatin1(caption), QString::fromLatin1(grid), std::move(columns), std::move(families),
            QString::fromLatin1(unit), std::move(divisors)};
}

// Chapter 11 is named directly, the others go through the editor's chapter list. An unknown code
// gives an empty name, which BuildList takes to mean that the condition has no chapter.
QString TableOfCode(const QString &code)
{
    if (code == u"11")
        return QStringLiteral("Cap11");
    const chapters::ChapterInfo *info = chapters::findByTable(QStringLiteral("Cap") + code);
    return info ? info->tableName() : QString();
}

QString Decimal(double value)
{
    return QString::number(value, 'f', 4);
}

// The group of one condition with its bounds; empty when it has none.
QString Group(const Condition &c, int index, QVariantList &params)
{
    // The index is the place in the whole list, not among the conditions that have bounds. A
    // condition without bounds therefore leaves a gap in the numbers, and the later ones still
    // match their VAL columns.
    const QString column = QStringLiteral("VAL%1").arg(index);
    if (IsTextCondition(c)) {
        // A building type is a code: the bound given names it.
        const double bound = c.minim != 0 ? c.minim : c.maxim;
        // Either bound may carry the code, and the minimum wins when both are set: minim 3 with
        // maxim 5 tests for 3 only.
        if (bound == 0)
            return {};
        // The code goes in as text because the column is text. The g format writes 3.0 as "3",
        // with no trailing zeros to spoil the equality test.
        params << QString::number(bound, 'g', 12);
        return QStringLiteral("(%1 = ?)").arg(column);
    }
    QStringList tests;
    // Each test is added together with its parameter, the lower bound first, so question marks and
    // values stay in step. Index 2 with minim 1.5 and maxim 0 gives "(VAL2 >= ?)" and the single
    // parameter 1.5.
    if (c.minim != 0) {
        tests << column + QStringLiteral(" >= ?");
        params << c.minim;
    }
    if (c.maxim != 0) {
        tests << column + QStringLiteral(" <= ?");
        params << c.maxim;
    }
    return tests.isEmpty() ? QString() : u'(' + tests.join(QStringLiteral(" AND ")) + u')';
}

// The household columns in Identificare (B) by the volume's register type (A): the name, address
// and code of group 1 for types 1 and 2, of group 3 (with CUIR) for type 3, of group 4 for type 4.
QStringList HouseholdSource()
{
    // The order must be that of kHouseholdNames: ListSelect pairs the two lists by position to
    // give each expression its alias. A column added here needs its name at the same place there.
    QStringList columns{QStringLiteral("B.IDID"), QStringLiteral("A.LOCALIT"), QStringLiteral("A.TIPRA"),
                        QStringLiteral("A.VOLUM"), QStringLiteral("B.POZ"), QStringLiteral("B.ROL")};
    for (const char *field : {"NUME", "STRADA", "NR", "BLOC", "SCARA", "ETAJ", "APART"}) {
        const QString f = QStringLiteral("B.") + QLatin1String(field);
        columns << QStringLiteral("CASE WHEN A.TIPRA <= 2 THEN ") + f + QStringLiteral("1 WHEN A.TIPRA = 3 THEN ") + f
                       + QStringLiteral("3 ELSE ") + f + QStringLiteral("4 END");
    }
    columns << QStringLiteral("CASE WHEN A.TIPRA <= 2 THEN B.CNP1 ELSE B.CUIR END");
    return columns;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the pointers
// EntryOfCode hands out stay valid and must not be deleted. The codes in the captions have to be
// distinct, since that search stops at the first match.
const QList<ChapterEntry> &ChapterEntries()
{
    const QStringList area{QStringLiteral("Suprafata")};
    const QStringList s{QStringLiteral("S")};
    static const QList<ChapterEntry> entries = {
        Entry("2A  - Terenuri aflate in proprietate", "Cap2aS",
              {"Total", "Situat in localitate", "Situat in Alte localitati", "Intravilan", "Extravilan"},
              {"TOT", "LOC", "ALTE", "INTRA", "EXTRA"}, "HA", {10000, 10000, 10000, 10000, 10000}),
        Entry("3    - Modul de utilizare a suprafetelor agricole situate pe raza localitatii", "Cap3S", area, s, "HA",
              {10000}),
        Entry("4a  - Suprafata arabila situata pe raza localitatii", "Cap4aS", area, s, "HA", {10000}),
        Entry("4a1- Culturi succesive in camp, culturi intercalate, culturi modificate genetic pe raza localitatii",
              "Cap4A1S", area, s, "HA", {10000}),
        Entry("4b1- Suprafata cultivata in sere pe raza localitatii", "Cap4b1S", area, s, "MP", {100}),
        Entry("4b2- Suprafata cultivata in solarii si alte spatii protejate pe raza localitatii", "Cap4b2S", area, s,
              "MP", {100}),
        Entry("4c  - Suprafata cultivata cu legume in gradinile familiale pe raza localitatii", "Cap4cS", area, s, "MP",
              {100}),
        Entry("5a  - Numarul pomilor razleti pe raza localitatii", "Cap5aS", {"Pomi pe rod", "Pomi tineri"}, {"R", "T"},
              "BUC", {0, 0}),
        Entry("5b  - Suprafata plantatiilor pomicole si numarul pomilor pe raza localitatii", "Cap5bS",
              {"Suprafata", "Nr.pomi"}, {"S", "N"}, "HA / BUC", {10000, 0}),
        Entry("5c  - Alte plantatii pomicole aflate in teren agricol pe raza localitatii", "Cap5cS", area, s, "HA",
              {10000}),
        Entry("5d  - Vii, pepiniere viticole si hameisti situate pe raza localitatii", "Cap5dS", area, s, "HA", {10000}),
        Entry("6     - Suprafete efectiv irigate in camp situate pe raza localitatii", "Cap6S", area, s, "HA", {10000}),
        Entry("7     - Animale domestice si/sau salbatice crescute in captivitate in conditiile legii", "Cap7S",
              {"Semestrul I", "Semestrul II"}, {"SEMI", "SEMII"}, "capete", {0, 0}),
        Entry("8     - Evolutia efectivelor de animale, in cursul anului, aflate in prop.gospodariilor/exploatatiilor "
              "agricole fara pers.juridica, cu domiciliul stabil in localitate si/sau in prop.unitatilor cu "
              "pers.juridica",
              "Cap8S", {"Semestrul I", "Semestrul II"}, {"SEMI", "SEMII"}, "capete", {0, 0}),
        Entry("9     - Utilaje, instalatii pentru agricultura si silvicultura, mijloace de transport cu tract.animala si "
              "mecanica",
              "Cap9S", {"Bucati"}, {"N"}, "BUC", {0}),
        Entry("10A - Aplicarea ingrasamintelor, amendamentelor si pesticidelor pe suprafete situate pe raza loc.",
              "Cap10aS", {"Suprafata", "Cantitatea"}, {"S", "C"}, "HA / KG", {100, 1000}),
        Entry("10B - Utilizarea ingrasamintelor chimice (in echivalent substanta activa) la principalele culturi",
              "Cap10bS",
              {"Total - Suprafata", "Total - Cantitate", "Azotoase  - Suprafata", "Azotoase  - Cantitate",
               "Fosfatice - Suprafata", "Fosfatice - Cantitate", "Potasice  - Suprafata", "Potasice  - Cantitate"},
              {"TS", "TC", "AZS", "AZC", "FOS", "FOC", "POS", "POC"}, "HA / KG", {100, 1000, 100, 1000, 100, 1000, 100, 1000}),
        // One column, captioned with the year in work (see RowCaptions's caller).
        Entry("11   - Constructii existente la inceputul anului pe raza localitatii", "", {}, {}, "", {0}),
    };
    return entries;
}

QString ChapterCode(const QString &entryCaption)
{
    // Only the first dash counts, so later dashes in a caption do no harm: "4a1- Culturi succesive
    // in camp..." gives "4A1". Conditions find their entry by this code, so the text before the
    // dash is a key and not just a label.
    return entryCaption.section(u'-', 0, 0).trimmed().toUpper();
}

// The comparison is exact, so the code must already be trimmed and in upper case: "4A1" is found,
// "4a1" is not. An empty or unknown code gives null, which callers have to test.
const ChapterEntry *EntryOfCode(const QString &code)
{
    for (const ChapterEntry &e : ChapterEntries())
        if (!code.isEmpty() && ChapterCode(e.caption) == code)
            return &e;
    return nullptr;
}

QStringList RowCaptions(const ChapterEntry &entry, int)
{
    QStringList captions;
    // An empty grid marks chapter 11, whose rows are fixed here. For the others the editor's grid
    // supplies the captions, and an unknown grid gives an empty list. The caption at index r
    // stands for rand r + 1.
    if (entry.grid.isEmpty()) {
        for (const char *row : kBuildingRows)
            captions << QString::fromLatin1(row);
        return captions;
    }
    if (const chapters::ChapterInfo *info = chapters::findByGrid(entry.grid))
        for (int r = 0; r < info->rowCount(); ++r)
            captions << info->caption(r);
    return captions;
}

// The tests run from chapter to bounds to whole numbers, and the first that fails is returned with
// the control to point at. A default Problem, with empty text and control -1, means the condition
// passes.
Problem CheckCondition(const Condition &c)
{
    const ChapterEntry *entry = EntryOfCode(c.cap);
    if (!entry)
        return {QStringLiteral("Alegeti capitolul!"), 0};
    if (c.minim + c.maxim == 0)
        return {kNoBound, 1};
    // The whole label is compared, so this covers chapters 5A and 9 but not 5B, whose label is "HA
    // / BUC". A minimum of 2.5 is refused and points at control 1; 3 passes.
    if (entry->unit == u"BUC") {
        if (c.minim != std::trunc(c.minim))
            return {kWhole, 1};
        if (c.maxim != std::trunc(c.maxim))
            return {kWhole, 2};
    }
    return {};
}

// Row 3 of chapter 11 reads the TIP family, so Group tests it for equality with a code instead of
// a numeric range.
bool IsTextCondition(const Condition &c)
{
    return c.cap == u"11" && c.rand == 3;
}

QString ValueExpression(const Condition &c, const QString &alias, int yearInWork)
{
    if (c.cap == u"11") {
        const int row = std::clamp(c.rand, 1, 3);
        // Chapter 11 keeps one set of columns per year, numbered from 2020 as 1: row 1 with alias
        // C in 2024 gives C.SUPRAF5. The column of the condition plays no part here.
        return QStringLiteral("%1.%2%3").arg(alias, QString::fromLatin1(kBuildingFamilies[row - 1])).arg(yearInWork - 2019);
    }
    const ChapterEntry *entry = EntryOfCode(c.cap);
    // The column becomes part of the SQL text and an index into the families, so one outside the
    // chapter's range is refused here before either use.
    if (!entry || c.coloana < 1 || c.coloana > entry->families.size())
        throw platform::Error(QStringLiteral("Conditia %1 nu numeste o coloana a capitolului %2!").arg(c.idfil).arg(c.cap));
    const QString column = QStringLiteral("%1.%2%3").arg(alias, entry->families[c.coloana - 1]).arg(c.rand);
    // In the other chapters the row ends the column name: chapter 10B, row 3, column 2 with alias
    // C gives "C.TC3 / 1000.0". The ".0" makes the divisor a decimal literal rather than an
    // integer one.
    const int divisor = entry->divisors.value(c.coloana - 1);
    return divisor == 0 ? column : QStringLiteral("%1 / %2.0").arg(column).arg(divisor);
}

// Conditions without a bound add no group, and if none has one, where stays empty and ListSelect
// filters on no value. The parameters come out in the order of the question marks, whichever word
// joins the groups.
Selection SelectionOf(const QList<Condition> &conditions, bool allConditions)
{
    Selection s;
    QStringList groups;
    for (int i = 0; i < conditions.size(); ++i) {
        const QString group = Group(conditions[i], i + 1, s.params);
        if (!group.isEmpty())
            groups << group;
    }
    if (!groups.isEmpty())
        s.where = u'(' + groups.join(allConditions ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + u')';
    return s;
}

// The context is held by reference and must outlive the table object, because Add draws its ids
// from it.
struct ConditionTable::Impl {
    const reg::RegisterContext &context;
    reports::WorkTable table;
};

ConditionTable::ConditionTable(const reg::RegisterContext &context)
    : impl_(new Impl{context, reports::WorkTable(context, QStringLiteral("Filtru"), QStringLiteral(".DBF"),
                                  QStringLiteral("IDFIL DECIMAL(6,0), CAP CHAR(10), RAND DECIMAL(6,0), "
                                                 "COLOANA DECIMAL(6,0), DESCRIERE CHAR(80), MINIM DECIMAL(12,4), "
                                                 "MAXIM DECIMAL(12,4)"))})
{
}

ConditionTable::~ConditionTable()
{
    delete impl_;
}

qint64 ConditionTable::Add(const Condition &c)
{
    // The limit is tested before an id is drawn, so a refused condition uses up no IDFIL. The
    // description is cut to 80 characters to fit its column.
    if (Count() >= MaxConditions)
        throw platform::Error(QStringLiteral("Nu puteti adauga mai mult de %1 conditii!").arg(MaxConditions));
    const qint64 id = impl_->context.NextIdText(QStringLiteral("IDFIL")).toLongLong();
    impl_->table.Db().execute(
        QStringLiteral("INSERT INTO %1 (IDFIL, CAP, RAND, COLOANA, DESCRIERE, MINIM, MAXIM) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .arg(impl_->table.Name()),
        {id, c.cap, c.rand, c.coloana, c.descriere.left(80), c.minim, c.maxim});
    return id;
}

void ConditionTable::Delete(qint64 idfil)
{
    impl_->table.Db().execute(QStringLiteral("DELETE FROM %1 WHERE IDFIL = ?").arg(impl_->table.Name()), {idfil});
}

QList<Condition> ConditionTable::All() const
{
    sql::Dataset rows = impl_->table.Db().select(
        QStringLiteral("SELECT IDFIL, CAP, RAND, COLOANA, DESCRIERE, MINIM, MAXIM FROM %1 ORDER BY IDFIL")
            .arg(impl_->table.Name()));
    QList<Condition> all;
    // CAP is a fixed-width column, so its padding is trimmed: EntryOfCode compares exactly and
    // would miss a code with trailing blanks. The IDFIL order of the rows decides which VAL number
    // each condition gets.
    for (rows.first(); !rows.eof(); rows.next())
        all.append({rows.value(0).toLongLong(), rows.value(1).toString().trimmed(), rows.value(2).toInt(),
                    rows.value(3).toInt(), rows.value(4).toString(), rows.value(5).toDouble(), rows.value(6).toDouble()});
    return all;
}

int ConditionTable::Count() const
{
    return impl_->table.Db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(impl_->table.Name())).toInt();
}

QString ConditionTable::File() const
{
    return impl_->table.File();
}

reports::Statement ListSelect(const reg::RegisterContext &context, const QList<Condition> &conditions,
                              const ListOptions &options)
{
    // One pass over the positions of the types asked, each joined with the year's row of every
    // chapter named (one join per chapter, aliased C, D, ... in order of first appearance); the
    // list is read as it is made, with no work table written between.
    QStringList codes;
    QStringList values;
    for (int i = 0; i < conditions.size(); ++i) {
        const Condition &c = conditions[i];
        if (!codes.contains(c.cap))
            codes << c.cap;
        // 67 is the letter C, as A and B stand for Volume and Identificare. The 18 chapters reach
        // T at most, and conditions on the same chapter share one alias and one join.
        values << QStringLiteral("%1 AS VAL%2")
                      .arg(ValueExpression(c, QString(QChar(char16_t(67 + codes.indexOf(c.cap)))), options.yearInWork))
                      .arg(i + 1);
    }
    reports::Statement list;
    QString joins;
    for (int k = 0; k < codes.size(); ++k) {
        const QString alias(QChar(char16_t(67 + k)));
        // These are inner joins: a position needs a row in every chapter named to appear at all,
        // even when the conditions are joined by OR.
        joins += QStringLiteral(" JOIN %1 %2 ON %2.IDID = B.IDID")
                     .arg(reports::RegisterTable(context, TableOfCode(codes[k])), alias);
        // Chapter 11 has no test on ANUL because ValueExpression already put the year into the
        // column name.
        if (codes[k] != u"11") {
            joins += QStringLiteral(" AND %1.ANUL = ?").arg(alias);
            list.params << options.yearInWork;
        }
    }
    // Parameters are bound by position, so they must be added in the order of the final text: the
    // years of the joins, the register type, the annulment mark, the locality, then the bounds of
    // the outer WHERE.
    QString where = options.registerType == 0 ? QStringLiteral("A.TIPRA BETWEEN 1 AND 4") : QStringLiteral("A.TIPRA = ?");
    if (options.registerType != 0)
        list.params << options.registerType;
    where += QStringLiteral(" AND COALESCE(B.ANULAT, '') <> ?");
    // COALESCE keeps positions whose ANULAT is NULL; compared directly, NULL <> 'DA' is not true
    // and they would drop out.
    list.params << QStringLiteral("DA");
    if (!options.locality.isEmpty()) {
        where += QStringLiteral(" AND A.LOCALIT = ?");
        list.params << options.locality;
    }
    QStringList household = HouseholdSource();
    const QStringList names = kHouseholdNames.split(QStringLiteral(", "));
    for (int i = 0; i < household.size(); ++i)
        household[i] += QStringLiteral(" AS ") + names[i];
    const Selection selection = SelectionOf(conditions, options.allConditions);
    list.params += selection.params;
    // The joined rows form an inner SELECT so that the outer WHERE and ORDER BY can use the
    // aliases VAL1, LOCALIT and NUME, which a WHERE on the same level could not do in standard
    // SQL.
    list.text = QStringLiteral("SELECT * FROM (SELECT %1, %2 FROM %3 A JOIN %4 B ON B.IDVOL = A.IDVOL%5 WHERE %6)%7 "
                               "ORDER BY LOCALIT COLLATE RO, NUME COLLATE RO")
                    .arg(household.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                         reports::RegisterTable(context, QStringLiteral("Volume")),
                         reports::RegisterTable(context, QStringLiteral("Identificare")), joins, where,
                         selection.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + selection.where);
    return list;
}

QString BuildList(const reg::RegisterContext &context, TExportXLSModel &filler, const QList<Condition> &conditions,
                  const ListOptions &options, bool open)
{
    if (conditions.isEmpty())
        throw platform::Error(QStringLiteral("Nu ati pus nicio conditie!"));
    if (conditions.size() > MaxConditions)
        throw platform::Error(QStringLiteral("Nu puteti adauga mai mult de %1 conditii!").arg(MaxConditions));
    // Checked before any work starts, so the message can name the condition by its description.
    for (const Condition &c : conditions)
        if (TableOfCode(c.cap).isEmpty())
            throw platform::Error(QStringLiteral("Conditia \"%1\" nu are capitolul ales!").arg(c.descriere));

    reports::ReportProgress progress(QStringLiteral("Calculez Lista..."), 6);
    sql::Database &db = context.Database(QStringLiteral("Lista nu poate fi facuta"));
    progress.Step();
    const reports::Statement list = ListSelect(context, conditions, options);
    // The query runs before the template is taken, so a failing statement raises its error with no
    // workbook begun.
    sql::Dataset rows = db.select(list.text, list.params);
    progress.Step();

    reports::ReportTemplate workbook(context, filler, QStringLiteral("MLIST"), QStringLiteral("ModList"));
    const int n = int(conditions.size());
    // Column O is the model of one condition's column.
    if (n > 1)
        filler.XCell.insertColumnCopies(15, 15, 15, n - 1);
    // Condition i goes to column 14 + i: the first to 15, which is O, and the 241st to 255. The
    // marker in row 7 repeats the query's alias and must be in place before the fill.
    for (int i = 1; i <= n; ++i) {
        filler.XCell.setValue(6, 14 + i, conditions[i - 1].descriere);
        filler.XCell.setValue(7, 14 + i, QStringLiteral("#VAL%1").arg(i));
    }
    filler.FillFromDataset(rows);
    progress.Finish();
    return workbook.Finish(open);
}

QString PositionsDirectory(const reg::RegisterContext &context, TExportXLSModel &filler, bool open)
{
    reports::ReportProgress progress(QStringLiteral("Creez Repertoarul..."), 5);
    reports::WorkTable directory(context, QStringLiteral("Repertoar"), QStringLiteral(".DBF"),
                                 QStringLiteral("LOCALIT CHAR(40), TIPRA DECIMAL(6,0), VOLUM DECIMAL(6,0), PAG DECIMAL(6,0), "
                                                "POZ DECIMAL(6,0), NUME CHAR(68), CNP CHAR(13)"));
    progress.Step();
    // One INSERT per register type, because the name and code sit in different columns: types 1
    // and 2 read NUME1 and CNP1, type 3 reads NUME3 and CUIR, type 4 NUME4 and CUIR.
    for (int type = 1; type <= 4; ++type) {
        const QString name = type <= 2 ? QStringLiteral("B.NUME1") : QStringLiteral("B.NUME%1").arg(type);
        const QString code = type <= 2 ? QStringLiteral("B.CNP1") : QStringLiteral("B.CUIR");
        directory.Db().execute(
            QStringLiteral("INSERT INTO %1 (LOCALIT, TIPRA, VOLUM, PAG, POZ, NUME, CNP) SELECT A.LOCALIT, A.TIPRA, A.VOLUM, "
                           "B.PAG, B.POZ, %2, %3 FROM %4 A JOIN %5 B ON B.IDVOL = A.IDVOL "
                           "WHERE A.TIPRA = ? AND COALESCE(B.ANULAT, '') <> ?")
                .arg(directory.Name(), name, code, reports::RegisterTable(context, QStringLiteral("Volume")),
                     reports::RegisterTable(context, QStringLiteral("Identificare"))),
            {type, QStringLiteral("DA")});
        progress.Step();
    }
    progress.Finish();
    // The rows are read from the work table, so directory has to stay alive until the fill is
    // done.
    sql::Dataset rows = directory.Db().select(
        QStringLiteral("SELECT * FROM %1 ORDER BY TIPRA, LOCALIT, NUME").arg(directory.Name()));
    reports::ReportTemplate workbook(context, filler, QStringLiteral("MREP"), QStringLiteral("ModRap"));
    filler.FillFromDataset(rows);
    return workbook.Finish(open);
}

} // namespace liste
