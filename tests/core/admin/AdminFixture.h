#pragma once

#include "core/startup/Unit1.h"
#include "core/admin/Unit4.h"
#include "core/admin/Unit5.h"
#include "core/siruta/SirutaU.h"
#include "core/ui/ErrorUnit.h"
#include "platform/sql/Database.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QWidget;

namespace admintest {

// Runs act once the window is shown (it is expected to close it); fails the test when the window
// does not show within a few seconds. Call before the call that shows the window modally.
void whenShown(QWidget &window, std::function<void()> act);

// A fresh program folder with the windows of the administration: its own settings files, the
// message box, a small code list and a password prompt. Waits are counted, not waited.
struct Admin {
    QTemporaryDir root;
    sql::Database db;
    TForm1 form;
    TErori box;
    TSirutaF codes;
    TForm4 admin;
    TForm5 prompt;
    QList<int> waits; // the delays after wrong passwords, in ms

    Admin();
    QString path(const QString &relative) const { return root.filePath(relative); }
    QByteArray settingsFile() const;
    QByteArray machineFile() const;
    void writeSettings(const QByteArray &text) const;
    void writeMachine(const QByteArray &text) const;
    // Makes <folder> with a .dbf file for each register table except those left out.
    void makeDataFolder(const QString &folder, const QStringList &leftOut = {}) const;
};

} // namespace admintest
