#pragma once

#include <QString>

class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;

// The controls of the small choice dialogs, placed at their pixels.
namespace choices {

QLabel *Label(QWidget *parent, const QString &text, int x, int y);
// A date typed day.month.year, today when first shown.
QDateEdit *DateEdit(QWidget *parent, const QString &name, int x, int y);
QPushButton *Button(QWidget *parent, const QString &caption, int x, int y);

} // namespace choices
