#pragma once

#include <QString>
#include <QStringList>

// Deterministic samples of personal and fiscal codes, valid and spoilt, for comparison with an
// independent checker.
namespace codesamples {

QStringList personalCodes(int count);
QStringList fiscalCodes(int count);

// Answers one line per code from a python3-stdnum check of the codes given one per line on
// standard input; the script prints what it computes for each.
QStringList askStdnum(const QString &script, const QStringList &codes);

} // namespace codesamples
