// The chapter-7 semester manoeuvres of the year in work and the building-zone change.
#pragma once

#include <QString>
#include <QStringList>

namespace reg {
class RegisterContext;
}

namespace maint {

// Chapter 7 of the year in work, every household, one statement: rows changed.
int CopySem1ToSem2(reg::RegisterContext &context); // SEMII<n> := SEMI<n>
int MoveSem2ToSem1(reg::RegisterContext &context); // SEMI<n> := SEMII<n> and SEMII<n> := 0 together

// The distinct non-blank localities of the volumes, ascending.
QStringList BuildingLocalities(reg::RegisterContext &context);

// ZONA := letter on every building of the non-cancelled positions whose volume is of the
// locality, in one transaction, then the log row; the buildings changed.
int ChangeZone(reg::RegisterContext &context, const QString &locality, const QString &letter);

} // namespace maint
