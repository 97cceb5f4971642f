#pragma once

#include "documents/page/RepeatModelRow.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace documents::page {

// The one forward pass: from the second line on, each "#" takes the next value in place and the
// search goes on right after the inserted text, so a value holding "#" is printed as it is.
// Pouring ends when the lines or the values run out; slots left over stay "#". lineDone is
// called after every line from the second on while values remain (the progress bar).
QByteArray PourValues(const TextPieces &text, const QList<QByteArray> &values,
                      const std::function<void(qsizetype line)> &lineDone = {});

} // namespace documents::page
