#pragma once

#include <QList>
#include <QObject>

class QLineEdit;
class QString;
namespace platform {
class Error;
}
class QWidget;

namespace positions {

// Typed text goes into the field in capitals, as the register keeps localities and role numbers.
void TypeInCapitals(QLineEdit *edit);

// Enter in each of the fields moves the focus on to the next control, as Tab does.
void EnterMovesToNextField(QWidget *dialog, const QList<QWidget *> &fields);

// The message box of the program, or the fallback answer when it does not exist (a test, a
// window made before it).
int Ask(const QString &title, const QString &text, int kind, int buttons, int fallback);
// A failed statement: its message in the error box, titled after the action.
void ShowError(const QString &title, const platform::Error &error);

} // namespace positions
