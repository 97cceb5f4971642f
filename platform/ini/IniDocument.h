#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace ini {

// The content of one INI file. Lines are kept as they were read, so comments, blank lines and
// lines that are neither a section nor an entry survive a write untouched; only the line of the
// entry written is rebuilt. Section and key names are compared without regard to case; values
// are Windows-1250 text, trimmed of surrounding blanks when read.
class IniDocument {
public:
    static IniDocument parse(QByteArrayView bytes);
    QByteArray toBytes() const;

    // The value of the first entry Key in the first section Section that holds it.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the entry's value in place, or adds the key at the end of the section, or the
    // section at the end of the file. Returns false when the stored value already equals Value.
    // Line breaks inside Value become blanks, so a value never spills into a line of its own.
    // Throws platform::Error for a section or key name that cannot be written as such.
    bool setValue(const QString &section, const QString &key, const QString &value);

    // Removes every entry Key of every section Section; false when there was none.
    bool removeKey(const QString &section, const QString &key);

    bool isEmpty() const { return lines_.empty(); }

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        QByteArray text; // without its line break
        QByteArray eol;  // "\r\n", "\n" or empty for a last line without one
        Kind kind = Kind::Other;
        QString name;    // the section or key name, trimmed
        QString value;   // the entry's value, trimmed
    };

    static Line classify(QByteArray text, QByteArray eol);
    static bool sameName(const QString &a, const QString &b);
    void insertLine(std::size_t at, const QByteArray &text);

    std::vector<Line> lines_;
    QByteArray newline_ = "\r\n"; // the file's own line break, for the lines we add
};

} // namespace ini
