/*
 * Builds one export document as UTF-8 bytes in memory, with indentation, and saves it to a file.
 * The constructor writes the header and opens the levels down to the chapter; callers add
 * elements, and Close ends whatever is still open. A start tag stays unfinished until the next
 * element, text or end arrives, which is what lets attributes be added and empty elements be
 * closed short. The stack of open names and a few flags carry that state from call to call.
 */
#include "ranexport/RanDocument.h"

#include "platform/base/Error.h"
#include "ranexport/ValueRules.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <type_traits>
#include <utility>

namespace ranexport {

// Returns with the chapter element's start tag still open, so callers continue inside it. Every
// Attribute call must directly follow its Begin, because the next element would complete the tag.
RanDocument::RanDocument(const RanChapter &chapter, const DocumentHeader &header, qint64 idid, const QString &semester)
{
    bytes_.reserve(8192);
    bytes_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    Begin(u"DOCUMENT_RAN");
    Begin(u"HEADER");
    Value(u"codXml", header.codXml);
    Text(u"dataExport", DataOraXml(header.exportTime.date(), header.exportTime.time()));
    Text(u"indicativ", QStringLiteral("ADAUGA_SI_INLOCUIESTE"));
    Text(u"sirutaUAT", header.sirutaUat);
    End();
    Begin(u"BODY");
    Begin(u"gospodarie");
    Attribute(u"identificator", QString::number(idid));
    if (chapter.yearWrapped) {
        Begin(u"anRaportare");
        Attribute(u"an", QString::number(header.year));
    }
    Begin(chapter.element);
    // The semester argument is ignored for chapters that are not split by semester.
    if (chapter.semester)
        Attribute(u"semestru", semester);
    Attribute(u"codCapitol", chapter.code);
    Attribute(u"denumire", chapter.title);
}

void RanDocument::AppendName(QAnyStringView name)
{
    name.visit([this](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>) {
            // Each character is cut to one byte and nothing is escaped, so element and attribute
            // names must be plain ASCII.
            for (const QChar c : view)
                bytes_.push_back(char(c.unicode()));
        } else {
            bytes_.append(reinterpret_cast<const char *>(view.data()), std::size_t(view.size()));
        }
    });
}

// Completes a pending start tag and tells whether text was written just before. The flag is
// replaced at each call, so text suppresses the line break only for the tag right after it. An
// element begun as empty is closed here and taken off the stack.
bool RanDocument::FinishStart(bool contents)
{
    const bool hadSomethingWritten = wroteSomething_;
    wroteSomething_ = contents;
    if (!inStart_)
        return hadSomethingWritten;
    if (inEmpty_) {
        bytes_.append("/>", 2);
        openNames_.resize(nameStarts_.back());
        nameStarts_.pop_back();
        lastWasStart_ = false;
    } else {
        bytes_.push_back('>');
    }
    inStart_ = inEmpty_ = false;
    return hadSomethingWritten;
}

void RanDocument::Indent(std::size_t level)
{
    bytes_.push_back('\n');
    for (std::size_t i = 0; i < level; ++i)
        bytes_.append("  ", 2);
}

void RanDocument::Start(QAnyStringView name, bool empty)
{
    // FinishStart must go first: it may take an empty element off the stack, and the indent depth
    // is read from that stack afterwards.
    if (!FinishStart(false))
        Indent(nameStarts_.size());
    bytes_.push_back('<');
    // Open names lie end to end in openNames_, with their offsets in nameStarts_. After
    // DOCUMENT_RAN and HEADER the offsets are 0 and 12; closing HEADER copies the text from 12 on
    // and cuts the string back to 12.
    const std::size_t at = bytes_.size();
    AppendName(name);
    nameStarts_.push_back(openNames_.size());
    openNames_.append(bytes_, at);
    inStart_ = lastWasStart_ = true;
    inEmpty_ = empty;
}

void RanDocument::Begin(QAnyStringView name)
{
    Start(name, false);
}

void RanDocument::End()
{
    if (nameStarts_.empty())
        return;
    if (inStart_ && !inEmpty_) {
        // Nothing inside: closed as an empty element.
        bytes_.append("/>", 2);
        lastWasStart_ = inStart_ = false;
        openNames_.resize(nameStarts_.back());
        nameStarts_.pop_back();
        return;
    }
    // The closing tag gets its own line after child elements but stays on the same line after
    // text, where a break would become part of the value.
    if (!FinishStart(false) && !lastWasStart_)
        Indent(nameStarts_.size() - 1);
    if (nameStarts_.empty())
        return;
    lastWasStart_ = false;
    bytes_.append("</", 2);
    bytes_.append(openNames_, nameStarts_.back());
    bytes_.push_back('>');
    openNames_.resize(nameStarts_.back());
    nameStarts_.pop_back();
}

// The start tag is completed even for empty text, which gives <a></a>, whereas Begin followed by
// End gives <a/>.
void RanDocument::Text(QAnyStringView name, const QString &text)
{
    Start(name, false);
    FinishStart(true);
    AppendEscaped(text, false);
    End();
}

// Needs no End from the caller: the next Start or End writes the closing "/>". An End meant for
// this element would close its parent as well.
void RanDocument::Value(QAnyStringView name, const QString &value)
{
    Start(name, true);
    Attribute(u"value", value);
}

void RanDocument::Attribute(QAnyStringView name, const QString &value)
{
    bytes_.push_back(' ');
    AppendName(name);
    bytes_.append("=\"", 2);
    AppendEscaped(value, true);
    bytes_.push_back('"');
}

