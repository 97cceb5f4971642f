/*
 * Reads RTF in a single pass, character by character, into paragraphs of runs. The main loop
 * handles braces and plain characters and passes what follows a backslash to the control word or
 * control symbol code; text from all three meets in addChar, which decides whether it is kept and
 * in which run. Formatting lives in a state that is saved at each opening brace and restored at
 * the closing one, while the colour table and the fallback counter belong to the whole reading.
 * Plain text takes a separate, simpler path, which also serves as the fallback when the RTF can't
 * be read.
 */
#include "platform/rtf/RichText.h"

#include "platform/text/Cp1250.h"

#include <QHash>
#include <QSet>

namespace richtext {

namespace {

// Limits the saved states: the 401st brace open at one time ends the reading without a document.
constexpr int MaxDepth = 400;

// Everything here ends with the group that set it, because run() restores the saved copy at the
// closing brace. That is also how skipping and colorTable get switched off; no code clears them
// directly.
struct CharState {
    bool bold = false, italic = false, underline = false;
    int color = -1; // index into the colour table; -1 for the box's own colour
    int halfPoints = 0;
    int skipAfterUnicode = 1; // \ucN
    bool skipping = false;    // inside a destination whose text is not shown
    bool colorTable = false;
};

// Destinations whose content is not text of the document.
const QSet<QString> &hiddenDestinations()
{
    static const QSet<QString> names = {
        QStringLiteral("fonttbl"),  QStringLiteral("stylesheet"), QStringLiteral("info"),     QStringLiteral("pict"),
        QStringLiteral("object"),   QStringLiteral("header"),     QStringLiteral("headerl"),  QStringLiteral("headerr"),
        QStringLiteral("headerf"),  QStringLiteral("footer"),     QStringLiteral("footerl"),  QStringLiteral("footerr"),
        QStringLiteral("footerf"),  QStringLiteral("footnote"),   QStringLiteral("fldinst"),  QStringLiteral("listtable"),
        QStringLiteral("listoverridetable"), QStringLiteral("rsidtbl"), QStringLiteral("generator"), QStringLiteral("filetbl"),
        QStringLiteral("revtbl"),   QStringLiteral("xmlnstbl"),   QStringLiteral("themedata"), QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"), QStringLiteral("pgdsctbl"), QStringLiteral("pntext"),
        QStringLiteral("pntxta"),   QStringLiteral("pntxtb"),     QStringLiteral("bkmkstart"), QStringLiteral("bkmkend"),
        QStringLiteral("author"),   QStringLiteral("operator"),   QStringLiteral("title"),    QStringLiteral("comment"),
        QStringLiteral("template"), QStringLiteral("nonshppict"), QStringLiteral("shp"),      QStringLiteral("annotation"),
        QStringLiteral("atnid"),    QStringLiteral("atnauthor"),  QStringLiteral("txe"),      QStringLiteral("xe"),
        QStringLiteral("tc"),       QStringLiteral("userprops"),  QStringLiteral("mmathPr"),  QStringLiteral("wgrffmtfilter"),
    };
    return names;
}

// Tab and line map to the characters that Run::text uses for them, so they go through addChar like
// ordinary text.
const QHash<QString, QChar> &symbolWords()
{
    static const QHash<QString, QChar> words = {
        {QStringLiteral("emdash"), QChar(0x2014)},    {QStringLiteral("endash"), QChar(0x2013)},
        {QStringLiteral("lquote"), QChar(0x2018)},    {QStringLiteral("rquote"), QChar(0x2019)},
        {QStringLiteral("ldblquote"), QChar(0x201C)}, {QStringLiteral("rdblquote"), QChar(0x201D)},
        {QStringLiteral("bullet"), QChar(0x2022)},    {QStringLiteral("emspace"), QChar(0x2003)},
        {QStringLiteral("enspace"), QChar(0x2002)},   {QStringLiteral("qmspace"), QChar(0x2005)},
        {QStringLiteral("tab"), QLatin1Char('\t')},   {QStringLiteral("line"), QLatin1Char('\n')},
    };
    return words;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Keeps a reference to the text, so the string must outlive the reader. An object is meant for one
// run(), since position and document aren't reset at its start.
class Reader {
public:
    explicit Reader(const QString &text) : s_(text) {}

    std::optional<Document> run()
    {
        // addChar writes into the last paragraph without checking, so one has to exist before the
        // first character.
        doc_.paragraphs.append(Paragraph{});
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == QLatin1Char('{')) {
                ++i_;
                if (stack_.size() >= MaxDepth)
                    return std::nullopt;
                stack_.append(state_);
                // Set just after an opening brace and cleared by whatever comes next, so that a
                // destination name counts only in first place in its group.
                pendingDestination_ = true;
            } else if (c == QLatin1Char('}')) {
                ++i_;
                if (stack_.isEmpty())
                    return std::nullopt;
                state_ = stack_.takeLast();
                pendingDestination_ = false;
                if (stack_.isEmpty())
                    break; // the document's closing brace: what follows is not part of it
            } else if (c == QLatin1Char('\\')) {
                ++i_;
                controlWord();
            } else {
                ++i_;
                pendingDestination_ = false;
                if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                    continue;
                // In the colour table a semicolon closes an entry and other plain characters mean
                // nothing. The components themselves arrive as control words through apply().
                if (state_.colorTable) {
                    if (c == QLatin1Char(';'))
                        endColor();
                    continue;
                }
                addChar(c);
            }
        }
        // "a\par\par}" makes three paragraphs and loses one, so the blank line the user sees
        // stays. The size check keeps the single empty paragraph of an empty text.
        if (doc_.paragraphs.size() > 1 && doc_.paragraphs.last().runs.isEmpty())
            doc_.paragraphs.removeLast(); // the "\par" before the closing brace ends the last paragraph
        // Reached at the end of the input as well, so a text whose last braces are missing still
        // gives what was read.
        return doc_;
    }

private:
    void controlWord()
    {
        if (i_ >= s_.size())
            return;
        const QChar c = s_[i_];
        // Only ASCII letters form a word; anything else after the backslash is a one-character
        // symbol.
        if (!c.isLetter() || c.unicode() > 127) {
            ++i_;
            controlSymbol(c);
            return;
        }
        const qsizetype start = i_;
        while (i_ < s_.size() && s_[i_].unicode() < 128 && s_[i_].isLetter() && i_ - start < 32)
            ++i_;
        const QString word = s_.mid(start, i_ - start);
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        if (i_ < s_.size() && s_[i_] == QLatin1Char('-')) {
            negative = true;
            ++i_;
        }
        int digits = 0;
        while (i_ < s_.size() && s_[i_].isDigit() && s_[i_].unicode() < 128) {
            // Digits after the tenth are passed over but not added, so the number can't overflow
            // qint64; the call to apply() then clamps it to a million either way.
            if (digits < 10)
                param = param * 10 + (s_[i_].unicode() - '0');
            ++digits;
            ++i_;
            hasParam = true;
        }
        if (negative)
            param = -param;
        // One blank belongs to the control word as its end. In "\b  x" the second blank is text.
        if (i_ < s_.size() && s_[i_] == QLatin1Char(' '))
            ++i_;
        // Taken and cleared before apply(), so the next word of the same group is no longer first.
        const bool first = pendingDestination_;
        pendingDestination_ = false;
        apply(word, hasParam, static_cast<int>(qBound<qint64>(qint64(-1000000), param, qint64(1000000))), first);
    }

