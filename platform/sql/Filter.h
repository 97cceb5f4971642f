#pragma once

#include "platform/sql/Dataset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The filter of a loaded dataset: comparisons of fields with literals joined by AND, OR, NOT.
namespace sql::filter {

class Expression {
public:
    virtual ~Expression() = default;
    virtual bool matches(const QVariantList &row) const = 0;
};

// Compiles a filter text against the dataset's fields; a bad text or an unknown field is a
// platform::Error. An empty text gives null (every row passes).
std::unique_ptr<Expression> compile(const QString &text, const QStringList &fieldNames, const QList<FieldType> &types);

// Compares a field value with a value of a caller as the dataset sees them: numbers as numbers,
// dates as dates, texts in the Romanian order. Null sorts first; returns <0, 0, >0.
int compareValues(const QVariant &field, FieldType type, const QVariant &value, bool caseInsensitive = false);

} // namespace sql::filter
