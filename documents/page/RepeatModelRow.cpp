#include "documents/page/RepeatModelRow.h"

#include <QFile>
#include <QSaveFile>

namespace documents::page {

namespace {

// Where "\irow<n>" stands in the line as a whole control word (not "\irow40" for 4); -1 none.
qsizetype rowMarkAt(const QByteArray &line, int n)
{
    const QByteArray mark = "\\irow" + QByteArray::number(n);
    for (qsizetype at = line.indexOf(mark); at >= 0; at = line.indexOf(mark, at + 1)) {
        const qsizetype after = at + mark.size();
        if (after >= line.size() || !std::isdigit(static_cast<unsigned char>(line[after])))
            return at;
    }
    return -1;
}

} // namespace

QList<QByteArray> SplitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QByteArray JoinLines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

bool RepeatModelRowInLines(QList<QByteArray> &lines, const QByteArray &marker, const QByteArray &replacement,
                           int rowNumber, int copies)
{
    qsizetype markerLine = -1;
    for (qsizetype i = 0; i < lines.size() && markerLine < 0; ++i)
        if (lines[i].contains(marker))
            markerLine = i;
    if (markerLine < 0)
        return false;
    QList<QByteArray> out = lines;
    const qsizetype at = out[markerLine].indexOf(marker);
    out[markerLine].replace(at, marker.size(), replacement);
    if (copies > 0) {
        qsizetype first = -1, last = -1;
        for (qsizetype i = markerLine; i >= 1 && first < 0; --i)
            if (rowMarkAt(out[i], rowNumber) >= 0)
                first = i;
        for (qsizetype i = markerLine; i < out.size() - 1 && last < 0; ++i)
            if (rowMarkAt(out[i], rowNumber + 1) >= 0)
                last = i;
        if (first < 0 || last < 0)
            return false;
        // The block starts with its row mark ...
        const qsizetype start = rowMarkAt(out[first], rowNumber);
        out[first - 1] += out[first].left(start);
        out[first].remove(0, start);
        // ... and ends right before the next row's mark.
        const qsizetype end = rowMarkAt(out[last], rowNumber + 1);
        out[last + 1].prepend(out[last].mid(end));
        out[last].truncate(end);
        const QList<QByteArray> block = out.mid(first, last - first + 1);
        for (int c = 0; c < copies; ++c)
            for (qsizetype i = 0; i < block.size(); ++i)
                out.insert(last + 1 + c * block.size() + i, block[i]);
    }
    lines = std::move(out);
    return true;
}

bool RepeatModelRow(const QString &FileName, const QByteArray &Marker, const QByteArray &Replacement, int RowNumber,
                    int Copies)
{
    QFile in(FileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = SplitLines(in.readAll());
    in.close();
    if (!RepeatModelRowInLines(lines, Marker, Replacement, RowNumber, Copies))
        return false;
    QSaveFile out(FileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(JoinLines(lines));
    return out.commit();
}

} // namespace documents::page
