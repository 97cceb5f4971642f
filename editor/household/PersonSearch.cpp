#include "editor/household/PersonSearch.h"

#include "core/helpers/Texts.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"
#include "platform/sql/Romanian.h"

#include <algorithm>

namespace household {

namespace {

// The address pieces of a group, every piece present even when empty.
QString addressOf(const QString &g)
{
    auto part = [&](const char *column) { return QStringLiteral("COALESCE(I.%1%2, '')").arg(QLatin1String(column), g); };
    return QStringLiteral("'str.' || %1 || ' nr.' || %2 || ' bl.' || %3 || ' sc.' || %4 || ' et.' || %5 || ' ap.' || %6")
        .arg(part("STRADA"), part("NR"), part("BLOC"), part("SCARA"), part("ETAJ"), part("APART"));
}

// The value of a group's column: group 1 for types 1 and 2, group 3 for type 3, group R else.
QString byGroup(const QString &group1, const QString &group3, const QString &groupR)
{
    return QStringLiteral("CASE WHEN V.TIPRA IN (1, 2) THEN %1 WHEN V.TIPRA = 3 THEN %2 ELSE %3 END").arg(group1, group3, groupR);
}

} // namespace

const QStringList &SearchColumns()
{
    static const QStringList columns = QStringLiteral("NUMEP DECEDAT NUMEG LOCALIT TIPRA VOLUM POZ ANULAT ROL CNP LOCDOM ADRESA").split(u' ');
    return columns;
}

const QStringList &SearchTitles()
{
    static const QStringList titles{QStringLiteral("Numele si prenume membru / Reprezentant"),
                                    QStringLiteral("Dec."),
                                    QStringLiteral("Cap gospodarie / Societatea"),
                                    QStringLiteral("Localitatea"),
                                    QStringLiteral("TIP"),
                                    QStringLiteral("Volum"),
                                    QStringLiteral("Pozitia"),
                                    QStringLiteral("Anulat"),
                                    QStringLiteral("ROL"),
                                    QStringLiteral("CNP/CUI"),
                                    QStringLiteral("Localitatea de domiciliu"),
                                    QStringLiteral("Adresa")};
    return titles;
}

int CountYearMembers(const Register &reg, int year)
{
    return reg.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ANUL = ?").arg(reg.table(QStringLiteral("Cap1"))), {year}).toInt();
}

const dbf::Columns &SearchTableColumns()
{
    static const dbf::Columns columns{
        dbf::Column::decimal(QStringLiteral("IDID"), 10),     dbf::Column::character(QStringLiteral("LOCALIT"), 40),
        dbf::Column::decimal(QStringLiteral("TIPRA"), 6),     dbf::Column::decimal(QStringLiteral("VOLUM"), 6),
        dbf::Column::decimal(QStringLiteral("POZ"), 6),       dbf::Column::character(QStringLiteral("ROL"), 9),
        dbf::Column::character(QStringLiteral("COD"), 1),     dbf::Column::character(QStringLiteral("CNP"), 13),
        dbf::Column::character(QStringLiteral("CNP34"), 13),  dbf::Column::character(QStringLiteral("DECEDAT"), 2),
        dbf::Column::character(QStringLiteral("ANULAT"), 2),  dbf::Column::character(QStringLiteral("NUMEP"), 65),
        dbf::Column::character(QStringLiteral("NUMEG"), 68),  dbf::Column::character(QStringLiteral("LOCDOM"), 40),
        dbf::Column::character(QStringLiteral("ADRESA"), 160), dbf::Column::character(QStringLiteral("STRADA"), 32),
        dbf::Column::character(QStringLiteral("NR"), 32)};
    return columns;
}

QString SearchRowsStatement(const Register &reg)
{
    return QStringLiteral("SELECT C.IDID * 100 + C.RAND, V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.ROL, C.COD, "
                          "CASE WHEN V.TIPRA IN (1, 2) THEN C.CNP ELSE I.CUIR END, "
                          "CASE WHEN V.TIPRA IN (3, 4) THEN C.CNP END, C.DECEDAT, "
                          "CASE WHEN I.ANULAT = 'DA' THEN 'DA' END, "
                          "UPPER(COALESCE(C.NUME, '') || ' ' || COALESCE(C.PRENUME, '')), "
                          "CASE WHEN V.TIPRA IN (1, 2) THEN I.NUME1 ELSE I.NUME3 END, "
                          "CASE V.TIPRA WHEN 1 THEN V.LOCALIT WHEN 2 THEN I.LOC2 WHEN 3 THEN I.LOC3 ELSE I.LOCR END, "
                          "%4, %5, %6 "
                          "FROM %1 C LEFT JOIN %2 I ON I.IDID = C.IDID LEFT JOIN %3 V ON V.IDVOL = I.IDVOL WHERE C.ANUL = ?")
        .arg(reg.table(QStringLiteral("Cap1")), reg.table(QStringLiteral("Identificare")), reg.table(QStringLiteral("Volume")),
             byGroup(addressOf(QStringLiteral("1")), addressOf(QStringLiteral("3")), addressOf(QStringLiteral("R"))),
             byGroup(QStringLiteral("I.STRADA1"), QStringLiteral("I.STRADA3"), QStringLiteral("I.STRADAR")),
             byGroup(QStringLiteral("I.NR1"), QStringLiteral("I.NR3"), QStringLiteral("I.NRR")));
}

int BuildSearchTable(const Register &reg, int year, const QString &tableFile, const std::function<void()> &step,
                     SearchList *list)
{
    const dbf::Columns &columns = SearchTableColumns();
    sql::Dataset members = reg.db()->select(SearchRowsStatement(reg), {year});
    QList<QVariantList> rows;
    rows.reserve(members.recordCount());
    const auto blank = [](QStringView text) {
        return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isSpace(); });
    };
    for (members.first(); !members.eof(); members.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            QVariant v = members.value(c);
            // As the table keeps it: texts cut to their column, blank ones empty. Most texts
            // fit as they are and keep their value.
            if (columns.at(c).type == dbf::ColumnType::Character && !v.isNull()) {
                const int width = columns.at(c).width;
                const QString text = v.toString();
                if (text.size() > width)
                    v = blank(QStringView(text).left(width)) ? QVariant() : QVariant(text.left(width));
                else if (blank(text))
                    v = QVariant();
                else if (v.typeId() != QMetaType::QString)
                    v = text;
            }
            row.append(std::move(v));
        }
        rows.append(std::move(row));
    }
    members.close();
    // The rows are written straight into the new file, a block at a time.
    dbf::Table table = dbf::Table::create(tableFile, columns);
    for (qsizetype from = 0; from < rows.size(); from += 1000) {
        table.appendMany(rows.mid(from, 1000));
        if (step)
            step();
    }
    if (list)
        list->Load(rows);
    return int(rows.size());
}

