/*
 * Holds a settings file as a list of lines, each with its own bytes and line break, so that lines
 * nobody edits are written back unchanged. parse() cuts the bytes and classify() marks each line
 * as a section, an entry or neither; edited and inserted lines go through classify() too, which
 * keeps their parsed name and value in step with their text. Lookups and edits walk the list in
 * file order, carrying a flag for whether the current section is the wanted one.
 */
#include "platform/ini/IniDocument.h"

#include "platform/base/Error.h"
#include "platform/text/Cp1250.h"

namespace ini {
namespace {

// Refuses names that classify() would read back differently: key "a=b" with value 1 would return
// as key "a" with value "b=1", and section "a]b" as "a". Trimmed, because classify() trims as
// well.
QString checkedName(const QString &name, bool isSection)
{
    const QString trimmed = name.trimmed();
    bool ok = !trimmed.isEmpty() && !trimmed.contains(QLatin1Char('\r'))
              && !trimmed.contains(QLatin1Char('\n'));
    if (isSection)
        ok = ok && !trimmed.contains(QLatin1Char(']'));
    else
        ok = ok && !trimmed.contains(QLatin1Char('=')) && !trimmed.startsWith(QLatin1Char('['))
             && !trimmed.startsWith(QLatin1Char(';'));
    if (!ok)
        throw platform::Error(QStringLiteral("Numele \"%1\" nu poate fi scris ca %2 intr-un fisier de setari!")
                                  .arg(name, isSection ? QStringLiteral("sectiune") : QStringLiteral("cheie")));
    return trimmed;
}

// A break inside the value would start a new line of the file, perhaps read as another entry. Each
// break character becomes a space, so "a\r\nb" gets two.
QString oneLine(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v.trimmed();
}

} // namespace

IniDocument::Line IniDocument::classify(QByteArray text, QByteArray eol)
{
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    QByteArrayView bytes(line.text);
    // Skipped only in the view: line.text keeps the mark for toBytes(). Decoded as Cp1250 it would
    // become three characters in front of the "[" and hide a section.
    if (bytes.startsWith("\xEF\xBB\xBF")) // a byte-order mark left by an editor
        bytes = bytes.sliced(3);
    const QString s = text::fromCp1250(bytes).trimmed();
    if (s.isEmpty() || s.startsWith(QLatin1Char(';')))
        return line;
    if (s.startsWith(QLatin1Char('['))) {
        const qsizetype close = s.indexOf(QLatin1Char(']'));
        // A "[" line without "]" stays neither section nor entry, even if it holds "=".
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = s.mid(1, close - 1).trimmed();
        }
        return line;
    }
    // The first "=" divides, so "a=b=c" is key "a" with value "b=c"; a line that starts with "="
    // is no entry.
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    if (eq > 0) {
        const QString key = s.left(eq).trimmed();
        if (!key.isEmpty()) {
            line.kind = Kind::Entry;
            line.name = key;
            line.value = s.mid(eq + 1).trimmed();
        }
    }
    return line;
}

bool IniDocument::sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

IniDocument IniDocument::parse(QByteArrayView bytes)
{
    IniDocument doc;
    int crlf = 0;
    int lf = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        QByteArray eol;
        qsizetype textEnd;
        // The last line may lack a break: "a=1\r\nb=2" gives two lines, the second with an empty
        // eol. Bytes that end in a break add no empty line after it.
        if (end < 0) {
            end = bytes.size();
            textEnd = end;
        } else {
            textEnd = end;
            if (textEnd > start && bytes[textEnd - 1] == '\r') {
                --textEnd;
                eol = "\r\n";
                ++crlf;
            } else {
                eol = "\n";
                ++lf;
            }
            ++end;
        }
        doc.lines_.push_back(classify(bytes.sliced(start, textEnd - start).toByteArray(), eol));
        start = end;
    }
    // Lines added later follow the more frequent break; on a tie newline_ keeps its initial value.
    if (lf > crlf)
        doc.newline_ = "\n";
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (const Line &line : lines_) {
        out += line.text;
        out += line.eol;
    }
    return out;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    // Entries above the first section header are never matched. Repeated sections of one name are
    // searched as one, and the first matching entry wins.
    bool inSection = false;
    for (const Line &line : lines_) {
        if (line.kind == Kind::Section)
            inSection = sameName(line.name, s);
        else if (inSection && line.kind == Kind::Entry && sameName(line.name, k))
            return line.value;
    }
    return std::nullopt;
}

void IniDocument::insertLine(std::size_t at, const QByteArray &text)
{
    // A last line without a break gets one before anything follows it.
    if (at > 0 && lines_[at - 1].eol.isEmpty())
        lines_[at - 1].eol = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), classify(text, newline_));
}

bool IniDocument::removeKey(const QString &section, const QString &key)
{
    bool inSection = false;
    const auto before = lines_.size();
    // Removes every duplicate, also in repeated sections. The flag lives outside the lambda, since
    // the algorithm may copy its predicate, and it needs the lines in file order.
    std::erase_if(lines_, [&](const Line &line) {
        if (line.kind == Kind::Section)
            inSection = sameName(line.name, section);
        return inSection && line.kind == Kind::Entry && sameName(line.name, key);
    });
    return lines_.size() != before;
}

bool IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    // Both names are checked before any line is touched, so a throw leaves the document as it was.
    const QString s = checkedName(section, true);
    const QString k = checkedName(key, false);
    const QString v = oneLine(value);

    bool inSection = false;
    std::optional<std::size_t> sectionEnd; // after the last non-blank line of the first match
    bool inFirstMatch = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line &line = lines_[i];
        if (line.kind == Kind::Section) {
            inSection = sameName(line.name, s);
            inFirstMatch = inSection && !sectionEnd;
            if (inFirstMatch)
                sectionEnd = i + 1;
            continue;
        }
        // For "[A]", "x=1", "", "[B]" this ends at 2, so a new key of A lands before the blank
        // line.
        if (inFirstMatch && !line.text.trimmed().isEmpty())
            sectionEnd = i + 1;
        if (inSection && line.kind == Kind::Entry && sameName(line.name, k)) {
            // An equal value keeps the line's own spacing, and false tells the caller that nothing
            // changed.
            if (line.value == v)
                return false;
            // Keep the key as the file spells it.
            line = classify(text::toCp1250(line.name + QLatin1Char('=') + v), line.eol);
            return true;
        }
    }
    const QByteArray entry = text::toCp1250(k + QLatin1Char('=') + v);
    if (sectionEnd) {
        insertLine(*sectionEnd, entry);
    } else {
        // The size is read again for the entry, which puts it right after the new header.
        insertLine(lines_.size(), text::toCp1250(QLatin1Char('[') + s + QLatin1Char(']')));
        insertLine(lines_.size(), entry);
    }
    return true;
}

} // namespace ini
