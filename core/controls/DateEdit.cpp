#include "core/controls/DateEdit.h"

#include <QFocusEvent>
#include <QLineEdit>

TDateEdit::TDateEdit(QWidget *parent) : TDateEdit(QDate(2000, 1, 1), parent) {}

TDateEdit::TDateEdit(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The click lands on the text, which belongs to the line edit inside.
    lineEdit()->installEventFilter(this);
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    enteredByClick_ = event->reason() == Qt::MouseFocusReason;
    QDateEdit::focusInEvent(event);
}

bool TDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease)
        return QDateEdit::eventFilter(watched, event);
    const bool handled = QDateEdit::eventFilter(watched, event);
    // A text dragged over stays selected as the user chose it.
    if (!lineEdit()->hasSelectedText())
        setSelectedSection(enteredByClick_ ? sectionAt(0) : currentSection());
    enteredByClick_ = false;
    return handled;
}
