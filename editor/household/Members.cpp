/*
 * Reads and changes the Cap1 rows of one household in one year, and looks up who else holds a
 * personal code. Ranks (RAND) are kept as a running order, so adding, moving or deleting a member
 * also shifts the ranks of others, and the order of the statements matters because each finds its
 * rows by the ranks the one before left. Writes take their columns and values from the
 * valueColumns() and memberValues() pair, and year-row updates go through updateRows(). A new head
 * also demotes the old one and may be copied into the identification.
 */
#include "editor/household/Members.h"

#include "core/helpers/Checks.h"
#include "core/helpers/AsciiCase.h"
#include "core/helpers/PersonalCode.h"
#include "editor/household/MemberRules.h"
#include "platform/sql/Database.h"

#include <QVariantList>

namespace household {

namespace {

// Runs a change of several statements as one transaction: all of it lands, or none of it.
template <class Change>
void asOneTransaction(sql::Database &db, Change &&change)
{
    sql::asWholeAction(db, std::forward<Change>(change));
}

// Ranks no member can have (at most 99): a member parked during a move, the old head during an
// exchange.
constexpr int ParkedRank = 1000;
constexpr int ExchangedRank = 10000;

// A NULL column reads as an empty string.
QString text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Runs an UPDATE of the household's year rows: "SET <set> WHERE <where> AND IDID = ? AND ANUL = ?",
// params holding the values of set and then of where.
void updateRows(const MemberScope &s, const QString &set, const QString &where, QVariantList params)
{
    // The marks are positional and these two stand last in the statement, so callers pass only the
    // values of set and where.
    params << s.idid << s.year;
    s.reg.db()->execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND IDID = ? AND ANUL = ?")
                          .arg(s.reg.table(QStringLiteral("Cap1")), set, where),
                      params);
}

// Gives "SUP1, SUP2, ... SUP11"; LoadMembers relies on this order when it reads the areas by
// index.
QString landColumns()
{
    QStringList columns;
    for (int i = 1; i <= LandCategoryCount; ++i)
        columns << QStringLiteral("SUP%1").arg(i);
    return columns.join(QStringLiteral(", "));
}

// The values the dialog gives a row, in the order of valueColumns().
QVariantList memberValues(const Member &m)
{
    // CODSEX and DATAN are derived from the trimmed CNP, and COD from the kinship text. The cod
    // field of the member is not used for writing, so a changed kinship cannot leave an old code
    // behind.
    const QString cnp = ascii::trim(m.cnp);
    QVariantList values{m.decedat, m.nume,  m.init,  m.prenume, cnp, helpers::SexCode(cnp), QString::number(KinshipCode(m.kinship)),
                        m.kinship, cnp::BirthDate(cnp)};
    // value() gives 0 for a category the list lacks, so the number of values stays the same as the
    // number of columns.
    for (int i = 0; i < LandCategoryCount; ++i)
        values << m.land.value(i);
    values << m.mentiuni;
    return values;
}

// Must match memberValues() position by position: 9 personal columns, 11 areas and MENTIUNI, 21 in
// all. A column added to only one of them would shift the values after it or leave marks and
// values unequal.
QStringList valueColumns()
{
    QStringList columns{QStringLiteral("DECEDAT"), QStringLiteral("NUME"), QStringLiteral("INIT"), QStringLiteral("PRENUME"),
                        QStringLiteral("CNP"),     QStringLiteral("CODSEX"), QStringLiteral("COD"), QStringLiteral("DENUM"),
                        QStringLiteral("DATAN")};
    for (int i = 1; i <= LandCategoryCount; ++i)
        columns << QStringLiteral("SUP%1").arg(i);
    columns << QStringLiteral("MENTIUNI");
    return columns;
}

// Finds the head by COD '1', not by rank, and changes nothing when there is none. extraSet starts
// with its own comma, and its values go after the two fixed ones because its marks follow theirs.
void demoteHead(const MemberScope &s, const QString &extraSet = {}, const QVariantList &extra = {})
{
    QVariantList params{QStringLiteral("5"), DemotedKinship};
    params << extra;
    updateRows(s, QStringLiteral("COD = ?, DENUM = ?") + extraSet, QStringLiteral("COD = '1'"), params);
}

// Of a member of another household, not a head, of a position that is not annulled.
const QString ElsewhereCondition = QStringLiteral("C.IDID <> ? AND C.RAND <> 1 AND COALESCE(I.ANULAT, '') <> 'DA'");

// The condition brings one more mark, for the own IDID, after those of the year and the code;
// callers bind the three in that order.
QString holderStatement(const Register &reg, const QString &condition)
{
    return QStringLiteral("SELECT C.NUME, C.INIT, C.PRENUME, V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ FROM %1 C "
                          "JOIN %2 I ON I.IDID = C.IDID JOIN %3 V ON V.IDVOL = I.IDVOL "
                          "WHERE C.ANUL = ? AND C.CNP = ? AND %4 LIMIT 1")
        .arg(reg.table(QStringLiteral("Cap1")), reg.table(QStringLiteral("Identificare")), reg.table(QStringLiteral("Volume")),
             condition);
}

std::optional<CodeHolder> firstHolder(const Register &reg, const QString &condition, const QVariantList &params)
{
    sql::Dataset rows = reg.db()->select(holderStatement(reg, condition), params);
    // A row whose locality is blank counts as no holder, since the question names the place.
    if (rows.isEmpty() || ascii::trim(text(rows.value(3))).isEmpty())
        return std::nullopt;
    return CodeHolder{text(rows.value(0)), text(rows.value(1)), text(rows.value(2)), text(rows.value(3)),
                      text(rows.value(4)), text(rows.value(5)), text(rows.value(6))};
}

} // namespace

