#pragma once

#include <QString>

// Case changes of a to z and A to Z only: the other letters (those of the Windows-1250 code
// page too) stay as they are, as the stored texts expect.
namespace ascii {

inline QChar upper(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

inline QChar lower(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

inline QString lower(QString text)
{
    for (QChar &c : text)
        c = lower(c);
    return text;
}

// The text without the characters up to the blank (controls included) at both ends.
inline QString trim(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}

} // namespace ascii
