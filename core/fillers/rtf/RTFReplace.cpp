/*
 * Builds an RTF document from a model by replacing placeholders, one line at a time. StartDocument
 * writes what stands before the model's first \pard; AppendBody writes the rest with the current
 * pairs, as often as asked, but without the closing brace, which Finish adds. ReplaceLine finds
 * its pairs through lookup tables kept in step with pairs_, and cursor_ carries the place in a run
 * of equal placeholders from one call to the next. Pairs are dropped after an append, so each body
 * needs its own group. StartDocument reports trouble as false, while the appending methods raise
 * platform::Error.
 */
#include "core/fillers/rtf/RTFReplace.h"

#include "core/register/RegisterContext.h"
#include "core/fillers/rtf/RtfText.h"
#include "platform/base/Error.h"
#include "platform/shell/InUse.h"
#include "platform/shell/Shell.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <vector>

namespace {

const QByteArray kPard = QByteArrayLiteral("\\pard");
const QByteArray kEmptyValue = QByteArrayLiteral("..........");

// Only A-Z change, byte for byte; Windows-1250 letters above 127 stay as they are. A lowered line
// therefore has the same length and offsets as the line itself, which ReplaceLine relies on.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

QByteArray lowerAscii(const QByteArray &text)
{
    QByteArray out = text;
    for (char &c : out)
        c = lowerAscii(c);
    return out;
}

// The first occurrence of needle in hay at or after from, letters a-z matched in any case.
qsizetype findNoCase(const QByteArray &hay, const QByteArray &needle, qsizetype from)
{
    // Negative when the needle is longer than the text: the loop does not run and the result is
    // -1.
    const qsizetype last = hay.size() - needle.size();
    for (qsizetype i = from; i <= last; ++i) {
        qsizetype j = 0;
        while (j < needle.size() && lowerAscii(hay[i + j]) == lowerAscii(needle[j]))
            ++j;
        if (j == needle.size())
            return i;
    }
    return -1;
}

bool hasSmallLetter(QByteArrayView text)
{
    for (const char c : text)
        if (c >= 'a' && c <= 'z')
            return true;
    return false;
}

QString upperAscii(const QString &text)
{
    QString out = text;
    for (QChar &ch : out)
        if (ch.unicode() >= 'a' && ch.unicode() <= 'z')
            ch = QChar(ch.unicode() - 'a' + 'A');
    return out;
}

// The letters a-z of an RTF fragment's text in capitals; control words and escapes (\'hh,
// \\, \{) stay as they are, so the fragment keeps its formatting.
QByteArray upperRtfText(QByteArray fragment)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (qsizetype i = 0; i < fragment.size(); ++i) {
        const char c = fragment[i];
        if (c == '\\' && i + 1 < fragment.size()) {
            const char next = fragment[i + 1];
            if (isLetter(next)) {
                // A control word is passed over whole, because RTF control words are
                // case-sensitive: "\b ana" becomes "\b ANA".
                ++i;
                while (i + 1 < fragment.size() && isLetter(fragment[i + 1]))
                    ++i;
            } else {
                // From the backslash, 3 steps reach the second hex digit of \'e3 and 1 step
                // reaches an escaped character; the loop's own ++i then leaves it behind.
                i += next == '\'' ? 3 : 1;
            }
        } else if (c >= 'a' && c <= 'z') {
            fragment[i] = static_cast<char>(c - 'a' + 'A');
        }
    }
    return fragment;
}

QString parenthesised(QString text)
{
    text.replace(QLatin1Char('{'), QLatin1Char('(')).replace(QLatin1Char('}'), QLatin1Char(')'));
    return text;
}

QByteArray trimmedBlanks(const QByteArray &text)
{
    return text.trimmed();
}

