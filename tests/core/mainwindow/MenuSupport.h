#pragma once

#include <QStringList>

class QAction;
class QMenu;
class TForm3;

namespace menutest {

// The entry of the menu at the caption path ("Liste Persoane", "Evidenta populatiei"); a
// missing one fails the test and gives null.
QAction *Entry(QMenu *menu, const QStringList &path);

// Every call of the window and every entry run by a later part set to write into the log: a
// call its name and arguments, an entry its place ("Rapoarte > Totaluri pe capitole"), an entry
// after a choice dialog its operation's name and what was chosen.
void RecordEveryCall(TForm3 &main, QStringList &log);

} // namespace menutest
