/*
 * Produces three population reports by joining persons, positions and volumes of the register for
 * the year in work. The list of persons and the count of persons by birth period go straight from
 * one SELECT into their templates. The members' slip takes a longer way: it filters and reshapes
 * members in code, stores them in a work table, reads them back sorted and then edits the filled
 * sheet. That last pass depends on the sort, which keeps a position's members on neighbouring
 * rows. Conditions and parameters are appended side by side, because binding goes by position.
 */
#include "reports/PopulationLists.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/Texts.h"
#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "platform/xls/Sheet.h"
#include "reports/ReportGround.h"

#include <QHash>

namespace reports {

namespace {

// An invalid date gives an empty text.
QString Day(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Dates up to the 9th of January 1900 stand for "no lower bound" (the picker's first day).
bool HasLowerBound(const QDate &from)
{
    // The limit itself is still "no bound"; 10 January 1900 is the first day that restricts
    // anything.
    return from.isValid() && from > QDate(1900, 1, 9);
}

} // namespace

QString SlipMemberName(const QString &name, const QString &initials, const QString &firstName)
{
    // The pattern always puts a full stop after the initials, so a person without any leaves a
    // stray " .": "Pop", "" and "Ion" join to "Pop . Ion", which becomes "Pop Ion" below.
    QString text = helpers::SqlSafe(name + u' ' + initials + QStringLiteral(". ") + firstName);
    const qsizetype dot = text.indexOf(QStringLiteral(" ."));
    if (dot >= 0)
        text.remove(dot, 2);
    // Three empty parts leave a single blank after the removal, so the length test turns them into
    // an empty text, which MembersSlip takes as the sign to skip the row.
    return text.size() < 3 ? QString() : text;
}

QString KinshipName(const QString &code)
{
    bool number = false;
    const int n = code.trimmed().toInt(&number);
    const QStringList &names = KinshipNames();
    // Codes 1 to 5 map to indexes 0 to 4, and anything else, text or empty included, falls to the
    // fifth name: "3" reads index 2, "8" reads index 4. The list must therefore hold at least five
    // names.
    return names.at(number && n >= 1 && n <= 5 ? n - 1 : 4);
}

QString SlipAddress(const QStringList &parts)
{
    // Labels and parts are paired by position, so callers pass street, number, block, staircase,
    // floor, flat in that order. Missing trailing parts are allowed and parts beyond the sixth are
    // ignored.
    static const char *const labels[] = {"str.", "nr.", "bl.", "sc.", "et.", "ap."};
    QString address;
    for (int i = 0; i < 6 && i < parts.size(); ++i)
        if (!parts[i].trimmed().isEmpty())
            address += QString::fromLatin1(labels[i]) + parts[i].trimmed() + u' ';
    // The blank after the last part stays: "Mare" and "12" give "str.Mare nr.12 ".
    return address;
}

Statement PersonsStatement(const reg::RegisterContext &context, const PersonsChoice &choice)
{
    // A DECEDAT or ANULAT that was never filled in counts as not deceased and not cancelled;
    // without COALESCE the comparison with NULL would drop those rows.
    QString where = QStringLiteral("COALESCE(C.DECEDAT, '') <> 'DA' AND C.ANUL = ? AND V.TIPRA = 1 AND COALESCE(I.ANULAT, '') <> 'DA'");
    QVariantList params{context.YearInWork};
    if (!choice.locality.isEmpty()) {
        where += QStringLiteral(" AND V.LOCALIT = ?");
        params << choice.locality;
    }
    if (choice.sex > 0) {
        where += QStringLiteral(" AND C.CODSEX = ?");
        // Bound as text, so 1 is compared with CODSEX as "1".
        params << QString::number(choice.sex);
    }
    if (HasLowerBound(choice.from)) {
        where += QStringLiteral(" AND C.DATAN >= ?");
        params << choice.from;
    }
    where += QStringLiteral(" AND C.DATAN <= ?");
    // The upper bound is applied in every case, which also leaves out persons without a birth
    // date, whatever the lower bound.
    params << choice.to;
    return {QStringLiteral("SELECT COALESCE(C.NUME, '') || ' ' || COALESCE(C.INIT, '') || '. ' || COALESCE(C.PRENUME, '') AS NUMEP, "
                           "C.CNP, C.DATAN, I.POZ, I.STRADA1, I.NR1, I.BLOC1, I.SCARA1, I.ETAJ1, I.APART1, V.VOLUM, V.LOCALIT "
                           "FROM %1 C JOIN %2 I ON C.IDID = I.IDID JOIN %3 V ON I.IDVOL = V.IDVOL WHERE %4 ORDER BY V.LOCALIT, NUMEP")
                .arg(RegisterTable(context, "Cap1"), RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), where),
            params};
}

QString PersonsList(const reg::RegisterContext &context, TExportXLSModel &filler, const PersonsChoice &choice, bool open)
{
    sql::Database &db = context.Database(QStringLiteral("Lista nu poate fi facuta"));
    ReportTemplate model(context, filler, QStringLiteral("EVIPOP"), QStringLiteral("EviPop"));
    const Statement persons = PersonsStatement(context, choice);
    sql::Dataset rows = db.select(persons.text, persons.params);
    filler.ReplaceMarker(QStringLiteral("#LOCALITATEA"), choice.localityText);
    filler.ReplaceMarker(QStringLiteral("#SEX"), choice.sexText);
    // The header shows the first date as chosen, even when it is early enough to add no condition.
    filler.ReplaceMarker(QStringLiteral("#DATANASTERII"), Day(choice.from) + QStringLiteral(" - ") + Day(choice.to));
    filler.FillFromDataset(rows);
    return model.Finish(open);
}

QString MembersSlip(const reg::RegisterContext &context, TExportXLSModel &filler, const MembersChoice &choice, bool open)
{
    sql::Database &db = context.Database(QStringLiteral("Lista nu poate fi facuta"));
    ReportProgress progress(QStringLiteral("Creez ..."), 5);
    // The insert below names no columns, so its fifteen values must follow this order exactly.
    WorkTable slip(context, QStringLiteral("BordC"), QStringLiteral(".dbf"),
        QStringLiteral("IDID DECIMAL(10,0), LOCALIT CHAR(40), TIPRA DECIMAL(6,0), VOLUM DECIMAL(6,0), POZ DECIMAL(6,0), "
                       "ROL CHAR(9), ROLN DECIMAL(10,0), NUME1 CHAR(68), CNP1 CHAR(13), DATAN DATE, NUME CHAR(99), COD CHAR(1), "
                       "GRAD CHAR(60), NRCASE DECIMAL(10,0), ADRESA CHAR(200)"));
    ReportTemplate model(context, filler, QStringLiteral("BORDMEMBRI"), QStringLiteral("BordC"));
    QString where = QStringLiteral("B.ANUL = ? AND COALESCE(A.ANULAT, '') <> 'DA'");
    QVariantList params{context.YearInWork};
    where += choice.type == 1 ? QStringLiteral(" AND C.TIPRA = 1")
             : choice.type == 2 ? QStringLiteral(" AND C.TIPRA = 2")
                                : QStringLiteral(" AND C.TIPRA IN (1, 2)");
    if (!choice.locality.isEmpty()) {
        where += QStringLiteral(" AND C.LOCALIT = ?");
        params << choice.locality;
    }
    if (choice.deceased == 1)
        where += QStringLiteral(" AND B.DECEDAT = 'DA'");
    else if (choice.deceased == 2)
        where += QStringLiteral(" AND B.DECEDAT = 'NU'");
    sql::Dataset members = db.select(
        QStringLiteral("SELECT A.IDID, C.LOCALIT, C.TIPRA, C.VOLUM, A.POZ, A.ROL, A.NUME1, B.CNP, B.DATAN, B.NUME, B.INIT, "
                       "B.PRENUME, B.COD, A.STRADA1, A.NR1, A.BLOC1, A.SCARA1, A.ETAJ1, A.APART1 "
                       "FROM %1 A JOIN %2 B ON A.IDID = B.IDID JOIN %3 C ON A.IDVOL = C.IDVOL WHERE %4")
            .arg(RegisterTable(context, "Identificare"), RegisterTable(context, "Cap1"), RegisterTable(context, "Volume"), where),
        params);
    progress.Step();
    // The year picks the column suffix: 2024 reads SUPRAF5 and TIP5. The query needs no condition
    // on the year for that reason.
    const int k = context.YearInWork - 2019;
    QHash<qint64, qint64> dwellings;
    {
        // Counts, per position, the rows with a surface above zero whose type has six characters
        // ending in ".a."; an underscore in LIKE stands for exactly one character.
        sql::Dataset counts = db.select(
            QStringLiteral("SELECT IDID, COUNT(*) AS NRCASE FROM %1 WHERE SUPRAF%2 > 0 AND TIP%2 LIKE '___.a.' GROUP BY IDID ORDER BY IDID")
                .arg(RegisterTable(context, "Cap11"))
                .arg(k));
        for (counts.first(); !counts.eof(); counts.next())
            dwellings.insert(counts.value(0).toLongLong(), counts.value(1).toLongLong());
    }
    progress.Step();
    {
        sql::Batch batch(db);
        for (members.first(); !members.eof(); members.next()) {
            const auto text = [&members](const char *name) { return members.value(QString::fromLatin1(name)).toString(); };
            const QString name = SlipMemberName(text("NUME"), text("INIT"), text("PRENUME"));
            const qint64 idid = members.value(0).toLongLong();
            // A position absent from the hash yields 0, so it counts as having no dwelling in the
            // choice that follows.
            const qint64 houses = dwellings.value(idid);
            if (name.isEmpty() || (choice.dwelling == 1 && houses == 0) || (choice.dwelling == 2 && houses > 0))
                continue;
            bool isNumber = false;
            // The role is kept a second time as a number, with 0 for a text such as "12A"; the
            // slip shows this number under the name ROL.
            const qint64 role = text("ROL").trimmed().toLongLong(&isNumber);
            db.execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(slip.Name()),
                {idid, members.value(1), members.value(2), members.value(3), members.value(4), members.value(5),
                 isNumber ? role : 0, members.value(6), members.value(7), members.value(8), name, members.value(12),
                 KinshipName(text("COD")), houses,
                 SlipAddress({text("STRADA1"), text("NR1"), text("BLOC1"), text("SCARA1"), text("ETAJ1"), text("APART1")})});
        }
    }
    members.close();
    progress.Step();
    sql::Dataset rows = db.select(QStringLiteral("SELECT IDID, LOCALIT, TIPRA, VOLUM, POZ, ROLN AS ROL, NUME1, CNP1, DATAN, ADRESA, "
                                                 "NUME, COD, GRAD FROM %1 ORDER BY LOCALIT, TIPRA, VOLUM, POZ, COD")
                                      .arg(slip.Name()));
    filler.ReplaceMarker(QStringLiteral("[LOCALIT]"), choice.localityText);
    filler.ReplaceMarker(QStringLiteral("[TIPRA]"), choice.typeText);
    // Taken before the dataset is closed, since the pass over the sheet needs the number of rows
    // afterwards.
    const int written = rows.recordCount();
    filler.FillFromDataset(rows);
    rows.close();
    // The rows are closed first because they read from this table.
    slip.Drop();
    progress.Step();
    // A household's counter, role, name and address on its first member's row only.
    constexpr int firstRow = 5;
    xls::Sheet &sheet = filler.XCell.sheet();
    // Holds the identifier as read from the sheet, not the counter written over it. Only the
    // current row is overwritten, so the next one still has its own identifier to compare.
    double last = -1;
    int household = 0;
    for (int r = firstRow; r < firstRow + written; ++r) {
        const double idid = sheet.number(r, 1);
        // Identifiers 70, 70, 85 in column 1 become 1, blank, 2. The first row opens a household
        // without regard to the starting value of last, and with no rows written the loop does not
        // run.
        if (r == firstRow || idid != last) {
            last = idid;
            sheet.setNumber(r, 1, ++household);
        } else {
            for (int c = 1; c <= 4; ++c)
                sheet.setBlank(r, c);
        }
    }
    progress.Step();
    progress.Finish();
    return model.Finish(open);
}

QString PersonsByAge(const reg::RegisterContext &context, TExportXLSModel &filler, bool withDeceased, const QDate &from,
                     const QDate &to, bool open)
{
    sql::Database &db = context.Database(QStringLiteral("Lista nu poate fi facuta"));
    ReportTemplate model(context, filler, QStringLiteral("LISTAPERS"), QStringLiteral("ListaPers"));
    // One row per position with the number of its persons born in the period; positions without
    // such a person do not appear, as the join finds nothing for them. Both dates are bound as
    // they are, with no rule for an open lower bound. The role is sorted as text, so "10" comes
    // before "9".
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT I.POZ, I.NUME1, I.ROL, V.LOCALIT, V.VOLUM, COUNT(*) AS NRP FROM %1 I JOIN %2 V ON I.IDVOL = V.IDVOL "
                       "JOIN %3 C ON C.IDID = I.IDID WHERE V.TIPRA = 1 AND COALESCE(I.ANULAT, '') <> 'DA' AND C.ANUL = ?%4 "
                       "AND C.DATAN >= ? AND C.DATAN <= ? GROUP BY I.POZ, I.NUME1, I.ROL, V.LOCALIT, V.VOLUM "
                       "ORDER BY V.LOCALIT, CAST(I.ROL AS TEXT)")
            .arg(RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"), RegisterTable(context, "Cap1"),
                 withDeceased ? QString() : QStringLiteral(" AND COALESCE(C.DECEDAT, '') <> 'DA'")),
        {context.YearInWork, from, to});
    filler.ReplaceMarker(QStringLiteral("#NASCUTE"), QStringLiteral("nascute in perioada ") + Day(from) + QStringLiteral(" - ") + Day(to));
    filler.FillFromDataset(rows);
    return model.Finish(open);
}

} // namespace reports
