#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// What the main program hands the updater on its command line, and the version numbers the
// update list compares: fixed point with four decimals, kept in ten-thousandths.
namespace upgrade {

using Version = qint64;

// "1.0183" -> 10183; a text that is not a decimal number with "." reads as 0.
Version parseVersion(const QString &text);

// Four decimals, "." as separator: "1.0183".
QString formatVersion(Version version);

// At most four decimals, trailing zeros dropped: "1.0183", "1.01", "1".
QString shortVersionText(Version version);

struct UpdaterArguments {
    QString productCode;
    Version version = 0;
    QString county;
    QString commune;
    QString remark;
};

// The five arguments in their order (the program's own name not included); nothing when fewer
// are given. Each argument arrives whole, so blanks and quotes inside a value are kept.
std::optional<UpdaterArguments> readArguments(const QStringList &arguments);

} // namespace upgrade
