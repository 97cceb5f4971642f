#pragma once

#include "core/ui/WindowHelpers.h"
#include "editor/household/HouseholdTables.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// What a record page reads of the register editor that shows it and what it asks of it: the
// register context, the current household with its texts, the year, the member lines, the busy
// panel, the read-only refusal, today and the reload of the page.
class TPageHost {
public:
    virtual ~TPageHost() = default;

    // The register the editor works on; its database is null while none is open.
    virtual const reg::RegisterContext &Context() const = 0;

    // The current household (idid 0 for none) and its year.
    virtual household::CurrentHousehold Household() const = 0;
    // A column or calculated field of the current household; null on an empty list.
    virtual QVariant HouseholdValue(const QString &field) const = 0;
    // The header texts: 1 name, 2 locality, 3 register type, 4 volume, 5 position.
    virtual QString HeaderText(int n) const = 0;
    virtual int Year() const = 0;                // the register year the editor works on
    virtual QStringList MemberLines() const = 0; // the header memo, one line per member

    // The busy panel: the editor takes no input between BeginBusy and EndBusy.
    virtual void BeginBusy(int max) = 0;
    virtual void StepBusy() = 0;
    virtual void EndBusy() = 0;
    virtual bool IsBusy() const = 0;
    // Moves on with every household change and page close: a load that pauses for messages and
    // finds it moved leaves the page to the repeat.
    virtual quint64 PageSerial() const = 0;

    // True for a user who may look but not change.
    virtual bool ReadOnlyUser() const = 0;
    // True when the user may not change data: says so under the title.
    virtual bool RefuseReadOnly(const QString &title) = 0;
    virtual QDate Today() const = 0;
    // The page closed and loaded again from the tables; false when it did not load.
    virtual bool ReloadPage() = 0;
};

// The host's busy panel for as long as it lives, ended however the operation ends.
struct TPageBusy : ui::BusyScope {
    TPageBusy(TPageHost &host, int max)
        : ui::BusyScope([&host](int steps) { host.BeginBusy(steps); }, [&host] { host.EndBusy(); }, max)
    {
    }
};
