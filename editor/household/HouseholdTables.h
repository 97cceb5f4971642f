#pragma once

#include "core/log/LogTexts.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"

#include <QString>

// Where the household pages and dialogs reach the register: the register context the editor hands
// on (its database, the tables of its data folder, its log); none until then.
namespace household {

struct Register {
    const reg::RegisterContext *context = nullptr;

    sql::Database *db() const { return context ? context->Db : nullptr; }
    QString dataFolder() const { return context ? context->DataFolder : QString(); }

    QString file(const QString &tableName) const; // <dataFolder>/<Table>.dbf
    QString table(const QString &tableName) const; // the same, quoted for a statement
};

// A name as the register composes it: NUME, " " + INIT + "." when INIT is not blank, " " PRENUME.
QString composeName(const QString &nume, const QString &init, const QString &prenume);

} // namespace household

namespace household {

// The editor's current household as the pages and dialogs read it (none when idid is 0).
struct CurrentHousehold {
    qint64 idid = 0;
    int registerType = 0; // Volume.TIPRA
    QString rol, locality, volume, position; // ROL and the volume's LOCALIT, VOLUM and POZ
    QString siruta;                          // the volume's SIRUTA
    QString displayName;                     // NUMEAF of the household list
    int year = 0;                            // the editor's year
};

// The household's position as the log texts name it.
logbook::PositionRef LogPositionOf(const CurrentHousehold &h);

} // namespace household
