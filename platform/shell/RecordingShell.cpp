/*
 * Appends one Request per call and returns a preset result, so a test can read afterwards what was
 * asked and in which order. Deleting without the trash is the exception, as it returns the real
 * outcome of removeTree().
 */
#include "platform/shell/RecordingShell.h"

#include "platform/shell/Folders.h"

namespace shell {

bool RecordingShell::open(const QString &path)
{
    // The values follow the field order of Request; those that a call has no use for stay empty or
    // false.
    requests.append({QStringLiteral("open"), path, {}, {}, false, {}});
    return answer;
}

bool RecordingShell::openAddress(const QUrl &address)
{
    requests.append({QStringLiteral("openAddress"), address.toString(QUrl::FullyEncoded), {}, {}, false, {}});
    return answer;
}

bool RecordingShell::print(const QString &path)
{
    requests.append({QStringLiteral("print"), path, {}, {}, false, {}});
    return answer;
}

bool RecordingShell::startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    requests.append({QStringLiteral("start"), program, arguments, workingFolder, false, {}});
    return answer;
}

std::optional<QString> RecordingShell::pickFolder(const QString &title, const QString &startFolder)
{
    requests.append({QStringLiteral("pickFolder"), title, {}, startFolder, false, {}});
    return pickedFolder;
}

bool RecordingShell::deleteTree(const QString &path, bool toTrash)
{
    // Noted before the deletion, so a refused one is on the list too.
    requests.append({QStringLiteral("deleteTree"), path, {}, {}, toTrash, {}});
    // The trash is the user's: a test never sends anything there.
    return toTrash ? answer : removeTree(path, false);
}

bool RecordingShell::registerAssociation(const Association &association)
{
    requests.append({QStringLiteral("register"), association.programPath, {}, {}, false, association});
    return answer;
}

} // namespace shell
