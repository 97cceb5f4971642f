/*
 * Turns one position's records into ready-made Romanian phrases for a protocol. ReadPositionTexts
 * reads the identification row itself and leaves members, land and buildings to one helper each,
 * with a query of its own. Members and land are picked by IDID and year, while a building keeps
 * its years side by side in numbered columns of one row. Those three texts never come back empty:
 * without data they give a fixed phrase.
 */
#include "maintenance/history/PositionTexts.h"

#include "core/helpers/Numbers.h"
#include "core/helpers/Texts.h"
#include "core/schema/TableShapes.h"
#include "editor/chapters/ChapterRows.h"
#include "platform/sql/Database.h"
#include "records/buildings/BuildingCodes.h"

namespace history {
namespace {

constexpr int kBuildingsLandRow = 14; // "Constructii": its parts in square metres

QString table(const QString &dataFolder, const char *name)
{
    return sql::table(schema::tableFile(dataFolder, QLatin1String(name)));
}

QString text(const sql::Dataset &rows, const QString &name) { return rows.value(name).toString().trimmed(); }
// An empty or non-numeric value converts to 0, so callers can compare it directly; fractions are
// rounded to the nearest whole.
qint64 number(const sql::Dataset &rows, const QString &name) { return qRound64(rows.value(name).toDouble()); }

// The address columns exist once per register type, with the type as suffix: type 2 reads JUD2,
// LOC2, STRADA2 and so on, while type 1 starts at the street. Empty parts are left out together
// with their prefix, and each part written ends in a space.
QString addressText(const sql::Dataset &row, int type)
{
    const QString g = QString::number(type);
    QString out;
    auto part = [&](const char *prefix, const QString &column) {
        const QString value = text(row, column);
        if (!value.isEmpty())
            out += QLatin1String(prefix) + value + u' ';
    };
    if (type > 1) {
        part("jud.", QStringLiteral("JUD") + g);
        part("loc.", QStringLiteral("LOC") + g);
    }
    part("str.", QStringLiteral("STRADA") + g);
    part("nr.", QStringLiteral("NR") + g);
    part("bl.", QStringLiteral("BLOC") + g);
    part("sc.", QStringLiteral("SCARA") + g);
    part("et.", QStringLiteral("ETAJ") + g);
    part("ap.", QStringLiteral("APART") + g);
    return out;
}

// Lists the members in RAND order. Every entry ends in a comma, the last one too, and a space
// comes only between entries.
QString membersText(sql::Database &db, const QString &dataFolder, qint64 idid, int year)
{
    sql::Dataset rows = db.select(QStringLiteral("SELECT NUME, INIT, PRENUME, CNP, DENUM, DECEDAT FROM %1 WHERE IDID = ? AND ANUL = ? "
                                                 "ORDER BY RAND")
                                      .arg(table(dataFolder, "Cap1")),
                                  {idid, year});
    QString out;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (!out.isEmpty())
            out += u' ';
        out += text(rows, "NUME") + u' ';
        if (!text(rows, "INIT").isEmpty())
            out += text(rows, "INIT") + QStringLiteral(". ");
        out += text(rows, "PRENUME");
        if (!text(rows, "CNP").isEmpty())
            out += QStringLiteral(" CNP ") + text(rows, "CNP");
        out += QStringLiteral(" in calitate de ") + text(rows, "DENUM");
        if (text(rows, "DECEDAT") == QLatin1String("DA"))
            out += QStringLiteral(" - decedat");
        out += u',';
    }
    return out.isEmpty() ? QStringLiteral(" gospodarie fara membri;") : out;
}

// Keeps the part of a caption before its first bracket, then before " cod" in what is left: "vii
// (total) cod 5" would give "Vii".
QString rowCaption(const char *caption)
{
    QString c = QString::fromUtf8(caption);
    for (const QString &cut : {QStringLiteral("("), QStringLiteral(" cod")}) {
        const qsizetype at = c.indexOf(cut);
        if (at >= 0)
            c.truncate(at);
    }
    return helpers::CapitalizeFirst(c.trimmed());
}

QString landText(sql::Database &db, const QString &dataFolder, qint64 idid, int year)
{
    sql::Dataset row = db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?").arg(table(dataFolder, "Cap2A")),
                                 {idid, year});
    row.first();
    QString out;
    const QString none = QStringLiteral("nu detine");
    // The eof() test covers a position with no row for the year: the loop doesn't run and the text
    // stays empty. Rows count from 1 in the column names but from 0 in Cap2ARows, hence r - 1
    // below.
    for (int r = 1; !row.eof() && r <= 18; ++r) {
        const qint64 total = number(row, QStringLiteral("LOC%1").arg(r));
        if (total <= 0)
            continue;
        const qint64 intra = number(row, QStringLiteral("INTRA%1").arg(r));
        const qint64 extra = number(row, QStringLiteral("EXTRA%1").arg(r));
        const auto part = [&](qint64 value) {
            // Only the two parts of row 14 are written as plain mp; its total goes through
            // AreaText like the rest.
            return r == kBuildingsLandRow ? QString::number(value) + QStringLiteral(" mp") : helpers::AreaText(value, none);
        };
        out += rowCaption(chapters::rows::Cap2ARows[r - 1].caption) + QStringLiteral(": ") + helpers::AreaText(total, none)
               + QStringLiteral(", din care: intravilan ") + part(intra) + QStringLiteral(" si extravilan ") + part(extra)
               + QStringLiteral("; ");
    }
    return out.isEmpty() ? QStringLiteral(" - nu detine.") : out;
}

