#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules of a household's members (chapter 1) that need neither a window nor the tables.
namespace household {

inline constexpr int LandCategoryCount = 11;

// The 14 kinship texts of the member dialog, in its order.
const QStringList &KinshipTexts();
// "1" .. "5" for a kinship text of the list, 0 for any other text.
int KinshipCode(const QString &text);
inline const QString HeadKinship = QStringLiteral("cap de gospodarie");
inline const QString SpouseKinship = QStringLiteral("sot/sotie");
inline const QString DemotedKinship = QStringLiteral("neinrudit");

// " ha ", " ari " for family gardens (6), " mp " for buildings (9); categories count from 1.
QString SurfaceUnitSuffix(int category);

// The land text of a member: each category above 0, "0.00" for 6 and 9, "0.0000" for the
// others, with its unit and word, joined by ", " ("0.5000 ha arabil, 10.00 ari gradini").
QString LandText(const QList<double> &land);

// The new ranks of a renumbering by kinship. codes are the members' COD in stored order; a code
// outside 1 to 5 counts as 5. Each member's rank is the number of members with a smaller code
// plus its running number among those with its own code.
QList<int> RanksByKinship(const QStringList &codes);

} // namespace household
