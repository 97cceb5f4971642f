/*
 * Writes the fixed chapters from a table instead of one function for each, and the household's
 * members by hand. A RowChapter says which column families feed which elements; RowChapterWriter
 * turns that into field indexes once, then Write walks the same rows and values in the same order
 * for each year row. Chapter 1 goes through WriteMember, which relies on the name splitting and
 * the relationship list beside it.
 */
#include "ranexport/RowChapters.h"

#include "platform/sql/Dataset.h"
#include "ranexport/ValueRules.h"

#include <QDate>

#include <cmath>

namespace ranexport {

namespace {

using Kind = RowValue::Kind;
using chapters::Chapter;

RowValue Area(const char *prefix, const char *ares, const char *hectares)
{
    return {Kind::Area, prefix, ares, hectares};
}

// Here second stays null, as only an Area has two elements.
RowValue Divided(const char *prefix, const char *element, double divisor)
{
    return {Kind::Divided, prefix, element, nullptr, divisor};
}

RowValue Whole(const char *prefix, const char *element)
{
    return {Kind::Whole, prefix, element, nullptr};
}

double Number(const QVariant &value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

} // namespace

// Built at the first call and kept until the program ends, so a RowChapterWriter may hold a
// reference to an entry. The number is the count of rows read: 5 for Cap5c means the columns S1 to
// S5.
const std::vector<RowChapter> &RowChapters()
{
    static const std::vector<RowChapter> list{
        {Chapter::Cap2a, "CAP2a", "categorie_teren", 18,
         {Area("ALTE", "altelocARI", "altelocHA"), Area("LOC", "localARI", "localHA"), Area("TOT", "totalARI", "totalHA")}},
        {Chapter::Cap3, "CAP3", "mod_utilizare_suprafete_agricole", 17, {Area("S", "nrARI", "nrHA")}},
        {Chapter::Cap4a, "CAP4a", "cultura_in_camp", 181, {Area("S", "nrARI", "nrHA")}},
        {Chapter::Cap4a1, "CAP4a1", "cultura_speciala_in_camp", 25, {Area("S", "nrARI", "nrHA")}},
        {Chapter::Cap4b1, "CAP4b1", "cultura_in_sere", 23, {Divided("S", "nrMP", 100)}},
        {Chapter::Cap4b2, "CAP4b2", "cultura_in_spatiu_protejat", 24, {Divided("S", "nrMP", 100)}},
        {Chapter::Cap4c, "CAP4c", "cultura_in_gradini", 27, {Divided("S", "nrMP", 100)}},
        {Chapter::Cap5a, "CAP5a", "pom_razlet", 14, {Divided("R", "nrPomiPeRod", 1), Divided("T", "nrPomiTineri", 1)}},
        {Chapter::Cap5b, "CAP5b", "pom_plantatii_pomicole", 27, {Area("S", "nrARI", "nrHA"), Divided("N", "nrPomiPeRod", 1)}},
        {Chapter::Cap5c, "CAP5c", "pom_alte_plantatii_pomicole", 5, {Area("S", "nrARI", "nrHA")}},
        {Chapter::Cap5d, "CAP5d", "vii_hamei", 14, {Area("S", "nrARI", "nrHA")}},
        {Chapter::Cap6, "CAP6", "cultura_irigata", 25, {Area("S", "nrARI", "nrHA")}},
        {Chapter::Cap7, "CAP7", "categorie_animale", 121, {Whole("SEM", "nrCapete")}},
        {Chapter::Cap8, "CAP8", "categorie_animale_evolutie_efectiva", 85, {Whole("SEM", "nrCapete")}},
        {Chapter::Cap9, "CAP9", "sistem_tehnic_agricol", 61, {Whole("N", "nrBucati")}},
        {Chapter::Cap10a, "CAP10a", "substanta_chimica_agricola", 11, {Divided("S", "nrHA", 100), Divided("C", "nrKG", 1000)}},
        {Chapter::Cap10b, "CAP10b", "culturi_ingrasaminte_chimice", 20,
         {Divided("AZS", "nrHAazotoase", 100), Divided("FOS", "nrHAfosfatice", 100), Divided("POS", "nrHApotasice", 100),
          Divided("AZC", "nrKGazotoase", 1000), Divided("FOC", "nrKGfosfatice", 1000), Divided("POC", "nrKGpotasice", 1000),
          Divided("TS", "totalHA", 100), Divided("TC", "totalKG", 1000)}},
    };
    return list;
}

QString Semester(const QDate &exportDay)
{
    // An invalid date has month 0 and so gives "1".
    return exportDay.month() >= 7 ? QStringLiteral("2") : QStringLiteral("1");
}

RowChapterWriter::RowChapterWriter(const RowChapter &chapter, const sql::Dataset &columns, const QString &semester)
    : chapter_(chapter), info_(chapters::info(chapter.chapter))
{
    // Any semester other than "2", the empty one included, reads the first one's columns.
    const QString semesterSuffix = semester == QLatin1String("2") ? QStringLiteral("II") : QStringLiteral("I");
    // The indexes lie row after row: Cap2a has 18 rows of 3 values, so 54 entries, and LOC of row
    // 2 is at index 4.
    fields_.reserve(std::size_t(chapter.rows) * chapter.values.size());
    for (int n = 1; n <= chapter.rows; ++n) {
        numbers_ << QString::number(n);
        // Captions are counted from 0, rows and columns from 1.
        captions_ << info_.caption(n - 1).trimmed();
        for (const RowValue &value : chapter.values) {
            QString prefix = QLatin1String(value.prefix);
            if (prefix == QLatin1String("SEM"))
                prefix += semesterSuffix;
            // For semester 2, row 5 of SEM looks up SEMII5. A column that is not there gives a
            // negative index, kept so that the later entries do not shift.
            fields_.push_back(columns.fieldIndex(prefix + QString::number(n)));
        }
    }
}

// The row must have its columns in the same order as the dataset given to the constructor, because
// only indexes are used here. Each row of the chapter is written, also when its values are all
// null.
void RowChapterWriter::Write(RanDocument &document, const sql::Dataset &row) const
{
    std::size_t field = 0;
    const QString rowElement = QLatin1String(chapter_.rowElement);
    for (int n = 1; n <= chapter_.rows; ++n) {
        const QString &number = numbers_[n - 1];
        document.Begin(rowElement);
        document.Attribute(QStringLiteral("codNomenclator"), number);
        document.Attribute(QStringLiteral("codRand"), number);
        document.Attribute(QStringLiteral("denumire"), captions_[n - 1]);
        for (const RowValue &value : chapter_.values) {
            // The counter runs on across both loops and must move once per value, in step with the
            // constructor.
            const int index = fields_[field++];
            const double x = index < 0 ? 0.0 : Number(row.value(index));
            switch (value.kind) {
            case Kind::Area: {
                const HaAri area = SuprafataHaAri(x);
                document.Value(QLatin1String(value.first), area.nrARI);
                document.Value(QLatin1String(value.second), area.nrHA);
                break;
            }
            case Kind::Divided:
                // A stored 250 with divisor 100 is written from 2.5; divisor 1 leaves the number
                // as it is.
                document.Value(QLatin1String(value.first), NumarText(x / value.divisor));
                break;
            case Kind::Whole:
                // Cuts toward zero and does not round: 3.9 gives 3.
                document.Value(QLatin1String(value.first), NumarText(std::trunc(x)));
                break;
            }
        }
        document.End();
    }
}

QString RelationshipName(const QString &cod)
{
    // A COD that is no integer, the empty one included, counts as 5, while a number outside 1 to 5
    // falls to the default and has no name.
    bool ok = false;
    int code = cod.trimmed().toInt(&ok);
    if (!ok)
        code = 5;
    switch (code) {
    case 1: return QStringLiteral("Cap gospodarie/Cap exploatatie agricola fara personalitate juridica");
    case 2: return QStringLiteral("Sot/sotie");
    case 3: return QStringLiteral("Fiu/fiica");
    case 4: return QStringLiteral("Alte rude");
    case 5: return QString::fromUtf8("Neînrudit");
    default: return QString();
    }
}

FirstNames SplitFirstNames(const QString &prenume)
{
    FirstNames split{prenume.trimmed(), QString()};
    const qsizetype blank = split.names.indexOf(QLatin1Char(' '));
    // "A Maria" gives the token A and the names Maria; "Maria" gives M and keeps its name; "Ion
    // Vasile" has its blank at 3 and gives no token. The blank cannot be at 0, as the text is
    // trimmed.
    if (blank < 0 || blank == 1 || blank == 2) {
        split.token = split.names.left(1);
        if (blank > 0)
            split.names = split.names.mid(blank + 1).trimmed();
    }
    return split;
}

void WriteMember(RanDocument &document, const Member &member)
{
    const FirstNames first = SplitFirstNames(member.prenume);
    document.Begin(QStringLiteral("membru_gospodarie"));
    document.Begin(QStringLiteral("dateMembruGospodarie"));
    document.Text(QStringLiteral("nume"), TextSauPunct(member.nume));
    document.Text(QStringLiteral("prenume"), TextSauPunct(first.names));
    // The stored initial comes first, so the token counts only when init is blank: "P" with the
    // token "M" gives P, an empty init gives M.
    document.Text(QStringLiteral("initialaTata"), TextSauPunct((member.init.trimmed() + first.token).left(1)));
    document.Value(QStringLiteral("cnp"), member.cnp);
    document.End();
    document.Text(QStringLiteral("codLegaturaRudenie"), member.cod.trimmed());
    document.Text(QStringLiteral("codRand"), member.rand.trimmed());
    document.Text(QStringLiteral("denumireLegaturaRudenie"), RelationshipName(member.cod));
    document.End();
}

} // namespace ranexport
