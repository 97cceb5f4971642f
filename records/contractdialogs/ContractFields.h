#pragma once

#include <QString>

class QDateEdit;
class QLabel;
class QWidget;

// The fields the contract windows share.
namespace contractdialogs {

// A date typed "dd.MM.yyyy", with its calendar, from 1900 on.
QDateEdit *DateField(QWidget *parent, const QString &name);
// A read-only value in a sunken frame.
QLabel *ValueLabel(QWidget *parent, const QString &name);

} // namespace contractdialogs
