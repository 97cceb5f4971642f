/*
 * Compiles a filter text into a tree of Expression nodes that says whether a row passes. compile
 * starts a Parser, which draws tokens from a Lexer one at a time and turns field names into
 * positions at once, so testing a row needs no lookup by name. Binary and Negation nodes join
 * Comparison leaves, and a leaf with a literal value leaves the ordering to compareValues. Because
 * leaves hold positions, a tree fits only rows laid out like the field list it was compiled with.
 * Mistakes in the text surface while compiling, as a platform::Error that quotes the whole filter.
 */
#include "platform/sql/Filter.h"

#include "platform/base/Error.h"
#include "platform/sql/Romanian.h"

#include <QDate>

namespace sql::filter {

namespace {

// Text is read as ISO first, then as day.month.year, so 2024-03-05 and 05.03.2024 give the same
// date. Anything else gives an invalid date, which compareValues takes as a sign to try another
// way of comparing.
QDate asDate(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    QDate d = QDate::fromString(s, Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
    return d;
}

// Goes by the stored type and not by the content: the text 12 is no number here, and compareValues
// parses it separately.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Gives -1, 0 or 1 and needs only operator < of the type, so it serves dates, numbers and bools
// alike.
template <typename T>
int order(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// Tries dates, then numbers, then text, and falls to the next way when a side does not convert. A
// number field compared with the text abc therefore ends in a text comparison. The result is
// negative, zero or positive, as field stands before, level with or after value.
int compareValues(const QVariant &field, FieldType type, const QVariant &value, bool caseInsensitive)
{
    // A null sorts before every value: a null field against 5 is order(false, true), which is -1.
    // Two nulls are equal.
    if (field.isNull() || value.isNull())
        return order(!field.isNull(), !value.isNull());
    if (type == FieldType::Date || field.typeId() == QMetaType::QDate) {
        const QDate a = asDate(field);
        const QDate b = asDate(value);
        if (a.isValid() && b.isValid())
            return order(a, b);
    }
    if (type == FieldType::Number || isNumber(field)) {
        bool ok = true;
        // A text value may have spaces around it and uses a point for decimals. If it does not
        // parse, ok turns false and the text comparison below decides.
        const double b = isNumber(value) ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
        if (ok) {
            // Two 64-bit integers are compared as such, because a double has only 53 bits of
            // precision: 9007199254740993 and 9007199254740992 would come out equal.
            if (field.typeId() == QMetaType::LongLong && value.typeId() == QMetaType::LongLong)
                return order(field.toLongLong(), value.toLongLong());
            return order(field.toDouble(), b);
        }
    }
    const QString a = field.toString();
    const QString b = value.toString();
    if (caseInsensitive)
        return romanian::compare(a.toUpper(), b.toUpper());
    return romanian::compare(a, b);
}

namespace {

// text holds the content without its quotes or brackets. A token left as constructed is End, which
// is what the lexer returns once the text is used up.
struct Token {
    enum class Type { Name, Text, Number, Op, Open, Close, And, Or, Not, Null, Is, End };
    Type type = Type::End;
    QString text;
};

class Lexer {
public:
    explicit Lexer(const QString &s) : s_(s) {}

    // Skips spaces and returns one token, chosen by its first character. Past the end it keeps
    // returning End, so the parser may ask again without harm.
    Token next()
    {
        while (i_ < s_.size() && s_.at(i_).isSpace())
            ++i_;
        Token t;
        if (i_ >= s_.size())
            return t;
        const QChar c = s_.at(i_);
        if (c == u'(' || c == u')') {
            ++i_;
            t.type = c == u'(' ? Token::Type::Open : Token::Type::Close;
            return t;
        }
        if (c == u'\'') {
            ++i_;
            QString text;
            for (;;) {
                if (i_ >= s_.size())
                    fail(QStringLiteral("un text neinchis"));
                if (s_.at(i_) == u'\'') {
                    // Two apostrophes in a row stand for one inside the text: 'D''Arc' gives
                    // D'Arc. A single one closes the literal.
                    if (i_ + 1 < s_.size() && s_.at(i_ + 1) == u'\'') {
                        text += u'\'';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                text += s_.at(i_++);
            }
            t.type = Token::Type::Text;
            t.text = text;
            return t;
        }
        if (c == u'=' || c == u'<' || c == u'>') {
            QString op(c);
            ++i_;
            // A second character joins the operator when it is =, or > after <. So A<>1 gives <>
            // and 1, while A<-1 gives < and then the number -1.
            if (i_ < s_.size() && (s_.at(i_) == u'=' || (c == u'<' && s_.at(i_) == u'>'))) {
                op += s_.at(i_);
                ++i_;
            }
            t.type = Token::Type::Op;
            t.text = op;
            return t;
        }
        // A minus or a point starts a number only with a digit right after it, as in -5 or .5.
        // Exponents are not read: 1e5 would split into 1 and the name e5.
        if (c.isDigit() || ((c == u'-' || c == u'.') && i_ + 1 < s_.size() && s_.at(i_ + 1).isDigit())) {
            const qsizetype start = i_++;
            while (i_ < s_.size() && (s_.at(i_).isDigit() || s_.at(i_) == u'.'))
                ++i_;
            t.type = Token::Type::Number;
            t.text = s_.mid(start, i_ - start);
            return t;
        }
        if (c.isLetter() || c == u'_' || c == u'"' || c == u'[') {
            QString name;
            // A name in quotes or brackets returns before the keyword test, so a field called AND
            // can be written [AND]. It ends at the first closing character and may contain spaces.
            if (c == u'"' || c == u'[') {
                const QChar close = c == u'"' ? QChar(u'"') : QChar(u']');
                const qsizetype end = s_.indexOf(close, i_ + 1);
                if (end < 0)
                    fail(QStringLiteral("un nume neinchis"));
                name = s_.mid(i_ + 1, end - i_ - 1);
                i_ = end + 1;
                t.type = Token::Type::Name;
                t.text = name;
                return t;
            }
            const qsizetype start = i_;
            while (i_ < s_.size() && (s_.at(i_).isLetterOrNumber() || s_.at(i_) == u'_'))
                ++i_;
            name = s_.mid(start, i_ - start);
            // Keywords are recognized in any case, while the token keeps the spelling of the text.
            const QString upper = name.toUpper();
            if (upper == QLatin1String("AND"))
                t.type = Token::Type::And;
            else if (upper == QLatin1String("OR"))
                t.type = Token::Type::Or;
            else if (upper == QLatin1String("NOT"))
                t.type = Token::Type::Not;
            else if (upper == QLatin1String("NULL"))
                t.type = Token::Type::Null;
            else if (upper == QLatin1String("IS"))
                t.type = Token::Type::Is;
            else
                t.type = Token::Type::Name;
            t.text = name;
            return t;
        }
        fail(QStringLiteral("caracterul '%1'").arg(c));
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw platform::Error(QStringLiteral("Filtrul \"%1\" este gresit: %2.").arg(s_, what));
    }

private:
    // A reference, so the filter text must outlive the lexer. In compile the parser is gone before
    // the caller's text can be.
    const QString &s_;
    qsizetype i_ = 0;
};

// A leaf of the tree: one field against a literal or NULL.
struct Comparison : Expression {
    int field = 0;
    FieldType type = FieldType::Text;
    QString op;
    QVariant value; // null: compare with NULL
    bool matches(const QVariantList &row) const override
    {
        const QVariant &v = row.at(field);
        if (value.isNull()) {
            // An empty text counts as NULL here, so JUDET = NULL passes both a null field and an
            // empty one, and JUDET <> NULL passes neither.
            const bool isNull = v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
            return op == QLatin1String("=") ? isNull : !isNull;
        }
        // A null field passes only <> against a literal. Without this, compareValues would rank it
        // below everything and a null would pass A < 5.
        if (v.isNull())
            return op == QLatin1String("<>");
        const int c = compareValues(v, type, value);
        if (op == QLatin1String("="))
            return c == 0;
        if (op == QLatin1String("<>"))
            return c != 0;
        if (op == QLatin1String("<"))
            return c < 0;
        if (op == QLatin1String(">"))
            return c > 0;
        if (op == QLatin1String("<="))
            return c <= 0;
        return c >= 0;
    }
};

struct Binary : Expression {
    bool isAnd = true;
    std::unique_ptr<Expression> left, right;
    bool matches(const QVariantList &row) const override
    {
        // The right side is evaluated only when the left one has not already decided the result.
        return isAnd ? (left->matches(row) && right->matches(row)) : (left->matches(row) || right->matches(row));
    }
};

struct Negation : Expression {
    std::unique_ptr<Expression> inner;
    // Plain true or false, without SQL's unknown: a null field fails A < 5 and therefore passes
    // NOT A < 5.
    bool matches(const QVariantList &row) const override { return !inner->matches(row); }
};

// Recursive descent with one method per level, from loosest to tightest: OR, AND, NOT or
// parentheses, comparison. A=1 OR B=2 AND C=3 thus becomes A=1 OR (B=2 AND C=3). current_ is the
// token not yet used up, and each method leaves it on the first token it did not take.
class Parser {
public:
    Parser(const QString &text, const QStringList &names, const QList<FieldType> &types)
        : lexer_(text), names_(names), types_(types)
    {
        // Loads the first token, so a mistake at the very start already throws from the
        // constructor.
        advance();
    }

    std::unique_ptr<Expression> parse()
    {
        auto e = orExpression();
        // Refuses what a complete expression leaves over, such as the second comparison in A=1 B=2
        // or a stray closing parenthesis.
        if (current_.type != Token::Type::End)
            lexer_.fail(QStringLiteral("text in plus la sfarsit"));
        return e;
    }

private:
    void advance() { current_ = lexer_.next(); }

    std::unique_ptr<Expression> orExpression()
    {
        auto left = andExpression();
        while (current_.type == Token::Type::Or) {
            advance();
            auto b = std::make_unique<Binary>();
            b->isAnd = false;
            // The tree so far becomes the left child, so a chain groups from the left: A OR B OR C
            // is built as (A OR B) OR C.
            b->left = std::move(left);
            b->right = andExpression();
            left = std::move(b);
        }
        return left;
    }

    std::unique_ptr<Expression> andExpression()
    {
        auto left = unary();
        while (current_.type == Token::Type::And) {
            advance();
            // isAnd keeps its default of true, which is why nothing sets it here.
            auto b = std::make_unique<Binary>();
            b->left = std::move(left);
            b->right = unary();
            left = std::move(b);
        }
        return left;
    }

    std::unique_ptr<Expression> unary()
    {
        if (current_.type == Token::Type::Not) {
            advance();
            auto n = std::make_unique<Negation>();
            // Calls itself, so NOT can be repeated, and it covers just the next unit: NOT A=1 AND
            // B=2 means (NOT A=1) AND B=2.
            n->inner = unary();
            return n;
        }
        if (current_.type == Token::Type::Open) {
            advance();
            // Parentheses start again from the loosest level, so an OR inside them is complete
            // before an AND outside applies.
            auto e = orExpression();
            if (current_.type != Token::Type::Close)
                lexer_.fail(QStringLiteral("lipseste o paranteza inchisa"));
            advance();
            return e;
        }
        return comparison();
    }

    std::unique_ptr<Expression> comparison()
    {
        if (current_.type != Token::Type::Name)
            lexer_.fail(QStringLiteral("se astepta numele unui camp"));
        auto c = std::make_unique<Comparison>();
        c->field = -1;
        // Case is ignored, and when two fields share a name the first in select order is taken.
        for (int i = 0; i < names_.size(); ++i)
            if (names_[i].compare(current_.text, Qt::CaseInsensitive) == 0) {
                c->field = i;
                break;
            }
        if (c->field < 0)
            lexer_.fail(QStringLiteral("campul %1 nu exista").arg(current_.text));
        // value() gives Text when the type list is shorter than the names, where indexing would
        // run past its end.
        c->type = types_.value(c->field);
        advance();
        if (current_.type == Token::Type::Is) {
            advance();
            bool negated = false;
            if (current_.type == Token::Type::Not) {
                negated = true;
                advance();
            }
            if (current_.type != Token::Type::Null)
                lexer_.fail(QStringLiteral("se astepta NULL"));
            advance();
            // IS NULL and IS NOT NULL become = and <> with value left null, the same leaf that =
            // NULL and <> NULL produce.
            c->op = negated ? QStringLiteral("<>") : QStringLiteral("=");
            return c;
        }
        if (current_.type != Token::Type::Op)
            lexer_.fail(QStringLiteral("se astepta o comparatie"));
        c->op = current_.text;
        if (c->op == QLatin1String("=<"))
            c->op = QStringLiteral("<=");
        if (c->op == QLatin1String("=>"))
            c->op = QStringLiteral(">=");
        advance();
        switch (current_.type) {
        case Token::Type::Text:
            c->value = current_.text;
            break;
        case Token::Type::Number: {
            bool ok = false;
            const qlonglong whole = current_.text.toLongLong(&ok);
            // A whole number stays a 64-bit integer, so that compareValues can compare it exactly.
            // 12.5, or a number too long for 64 bits, becomes a double.
            c->value = ok ? QVariant(whole) : QVariant(current_.text.toDouble());
            break;
        }
        case Token::Type::Null:
            // NULL has no place in an order, so < or >= against it is refused. value stays null,
            // which is how matches() recognizes the NULL test.
            if (c->op != QLatin1String("=") && c->op != QLatin1String("<>"))
                lexer_.fail(QStringLiteral("NULL se compara doar cu = sau <>"));
            break;
        default:
            lexer_.fail(QStringLiteral("se astepta o valoare"));
        }
        advance();
        return c;
    }

    Lexer lexer_;
    const QStringList &names_;
    const QList<FieldType> &types_;
    Token current_;
};

} // namespace

// A blank text gives a null pointer instead of a tree, so a caller must check for it before
// calling matches(). The name and type lists are read only during this call; the tree keeps its
// own copies of what it needs.
std::unique_ptr<Expression> compile(const QString &text, const QStringList &fieldNames, const QList<FieldType> &types)
{
    if (text.trimmed().isEmpty())
        return nullptr;
    return Parser(text, fieldNames, types).parse();
}

} // namespace sql::filter