QByteArray withoutLineEnd(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// Reads a model line by line.
class ModelReader {
public:
    explicit ModelReader(const QString &path)
        : file_(path)
    {
        if (!file_.open(QIODevice::ReadOnly))
            throw platform::Error(QStringLiteral("Nu pot citi fisierul %1").arg(QDir::toNativeSeparators(path)));
    }
    // False at the end of the file, with line left as it was, so AppendBody can still use the last
    // line it read.
    bool next(QByteArray &line)
    {
        if (file_.atEnd())
            return false;
        line = withoutLineEnd(file_.readLine());
        if (file_.error() != QFileDevice::NoError)
            throw platform::Error(QStringLiteral("Nu pot citi fisierul %1").arg(QDir::toNativeSeparators(file_.fileName())));
        return true;
    }

private:
    QFile file_;
};

// Appends lines to the output, each ended by CR LF. The output must exist: appending never
// starts a document without its header.
class OutputWriter {
public:
    explicit OutputWriter(const QString &path)
        : file_(path)
    {
        if (!QFileInfo(path).isFile() || !file_.open(QIODevice::WriteOnly | QIODevice::Append))
            fail();
    }
    void line(const QByteArray &text)
    {
        if (file_.write(text) != text.size() || file_.write("\r\n", 2) != 2)
            fail();
    }
    void close()
    {
        // Bytes accepted by write may still sit in QFile's buffer, so a full disk may show only at
        // this flush.
        if (!file_.flush())
            fail();
        file_.close();
    }

private:
    [[noreturn]] void fail()
    {
        throw platform::Error(QStringLiteral("Nu pot scrie in fisierul %1").arg(QDir::toNativeSeparators(file_.fileName())));
    }
    QFile file_;
};

} // namespace

TRTFReplace::~TRTFReplace()
{
    dropWorkingCopy();
}

bool TRTFReplace::NumberedDest(const QString &Base)
{
    for (int n = 0; n <= 99; ++n) {
        const QString name = Base + QString::number(n) + QStringLiteral(".rtf");
        if (shell::removeUnlessInUse(name)) {
            RTFDest = name;
            return true;
        }
    }
    return false;
}

bool TRTFReplace::StartDocument(bool Prepare)
{
    // A document started again without Finish would otherwise leave its earlier working copy on
    // the disk.
    dropWorkingCopy();
    if (RTFSursa.isEmpty() || !QFileInfo(RTFSursa).isFile())
        return false;
    // Writing the output over its own model would destroy the model.
    if (QFileInfo(RTFDest).exists() && QFileInfo(RTFDest).canonicalFilePath() == QFileInfo(RTFSursa).canonicalFilePath())
        return false;
    if (Prepare) {
        QString copy;
        if (WorkingCopyName) {
            copy = WorkingCopyName();
        } else if (context_) {
            copy = context_->TempFileName(QStringLiteral("RTFModel"), QStringLiteral(".rtf"));
        } else {
            QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("RTFModelXXXXXX.rtf")));
            file.setAutoRemove(false);
            if (file.open())
                copy = file.fileName();
        }
        if (copy.isEmpty())
            return false;
        // QFile::copy refuses an existing target, and the temporary file made above already exists
        // under this name.
        QFile::remove(copy);
        if (!QFile::copy(RTFSursa, copy)) {
            QFile::remove(copy);
            return false;
        }
        workingCopy_ = copy;
    }

    QFile model(modelFile());
    QFile out(RTFDest);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        dropWorkingCopy();
        return false;
    }
    bool done = false;
    bool sawLine = false;
    bool failed = !model.open(QIODevice::ReadOnly);
    while (!failed && !model.atEnd()) {
        const QByteArray line = withoutLineEnd(model.readLine());
        if (model.error() != QFileDevice::NoError) {
            failed = true;
            break;
        }
        sawLine = true;
        // The bytes \pard are searched, so \pardplain ends the header too. AppendBody searches the
        // same way; both must cut at the same place, or text would be lost or written twice.
        const qsizetype pard = line.indexOf(kPard);
        QByteArray header = line;
        if (pard >= 0)
            header = trimmedBlanks(line.left(pard));
        // "{\rtf1\ansi\pard Text" gives the header line "{\rtf1\ansi"; a line that begins with
        // \pard gives no header line at all.
        if ((pard < 0 || !header.isEmpty()) && (out.write(header) != header.size() || out.write("\r\n", 2) != 2))
            failed = true;
        if (pard >= 0) {
            done = true;
            break;
        }
    }
    model.close();
    if (!out.flush())
        failed = true;
    out.close();
    // A header that was not completed leaves no output behind, also when the model ended without
    // \pard.
    if (failed || !sawLine || !done) {
        QFile::remove(RTFDest);
        dropWorkingCopy();
        return false;
    }
    // Pairs added before StartDocument do not survive it; they have to be added afterwards.
    ClearPairs();
    return true;
}

