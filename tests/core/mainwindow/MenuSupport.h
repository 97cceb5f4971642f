#pragma once

#include "core/mainwindow/MainWindowCalls.h"

#include <QStringList>

class QAction;
class QMenu;

namespace menutest {

// The entry of the menu at the caption path ("Liste Persoane", "Evidenta populatiei"); a
// missing one fails the test and gives null.
QAction *Entry(QMenu *menu, const QStringList &path);

// Every call set to write its name and arguments into the log.
void RecordEveryCall(TMainWindowCalls &calls, QStringList &log);

} // namespace menutest