    void controlSymbol(QChar c)
    {
        const bool first = pendingDestination_;
        pendingDestination_ = false;
        switch (c.unicode()) {
        case '*':
            // The mark hides the group whatever its name is. Words inside are still applied, but
            // their text is dropped until the closing brace restores the state.
            if (first)
                state_.skipping = true; // an optional destination this reader does not know
            return;
        case '\'': {
            int value = -1;
            if (i_ + 1 < s_.size() && hexValue(s_[i_]) >= 0 && hexValue(s_[i_ + 1]) >= 0)
                value = hexValue(s_[i_]) * 16 + hexValue(s_[i_ + 1]);
            // Without two hex digits nothing more is consumed, and the characters after the
            // apostrophe are read as ordinary text.
            if (value < 0)
                return;
            i_ += 2;
            // A hex escape counts as one character of a unicode fallback, so its two digits are
            // consumed first and the counter drops by one.
            if (skipChars_ > 0) {
                --skipChars_;
                return;
            }
            // For \'e3 the value is 14 * 16 + 3 = 227, which Windows-1250 maps to U+0103.
            const char byte = static_cast<char>(value);
            addChar(text::fromCp1250(QByteArrayView(&byte, 1)).at(0));
            return;
        }
        case '~': addChar(QChar(0x00A0)); return;
        case '_': addChar(QLatin1Char('-')); return;
        case '-': return; // optional hyphen
        // A backslash before a raw line break means a paragraph. With CR LF the CR makes it, and
        // the main loop ignores the LF, so there is one paragraph and not two.
        case '\r':
        case '\n': addParagraph(); return;
        default:
            addChar(c); // \\ \{ \} and any other escaped character stand for themselves
        }
    }

