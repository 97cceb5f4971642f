#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

// One running program of a kind per user and program folder: a later start asks the running one
// to come forward and ends, before it has made a window or touched a file.
namespace shell {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // program names the kind ("Halmex", the updater); the socket name is made of it and a hash of
    // the user and the program folder, so users and folders never meet.
    SingleInstance(const QString &program, const QString &userName, const QString &programFolder,
                   QObject *parent = nullptr);

    // True when no other instance runs; this one then answers later starts. False when one runs:
    // it has been asked to come forward.
    bool claim();

    // Run in the first instance when a later one starts.
    std::function<void()> onAnotherStart;

    const QString &name() const { return name_; }

private:
    bool askRunningOne();

    QString name_;
    QLocalServer server_;
};

} // namespace shell
