/*
 * Reads and writes the account that pre-fills the log-in, spread over two settings files and the
 * secret store. Loading first moves a password found in the local settings into the store, then
 * fills the result only when remembering is on. The e-mail passes through Codifica on writing and
 * Decodifica on reading, and is also the store's key for the password.
 */
#include "maintenance/remote/RememberedAccount.h"

#include "core/settings/LocalSettings.h"
#include "core/settings/RegisterSettings.h"
#include "core/settings/SettingsFiles.h"
#include "maintenance/remote/RemoteTexts.h"

namespace remote {

namespace halmexset = settings::halmexset;
namespace local = settings::local;

RememberedAccount LoadRememberedAccount(const QString &settingsFile, const QString &localSettingsFile,
                                        secret::Store &store) {
    RememberedAccount account;
    // Any text other than Yes counts as not remembered.
    account.remember = settings::readText(settingsFile, halmexset::Const, halmexset::MemoPass) == halmexset::Yes;
    const QString email = Decodifica(settings::readText(localSettingsFile, local::Const, local::Em));
    const QString oldPassword = Decodifica(settings::readText(localSettingsFile, local::Const, local::Ps));
    std::optional<QString> password;
    if (!oldPassword.isEmpty()) {
        account.noStore = !store.write(email, oldPassword);
        settings::removeKey(localSettingsFile, local::Const, local::Ps);
        password = oldPassword;
    } else if (account.remember) {
        password = store.read(email);
    }
    if (account.remember) {
        account.email = email;
        // With no password found, the e-mail is still filled in and the password stays empty.
        account.password = password.value_or(QString());
    }
    return account;
}

bool RememberAccount(const QString &settingsFile, const QString &localSettingsFile, secret::Store &store,
                     bool remember, const QString &email, const QString &password) {
    if (!remember) {
        settings::writeText(settingsFile, halmexset::Const, halmexset::MemoPass, halmexset::No);
        return true;
    }
    settings::writeText(localSettingsFile, local::Const, local::Em, Codifica(email));
    const bool kept = store.write(email, password);
    // Written after the e-mail, so an error raised there leaves the old choice standing.
    settings::writeText(settingsFile, halmexset::Const, halmexset::MemoPass, halmexset::Yes);
    return kept;
}

} // namespace remote