void TRTFReplace::AddPair(const QString &Placeholder, const QString &Value)
{
    pairs_.append({text::toCp1250(Placeholder), parenthesised(Value), {}, false});
    noteAdded();
}

void TRTFReplace::AddRtfPair(const QString &Placeholder, const QByteArray &RtfFragment)
{
    pairs_.append({text::toCp1250(Placeholder), {}, RtfFragment, true});
    noteAdded();
}

// Enters the pair just appended into the lookup tables of ReplaceLine. They store its position in
// pairs_, which stays right because pairs are only appended or all cleared together.
void TRTFReplace::noteAdded()
{
    Pair &pair = pairs_.last();
    pair.lowered = lowerAscii(pair.placeholder);
    // A pair with an empty placeholder keeps its position and counts in PairCount, but is in no
    // table and so never matches.
    if (pair.lowered.isEmpty())
        return;
    firstBytes_[uchar(pair.lowered.at(0))] = true;
    byKey_[pair.lowered].append(int(pairs_.size()) - 1);
    if (!keyLengths_.contains(pair.lowered.size()))
        keyLengths_.append(pair.lowered.size());
}

QString TRTFReplace::Placeholder(int index) const
{
    return index >= 0 && index < pairs_.size() ? text::fromCp1250(pairs_[index].placeholder) : QString();
}

QString TRTFReplace::Value(int index) const
{
    if (index < 0 || index >= pairs_.size())
        return {};
    const Pair &pair = pairs_[index];
    return pair.isRtf ? text::fromCp1250(pair.rtf) : pair.text;
}

// The placeholder is not touched, so the lookup tables and cursor_ stay valid. An index out of
// range changes nothing.
void TRTFReplace::SetValue(int index, const QString &Value)
{
    if (index < 0 || index >= pairs_.size())
        return;
    Pair &pair = pairs_[index];
    if (pair.isRtf)
        pair.rtf = text::toCp1250(Value);
    else
        pair.text = parenthesised(Value);
}

// The tables and cursor_ refer to positions in pairs_, so they must be emptied with it; a position
// left over would point at another pair or past the end.
void TRTFReplace::ClearPairs()
{
    pairs_.clear();
    firstBytes_.fill(false);
    byKey_.clear();
    keyLengths_.clear();
    cursor_ = -1;
}

// Example: "{\b {x}\}" gives 1, two braces opened and one closed, the escaped one passed over.
int TRTFReplace::BraceBalance(const QByteArray &Line)
{
    int balance = 0;
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const char c = Line[i];
        if (c == '\\') {
            ++i; // the escaped character (\\ \{ \}) is text
            continue;
        }
        if (c == '{')
            ++balance;
        else if (c == '}')
            --balance;
    }
    return balance;
}

// The pairs from this position on with the same placeholder, itself included, so at least 1; from
// must be a valid position. Bytes are compared exactly: placeholders that differ only in case
// belong to separate runs.
int TRTFReplace::runLength(int from) const
{
    int k = 1;
    while (from + k < pairs_.size() && pairs_[from + k].placeholder == pairs_[from].placeholder)
        ++k;
    return k;
}