namespace {

// A text as the search compares it: trimmed, without regard to case, comma-below letters as cedilla.
QString folded(const QString &text)
{
    QString out = text.trimmed();
    for (QChar &c : out) {
        switch (c.unicode()) {
        case u'ș': case u'Ș': c = u'ş'; break;
        case u'ț': case u'Ț': c = u'ţ'; break;
        default: c = c.toCaseFolded();
        }
    }
    return out;
}

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// A typed text as the register stores texts, then folded.
QString typed(const QString &text)
{
    return folded(helpers::SqlSafe(text));
}

int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    if (a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return sql::romanian::compare(a.toString(), b.toString());
}

} // namespace

void SearchList::Load(const QList<QVariantList> &tableRows)
{
    Clear();
    // The search table's columns in file order.
    enum { Key, Localit, Tipra, Volum, Poz, Rol, Cod, Cnp, Cnp34, Decedat, Anulat, Numep, Numeg, Locdom, Adresa, Strada, Nr };
    static constexpr int shownColumns[] = {Numep, Decedat, Numeg, Localit, Tipra, Volum, Poz, Anulat, Rol, Cnp, Locdom, Adresa};
    rows_.reserve(size_t(tableRows.size()));
    for (const QVariantList &t : tableRows) {
        Row r;
        r.key = t.value(Key).toLongLong();
        for (int c : shownColumns)
            r.shown << t.value(c);
        r.tipra = t.value(Tipra).toInt();
        r.cod = textOf(t.value(Cod)).trimmed();
        r.decedat = textOf(t.value(Decedat)).trimmed();
        r.name = folded(textOf(t.value(Numep)));
        r.rol = folded(textOf(t.value(Rol)));
        r.cnp = folded(textOf(t.value(Cnp)));
        r.cnp34 = folded(textOf(t.value(Cnp34)));
        r.household = folded(textOf(t.value(Numeg)));
        r.street = folded(textOf(t.value(Strada)));
        r.number = textOf(t.value(Nr)).trimmed();
        r.domicile = textOf(t.value(Locdom)).trimmed();
        rows_.push_back(std::move(r));
    }
    SortBy(QStringLiteral("NUMEP"));
}

