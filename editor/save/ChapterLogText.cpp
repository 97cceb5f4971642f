/*
 * Puts the log text together from its end: the tail is measured first, and only what stands before
 * it is cut.
 */
#include "editor/save/ChapterLogText.h"

#include <algorithm>

namespace save {

QString ChapterLogText(const QString &prefix, const QString &householdName, const QString &suffix, int rowIndex)
{
    const QString separator = QStringLiteral(" : ");
    const QString tail = rowIndex < 0 ? suffix : suffix + QString::number(rowIndex);
    const qsizetype room = LogTextWidth - tail.size();
    QString head = prefix + separator + householdName;
    // With a tail of 10 characters and a prefix of 40, room is 110 and the name keeps 67.
    if (head.size() > room) {
        const qsizetype nameRoom = std::max<qsizetype>(0, room - prefix.size() - separator.size());
        head = (prefix + separator).left(room) + householdName.left(nameRoom);
    }
    // A negative count would make left() return the whole string, hence the floor of 0.
    return head.left(std::max<qsizetype>(0, room)) + tail;
}

} // namespace save