// An empty value prints as ten dots. Plain text is put in capitals before it is escaped:
// afterwards, the letters of \line or \tab would be changed as well.
QByteArray TRTFReplace::valueFor(const Pair &pair, bool capitals) const
{
    if (pair.isRtf)
        return pair.rtf.isEmpty() ? kEmptyValue : (capitals ? upperRtfText(pair.rtf) : pair.rtf);
    if (pair.text.isEmpty())
        return kEmptyValue;
    return rtf::plainText(capitals ? upperAscii(pair.text) : pair.text);
}

// Applies the pairs in the order they were added, each to the model text the earlier ones left
// over. For a run of equal placeholders one call uses one value per occurrence and leaves cursor_
// at the next. With values A, B, C at positions 0 to 2 and one occurrence in the line, three calls
// give A, B, C while cursor_ goes 1, 2, -1.
QByteArray TRTFReplace::ReplaceLine(const QByteArray &Line)
{
    // The line as pieces of model text and inserted values; only model text is searched, so a
    // value is never replaced again, by its own placeholder or by another.
    struct Piece {
        QByteArray text;
        bool inserted;
    };
    // Thousands of pairs meet every line: a line is lowered once, and only the pairs whose
    // placeholder it holds are tried, found by the placeholders' first bytes and lengths.
    const QByteArray lowLine = lowerAscii(Line);
    std::vector<char> held;
    for (qsizetype at = 0; at < lowLine.size(); ++at) {
        if (!firstBytes_[uchar(lowLine.at(at))])
            continue;
        for (const qsizetype length : keyLengths_) {
            if (at + length > lowLine.size())
                continue;
            // The key only borrows the bytes of lowLine for the lookup, so nothing is copied for
            // each position and length.
            const auto found = byKey_.constFind(QByteArray::fromRawData(lowLine.constData() + at, length));
            if (found == byKey_.cend())
                continue;
            // Allocated at the first hit only; still empty after the scan, it means that the line
            // holds no placeholder and can be returned unchanged.
            if (held.empty())
                held.assign(std::size_t(pairs_.size()), 0);
            for (const int n : *found)
                held[std::size_t(n)] = 1;
        }
    }
    if (held.empty()) {
        cursor_ = -1;
        return Line;
    }
    QList<Piece> pieces{{Line, false}};
    bool matched = false;

    for (int n = 0; n < pairs_.size(); ++n) {
        if (!held[std::size_t(n)])
            continue;
        qsizetype piece = 0;
        qsizetype from = 0;
        while (piece < pieces.size()) {
            if (pieces[piece].inserted) {
                ++piece;
                from = 0;
                continue;
            }
            const QByteArray &key = pairs_[n].placeholder;
            // A held pair may still find nothing here, when an earlier pair has already replaced
            // the text that contained its placeholder.
            const qsizetype at = findNoCase(pieces[piece].text, key, from);
            if (at < 0) {
                ++piece;
                from = 0;
                continue;
            }
            matched = true;
            // The run goes on where the previous occurrence or call stopped, not at its first
            // value.
            if (cursor_ >= 0 && pairs_[cursor_].placeholder == key)
                n = cursor_;
            const QByteArray found = pieces[piece].text.mid(at, key.size());
            // The model's spelling decides, not the pair's: <NUME> asks for capitals, <Nume> does
            // not. Up to four bytes, as in <AB>, the value keeps its case. A longer placeholder
            // without any letters a-z counts as capitals too.
            const bool capitals = found.size() > 4 && !hasSmallLetter(found);
            const QByteArray value = valueFor(pairs_[n], capitals);

            const QByteArray before = pieces[piece].text.left(at);
            const QByteArray after = pieces[piece].text.mid(at + key.size());
            pieces[piece].text = before;
            pieces.insert(piece + 1, {value, true});
            pieces.insert(piece + 2, {after, false});
            // The search goes on in the text after the value, so a second occurrence in the same
            // line is found as well.
            piece += 2;
            from = 0;

            const int k = runLength(n);
            // The last value of the run has been used; without this reset AppendBody would see a
            // cursor and repeat the line.
            if (k == 1 && cursor_ >= 0 && pairs_[cursor_].placeholder == key)
                cursor_ = -1;
            if (k > 1) {
                cursor_ = n + 1;
                // On to the last pair of the run: the outer loop then continues with the next
                // placeholder, while another occurrence in this line still takes its value through
                // cursor_.
                n += k - 1;
            }
        }
    }
    if (!matched)
        cursor_ = -1;

    QByteArray result;
    for (const Piece &p : pieces)
        result += p.text;
    return result;
}

