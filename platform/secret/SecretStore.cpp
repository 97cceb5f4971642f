/*
 * Keeps passwords by account, either in memory or, in a build with libsecret, in the desktop's
 * Secret Service. Both answer with nullopt or false when nothing can be stored, and DesktopStore
 * picks the class at compile time, so callers use one interface in either build.
 */
#include "platform/secret/SecretStore.h"

#ifdef HALMEX_WITH_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace secret {

std::optional<QString> MemoryStore::read(const QString &account) {
    // The contains test tells an account without a password from one whose stored password is
    // empty.
    if (!available_ || !values_.contains(account))
        return std::nullopt;
    return values_.value(account);
}

bool MemoryStore::write(const QString &account, const QString &password) {
    if (!available_)
        return false;
    // Replaces an earlier password of the same account.
    values_.insert(account, password);
    return true;
}

namespace {

#ifdef HALMEX_WITH_LIBSECRET

// Static because callers get a pointer to it. The attribute names must match those passed to the
// lookup and store calls; the null entry ends the list.
const SecretSchema *Schema() {
    static const SecretSchema schema = {
        "ro.halmex.RemoteBackup", SECRET_SCHEMA_NONE,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SecretSchemaAttributeType(0)}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

class ServiceStore : public Store {
public:
    bool available() override {
        // The service is asked once per object and the answer kept, so a service that starts later
        // isn't noticed by this store.
        if (!probed_) {
            probed_ = true;
            GError *error = nullptr;
            SecretService *service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
            available_ = service != nullptr && error == nullptr;
            if (service)
                g_object_unref(service);
            if (error)
                g_error_free(error);
        }
        return available_;
    }

    std::optional<QString> read(const QString &account) override {
        if (!available())
            return std::nullopt;
        const QByteArray name = account.toUtf8();
        GError *error = nullptr;
        gchar *password = secret_password_lookup_sync(Schema(), nullptr, &error, "service", "Halmex",
                                                      "account", name.constData(), nullptr);
        // The error is freed but not reported: a failed lookup looks the same to the caller as an
        // account without a password.
        if (error)
            g_error_free(error);
        if (!password)
            return std::nullopt;
        // Copied into a QString first, as libsecret's buffer is released on the next line.
        const QString out = QString::fromUtf8(password);
        secret_password_free(password);
        return out;
    }

    bool write(const QString &account, const QString &password) override {
        if (!available())
            return false;
        // Named variables keep the UTF-8 bytes alive while the call uses their pointers.
        const QByteArray name = account.toUtf8();
        const QByteArray value = password.toUtf8();
        GError *error = nullptr;
        const gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Halmex",
                                                           value.constData(), nullptr, &error, "service", "Halmex",
                                                           "account", name.constData(), nullptr);
        if (error)
            g_error_free(error);
        return stored;
    }

private:
    bool probed_ = false;
    bool available_ = false;
};

#else

class ServiceStore : public MemoryStore {
public:
    // Passing false makes the inherited read and write refuse, so without libsecret a password
    // isn't silently held in memory.
    ServiceStore() : MemoryStore(false) {}
};

#endif

} // namespace

std::unique_ptr<Store> DesktopStore() {
    return std::make_unique<ServiceStore>();
}

} // namespace secret
