#include "core/controls/CNPEdit.h"

#include "core/controls/CnpKeys.h"
#include "core/helpers/PersonalCode.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

TCNPEdit::TCNPEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(13);
    setAcceptDrops(false);
}

bool TCNPEdit::Corect() const
{
    return cnp::IsValid(text(), AcceptGol);
}

QString TCNPEdit::Sex() const
{
    return cnp::IsMale(text()) ? QStringLiteral("masculin") : QStringLiteral("feminin");
}

QDate TCNPEdit::NascutLa() const
{
    return cnp::BirthDate(text());
}

namespace {

// Keys the edit itself handles without changing the text: moving the caret, selecting,
// copying, and the dialog keys it passes on.
bool leavesTextAlone(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Tab: case Qt::Key_Backtab:
    case Qt::Key_Escape: case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        return true;
    default:
        return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll);
    }
}

} // namespace

void TCNPEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    cnpkeys::Key kind = cnpkeys::Key::Other;
    QChar digit;
    if (key == Qt::Key_Backspace) {
        kind = cnpkeys::Key::Backspace;
    } else if (key == Qt::Key_Delete) {
        kind = cnpkeys::Key::Delete;
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9 && !chord) {
        kind = cnpkeys::Key::Digit; // the keypad's digits come with the same key code
        digit = QChar(char16_t(u'0' + (key - Qt::Key_0)));
    } else if (leavesTextAlone(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept(); // letters, signs, paste, cut, undo: nothing changes
    const EditState before{text(), hasSelectedText() ? selectionStart() : cursorPosition(),
                           int(selectedText().size())};
    const EditState after = cnpkeys::PressKey(before, kind, digit, maxLength());
    if (after != before) {
        setText(after.text);
        setCursorPosition(after.selStart);
    }
}

void TCNPEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Only the actions that leave the text as it is.
    QMenu menu(this);
    QAction *copy = menu.addAction(QStringLiteral("Copiaza"), this, &QLineEdit::copy);
    copy->setEnabled(hasSelectedText());
    menu.addAction(QStringLiteral("Selecteaza tot"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

void TCNPEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept(); // no paste of the mouse selection
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TCNPEdit::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept(); // composed text would bypass the typing rules
}
