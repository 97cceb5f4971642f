/*
 * Holds a statement with its bound values until exec or open hands them to the database; a single
 * named value makes both use the named set and ignore the positional one.
 */
#include "platform/sql/Database.h"

namespace sql {

Query::Query(Database &database, const QString &statement) : db_(database), sql_(statement) {}
Query::~Query() = default;

void Query::setSql(const QString &statement)
{
    sql_ = statement;
    clearBindings();
}

const QString &Query::sql() const { return sql_; }

void Query::bindValue(int position, const QVariant &value)
{
    // Positions count from zero; gaps are filled with nulls, so binding position 2 first makes a
    // list of three.
    while (positional_.size() <= position)
        positional_.append(QVariant());
    positional_[position] = value;
}

void Query::bindValue(const QString &name, const QVariant &value)
{
    named_.insert(name, value);
}

void Query::addBindValue(const QVariant &value) { positional_.append(value); }

void Query::clearBindings()
{
    positional_.clear();
    named_.clear();
}

int Query::exec()
{
    return named_.isEmpty() ? db_.execute(sql_, positional_) : db_.execute(sql_, named_);
}

Dataset Query::open()
{
    return named_.isEmpty() ? db_.select(sql_, positional_) : db_.select(sql_, named_);
}

} // namespace sql
