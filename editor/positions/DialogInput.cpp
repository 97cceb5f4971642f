#include "editor/positions/DialogInput.h"

#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWidget>

namespace positions {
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

void EnterMovesToNextField(QWidget *dialog, const QList<QWidget *> &fields)
{
    auto *filter = new EnterAsTab(dialog);
    for (QWidget *field : fields)
        field->installEventFilter(filter);
}

int Ask(const QString &title, const QString &text, int kind, int buttons, int fallback)
{
    return Erori ? Erori->Mesaj(title, text, kind, buttons) : fallback;
}

void ShowError(const QString &title, const platform::Error &error)
{
    Ask(title, error.message(), TErori::Error, TErori::OK, TErori::ResultOK);
}

} // namespace positions
