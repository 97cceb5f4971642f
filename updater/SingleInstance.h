#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

// One updater per user and program folder: a later start asks the running one to come forward
// and ends.
namespace upgrade {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);

    // True when no other updater of this folder runs; this one then answers later starts.
    // False when one runs: it has been asked to come forward.
    bool claim();

    // Run in the first instance when a later one starts.
    std::function<void()> onAnotherStart;

    const QString &name() const { return name_; }

private:
    QString name_;
    QLocalServer server_;
};

} // namespace upgrade
