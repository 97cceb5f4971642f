#pragma once

#include <QString>

class QBoxLayout;
class QDateEdit;
class QDialog;
class QPushButton;
class QWidget;
class TNumericF;

// The small fields and buttons the dialogs are built of.
namespace controls {

// A number of at most digits before the point and decimals after it.
TNumericF *NumberField(QWidget *parent, const QString &name, int digits, int decimals);
// A date typed "dd.MM.yyyy", with its calendar.
QDateEdit *DateField(QWidget *parent, const QString &name);
// A button that Enter does not press, added to the row when one is given.
QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *row = nullptr);
// A row added to the layout: MemoBut with its caption, and CloseBut "&Renunt", which rejects the dialog.
void AddMemoAndClose(QDialog &dialog, QBoxLayout *layout, QPushButton *&memo, QPushButton *&close,
                     const QString &memoCaption = QStringLiteral("&Memoreaza"));

} // namespace controls
