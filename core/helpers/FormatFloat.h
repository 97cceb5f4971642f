#pragma once

#include <QString>

// A number written with a picture of digit placeholders, with "." as the decimal separator:
// "0" always prints a digit, "#" only a significant one ("0.00", "0.##", "#"), the value rounded
// half away from zero at the last decimal placeholder. Up to three sections split by ";" apply
// to positive, negative and zero values (a negative section prints no minus sign of its own);
// text in quotes, and text before or after the placeholders, is printed as it stands.
QString FormatFloat(const QString &format, double value);