    void apply(const QString &word, bool hasParam, int param, bool first)
    {
        if (first && hiddenDestinations().contains(word)) {
            state_.skipping = true;
            return;
        }
        // The flags end with the group, but colors_ is a member of the reader, so \cf can look
        // entries up after the table is closed.
        if (word == QLatin1String("colortbl")) {
            state_.colorTable = true;
            state_.skipping = true;
            colors_.clear();
            red_ = green_ = blue_ = 0;
            colorGiven_ = false;
            return;
        }
        // While in the table, words other than the three components are ignored, so they can't
        // alter the text's format.
        if (state_.colorTable) {
            int *component = word == QLatin1String("red")     ? &red_
                             : word == QLatin1String("green") ? &green_
                             : word == QLatin1String("blue")  ? &blue_
                                                              : nullptr;
            if (component) {
                *component = qBound(0, param, 255);
                colorGiven_ = true;
            }
            return;
        }
        // A switch without a number turns on, and so does a number other than zero: \b and \b1
        // start bold, \b0 ends it.
        const bool on = !hasParam || param != 0;
        if (word == QLatin1String("par")) {
            addParagraph();
        } else if (word == QLatin1String("b")) {
            state_.bold = on;
        } else if (word == QLatin1String("i")) {
            state_.italic = on;
        } else if (word == QLatin1String("ul")) {
            state_.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            state_.underline = false;
        } else if (word == QLatin1String("cf")) {
            // Stored unchecked, since addChar tests the index against the table when it is used.
            state_.color = param;
        } else if (word == QLatin1String("fs")) {
            state_.halfPoints = hasParam && param > 0 && param <= 3276 ? param : 0;
        } else if (word == QLatin1String("plain")) {
            state_.bold = state_.italic = state_.underline = false;
            state_.color = -1;
            state_.halfPoints = 0;
        } else if (word == QLatin1String("uc")) {
            state_.skipAfterUnicode = qBound(0, param, 10);
        } else if (word == QLatin1String("u") && hasParam) {
            // RTF writes the code as a signed 16-bit number: -10179 becomes 55357 (0xD83D), the
            // first half of a surrogate pair whose second half comes as its own escape. Zero and
            // codes still out of range become U+FFFD.
            const int code = param < 0 ? param + 65536 : param;
            addChar(code > 0 && code < 65536 ? QChar(static_cast<char16_t>(code)) : QChar(0xFFFD));
            skipChars_ = state_.skipAfterUnicode;
            return;
        } else if (const auto symbol = symbolWords().find(word); symbol != symbolWords().end()) {
            addChar(*symbol);
        }
        skipChars_ = 0;
    }

    void endColor()
    {
        // An entry without components (the usual first one) is the automatic colour.
        if (colorGiven_)
            colors_.append((quint32(red_) << 16) | (quint32(green_) << 8) | quint32(blue_));
        else
            colors_.append(std::nullopt);
        // The next entry starts from zero, so one that names only red gets no green or blue from
        // its neighbour.
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    // The character state is left alone: bold that is on before \par stays on in the next
    // paragraph.
    void addParagraph()
    {
        skipChars_ = 0;
        if (!state_.skipping)
            doc_.paragraphs.append(Paragraph{});
    }

    void addChar(QChar c)
    {
        // Counted before the test for hidden text, so a fallback is used up inside a skipped group
        // too.
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        if (state_.skipping)
            return;
        Run format;
        format.bold = state_.bold;
        format.italic = state_.italic;
        format.underline = state_.underline;
        // Index -1 and indexes beyond the table leave the colour unset, as does an automatic
        // entry, which holds nullopt.
        if (state_.color >= 0 && state_.color < colors_.size())
            format.color = colors_[state_.color];
        format.halfPoints = state_.halfPoints;
        QList<Run> &runs = doc_.paragraphs.last().runs;
        // A new run starts only where the format changes, so neighbouring runs of a paragraph
        // differ in format.
        if (runs.isEmpty() || !runs.last().sameFormat(format))
            runs.append(format);
        runs.last().text += c;
    }

    const QString &s_;
    qsizetype i_ = 0;
    Document doc_;
    CharState state_;
    QList<CharState> stack_;
    bool pendingDestination_ = false;
    int skipChars_ = 0;
    QList<std::optional<quint32>> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;
};

} // namespace

bool Run::sameFormat(const Run &o) const
{
    return bold == o.bold && italic == o.italic && underline == o.underline && color == o.color && halfPoints == o.halfPoints;
}

bool IsRtf(const QString &text)
{
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        // Reached at the first character that isn't blank, so the loop decides there; a text of
        // blanks alone falls through to false.
        return c == QLatin1Char('{') && QStringView(text).trimmed().startsWith(QLatin1String("{\\rtf"));
    }
    return false;
}

std::optional<Document> Parse(const QString &rtf)
{
    if (!IsRtf(rtf))
        return std::nullopt;
    return Reader(rtf).run();
}

Document FromPlainText(const QString &text)
{
    Document doc;
    QString normal = text;
    // CR LF goes first; replacing single CRs before it would turn each pair into two line breaks.
    // An empty text still gives one paragraph, without runs, because split returns one empty
    // string.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : normal.split(QLatin1Char('\n'))) {
        Paragraph p;
        if (!line.isEmpty()) {
            Run run;
            run.text = line;
            p.runs.append(run);
        }
        doc.paragraphs.append(p);
    }
    return doc;
}

Document Load(const QString &text)
{
    if (std::optional<Document> doc = Parse(text))
        return *doc;
    // Damaged RTF ends up here as well and is shown with its control words as text.
    return FromPlainText(text);
}

QString PlainText(const Document &document)
{
    QStringList lines;
    for (const Paragraph &p : document.paragraphs) {
        QString line;
        for (const Run &r : p.runs)
            line += r.text;
        // Both kinds of break come out alike, so reading the result back with FromPlainText turns
        // a line break into a paragraph.
        lines << line.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace richtext
