/*
 * Copies the text pieces into one buffer and swaps slots for values as it goes. The line count and
 * the next value carry over from piece to piece, so a line may begin in one piece and end in the
 * next.
 */
#include "documents/page/PagePour.h"

#include <cstring>

namespace documents::page {

QByteArray PourValues(const TextPieces &text, const QList<QByteArray> &values,
                      const std::function<void(qsizetype line)> &lineDone)
{
    qsizetype size = 0;
    for (QByteArrayView piece : text)
        size += piece.size();
    for (const QByteArray &value : values)
        size += value.size();
    QByteArray out;
    // An upper bound, as each poured value also drops one "#"; the buffer need not grow while
    // pouring.
    out.reserve(size);

    qsizetype line = 0, next = 0;
    for (QByteArrayView piece : text) {
        const char *at = piece.data();
        const char *const end = at + piece.size();
        while (at < end) {
            const char *feed = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
            const char *lineEnd = feed ? feed + 1 : end;
            if (line > 0) {
                while (next < values.size()) {
                    const char *slot = static_cast<const char *>(std::memchr(at, '#', size_t(lineEnd - at)));
                    if (!slot)
                        break;
                    out.append(at, slot - at);
                    out.append(values[next++]);
                    at = slot + 1;
                }
            }
            out.append(at, lineEnd - at);
            at = lineEnd;
            if (feed) {
                // The line that takes the last value is not reported.
                if (line > 0 && lineDone && next < values.size())
                    lineDone(line);
                ++line;
            }
        }
    }
    return out;
}

} // namespace documents::page
