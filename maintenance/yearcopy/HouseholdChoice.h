// The households a register-wide change applies to, as a sub-select of IDID.
#pragma once

#include <QString>
#include <QVariantMap>

namespace maint {

// Empty texts stand for "* toate *"; each list restricts on its own (a volume number alone
// selects that number in every locality and register type).
struct HouseholdChoice {
    QString tipRA;
    QString locality;
    QString volume;
    QString position;
    bool withAnnulled = false;
};

// "SELECT I.IDID FROM ..." over the data folder's Identificare and Volume, and the values it binds
// (named, so it can be used several times in one statement).
struct HouseholdSelect {
    QString sql;
    QVariantMap params;
};
HouseholdSelect selectHouseholds(const QString &dataFolder, const HouseholdChoice &choice);

} // namespace maint