QString buildingsText(sql::Database &db, const QString &dataFolder, qint64 idid, int year)
{
    // Slot 1 holds 2020 and slot 5 holds 2024, so 2022 reads SUPRAF3, TIP3 and ANULT3. Years
    // outside are clamped: 2018 reads slot 1 and 2026 slot 5. The aliases give the loop the same
    // names for any slot.
    const QString k = QString::number(qBound(1, year - 2019, 5));
    sql::Dataset rows = db.select(QStringLiteral("SELECT SUPRAF%1 AS SUPRAF, TIP%1 AS TIP, ANULT%1 AS ANULT, ADRESA, DET FROM %2 "
                                                 "WHERE IDID = ? AND SUPRAF%1 > 0 ORDER BY RAND")
                                      .arg(k, table(dataFolder, "Cap11")),
                                  {idid});
    QString out;
    int n = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString code = text(rows, "TIP");
        out += QStringLiteral("Constructia %1: Tip ").arg(++n) + code + records::BuildingTypeText(code) + QStringLiteral(" cod ")
               + records::BuildingMaterialText(code) + QStringLiteral(", cu suprafata construita desfasurata de ")
               + QString::number(rows.value("SUPRAF").toDouble(), 'f', 2) + QStringLiteral(" mp");
        // A year of 1000 or less, such as the 0 of a blank field, counts as unknown and is not
        // printed.
        if (number(rows, "ANULT") > 1000)
            out += QStringLiteral(", anul construirii: ") + QString::number(number(rows, "ANULT"));
        if (!text(rows, "ADRESA").isEmpty())
            out += QStringLiteral(", situata in ") + text(rows, "ADRESA");
        if (!text(rows, "DET").isEmpty())
            out += u' ' + text(rows, "DET");
        out += QStringLiteral("; ");
    }
    return out.isEmpty() ? QStringLiteral(" - nu detine;") : out;
}

} // namespace

PositionTexts ReadPositionTexts(sql::Database &db, const QString &dataFolder, qint64 idid, int type, int year)
{
    sql::Dataset row = db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ?").arg(table(dataFolder, "Identificare")), {idid});
    row.first();
    PositionTexts t;
    // Types 3 and 4 share NUME3 and the lower types share NUME1, although each type has address
    // columns of its own.
    t.holder = text(row, type > 2 ? QStringLiteral("NUME3") : QStringLiteral("NUME1"));
    t.address = type >= 1 && type <= 4 ? addressText(row, type) : QString();
    t.members = membersText(db, dataFolder, idid, year);
    t.land = landText(db, dataFolder, idid, year);
    t.buildings = buildingsText(db, dataFolder, idid, year);
    return t;
}

} // namespace history
