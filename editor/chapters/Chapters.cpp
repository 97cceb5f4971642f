/*
 * Holds the constant description of each fixed chapter and answers questions about it. Small
 * arrays of titles, cell kinds, stored families and column lists are shared between chapters and
 * joined into one table, whose entries refer to them and to the row tables through spans.
 * ChapterInfo's methods read only those spans, while the free functions pick an entry by enum
 * value, grid name, table name or page number. Nothing here changes at run time, so the references
 * and pointers handed out stay valid for the whole run.
 */
#include "editor/chapters/Chapters.h"

#include <algorithm>

namespace chapters {

namespace {

using K = CellKind;
using U = StoredUnit;

// Column titles.
const char *const Titles2a[] = {"Categoria de teren", "cod", "Total||ha", "Total||ari",
                                "Situat in|Localitate|ha", "Situat in|Localitate|ari",
                                "Situat in|Alte local.|ha", "Situat in|Alte local.|ari",
                                "Intravilan||ha", "Intravilan||ari", "Extravilan| |ha", "Extravilan| |ari"};
// Each title array needs two more entries than the chapter's kinds, for the caption and code
// columns 0 and 1; here 4 titles go with the 2 kinds of KindsPair.
const char *const Titles3[] = {"", "cod", "ha", "ari"};
const char *const Titles4a[] = {"Cultura", "cod", "ha", "ari"};
const char *const Titles4a1[] = {"Cultura", "cod", "Suprafata|ha", "Suprafata|ari"};
const char *const TitlesSquareMetres[] = {"Cultura", "cod", "metri patrati"};
const char *const Titles5a[] = {"Specia", "cod", "pomi de rod", "pomi tineri"};
const char *const Titles5b[] = {"Specia", "cod", "Suprafata|ha", "Suprafata|ari", "Nr.pomi"};
const char *const TitlesSpecies[] = {"Specia", "cod", "Suprafata|ha", "Suprafata|ari"};
const char *const TitlesAnimals[] = {"Specia / categoria de animale", "cod", "capete|sem. I", "capete|sem. II"};
const char *const Titles9[] = {"Denumirea", "cod", "bucati"};
const char *const Titles10a[] = {"Denumire", "cod", "Suprafata|hectare", "Cantitatea|Kg"};
const char *const Titles10b[] = {"Denumire", "cod", "Total|Supraf.|ha", "Total|Cant.|Kg",
                                 "din care:|Azotoase|Supraf.|ha", "din care:|Azotoase|Cant.|Kg",
                                 "din care:|Fosfatice|Supraf.|ha", "din care:|Fosfatice|Cant.|Kg",
                                 "din care:|Potasice|Supraf.|ha", "din care:|Potasice|Cant.|Kg"};

// Value column kinds, from column 2.
const CellKind Kinds2a[] = {K::Hectares, K::Ares, K::Hectares, K::Ares, K::Hectares,
                            K::Ares,     K::Hectares, K::Ares, K::Hectares, K::Ares};
// The order matters: an AreaPair family at column 2 takes its hectares from column 2 and its ares
// from column 3.
const CellKind KindsPair[] = {K::Hectares, K::Ares};
const CellKind KindsSquareMetres[] = {K::SquareMetres};
const CellKind KindsTwoCounts[] = {K::Count, K::Count};
// The tree column here is Whole while 5a uses Count; the two differ in how typing is treated, yet
// both are stored as StoredUnit::Whole.
const CellKind Kinds5b[] = {K::Hectares, K::Ares, K::Whole};
const CellKind Kinds9[] = {K::Count};
const CellKind Kinds10a[] = {K::Hectares2, K::Kilograms3};
const CellKind Kinds10b[] = {K::Hectares2, K::Kilograms3, K::Hectares2, K::Kilograms3,
                             K::Hectares2, K::Kilograms3, K::Hectares2, K::Kilograms3};

// Stored families, in the order they follow each other within a row.
const Family Families2a[] = {{"TOT", 2, U::AreaPair}, {"LOC", 4, U::AreaPair}, {"ALTE", 6, U::AreaPair},
                             {"INTRA", 8, U::AreaPair}, {"EXTRA", 10, U::AreaPair}};
// One family covers two grid columns, so column 3 has no entry of its own. For example, 2 ha and
// 35.50 ari are stored as 20000 + 3550 = 23550 square metres.
const Family FamiliesArea[] = {{"S", 2, U::AreaPair}};
const Family FamiliesSquareMetres[] = {{"S", 2, U::Hundredths}};
const Family Families5a[] = {{"R", 2, U::Whole}, {"T", 3, U::Whole}};
const Family Families5b[] = {{"S", 2, U::AreaPair}, {"N", 4, U::Whole}};
const Family FamiliesAnimals[] = {{"SEMI", 2, U::Whole}, {"SEMII", 3, U::Whole}};
const Family Families9[] = {{"N", 2, U::Whole}};
// Here each column is its own family, unlike the area pairs: 1.25 hectares is stored as 125 and
// 2.5 kilograms as 2500.
const Family Families10a[] = {{"S", 2, U::Hundredths}, {"C", 3, U::Thousandths}};
// Prefixes and their order shape the names built by columnNames, so changing either changes the
// stored columns the chapter asks for.
const Family Families10b[] = {{"TS", 2, U::Hundredths},  {"TC", 3, U::Thousandths}, {"AZS", 4, U::Hundredths},
                              {"AZC", 5, U::Thousandths}, {"FOS", 6, U::Hundredths}, {"FOC", 7, U::Thousandths},
                              {"POS", 8, U::Hundredths},  {"POC", 9, U::Thousandths}};

// Serves as the computed columns of 2a and 10b. ColumnsTwo has the same numbers but lists columns
// refusing the point, so the two lists can change independently.
const int ColumnsTotal[] = {2, 3};
// The hectare cells of the four pairs that are not computed; the ares cells beside them take
// decimals and are therefore absent.
const int Columns2a[] = {4, 6, 8, 10};
const int Column2[] = {2};
// Hectares and the tree count; column 3 holds ares and keeps its point.
const int Columns5b[] = {2, 4};
const int ColumnsTwo[] = {2, 3};

// An empty list, so contains finds nothing in it: no computed column, or no column that refuses
// the point.
const std::span<const int> None;

// Entries must stand in the order of the Chapter enum, because info uses the enum value as the
// index. Fields are given by position, and computedColumns and pointRefused have the same type, so
// swapping them would still compile. Row counts come from the array bounds declared in
// ChapterRows.h, 18 for 2a. Page numbers do not follow the entry order: 4a1 has page 27, between 8
// and 9.
const std::array<ChapterInfo, ChapterCount> Chapters{{
    {Chapter::Cap2a, "2a", "Cap2aS", "P4", 4, "Cap2A", "Cap. 2 a) - Terenuri aflate in proprietate", "",
     rows::Cap2ARows, Titles2a, Kinds2a, Families2a, ColumnsTotal, Columns2a, " CAP.2A, randul ", 3},
    {Chapter::Cap3, "3", "Cap3S", "P7", 7, "Cap3",
     "Cap. 3 - Modul de utilizare a suprafetelor agricole situate pe raza localitatii", "", rows::Cap3Rows,
     Titles3, KindsPair, FamiliesArea, None, Column2, " CAP.3, randul ", 2},
    {Chapter::Cap4a, "4a", "Cap4aS", "P8", 8, "Cap4A",
     "Cap. 4 a) - Suprafata arabila situata pe raza localitatii - culturi in camp", "", rows::Cap4ARows,
     Titles4a, KindsPair, FamiliesArea, None, Column2, " CAP.4a, randul ", 2},
    {Chapter::Cap4a1, "4a1", "Cap4A1S", "P27", 27, "Cap4A1",
     "Cap.4 a1 - Culturi succesive in camp, culturi intercalate, culturi modificate genetic pe raza localitatii",
     "", rows::Cap4A1Rows, Titles4a1, KindsPair, FamiliesArea, None, Column2, " CAP.4a1, randul ", 2},
    {Chapter::Cap4b1, "4b1", "Cap4b1S", "P9", 9, "Cap4B1", "Cap. 4 b1 - Suprafata cultivata in sere pe raza localitatii",
     "", rows::Cap4B1Rows, TitlesSquareMetres, KindsSquareMetres, FamiliesSquareMetres, None, None,
     " CAP.4b1, randul ", 2},
    {Chapter::Cap4b2, "4b2", "Cap4b2S", "P28", 28, "Cap4B2",
     "Cap. 4 b2 - Suprafata cultivata in solarii si alte spatii protejate pe raza localitatii", "",
     rows::Cap4B2Rows, TitlesSquareMetres, KindsSquareMetres, FamiliesSquareMetres, None, None,
     " CAP.4b2, randul ", 2},
    {Chapter::Cap4c, "4c", "Cap4cS", "P10", 10, "Cap4C",
     "Cap. 4 c) - Suprafata cultivata cu legume in gradinile familiale pe raza localitatii", "", rows::Cap4CRows,
     TitlesSquareMetres, KindsSquareMetres, FamiliesSquareMetres, None, None, " CAP.4c, randul ", 1},
    {Chapter::Cap5a, "5a", "Cap5aS", "P11", 11, "Cap5A", "Cap. 5 a) - Numarul pomilor razleti pe raza localitatii - bucati",
     "", rows::Cap5ARows, Titles5a, KindsTwoCounts, Families5a, None, Column2, " CAP.5a, randul ", 2},
    {Chapter::Cap5b, "5b", "Cap5bS", "P12", 12, "Cap5B",
     "Cap. 5 b) - Suprafata plantatiilor pomicole si numarul pomilor pe raza localitatii", "", rows::Cap5BRows,
     Titles5b, Kinds5b, Families5b, None, Columns5b, " CAP.5b, randul ", 2},
    {Chapter::Cap5c, "5c", "Cap5cS", "P13", 13, "Cap5C",
     "Cap. 5 c) - Alte plantatii pomicole aflate in teren agricol pe raza localitatii", "", rows::Cap5CRows,
     TitlesSpecies, KindsPair, FamiliesArea, None, Column2, " CAP.5c, randul ", 2},
    {Chapter::Cap5d, "5d", "Cap5dS", "P14", 14, "Cap5D",
     "Cap. 5 d) - Vii, pepiniere viticole si hameisti situate pe raza localitatii", "", rows::Cap5DRows,
     TitlesSpecies, KindsPair, FamiliesArea, None, Column2, " CAP.5d, randul ", 2},
    {Chapter::Cap6, "6", "Cap6S", "P15", 15, "Cap6",
     "Cap. 6 - Suprafete efectiv irigate in camp situate pe raza localitatii", "", rows::Cap6Rows,
     TitlesSpecies, KindsPair, FamiliesArea, None, Column2, " CAP.6, randul ", 2},
    {Chapter::Cap7, "7", "Cap7S", "P16", 16, "Cap7",
     "Cap. 7 - Animale domestice si/sau salbatice crescute in captivitate in conditiile legii.",
     "Situatia la inceputul semestrului.", rows::Cap7Rows, TitlesAnimals, KindsTwoCounts, FamiliesAnimals, None,
     ColumnsTwo, " CAP.7, randul ", 2},
    {Chapter::Cap8, "8", "Cap8S", "P17", 17, "Cap8",
     "Cap. 8 - Evolutia efectivelor de animale, in cursul anului, aflate in proprietate", "", rows::Cap8Rows,
     TitlesAnimals, KindsTwoCounts, FamiliesAnimals, None, ColumnsTwo, " CAP.8, randul ", 2},
    {Chapter::Cap9, "9", "Cap9S", "P18", 18, "Cap9",
     "Cap. 9 - Utilaje, instalatii pentru agricultura si silvicultura, mijloace de transport cu tract.animala si mecanica",
     "", rows::Cap9Rows, Titles9, Kinds9, Families9, None, Column2, " CAP.9, randul ", 2},
    {Chapter::Cap10a, "10a", "Cap10aS", "P19", 19, "Cap10A",
     "Cap. 10 a) - Aplicarea ingrasamintelor, amendamentelor si pesticidelor pe suprafete situate pe raza loc.", "",
     rows::Cap10ARows, Titles10a, Kinds10a, Families10a, None, None, " CAP.10 a), randul ", 2},
    {Chapter::Cap10b, "10b", "Cap10bS", "P20", 20, "Cap10B",
     "Cap. 10 b) - Utilizarea ingrasamintelor chimice (in echivalent substanta activa) la principalele culturi", "",
     rows::Cap10BRows, Titles10b, Kinds10b, Families10b, ColumnsTotal, None, " CAP.10 b), randul ", 2},
}};

// A linear search, so the lists need no sorting.
bool contains(std::span<const int> list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// Rows outside the table count as not computed, so a grid may ask about -1 or a row past the end.
bool ChapterInfo::isComputedRow(int row) const
{
    return row >= 0 && row < rowCount() && rows[std::size_t(row)].computed;
}

// Applies to the column on every row; a cell is derived when either this or isComputedRow holds,
// so check both before letting it be edited.
bool ChapterInfo::isComputedColumn(int column) const
{
    return contains(computedColumns, column);
}

bool ChapterInfo::refusesPoint(int column) const
{
    return contains(pointRefused, column);
}

// The row must lie in 0 to rowCount() - 1; unlike isComputedRow, this does not check it. The same
// holds for caption.
QString ChapterInfo::code(int row) const
{
    return QString::fromLatin1(rows[std::size_t(row)].code);
}

QString ChapterInfo::caption(int row) const
{
    return QString::fromLatin1(rows[std::size_t(row)].caption);
}

// Rows run in the outer loop and families in the inner one. For 2a that gives 18 * 5 = 90 names,
// from TOT1, LOC1, ALTE1, INTRA1, EXTRA1 to EXTRA18. The number is the row's place counted from 1,
// not its code, so inserting a row in the middle would shift the names of all rows after it.
QStringList ChapterInfo::columnNames() const
{
    QStringList names;
    names.reserve(rowCount() * int(families.size()));
    for (int n = 1; n <= rowCount(); ++n)
        for (const Family &family : families)
            names.append(QString::fromLatin1(family.prefix) + QString::number(n));
    return names;
}

const std::array<ChapterInfo, ChapterCount> &all()
{
    return Chapters;
}

// Direct indexing without a search; the argument must be one of the enumerators.
const ChapterInfo &info(Chapter chapter)
{
    return Chapters[std::size_t(chapter)];
}

// Takes the grid component's name, which ends in "S": "cap2as" finds 2a, whereas "Cap2A" is its
// table name and gives null here.
const ChapterInfo *findByGrid(const QString &gridName)
{
    for (const ChapterInfo &c : Chapters)
        if (gridName.compare(QLatin1String(c.grid), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The spellings differ between callers only in case, if at all: "CAP4B1" finds the entry written
// "Cap4B1".
const ChapterInfo *findByTable(const QString &tableName)
{
    for (const ChapterInfo &c : Chapters)
        if (tableName.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The argument is the page number, not an index: 4 finds 2a, while 5 and 6 belong to no fixed
// chapter and give null, which callers must check.
const ChapterInfo *findByPage(int pageNumber)
{
    for (const ChapterInfo &c : Chapters)
        if (c.pageNumber == pageNumber)
            return &c;
    return nullptr;
}

} // namespace chapters