void SearchList::Clear()
{
    rows_.clear();
    indexNames();
}

QVariant SearchList::Value(int row, const QString &column) const
{
    if (row < 0 || row >= size())
        return {};
    const Row &r = rows_[size_t(row)];
    if (column == u"IDID")
        return r.key;
    return r.shown.value(SearchColumns().indexOf(column));
}

QList<int> SearchList::Filter(const SearchFilter &f) const
{
    const QString name = typed(f.name), rol = typed(f.rol), code = typed(f.code), household = typed(f.householdName),
                  street = typed(f.street), number = helpers::SqlSafe(f.number);
    const std::vector<bool> named = name.isEmpty() ? std::vector<bool>() : nameHits(name);
    QList<int> kept;
    for (int i = 0; i < size(); ++i) {
        const Row &r = rows_[size_t(i)];
        if ((!named.empty() && !named[size_t(i)]) || (!f.withDeceased && r.decedat == u"DA") || (f.headsOnly && r.cod != u"1")
            || (!rol.isEmpty() && !r.rol.startsWith(rol))
            || (!code.isEmpty() && !r.cnp.startsWith(code) && !r.cnp34.startsWith(code))
            || (!household.isEmpty() && !r.household.contains(household)) || (!street.isEmpty() && !r.street.contains(street))
            || (!number.isEmpty() && r.number != number) || (!f.domicile.isEmpty() && r.domicile != f.domicile)
            || (f.registerType > 0 && r.tipra != f.registerType))
            continue;
        kept.append(i);
    }
    return kept;
}

namespace {
// Stands before each name in the searched text, so that a name's start is found as a word's.
constexpr char16_t NameStart = u'\x01';
} // namespace

void SearchList::indexNames()
{
    names_.clear();
    nameStarts_.clear();
    nameStarts_.reserve(rows_.size());
    for (const Row &r : rows_) {
        nameStarts_.push_back(names_.size());
        names_ += QChar(NameStart) + r.name;
    }
}

std::vector<bool> SearchList::nameHits(const QString &name) const
{
    std::vector<bool> hits(rows_.size(), false);
    for (const QChar before : {QChar(NameStart), QChar(u' '), QChar(u'-')}) {
        const QString needle = before + name;
        for (qsizetype at = names_.indexOf(needle); at >= 0;) {
            const auto next = std::upper_bound(nameStarts_.begin(), nameStarts_.end(), at);
            hits[size_t(next - nameStarts_.begin() - 1)] = true;
            if (next == nameStarts_.end())
                break;
            at = names_.indexOf(needle, *next); // one hit a row is enough
        }
    }
    return hits;
}

void SearchList::SortBy(const QString &column)
{
    const qsizetype c = SearchColumns().indexOf(column);
    if (c < 0)
        return;
    std::stable_sort(rows_.begin(), rows_.end(), [c](const Row &a, const Row &b) {
        const int order = compareValues(a.shown.at(c), b.shown.at(c));
        return order != 0 ? order < 0 : a.key < b.key;
    });
    indexNames();
}

} // namespace household