QList<Member> LoadMembers(const MemberScope &s)
{
    sql::Dataset rows = s.reg.db()->select(
        QStringLiteral("SELECT RAND, NUME, INIT, PRENUME, CNP, DENUM, COD, DECEDAT, MENTIUNI, %1 FROM %2 "
                       "WHERE IDID = ? AND ANUL = ? ORDER BY RAND")
            .arg(landColumns(), s.reg.table(QStringLiteral("Cap1"))),
        {s.idid, s.year});
    QList<Member> members;
    for (rows.first(); !rows.eof(); rows.next()) {
        Member m;
        m.rank = rows.value(0).toInt();
        m.nume = text(rows.value(1));
        m.init = text(rows.value(2));
        m.prenume = text(rows.value(3));
        m.cnp = text(rows.value(4));
        m.kinship = text(rows.value(5));
        m.cod = text(rows.value(6));
        m.decedat = text(rows.value(7));
        m.mentiuni = text(rows.value(8));
        // The nine columns before the areas take the indexes 0 to 8, so SUP1 is at 9 and SUP11 at
        // 19. A column added to the SELECT before them moves this offset.
        for (int i = 0; i < LandCategoryCount; ++i)
            m.land[i] = rows.value(9 + i).toDouble();
        members.append(m);
    }
    return members;
}

// With ranks 1 to 4, opening 3 turns 3 and 4 into 4 and 5 and leaves 3 free. Opening 5 moves
// nobody, as no member holds it.
void OpenMemberSlot(const MemberScope &s, int rank)
{
    const QVariant taken = s.reg.db()->scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(s.reg.table(QStringLiteral("Cap1"))),
        {s.idid, s.year, rank});
    if (taken.toInt() > 0)
        updateRows(s, QStringLiteral("RAND = RAND + 1"), QStringLiteral("RAND >= ?"), {rank});
}

// Types other than 1 and 2 write NUMER and CUIR. The row is found by IDID alone, so the copy does
// not depend on the year being edited.
void CopyHeadToIdentification(const Register &reg, qint64 idid, int registerType, const QString &name, const QString &cnp)
{
    const bool individual = registerType == 1 || registerType == 2;
    reg.db()->execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE IDID = ?")
                        .arg(reg.table(QStringLiteral("Identificare")),
                             individual ? QStringLiteral("NUME1") : QStringLiteral("NUMER"),
                             individual ? QStringLiteral("CNP1") : QStringLiteral("CUIR")),
                    {name, ascii::trim(cnp), idid});
}

