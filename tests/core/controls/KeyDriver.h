#pragma once

#include <QLineEdit>
#include <QTest>

// Types a script of keys into an edit as the user would: '\b' is backspace, '\x7f' the Delete
// key, every other character its own key.
inline void typeKeys(QLineEdit &edit, const QString &keys)
{
    for (QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(&edit, Qt::Key_Delete);
        else
            QTest::keyClicks(&edit, QString(c));
    }
}

// Puts the text with a selection of selLength characters from selStart (or the caret at
// selStart when selLength is 0).
inline void placeText(QLineEdit &edit, const QString &text, int selStart, int selLength)
{
    edit.setText(text);
    if (selLength > 0)
        edit.setSelection(selStart, selLength);
    else
        edit.setCursorPosition(selStart);
}
