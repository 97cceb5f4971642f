#pragma once

#include "platform/secret/SecretStore.h"

#include <QString>

// The remote backup account remembered between uses: MEMOPASS in Halmex.set, the e-mail as EM in
// Local.set, the password in the secret store only.
namespace remote {

struct RememberedAccount {
    bool remember = false; // MEMOPASS is "DA"
    QString email;         // empty unless remembered
    QString password;
    bool noStore = false;  // a password was to be kept and no store answers
};

// What the window opens with. A password an earlier version left as PS goes into the store and
// is removed from Local.set whatever MEMOPASS says; without a store it serves this run only.
// Raises platform::Error when Local.set cannot be written.
RememberedAccount LoadRememberedAccount(const QString &settingsFile, const QString &localSettingsFile,
                                        secret::Store &store);

// The log-in's choice, written before its exchange: remembered, the e-mail and password kept and
// MEMOPASS "DA"; otherwise MEMOPASS "NU" and what was kept stays. False when the password could
// not be kept for want of a store. Raises platform::Error when a settings file cannot be written.
bool RememberAccount(const QString &settingsFile, const QString &localSettingsFile, secret::Store &store,
                     bool remember, const QString &email, const QString &password);

} // namespace remote
