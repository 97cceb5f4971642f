#pragma once

#include "platform/shell/Shell.h"

#include <QList>

namespace shell {

// A shell that does nothing on the desktop but note what it was asked, for tests. Deleting is
// real (through removeTree), since callers build on the folder being gone.
class RecordingShell : public Shell {
public:
    struct Request {
        QString action; // "open", "openAddress", "print", "start", "pickFolder", "deleteTree", "register"
        QString path;   // the file, folder or program; the address, fully encoded; the picker's title
        QStringList arguments;
        QString folder; // working folder; the picker's start folder
        bool toTrash = false;
        Association association;
    };

    QList<Request> requests;
    bool answer = true;                    // the result of open, print, start and register
    std::optional<QString> pickedFolder;   // the picker's answer (nothing = cancelled)

    bool open(const QString &path) override;
    bool openAddress(const QUrl &address) override;
    bool print(const QString &path) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    std::optional<QString> pickFolder(const QString &title, const QString &startFolder) override;
    bool deleteTree(const QString &path, bool toTrash) override;
    bool registerAssociation(const Association &association) override;
};

} // namespace shell
