#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace reg {
class RegisterContext;
}

// Makes one document at a time from an RTF model by plain text substitution, line by line. The model's
// header (up to its first "\pard") starts the document; then groups of placeholder/value pairs
// are added and the model's body is appended with them, once per group. A placeholder added
// several times in a row repeats the body line that holds it, once per value (lists).
//
// Values are plain text: their braces become parentheses and whatever RTF would read as
// formatting is escaped (RtfText.h), so a value prints as written. The program's own RTF
// fragments go in through AddRtfPair.
//
// Files are Windows-1250 text with CR LF line ends. The output is closed after every
// operation, so a stopped document holds what was appended so far.
class TRTFReplace {
public:
    TRTFReplace() = default;
    // The working copy of StartDocument(true) is then a temp file of the register's program.
    explicit TRTFReplace(const reg::RegisterContext &context) : context_(&context) {}
    ~TRTFReplace();
    TRTFReplace(const TRTFReplace &) = delete;
    TRTFReplace &operator=(const TRTFReplace &) = delete;

    QString RTFSursa; // the model
    QString RTFDest;  // the output

    // RTFDest := Base + n + ".rtf" for the first n from 0 to 99 whose file is absent or not in
    // use (an old one is deleted). False, RTFDest unchanged, when all 100 are in use.
    bool NumberedDest(const QString &Base);

    // Writes the model's header into a new RTFDest. With Prepare the model is first copied into
    // a working copy that the document is made from (so the model may change meanwhile); Finish
    // deletes it. False, and no output left, when the model is missing, empty or has no
    // "\pard", or a file cannot be opened.
    bool StartDocument(bool Prepare = false);

    // Adds one pair; the value is plain text.
    void AddPair(const QString &Placeholder, const QString &Value);
    // Adds one pair whose value is an RTF fragment made by the program (never a clerk's text
    // unescaped: build such text with rtf::plainText). It is inserted as it stands; under a
    // placeholder written in capitals its text is in capitals, its control words unchanged.
    void AddRtfPair(const QString &Placeholder, const QByteArray &RtfFragment);

    // The pairs by position, in the order they were added.
    int PairCount() const { return static_cast<int>(pairs_.size()); }
    QString Placeholder(int index) const;
    QString Value(int index) const;
    // Replaces the value of a pair, which keeps its kind: a plain value as in AddPair (braces
    // become parentheses), an RTF fragment as it stands (so a caller that reads a fragment with
    // Value, cuts text out of it and writes it back keeps its control words).
    void SetValue(int index, const QString &Value);

    // Appends the model's body Copies times ("\page" between copies) with the pairs applied,
    // then clears the pairs. A read or write error, or an output that StartDocument did not
    // make (it is missing), raises platform::Error.
    void AppendBody(int Copies);
    // Appends a page break and clears the pairs.
    void AppendPageBreak();
    // Appends the document's closing brace, clears the pairs, deletes the working copy; the
    // file written (RTFDest).
    QString Finish();
    // Opens RTFDest with the desktop when it names a folder and exists; nothing otherwise. The
    // desktop's handler for RTF is the word processor, so UseWord changes nothing.
    void OpenResult(bool UseWord = false);
    void ClearPairs();

    // The pairs applied to one line of the model (the repeat cursor moves on).
    QByteArray ReplaceLine(const QByteArray &Line);
    // "{" minus "}" in a line; an escaped brace (\{ \}) is text and does not count.
    static int BraceBalance(const QByteArray &Line);

    // Names the working copy of StartDocument(true); unset: a temp file of the context's program
    // (reg::RegisterContext::TempFileName), or of the system when made without a context.
    std::function<QString()> WorkingCopyName;

private:
    struct Pair {
        QByteArray placeholder; // Windows-1250
        QString text;           // plain value, braces already turned into parentheses
        QByteArray rtf;         // the fragment of an RTF pair
        bool isRtf = false;
        QByteArray lowered;     // the placeholder with a-z in small letters
    };

    QByteArray valueFor(const Pair &pair, bool capitals) const;
    int runLength(int from) const;
    QString modelFile() const;
    void appendLines(const QList<QByteArray> &lines);
    void dropWorkingCopy();
    void noteAdded();

    const reg::RegisterContext *context_ = nullptr;
    QList<Pair> pairs_;
    int cursor_ = -1; // the pair to use next for a run of equal placeholders; -1 none
    std::array<bool, 256> firstBytes_{}; // the first bytes of the placeholders, small
    QHash<QByteArray, QList<int>> byKey_; // the pairs of each small placeholder
    QList<qsizetype> keyLengths_;         // the placeholders' lengths, each once
    QString workingCopy_;
};
