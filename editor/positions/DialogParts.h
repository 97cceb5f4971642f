#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TNumericF;
class QWidget;

// What the volume and position dialogs share: their input rules, controls and messages.

namespace positions {

// Typed text goes into the field in capitals, as the register keeps localities and role numbers.
void TypeInCapitals(QLineEdit *edit);

// Enter in each of the fields moves the focus on to the next control, as Tab does.
void EnterMovesToNextField(QWidget *dialog, const QList<QWidget *> &fields);

// The controls the two dialogs lay out the same way.
QLabel *FieldLabel(QWidget *parent, const QString &text, int x, int y);
// A count or number of at most six digits, without decimals.
TNumericF *WholeNumberEdit(QWidget *parent, const QString &name, const QRect &geometry);
QComboBox *ChoiceList(QWidget *parent, const QString &name, const QStringList &items, const QRect &geometry);
// The button does not take Enter as the dialog's default.
QPushButton *DialogButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry);
// A message the user only acknowledges.
void Tell(const QString &title, const QString &text, int kind);
// A question that goes on only with "Da".
bool Confirmed(const QString &title, const QString &text, int kind);
// The problem hint at the control.
void ShowProblem(const QString &text, QWidget *control);

} // namespace positions