void AddMember(const MemberScope &s, const Member &member, const HeadCopy &head)
{
    asOneTransaction(*s.reg.db(), [&] {
        // The slot is opened before the INSERT; afterwards the shift would move the new row too.
        OpenMemberSlot(s, member.rank);
        // Demoting also has to come before the INSERT, because it changes every row of the
        // household and year with COD '1' and would catch the new head. A household that already
        // has a display name keeps its identification.
        if (KinshipCode(member.kinship) == 1) {
            demoteHead(s);
            if (head.nameEmpty)
                CopyHeadToIdentification(s.reg, s.idid, head.registerType, member.name(), member.cnp);
        }
        QVariantList params{s.idid, s.year, member.rank};
        params << memberValues(member);
        QStringList marks;
        // One mark for each value: IDID, ANUL and RAND, then the 21 of memberValues().
        for (int i = 0; i < params.size(); ++i)
            marks << QStringLiteral("?");
        s.reg.db()->execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, %2) VALUES (%3)")
                              .arg(s.reg.table(QStringLiteral("Cap1")), valueColumns().join(QStringLiteral(", ")),
                                   marks.join(QStringLiteral(", "))),
                          params);
    });
}

// Works in two stages: an exchange of ranks if the member becomes head, then a general move from r
// to n that also writes the values. The move parks the member, closes the gap it left, opens one
// at n and puts it there. From 4 to 2 among five members: 5 becomes 4, then 2, 3 and 4 become 3, 4
// and 5, and the member is written at 2.
int ChangeMember(const MemberScope &s, int oldRank, const QString &oldCod, Member member, const HeadCopy &head)
{
    // A member who already was head skips the exchange and is only moved and rewritten.
    const bool becomesHead = KinshipCode(member.kinship) == 1 && ascii::trim(oldCod) != QStringLiteral("1");
    int r = oldRank;
    asOneTransaction(*s.reg.db(), [&] {
        if (becomesHead) {
            // The two exchange their ranks: the old head is parked, the member takes rank 1 and
            // the old head the member's rank.
            demoteHead(s, QStringLiteral(", RAND = ?"), {ExchangedRank});
            // Runs after the old head was demoted, so that only one row has COD '1'. With the
            // member at 3, the old head goes to 10000, the member to 1 and the old head then to 3;
            // the others keep their ranks.
            updateRows(s, QStringLiteral("COD = '1', DENUM = ?, RAND = 1"), QStringLiteral("RAND = ?"), {HeadKinship, r});
            updateRows(s, QStringLiteral("RAND = ?"), QStringLiteral("RAND = ?"), {r, ExchangedRank});
            // Overrides the rank chosen in the dialog. With r and n both 1 the move below shifts
            // the others down and up again, and serves to write the values.
            member.rank = 1;
            r = 1;
        }
        const int n = member.rank;
        updateRows(s, QStringLiteral("RAND = ?"), QStringLiteral("RAND = ?"), {ParkedRank, r});
        // The upper bound keeps the parked row out of both shifts; without it, it would no longer
        // be at ParkedRank when the last update looks for it.
        updateRows(s, QStringLiteral("RAND = RAND - 1"), QStringLiteral("RAND > ? AND RAND < ?"), {r, ParkedRank});
        updateRows(s, QStringLiteral("RAND = RAND + 1"), QStringLiteral("RAND >= ? AND RAND < ?"), {n, ParkedRank});
        QStringList sets{QStringLiteral("RAND = ?")};
        for (const QString &column : valueColumns())
            sets << column + QStringLiteral(" = ?");
        QVariantList params{n};
        // The values follow the sets, RAND first; ParkedRank comes last, for the WHERE.
        params << memberValues(member) << ParkedRank;
        updateRows(s, sets.join(QStringLiteral(", ")), QStringLiteral("RAND = ?"), params);
        // Also applies to a member who was head before, so editing the head fills in an
        // identification whose display name is empty.
        if (KinshipCode(member.kinship) == 1 && head.nameEmpty)
            CopyHeadToIdentification(s.reg, s.idid, head.registerType, member.name(), member.cnp);
    });
    return member.rank;
}