namespace {

// The stream writer's escaping, as text.
QString Escaped(QStringView text, bool escapeWhitespace)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'<': escaped += QLatin1String("&lt;"); break;
        case u'>': escaped += QLatin1String("&gt;"); break;
        case u'&': escaped += QLatin1String("&amp;"); break;
        case u'"': escaped += QLatin1String("&quot;"); break;
        case u'\t': escaped += escapeWhitespace ? QLatin1String("&#9;") : QLatin1String("\t"); break;
        case u'\n': escaped += escapeWhitespace ? QLatin1String("&#10;") : QLatin1String("\n"); break;
        case u'\r': escaped += escapeWhitespace ? QLatin1String("&#13;") : QLatin1String("\r"); break;
        default:
            if (c > 0x1F && c < 0xFFFE)
                escaped += ch;
            break;
        }
    }
    return escaped;
}

} // namespace

// Encodes straight to UTF-8 without a temporary string until a surrogate turns up. Attribute
// values need their tabs and line breaks as character references, since an XML parser would
// otherwise turn them into spaces.
void RanDocument::AppendEscaped(const QString &text, bool escapeWhitespace)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = p + text.size();
    for (; p != end; ++p) {
        const char16_t c = *p;
        if (c >= 0x80) {
            // Two bytes hold up to 11 bits: U+0103 gives C4 from its upper bits and 83 from its
            // lower six.
            if (c < 0x800) {
                bytes_.push_back(char(0xC0 | (c >> 6)));
                bytes_.push_back(char(0x80 | (c & 0x3F)));
            } else if (c >= 0xFFFE) {
                // Not a character XML can hold: left out, as the stream writer does.
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                // A surrogate: the rest goes through Qt's own conversion, pairs and strays alike.
                bytes_.append(Escaped(QStringView(p, end), escapeWhitespace).toUtf8().toStdString());
                // Everything from the surrogate to the end has been written by now, so going on
                // with the loop would write it twice.
                return;
            } else {
                bytes_.push_back(char(0xE0 | (c >> 12)));
                bytes_.push_back(char(0x80 | ((c >> 6) & 0x3F)));
                bytes_.push_back(char(0x80 | (c & 0x3F)));
            }
            continue;
        }
        switch (c) {
        case u'<': bytes_.append("&lt;", 4); break;
        case u'>': bytes_.append("&gt;", 4); break;
        case u'&': bytes_.append("&amp;", 5); break;
        case u'"': bytes_.append("&quot;", 6); break;
        case u'\t':
            if (escapeWhitespace)
                bytes_.append("&#9;", 4);
            else
                bytes_.push_back('\t');
            break;
        case u'\n':
            if (escapeWhitespace)
                bytes_.append("&#10;", 5);
            else
                bytes_.push_back('\n');
            break;
        case u'\r':
            if (escapeWhitespace)
                bytes_.append("&#13;", 5);
            else
                bytes_.push_back('\r');
            break;
        default:
            // Other control characters are left out, as the stream writer does.
            if (c > 0x1F)
                bytes_.push_back(char(c));
            break;
        }
    }
}

void RanDocument::Close()
{
    // Ending twice would add a second final newline, so Finish and Save can both be called on one
    // document.
    if (!finished_) {
        while (!nameStarts_.empty())
            End();
        bytes_.push_back('\n');
        finished_ = true;
    }
}

// Returns a copy of the bytes. The letter correction belongs to Save, so it shows here only if
// Save ran before.
QByteArray RanDocument::Finish()
{
    Close();
    return QByteArray(bytes_.data(), qsizetype(bytes_.size()));
}

void RanDocument::Save(const QString &fileName)
{
    Close();
    // The correction works in place and keeps the length, so it can run on the finished bytes just
    // before they are written.
    CorrectRomanianLetters(bytes_.data(), qsizetype(bytes_.size()));
    const qint64 size = qint64(bytes_.size());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) || file.write(bytes_.data(), size) != size)
        throw platform::Error(QStringLiteral("Nu pot scrie fisierul %1!\r%2")
                                  .arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

void CorrectRomanianLetters(char *data, qsizetype size)
{
    struct Pair {
        char found[2];
        char written[2];
    };
    static const Pair pairs[] = {
        {{'\xC2', '\xAA'}, {'\xC5', '\x9E'}}, {{'\xC2', '\xBA'}, {'\xC5', '\x9F'}}, {{'\xC3', '\x9E'}, {'\xC5', '\xA2'}},
        {{'\xC3', '\xBE'}, {'\xC5', '\xA3'}}, {{'\xC3', '\x83'}, {'\xC4', '\x82'}}, {{'\xC3', '\xA3'}, {'\xC4', '\x83'}},
    };
    // C2 and C3 are lead bytes in UTF-8, never continuation bytes, so in valid text a match cannot
    // start inside another character. The replacements begin with C4 or C5, so a second pass
    // changes nothing.
    for (qsizetype i = 0; i + 1 < size; ++i) {
        // Every pair found begins with C2 or C3.
        if (data[i] != '\xC2' && data[i] != '\xC3')
            continue;
        for (const Pair &pair : pairs) {
            if (data[i] == pair.found[0] && data[i + 1] == pair.found[1]) {
                data[i] = pair.written[0];
                data[i + 1] = pair.written[1];
                break;
            }
        }
    }
}

// Takes the array by value, and data() detaches it, so the caller's own bytes stay unchanged.
QByteArray CorrectRomanianLetters(QByteArray bytes)
{
    CorrectRomanianLetters(bytes.data(), bytes.size());
    return bytes;
}

} // namespace ranexport
