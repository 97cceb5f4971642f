/*
 * Creates labels, date fields and buttons at fixed sizes for the choice dialogs; each control
 * belongs to the parent it is given, which deletes it.
 */
#include "core/mainwindow/ChoiceControls.h"

#include "core/controls/DateEdit.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace choices {

QLabel *Label(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, 116, 20);
    return label;
}

QDateEdit *DateEdit(QWidget *parent, const QString &name, int x, int y)
{
    // The date is taken when the control is built; reopening a kept dialog on a later day doesn't
    // renew it.
    auto *edit = new TDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setGeometry(x, y, 120, 24);
    return edit;
}

QPushButton *Button(QWidget *parent, const QString &caption, int x, int y)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(x, y, 96, 28);
    return button;
}

} // namespace choices
