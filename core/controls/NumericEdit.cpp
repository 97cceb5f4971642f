#include "core/controls/NumericEdit.h"

#include <QApplication>
#include <QKeyEvent>

TNumericEdit::TNumericEdit(numeric::Variant variant, int maxLength, QWidget *parent)
    : QLineEdit(parent)
    , variant_(variant)
{
    setText(QStringLiteral("0"));
    setMaxLength(maxLength);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TNumericEdit::SetAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal != (this->alignment() & Qt::AlignHorizontal_Mask))
        setAlignment(horizontal | Qt::AlignVCenter);
}

void TNumericEdit::beep()
{
    QApplication::beep();
    Q_EMIT Beeped();
}

namespace {

// The character a key press types, as the filter sees it: backspace as '\b', a control key
// combination (copy, paste, ...) as a control character; null for keys that type nothing.
QChar typedCharacter(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace)
        return numeric::Backspace;
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return QChar(char16_t(event->key() - Qt::Key_A + 1));
    const QString text = event->text();
    if (chord != Qt::NoModifier || text.size() != 1 || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return {};
    return text.at(0);
}

} // namespace

void TNumericEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        return;
    }
    const QChar key = typedCharacter(event);
    if (key.isNull()) {
        QLineEdit::keyPressEvent(event); // moving the caret, Enter, Tab and the like
        return;
    }
    event->accept();
    EditState state{text(), hasSelectedText() ? selectionStart() : cursorPosition(),
                    int(selectedText().size())};
    const numeric::KeyResult result = numeric::PressKey(variant_, limits(), state, key, maxLength());
    if (result.state != state) {
        setText(result.state.text);
        if (result.state.selLength > 0)
            setSelection(result.state.selStart, result.state.selLength);
        else
            setCursorPosition(result.state.selStart);
    }
    if (result.beep)
        beep();
}

void TNumericEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    setSelection(0, int(text().size()));
}
