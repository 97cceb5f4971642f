/*
 * Builds the input fields of the dialogs and handles their Enter and Escape keys. The field makers
 * set the name, maximum length and letter case in one place; FieldText and SetFieldText then let a
 * caller read and load line edits and combo boxes alike. A key preview dialog sees its children's
 * keys first only after PreviewKeys has made it their event filter.
 */
#include "editor/household/DialogKit.h"

#include "core/Unit1.h"
#include "core/helpers/AsciiCase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace household {

void KeepCase(QLineEdit *edit, LetterCase letterCase)
{
    if (letterCase == LetterCase::AsTyped)
        return;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, letterCase](const QString &text) {
        const QString cased = letterCase == LetterCase::Upper ? text.toUpper() : text.toLower();
        if (cased == text)
            return;
        // setText puts the caret at the end, so its place is restored: typing b between A and C
        // gives AbC with the caret at 2, then ABC with the caret still at 2. textEdited reports
        // only the user's edits, so this setText does not call the handler again.
        const int caret = edit->cursorPosition();
        edit->setText(cased);
        edit->setCursorPosition(caret);
    });
}

QLineEdit *TextField(QWidget *parent, const QString &name, int width, LetterCase letterCase)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(width);
    KeepCase(edit, letterCase);
    return edit;
}

QComboBox *SuggestionField(QWidget *parent, const QString &name, int width, LetterCase letterCase)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    // The line edit exists only once the combo box is editable, so this comes before the
    // lineEdit() calls below.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(width);
    KeepCase(combo->lineEdit(), letterCase);
    return combo;
}

QComboBox *FixedList(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

void AddRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, grid->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
}

QString CleanField(QLineEdit *edit)
{
    // The cleaned text goes back into the field, so what the user sees and what the caller gets
    // agree; an unchanged text is not set again and keeps its caret.
    const QString clean = TForm1::SqlSafe(edit->text());
    if (clean != edit->text())
        edit->setText(clean);
    return clean;
}

QString CleanField(QComboBox *combo)
{
    const QString clean = TForm1::SqlSafe(combo->currentText());
    if (clean != combo->currentText())
        combo->setEditText(clean);
    return clean;
}

QString FieldText(const QWidget *field)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(field))
        return combo->currentText();
    return {};
}

void SetFieldText(QWidget *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(field))
        combo->setEditText(text);
}

TKeyPreviewDialog::TKeyPreviewDialog(QWidget *parent) : QDialog(parent) {}

// Call it after the last child is created: findChildren takes the widgets that exist now, at any
// depth, and later ones get no filter.
void TKeyPreviewDialog::PreviewKeys()
{
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void TKeyPreviewDialog::EnterPressed(QWidget *)
{
    focusNextChild();
}

bool TKeyPreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::KeyPress || !widget || widget->window() != this)
        return QDialog::eventFilter(watched, event); // a list's open popup keeps its own keys
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A button keeps Enter for itself.
        if (widget->inherits("QAbstractButton"))
            return QDialog::eventFilter(watched, event);
        // Returning true after this keeps the key from the dialog, where Enter would click the
        // default button.
        EnterPressed(widget);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace household
