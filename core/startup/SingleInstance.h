#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

// One running program per user and program folder: a later start asks the running one to come
// forward and ends, before it has made a window or touched a file of the program.
namespace startup {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);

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

// Restores the window when it is minimised, else brings it to the front.
void bringForward(QWidget *window);

} // namespace startup
