#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Where the remote backup password is remembered, under the account's e-mail.
namespace secret {

class Store {
public:
    virtual ~Store() = default;
    // False when no store answers on this computer: nothing can be remembered.
    virtual bool available() = 0;
    virtual std::optional<QString> read(const QString &account) = 0;
    // False when the store did not keep it.
    virtual bool write(const QString &account, const QString &password) = 0;
};

// The desktop's Secret Service, service "Halmex"; unavailable in a build without libsecret or a
// session without the service.
std::unique_ptr<Store> DesktopStore();

class MemoryStore : public Store {
public:
    explicit MemoryStore(bool available = true) : available_(available) {}
    bool available() override { return available_; }
    std::optional<QString> read(const QString &account) override;
    bool write(const QString &account, const QString &password) override;

private:
    bool available_;
    QHash<QString, QString> values_;
};

} // namespace secret
