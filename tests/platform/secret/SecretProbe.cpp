// Runs the desktop store once, in the session it is started in: "write ACCOUNT PASSWORD" or
// "read ACCOUNT". Prints "unavailable", "kept", "refused", the password read or "none".
#include "platform/secret/SecretStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const std::unique_ptr<secret::Store> store = secret::DesktopStore();
    if (!store->available()) {
        std::puts("unavailable");
        return 0;
    }
    if (args.value(0) == QLatin1String("write")) {
        std::puts(store->write(args.value(1), args.value(2)) ? "kept" : "refused");
        return 0;
    }
    const std::optional<QString> password = store->read(args.value(1));
    std::puts(password ? qPrintable(*password) : "none");
    return 0;
}
