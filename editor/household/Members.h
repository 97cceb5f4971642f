#pragma once

#include "editor/household/HouseholdTables.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The members of a household in one register year (Cap1 rows) and the changes the members page
// makes to them. Each change of several statements is one transaction: a failure leaves the
// members as they were, and the ranks 1000 and 10000 exist only inside it.
namespace household {

// One member as the dialog gives it and the page lists it.
struct Member {
    int rank = 0;
    QString nume, init, prenume, cnp;
    QString kinship;                 // DENUM, one of KinshipTexts()
    QString cod;                     // COD as stored ("1" head)
    QString decedat = QStringLiteral("NU");
    QString mentiuni;
    QList<double> land = QList<double>(11, 0.0); // SUP1 .. SUP11

    QString name() const { return composeName(nume, init, prenume); } // NUMEAF
};

// The household and year a page works on.
struct MemberScope {
    Register reg;
    qint64 idid = 0;
    int year = 0;
};

// The members ordered by rank.
QList<Member> LoadMembers(const MemberScope &scope);

// When a member holds the rank, that member and every later one move up by one.
void OpenMemberSlot(const MemberScope &scope, int rank);

// NUME1 and CNP1 (types 1, 2) or NUMER and CUIR (types 3, 4) of the household.
void CopyHeadToIdentification(const Register &reg, qint64 idid, int registerType, const QString &name,
                              const QString &cnp);

// What the page knows of the household when it records a new head: its type, and whether its
// display name is empty (only then the head is copied into the identification).
struct HeadCopy {
    int registerType = 0;
    bool nameEmpty = false;
};

// Adds the member at its rank (the slot opened first); a new head demotes the current one to
// "neinrudit".
void AddMember(const MemberScope &scope, const Member &member, const HeadCopy &head);

// Changes the member of rank oldRank (whose COD was oldCod) to the values of member, moved to
// member.rank; a member made head exchanges ranks with the old head, which is demoted. Returns
// the rank the member ends at.
int ChangeMember(const MemberScope &scope, int oldRank, const QString &oldCod, Member member, const HeadCopy &head);

// Deletes the member of the rank and closes the gap.
void DeleteMember(const MemberScope &scope, int rank);

// Ranks by kinship, members of one kinship in stored order (RanksByKinship).
void RenumberByKinship(const MemberScope &scope);

// A member of the year with the code, as the duplicate questions name it.
struct CodeHolder {
    QString nume, init, prenume, localit, tipra, volum, poz;
};

// The first member of the year with the code who is not the head (rank 1) of ownIdid: the
// question of the identification dialog. Empty when none has a locality.
std::optional<CodeHolder> FindCodeHolder(const Register &reg, int year, const QString &code, qint64 ownIdid);

// The first member of another household, not a head, of a position that is not annulled, with
// the code: the question of the member dialog. Empty when none has a locality.
std::optional<CodeHolder> FindMemberCodeElsewhere(const Register &reg, int year, const QString &code, qint64 ownIdid);

// Its statement, with the year, the code and ownIdid bound in that order.
QString MemberCodeElsewhereStatement(const Register &reg);

// The question of a duplicate code in the identification dialog, and in the member dialog.
QString IdentificationDuplicateText(const CodeHolder &holder);
QString MemberDuplicateText(const CodeHolder &holder);

// Whether the household has a living spouse other than the member of exceptRank (0: none).
bool HasLivingSpouse(const MemberScope &scope, int exceptRank);

} // namespace household