// Deleting rank 2 of 4 turns 3 and 4 into 2 and 3. The head is not treated differently here;
// DeleteMemberAction refuses that case before calling.
void DeleteMember(const MemberScope &s, int rank)
{
    asOneTransaction(*s.reg.db(), [&] {
        s.reg.db()->execute(QStringLiteral("DELETE FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(s.reg.table(QStringLiteral("Cap1"))),
                          {s.idid, s.year, rank});
        updateRows(s, QStringLiteral("RAND = RAND - 1"), QStringLiteral("RAND > ?"), {rank});
    });
}

void RenumberByKinship(const MemberScope &s)
{
    asOneTransaction(*s.reg.db(), [&] {
        // Only the household's own rows, found by its key; in record order, so that members of
        // one kinship keep the order in which they were added.
        const QString table = s.reg.table(QStringLiteral("Cap1"));
        sql::Dataset rows = s.reg.db()->select(
            QStringLiteral("SELECT rowid, RAND, COD FROM %1 WHERE IDID = ? AND ANUL = ? ORDER BY rowid").arg(table),
            {s.idid, s.year});
        // Everything needed is copied out first, so the result set can be closed before the same
        // table is updated.
        QList<qint64> records;
        QList<int> oldRanks;
        QStringList codes;
        for (rows.first(); !rows.eof(); rows.next()) {
            records << rows.value(0).toLongLong();
            oldRanks << rows.value(1).toInt();
            codes << text(rows.value(2));
        }
        rows.close();
        const QList<int> ranks = RanksByKinship(codes);
        // Rows are updated by rowid because ranks repeat while the loop runs: when 2 and 3 change
        // places, both rows hold 3 after the first update, and a search by rank would hit the two.
        // Rows whose rank stays are not written.
        for (qsizetype i = 0; i < records.size(); ++i)
            if (oldRanks.at(i) != ranks.at(i))
                s.reg.db()->execute(QStringLiteral("UPDATE %1 SET RAND = ? WHERE rowid = ?").arg(table),
                                    {ranks.at(i), records.at(i)});
    });
}

std::optional<CodeHolder> FindCodeHolder(const Register &reg, int year, const QString &code, qint64 ownIdid)
{
    // Leaves out only the household's own head; its other members count as holders, and so do
    // members of annulled positions.
    return firstHolder(reg, QStringLiteral("NOT (C.IDID = ? AND C.RAND = 1)"), {year, ascii::trim(code), ownIdid});
}

std::optional<CodeHolder> FindMemberCodeElsewhere(const Register &reg, int year, const QString &code, qint64 ownIdid)
{
    return firstHolder(reg, ElsewhereCondition, {year, ascii::trim(code), ownIdid});
}

QString MemberCodeElsewhereStatement(const Register &reg)
{
    // Built from the same condition as FindMemberCodeElsewhere, so both always run the same query.
    return holderStatement(reg, ElsewhereCondition);
}

// A spouse has COD '2' and counts as living only when DECEDAT is exactly 'NU'. Ranks start at 1,
// so an exceptRank of 0 leaves nobody out.
bool HasLivingSpouse(const MemberScope &s, int exceptRank)
{
    return s.reg.db()
               ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = ? AND ANUL = ? AND COD = '2' AND DECEDAT = 'NU' "
                                       "AND RAND <> ?")
                            .arg(s.reg.table(QStringLiteral("Cap1"))),
                        {s.idid, s.year, exceptRank})
               .toInt()
           > 0;
}

// Only builds the question; the caller asks it. The name parts are trimmed, the place and position
// values go in as stored, and \r separates the lines.
QString IdentificationDuplicateText(const CodeHolder &h)
{
    return QStringLiteral("CNP/CUI mai exista la ") + ascii::trim(h.nume) + u' ' + ascii::trim(h.init) + QStringLiteral(". ")
           + ascii::trim(h.prenume) + QStringLiteral(" loc. ") + h.localit + QStringLiteral(", TIP ") + h.tipra
           + QStringLiteral("\rvolumul ") + h.volum + QStringLiteral(" pozitia ") + h.poz
           + QStringLiteral("!\rMemoram datele asa?");
}

QString MemberDuplicateText(const CodeHolder &h)
{
    return QStringLiteral("\rCNP-ul deja exista loc.") + h.localit + QStringLiteral(" TIP ") + h.tipra + QStringLiteral(" Vol. ")
           + h.volum + QStringLiteral(" Poz. ") + h.poz + QStringLiteral(", ") + ascii::trim(h.nume) + u' ' + ascii::trim(h.init)
           + QStringLiteral(". ") + ascii::trim(h.prenume) + QStringLiteral("\rContinuam asa ?");
}

} // namespace household
