#include "core/controls/DialogKit.h"

#include "core/controls/DateEdit.h"
#include "core/controls/NumarF.h"
#include "core/helpers/Texts.h"
#include "core/hints/Hints.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace dialogkit {
namespace {

class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

void focusNext(QWidget *field)
{
    // An editable list's own line edit follows it in the chain and hands the focus straight back.
    for (QWidget *next = field->nextInFocusChain(); next && next != field; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(field->window())
            && !field->isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
}

class EnterAsTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (auto *field = qobject_cast<QWidget *>(watched))
                    focusNext(field);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepCase(QLineEdit *edit, LetterCase letterCase)
{
    if (letterCase == LetterCase::AsTyped)
        return;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, letterCase](const QString &text) {
        const QString cased = letterCase == LetterCase::Upper ? text.toUpper() : text.toLower();
        if (cased == text)
            return;
        const int caret = edit->cursorPosition();
        edit->setText(cased);
        edit->setCursorPosition(caret);
    });
}

void TypeInCapitals(QLineEdit *edit)
{
    edit->setValidator(new CapitalsValidator(edit));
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
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(width);
    KeepCase(combo->lineEdit(), letterCase);
    return combo;
}

QComboBox *FixedList(QWidget *parent, const QString &name, const QStringList &items, const QRect &geometry)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    if (geometry.isValid())
        combo->setGeometry(geometry);
    return combo;
}

TNumericF *NumberField(QWidget *parent, const QString &name, int digits, int decimals)
{
    auto *field = new TNumericF(parent);
    field->setObjectName(name);
    field->MaskInt = digits;
    field->MaskZec = decimals;
    return field;
}

QDateEdit *DateField(QWidget *parent, const QString &name)
{
    auto *field = new TDateEdit(parent);
    field->setObjectName(name);
    field->setCalendarPopup(true);
    return field;
}

void AddRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, grid->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
}

QLabel *FieldLabel(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, 120, 18);
    return label;
}

TNumericF *WholeNumberEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    TNumericF *edit = NumberField(parent, name, 6, 0);
    edit->setGeometry(geometry);
    return edit;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *row)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (row)
        row->addWidget(button);
    return button;
}

QPushButton *DialogButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    QPushButton *button = Button(parent, name, caption);
    button->setGeometry(geometry);
    return button;
}

void AddMemoAndClose(QDialog &dialog, QBoxLayout *layout, QPushButton *&memo, QPushButton *&close, const QString &memoCaption)
{
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    memo = Button(&dialog, QStringLiteral("MemoBut"), memoCaption, row);
    close = Button(&dialog, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), row);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
}

QString CleanField(QLineEdit *edit)
{
    const QString clean = helpers::SqlSafe(edit->text());
    if (clean != edit->text())
        edit->setText(clean);
    return clean;
}

QString CleanField(QComboBox *combo)
{
    const QString clean = helpers::SqlSafe(combo->currentText());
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

void EnterMovesToNextField(QWidget *dialog, const QList<QWidget *> &fields)
{
    auto *filter = new EnterAsTab(dialog);
    for (QWidget *field : fields)
        field->installEventFilter(filter);
}

TKeyPreviewDialog::TKeyPreviewDialog(QWidget *parent) : QDialog(parent) {}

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
        EnterPressed(widget);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tell(const QString &title, const QString &text, int kind)
{
    ui::Mesaj(title, text, kind, TErori::OK);
}

bool Confirmed(const QString &title, const QString &text, int kind)
{
    return ui::Mesaj(title, text, kind, TErori::Da | TErori::Nu) == TErori::ResultDa;
}

void ShowProblem(const QString &text, QWidget *control)
{
    if (TBalloonHint *balloon = hints::RunBalloon())
        hints::ShowProblem(*balloon, text, control);
}

} // namespace dialogkit
