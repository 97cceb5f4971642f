/*
 * Creates the labels, fields, lists and buttons of a dialog, gives them their typing and Enter
 * rules, and puts messages and questions to the user. Each widget, validator and filter made here
 * gets a Qt parent, which deletes it. Messages and questions go through ui::Mesaj, problem hints
 * through Form1.
 */
#include "editor/positions/DialogParts.h"

#include "core/Unit1.h"
#include "core/controls/NumarF.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QValidator>
#include <QWidget>

namespace positions {
namespace {

// Rewrites the text in place and then accepts it, so it alters what is typed but refuses nothing:
// "ab12" becomes "AB12".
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
    // The focus chain is a ring, so the walk ends on coming back to the field; with no other
    // control fit for Tab the focus stays where it is.
    for (QWidget *next = field->nextInFocusChain(); next && next != field; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(field->window())) {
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
                // The key stops here; passed on, it could reach the dialog and press its default
                // button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TypeInCapitals(QLineEdit *edit)
{
    edit->setValidator(new CapitalsValidator(edit));
}

QLabel *FieldLabel(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, 120, 18);
    return label;
}

TNumericF *WholeNumberEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *edit = new TNumericF(parent);
    edit->setObjectName(name);
    edit->MaskInt = 6;
    edit->MaskZec = 0;
    edit->setGeometry(geometry);
    return edit;
}

QComboBox *ChoiceList(QWidget *parent, const QString &name, const QStringList &items, const QRect &geometry)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setGeometry(geometry);
    return list;
}

QPushButton *DialogButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Qt turns autoDefault on for push buttons inside a dialog, and Enter would then press them.
    button->setAutoDefault(false);
    return button;
}

void Tell(const QString &title, const QString &text, int kind)
{
    ui::Mesaj(title, text, kind, TErori::OK);
}

bool Confirmed(const QString &title, const QString &text, int kind)
{
    // An answer other than ResultDa counts as a refusal.
    return ui::Mesaj(title, text, kind, TErori::Da | TErori::Nu) == TErori::ResultDa;
}

void ShowProblem(const QString &text, QWidget *control)
{
    // Without a main form the hint is dropped silently.
    if (Form1)
        Form1->ShowProblem(text, control);
}

void EnterMovesToNextField(QWidget *dialog, const QList<QWidget *> &fields)
{
    // One filter serves all the fields and lives as long as the dialog.
    auto *filter = new EnterAsTab(dialog);
    for (QWidget *field : fields)
        field->installEventFilter(filter);
}

} // namespace positions