QString TRTFReplace::modelFile() const
{
    return workingCopy_.isEmpty() ? RTFSursa : workingCopy_;
}

// Each copy reads the model from its start and skips the header. With Copies below 1 nothing is
// appended, but the output must exist and the pairs are cleared. An error leaves the pairs in
// place, since they are cleared last.
void TRTFReplace::AppendBody(int Copies)
{
    OutputWriter out(RTFDest);
    for (int copy = 1; copy <= Copies; ++copy) {
        ModelReader model(modelFile());
        QByteArray line;
        bool found = false;
        while (model.next(line)) {
            const qsizetype pard = line.indexOf(kPard);
            if (pard >= 0) {
                line = line.mid(pard);
                found = true;
                break;
            }
        }
        if (!found)
            break;
        if (copy > 1)
            out.line(QByteArrayLiteral("\\page"));

        int depth = BraceBalance(line) + 1; // the document's own opening brace is in the header
        QByteArray next;
        // A line is written only once the next one has been read, so the line that brings depth to
        // 0 is kept back for the code below the loop. For "\pard A" and "B}" depth starts at 1,
        // "\pard A" is written, then "B}" makes it 0.
        while (depth != 0 && model.next(next)) {
            // Blank lines of the model are not carried over.
            if (!line.isEmpty()) {
                out.line(ReplaceLine(line));
                // One more line per value of a run; the cursor has to move on each time (a line
                // holding two runs would otherwise never end).
                int previous = -1;
                while (cursor_ > previous) {
                    previous = cursor_;
                    out.line(ReplaceLine(line));
                }
                // A position left over from this line must not choose the value for the next one.
                cursor_ = -1;
            }
            line = next;
            depth += BraceBalance(line);
        }
        QByteArray last = trimmedBlanks(line);
        // The document's closing brace comes off here, so that further bodies can follow; Finish
        // writes it once.
        last.chop(1);
        if (!last.isEmpty())
            out.line(ReplaceLine(last));
    }
    out.close();
    ClearPairs();
}

void TRTFReplace::appendLines(const QList<QByteArray> &lines)
{
    OutputWriter out(RTFDest);
    for (const QByteArray &line : lines)
        out.line(line);
    out.close();
}

void TRTFReplace::AppendPageBreak()
{
    appendLines({QByteArrayLiteral(" \\par \\page ")});
    ClearPairs();
}

// The brace is appended first: if that fails, the error leaves the working copy in place until the
// destructor or the next StartDocument deletes it.
QString TRTFReplace::Finish()
{
    appendLines({QByteArrayLiteral("}")});
    ClearPairs();
    dropWorkingCopy();
    return RTFDest;
}

void TRTFReplace::OpenResult(bool UseWord)
{
    Q_UNUSED(UseWord);
    if (RTFDest.isEmpty())
        return;
    const bool hasFolder = RTFDest.contains(QLatin1Char('/')) || RTFDest.contains(QLatin1Char('\\'));
    if (hasFolder && QFileInfo(RTFDest).isFile())
        shell::desktop().open(RTFDest);
}

// Once the name is cleared, modelFile() gives RTFSursa again.
void TRTFReplace::dropWorkingCopy()
{
    if (!workingCopy_.isEmpty())
        QFile::remove(workingCopy_);
    workingCopy_.clear();
}
