#pragma once

#include "editor/logic/PageHost.h"

#include <QHash>

// A page host without an editor: the household, year and answers a test sets, and what the page
// asked of it.
struct TestPageHost : TPageHost {
    reg::RegisterContext context; // none open unless a test sets it
    household::CurrentHousehold household;
    QHash<QString, QVariant> values; // the household's columns
    QStringList members;
    QDate today{2022, 1, 1};
    bool readOnly = false;
    int busyBegun = 0, busyEnded = 0, reloads = 0;
    quint64 serial = 0;

    const reg::RegisterContext &Context() const override { return context; }
    household::CurrentHousehold Household() const override { return household; }
    QVariant HouseholdValue(const QString &field) const override { return values.value(field); }
    QString HeaderText(int) const override { return {}; }
    int Year() const override { return household.year; }
    QStringList MemberLines() const override { return members; }
    void BeginBusy(int) override { ++busyBegun; }
    void StepBusy() override {}
    void EndBusy() override { ++busyEnded; }
    bool IsBusy() const override { return busyBegun > busyEnded; }
    quint64 PageSerial() const override { return serial; }
    bool ReadOnlyUser() const override { return readOnly; }
    bool RefuseReadOnly(const QString &) override { return readOnly; }
    QDate Today() const override { return today; }
    bool ReloadPage() override
    {
        ++reloads;
        return true;
    }
};
