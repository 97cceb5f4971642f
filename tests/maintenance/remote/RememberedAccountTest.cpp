/*
 * Checks how the remembered account is split over two settings files and a secret store. The tick
 * goes to the first file, the encoded address to the local one, and the password to the store
 * under the address. Loading joins the three again, and moves a password found in the local file
 * out of it.
 */
#include "maintenance/remote/RememberedAccount.h"

#include "core/settings/SettingsFiles.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace remote;

namespace {

// dir must stay the first member, because the two paths are initialised from it in declaration
// order.
struct Files {
    QTemporaryDir dir;
    QString set = dir.filePath("Halmex.set");
    QString local = dir.filePath("Local.set");
    void write(const QString &file, const QString &key, const QString &value) {
        settings::writeText(file, QStringLiteral("CONST"), key, value);
    }
    QString read(const QString &file, const QString &key) {
        return settings::readText(file, QStringLiteral("CONST"), key);
    }
};

} // namespace

TEST(RememberedAccount, RememberedValuesLoadOnlyWithMemoPass) {
    Files f;
    secret::MemoryStore store;
    ASSERT_TRUE(RememberAccount(f.set, f.local, store, true, "AB", "PAROLA"));
    EXPECT_EQ(f.read(f.local, "EM"), "065066");
    EXPECT_EQ(f.read(f.set, "MEMOPASS"), "DA");
    // The raw bytes are searched, so the password would be found under any key.
    EXPECT_FALSE(testsupport::readFile(f.local).contains("PAROLA"));
    RememberedAccount account = LoadRememberedAccount(f.set, f.local, store);
    EXPECT_TRUE(account.remember);
    EXPECT_EQ(account.email, "AB");
    EXPECT_EQ(account.password, "PAROLA");

    // Unticked: MEMOPASS "NU", what was kept stays kept but is not offered.
    ASSERT_TRUE(RememberAccount(f.set, f.local, store, false, "alt@b.ro", "ALTA"));
    // The new address and password are ignored when the tick is off, and the call still succeeds.
    EXPECT_EQ(f.read(f.set, "MEMOPASS"), "NU");
    EXPECT_EQ(f.read(f.local, "EM"), "065066");
    EXPECT_EQ(store.read("AB"), "PAROLA");
    account = LoadRememberedAccount(f.set, f.local, store);
    EXPECT_FALSE(account.remember);
    EXPECT_TRUE(account.email.isEmpty() && account.password.isEmpty());
}

TEST(RememberedAccount, OldPasswordMovesIntoTheStoreAndLeavesLocalSet) {
    // The second pass uses a store built with false, which behaves as unavailable.
    for (const bool withStore : {true, false}) {
        Files f;
        secret::MemoryStore store(withStore);
        f.write(f.set, "MEMOPASS", "DA");
        f.write(f.local, "EM", "065066");
        // Three digits per character again: 080 is P, 065 is A, 083 is S.
        f.write(f.local, "PS", "080065083"); // "PAS"
        const RememberedAccount account = LoadRememberedAccount(f.set, f.local, store);
        EXPECT_EQ(account.email, "AB") << withStore;
        EXPECT_EQ(account.password, "PAS") << withStore;
        EXPECT_EQ(account.noStore, !withStore);
        // The old entry goes even when no store could take it; the password is then returned just
        // this once.
        EXPECT_FALSE(testsupport::readFile(f.local).contains("PS")) << withStore;
        EXPECT_EQ(f.read(f.local, "EM"), "065066");
        // Without a store, remembering a password reports failure to the caller.
        if (withStore)
            EXPECT_EQ(store.read("AB"), "PAS");
        else
            EXPECT_FALSE(RememberAccount(f.set, f.local, store, true, "AB", "PAS"));
    }
}
