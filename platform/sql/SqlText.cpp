/*
 * Recognises statements that create, alter or drop .dbf tables and their indexes, and finds the
 * .dbf names in a statement. Tokenizer cuts the text into tokens and Parser looks one token ahead:
 * its take functions with an argument consume only on a match, its expect functions throw on a
 * mismatch. parseFileStatement chooses the form by the leading words and fills a FileStatement.
 * Other statements give nullopt, while bad syntax inside a recognised table statement throws
 * platform::Error.
 */
#include "platform/sql/SqlText.h"

#include "platform/base/Error.h"

#include <QChar>

namespace sql::text {

namespace {

bool endsWithDbf(const QString &name)
{
    return name.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
}

// A plain tokenizer of the statement: words, numbers, quoted names, literals and signs.
struct Token {
    enum class Type { Word, Number, Quoted, Literal, Sign, End };
    Type type = Type::End;
    QString text;       // a word in capitals; a quoted name or literal without its quotes
    // The range in the source, quotes included, so it can be longer than text.
    qsizetype start = 0;
    qsizetype length = 0;
};

class Tokenizer {
public:
    // Only a reference is kept, so the statement must outlive the tokenizer; Parser has the same
    // need.
    explicit Tokenizer(const QString &s) : s_(s) {}

    Token next()
    {
        skipBlanksAndComments();
        Token t;
        t.start = i_;
        // At the end of the text the default type End is returned, and again on every further
        // call.
        if (i_ >= s_.size())
            return t;
        const QChar c = s_.at(i_);
        if (c == u'"' || c == u'\'' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i_;
            QString text;
            while (i_ < s_.size()) {
                if (s_.at(i_) == close) {
                    // A doubled quote stands for one quote inside the text: "a""b" yields a"b.
                    // Square brackets have no such form and end at the first closing one.
                    if (close != u']' && i_ + 1 < s_.size() && s_.at(i_ + 1) == close) {
                        text += close;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                text += s_.at(i_++);
            }
            // Single quotes make a literal; double quotes, backticks and brackets make a name.
            t.type = c == u'\'' ? Token::Type::Literal : Token::Type::Quoted;
            t.text = text;
        } else if (c.isLetter() || c == u'_') {
            while (i_ < s_.size() && (s_.at(i_).isLetterOrNumber() || s_.at(i_) == u'_' || s_.at(i_) == u'$'))
                ++i_;
            t.type = Token::Type::Word;
            // Capitals let keywords match in any case. Quoted names keep their spelling.
            t.text = s_.mid(t.start, i_ - t.start).toUpper();
        } else if (c.isDigit()) {
            // Points are taken without checking the form; number() later refuses whatever is not a
            // whole number. A minus is a separate sign.
            while (i_ < s_.size() && (s_.at(i_).isDigit() || s_.at(i_) == u'.'))
                ++i_;
            t.type = Token::Type::Number;
            t.text = s_.mid(t.start, i_ - t.start);
        } else {
            ++i_;
            t.type = Token::Type::Sign;
            t.text = QString(c);
        }
        t.length = i_ - t.start;
        return t;
    }

private:
    void skipBlanksAndComments()
    {
        // Loops because a comment may be followed by blanks or by another comment.
        for (;;) {
            while (i_ < s_.size() && s_.at(i_).isSpace())
                ++i_;
            if (s_.mid(i_, 2) == QLatin1String("--")) {
                while (i_ < s_.size() && s_.at(i_) != u'\n')
                    ++i_;
            } else if (s_.mid(i_, 2) == QLatin1String("/*")) {
                const qsizetype end = s_.indexOf(QLatin1String("*/"), i_ + 2);
                // A block comment without an end runs to the end of the statement.
                i_ = end < 0 ? s_.size() : end + 2;
            } else {
                return;
            }
        }
    }

    const QString &s_;
    qsizetype i_ = 0;
};

[[noreturn]] void syntaxError(const QString &statement, const QString &what)
{
    // Both texts are filled in by one arg call, so a "%1" or "%2" within the statement itself is
    // not taken for a placeholder. simplified() puts the statement on one line.
    throw platform::Error(QStringLiteral("Eroare de sintaxa in comanda SQL (%1): %2").arg(what, statement.simplified()));
}

class Parser {
public:
    // Reads the first token at once, so that current_ is valid before any other call.
    explicit Parser(const QString &statement) : statement_(statement), tokenizer_(statement) { advance(); }

    const Token &peek() const { return current_; }
    Token take()
    {
        Token t = current_;
        advance();
        return t;
    }
    // The word must be given in capitals, as the tokenizer stores words that way.
    bool isWord(const char *word) const
    {
        return current_.type == Token::Type::Word && current_.text == QLatin1String(word);
    }
    bool takeWord(const char *word)
    {
        if (!isWord(word))
            return false;
        advance();
        return true;
    }
    void expectWord(const char *word)
    {
        if (!takeWord(word))
            fail(QStringLiteral("se astepta %1").arg(QLatin1String(word)));
    }
    bool takeSign(char16_t sign)
    {
        if (current_.type != Token::Type::Sign || current_.text != QChar(sign))
            return false;
        advance();
        return true;
    }
    void expectSign(char16_t sign)
    {
        if (!takeSign(sign))
            fail(QStringLiteral("se astepta %1").arg(QChar(sign)));
    }
    // Not a mere test: it also consumes one closing semicolon.
    bool atEnd()
    {
        takeSign(u';');
        return current_.type == Token::Type::End;
    }
    // Keywords are accepted as names too. An unquoted name comes back in capitals, a quoted one as
    // written.
    QString name()
    {
        if (current_.type != Token::Type::Word && current_.type != Token::Type::Quoted)
            fail(QStringLiteral("se astepta un nume"));
        return take().text;
    }
    QString tableFile()
    {
        if (current_.type != Token::Type::Quoted || !endsWithDbf(current_.text))
            fail(QStringLiteral("se astepta numele unui fisier .dbf intre ghilimele"));
        return take().text;
    }
    int number()
    {
        if (current_.type != Token::Type::Number)
            fail(QStringLiteral("se astepta un numar"));
        bool ok = false;
        // Conversion fails for a number with a point, such as 10.5, and for one too large for int.
        const int n = take().text.toInt(&ok);
        if (!ok)
            fail(QStringLiteral("numar gresit"));
        return n;
    }
    [[noreturn]] void fail(const QString &what) const { syntaxError(statement_, what); }

    // A column definition: NAME TYPE, with DECIMAL(p,s), NUMERIC(p,s), CHAR(w), DATE.
    dbf::Column column()
    {
        const QString columnName = name().toUpper();
        // Names in a dbf header have room for ten characters.
        if (columnName.size() > 10)
            fail(QStringLiteral("numele coloanei %1 are mai mult de 10 caractere").arg(columnName));
        const QString type = name().toUpper();
        dbf::Column c;
        if (type == QLatin1String("DECIMAL") || type == QLatin1String("NUMERIC")) {
            expectSign(u'(');
            const int precision = number();
            // The scale may be left out, so DECIMAL(8) means no decimals.
            int scale = 0;
            if (takeSign(u','))
                scale = number();
            expectSign(u')');
            // The scale must stay below the precision: DECIMAL(5,4) passes, DECIMAL(5,5) is
            // refused.
            if (precision < 1 || precision > 20 || scale < 0 || scale >= precision)
                fail(QStringLiteral("marime gresita pentru coloana %1").arg(columnName));
            c = dbf::Column::decimal(columnName, precision, scale);
        } else if (type == QLatin1String("CHAR") || type == QLatin1String("CHARACTER")
                   || type == QLatin1String("VARCHAR")) {
            expectSign(u'(');
            const int width = number();
            expectSign(u')');
            if (width < 1 || width > 254)
                fail(QStringLiteral("marime gresita pentru coloana %1").arg(columnName));
            c = dbf::Column::character(columnName, width);
        } else if (type == QLatin1String("DATE")) {
            c = dbf::Column::date(columnName);
        } else {
            // fail never returns, so c is set whenever the end of the function is reached.
            fail(QStringLiteral("tipul %1 al coloanei %2 nu este cunoscut").arg(type, columnName));
        }
        return c;
    }

private:
    void advance() { current_ = tokenizer_.next(); }

    const QString &statement_;
    Tokenizer tokenizer_;
    Token current_;
};

FileStatement parseCreateTable(Parser &p)
{
    FileStatement s;
    s.kind = FileStatement::Kind::CreateTable;
    s.file = p.tableFile();
    p.expectSign(u'(');
    // At least one column is required, and a comma before the closing bracket fails because
    // column() then finds no name.
    do {
        s.columns.append(p.column());
    } while (p.takeSign(u','));
    p.expectSign(u')');
    if (!p.atEnd())
        p.fail(QStringLiteral("text in plus la sfarsit"));
    return s;
}

FileStatement parseAlterTable(Parser &p)
{
    FileStatement s;
    s.kind = FileStatement::Kind::AlterTable;
    s.file = p.tableFile();
    // Each part repeats its own ADD or DROP: "ADD A DATE, DROP B" puts A in columns and B in
    // dropped. The word COLUMN is optional in both.
    do {
        if (p.takeWord("ADD")) {
            p.takeWord("COLUMN");
            s.columns.append(p.column());
        } else if (p.takeWord("DROP")) {
            p.takeWord("COLUMN");
            // Capitals, as column() does with the names it reads.
            s.dropped.append(p.name().toUpper());
        } else {
            p.fail(QStringLiteral("se astepta ADD sau DROP"));
        }
    } while (p.takeSign(u','));
    if (!p.atEnd())
        p.fail(QStringLiteral("text in plus la sfarsit"));
    return s;
}

} // namespace

QList<QuotedName> tableFileNames(const QString &statement)
{
    QList<QuotedName> names;
    Tokenizer tokenizer(statement);
    for (Token t = tokenizer.next(); t.type != Token::Type::End; t = tokenizer.next()) {
        // Backticks and brackets give the same token type, so the source character is checked to
        // keep double-quoted names only. Names inside literals and comments are never seen, as the
        // tokenizer consumes those whole.
        if (t.type == Token::Type::Quoted && statement.at(t.start) == u'"' && endsWithDbf(t.text))
            names.append({t.start, t.length, t.text});
    }
    return names;
}

// The reverse of the tokenizer's reading: inner quotes are doubled, so a"b becomes "a""b".
QString quoted(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

std::optional<FileStatement> parseFileStatement(const QString &statement)
{
    Parser p(statement);
    if (p.takeWord("CREATE")) {
        const bool work = p.takeWord("TEMP") || p.takeWord("TEMPORARY");
        if (p.takeWord("TABLE")) {
            // Peeks without consuming: a table whose name is not a quoted .dbf file is no file
            // statement, and tableFile() still needs the token.
            if (p.peek().type != Token::Type::Quoted || !endsWithDbf(p.peek().text))
                return std::nullopt;
            FileStatement s = parseCreateTable(p);
            s.work = work;
            return s;
        }
        // TEMP is only handled before TABLE; with anything else, such as a view, the statement is
        // not one for files.
        if (work)
            return std::nullopt;
        p.takeWord("UNIQUE");
        if (!p.takeWord("INDEX"))
            return std::nullopt;
        // CREATE INDEX name ON "file.dbf" (columns): the layer indexes by itself.
        while (p.peek().type != Token::Type::End && !p.isWord("ON"))
            p.take();
        if (!p.takeWord("ON") || p.peek().type != Token::Type::Quoted || !endsWithDbf(p.peek().text))
            return std::nullopt;
        FileStatement s;
        s.kind = FileStatement::Kind::CreateIndex;
        // The column list after the file name is left unread.
        s.file = p.tableFile();
        return s;
    }
    if (p.takeWord("ALTER")) {
        if (!p.takeWord("TABLE") || p.peek().type != Token::Type::Quoted || !endsWithDbf(p.peek().text))
            return std::nullopt;
        return parseAlterTable(p);
    }
    if (p.takeWord("DROP")) {
        if (p.takeWord("TABLE")) {
            FileStatement s;
            s.kind = FileStatement::Kind::DropTable;
            if (p.takeWord("IF")) {
                // Once IF is read, a missing EXISTS throws instead of giving nullopt.
                p.expectWord("EXISTS");
                s.ifExists = true;
            }
            if (p.peek().type != Token::Type::Quoted || !endsWithDbf(p.peek().text))
                return std::nullopt;
            s.file = p.tableFile();
            if (!p.atEnd())
                p.fail(QStringLiteral("text in plus la sfarsit"));
            return s;
        }
        if (p.takeWord("INDEX")) {
            // Searches the whole statement again from its start, so the file may stand anywhere in
            // it; the first double-quoted .dbf name counts.
            const QList<QuotedName> files = tableFileNames(statement);
            if (files.isEmpty())
                return std::nullopt;
            FileStatement s;
            s.kind = FileStatement::Kind::DropIndex;
            s.file = files.first().name;
            return s;
        }
    }
    return std::nullopt;
}

} // namespace sql::text
