/*
 * Duplicates one table row of an RTF text by offsets instead of by editing a copy. The marker
 * locates the row, whose bounds are its own "\irow" mark, searched backwards, and the next row's
 * mark, searched forwards. The result is an ordered list of views in which the marker's range is
 * swapped for the replacement. Those views borrow from the text and the replacement, so both must
 * outlive the list; JoinPieces makes an independent copy.
 */
#include "documents/page/RepeatModelRow.h"

#include <QFile>
#include <QSaveFile>

#include <cctype>

namespace documents::page {

namespace {

// Lines of a text held as offsets: a line runs from its start to its content end (before "\r\n"
// or "\n") and the next line starts after the "\n". A line exists when its start is inside.
class Lines {
public:
    explicit Lines(QByteArrayView text) : text_(text) {}

    qsizetype startOf(qsizetype at) const
    {
        while (at > 0 && text_[at - 1] != '\n')
            --at;
        return at;
    }
    qsizetype contentEnd(qsizetype lineStart) const
    {
        const qsizetype feed = text_.indexOf('\n', lineStart);
        if (feed < 0)
            return text_.size();
        // An empty line has its feed at lineStart; without the first test the character before the
        // line would be read.
        return feed > lineStart && text_[feed - 1] == '\r' ? feed - 1 : feed;
    }
    qsizetype nextStart(qsizetype lineStart) const
    {
        const qsizetype feed = text_.indexOf('\n', lineStart);
        return feed < 0 ? text_.size() : feed + 1;
    }
    // The line break that ends the line before the one starting at lineStart (> 0).
    qsizetype breakBefore(qsizetype lineStart) const
    {
        // In "a\r\nb" the line at 3 gives 1, the "\r"; in "a\nb" the line at 2 gives 1, the "\n".
        return lineStart >= 2 && text_[lineStart - 2] == '\r' ? lineStart - 2 : lineStart - 1;
    }
    bool exists(qsizetype lineStart) const { return lineStart < text_.size(); }

    // Where "\irow<n>" stands in [from, to) as a whole control word (not "\irow40" for 4); -1 none.
    qsizetype rowMark(qsizetype from, qsizetype to, const QByteArray &mark) const
    {
        for (qsizetype at = text_.indexOf(mark, from); at >= 0 && at + mark.size() <= to;
             at = text_.indexOf(mark, at + 1)) {
            const qsizetype after = at + mark.size();
            if (after >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[after])))
                return at;
        }
        return -1;
    }

private:
    QByteArrayView text_;
};

// Appends text[from, to) with the marker's range given as its replacement.
class PieceWriter {
public:
    PieceWriter(QByteArrayView text, qsizetype marker, qsizetype markerSize, QByteArrayView replacement,
                TextPieces &pieces)
        : text_(text), marker_(marker), markerEnd_(marker + markerSize), replacement_(replacement), pieces_(pieces)
    {
    }
    // A range that spans the marker splits into the text before it, the replacement and the text
    // after it. Both halves lie outside the marker, so the recursion goes one level deep. A range
    // must not cut through the marker, or the replacement would still go out whole.
    void range(qsizetype from, qsizetype to)
    {
        if (from >= to)
            return;
        if (to <= marker_ || from >= markerEnd_) {
            pieces_.append(text_.sliced(from, to - from));
            return;
        }
        range(from, marker_);
        pieces_.append(replacement_);
        range(markerEnd_, to);
    }
    void piece(QByteArrayView view) { pieces_.append(view); }

private:
    QByteArrayView text_;
    qsizetype marker_, markerEnd_;
    QByteArrayView replacement_;
    TextPieces &pieces_;
};

} // namespace

QByteArray JoinPieces(const TextPieces &pieces)
{
    qsizetype size = 0;
    for (QByteArrayView piece : pieces)
        size += piece.size();
    QByteArray out;
    out.reserve(size);
    for (QByteArrayView piece : pieces)
        out.append(piece);
    return out;
}

bool RepeatModelRowPieces(QByteArrayView text, QByteArrayView marker, QByteArrayView replacement, int rowNumber,
                          int copies, TextPieces &pieces)
{
    // Set first, so a false return leaves the whole text unchanged in the list and it can still be
    // poured.
    pieces = {text};
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return false;
    TextPieces out;
    PieceWriter write(text, at, marker.size(), replacement, out);
    if (copies <= 0) {
        write.range(0, text.size());
        pieces = std::move(out);
        return true;
    }
    const Lines lines(text);
    const qsizetype markerLine = lines.startOf(at);

    const QByteArray mark = "\\irow" + QByteArray::number(rowNumber);
    qsizetype first = markerLine, start = -1;
    // The break keeps first on the line of the mark. The text's very first line is not searched,
    // so first stays above 0, as breakBefore needs.
    for (; first > 0 && start < 0; first = lines.startOf(first - 1)) {
        start = lines.rowMark(first, lines.contentEnd(first), mark);
        if (start >= 0)
            break;
    }
    if (start < 0)
        return false;

    // The text in front of the first mark went to the previous line: the search goes on from it.
    const QByteArray nextMark = "\\irow" + QByteArray::number(rowNumber + 1);
    qsizetype last = markerLine, end = -1;
    for (; lines.exists(lines.nextStart(last)) && end < 0; last = lines.nextStart(last)) {
        // On the row's own first line the search begins at its mark, which keeps end behind start.
        end = lines.rowMark(last == first ? start : last, lines.contentEnd(last), nextMark);
        if (end >= 0)
            break;
    }
    if (end < 0)
        return false;

    // With one copy for row 4, the lines "A", "x\irow4 b", "c\irow5 d", "E" become "Ax", "\irow4
    // b", "c", "\irow4 b", "c", "\irow5 dE". The breaks move so that each row mark opens a line.
    const qsizetype breakA = lines.breakBefore(first);
    const QByteArrayView lineBreak = text.sliced(breakA, first - breakA);
    const qsizetype lastEnd = lines.contentEnd(last), afterLast = lines.nextStart(last);
    write.range(0, breakA);
    write.range(first, start);
    write.piece(lineBreak);
    // The original row counts too: 2 copies write the range 3 times, each with the marker
    // replaced.
    for (int c = 0; c <= copies; ++c) {
        if (c > 0)
            write.piece(lineBreak);
        write.range(start, end);
    }
    write.piece(text.sliced(lastEnd, afterLast - lastEnd));
    write.range(end, lastEnd);
    write.range(afterLast, text.size());
    pieces = std::move(out);
    return true;
}

// The file is replaced only by a successful commit; on a false return it keeps its old content.
// QSaveFile remembers a failed write and makes commit fail, so the write needs no check of its
// own.
bool RepeatModelRow(const QString &FileName, const QByteArray &Marker, const QByteArray &Replacement, int RowNumber,
                    int Copies)
{
    QFile in(FileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = in.readAll();
    in.close();
    TextPieces pieces;
    if (!RepeatModelRowPieces(text, Marker, Replacement, RowNumber, Copies, pieces))
        return false;
    QSaveFile out(FileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(JoinPieces(pieces));
    return out.commit();
}

} // namespace documents::page
