#pragma once

#include <QDateEdit>

// A date field "dd.MM.yyyy" that takes typed digits however it is reached: entered by a click
// anywhere in it, the day is selected, so the whole date can be typed as from Tab; a click in a
// field already entered selects the part under the click, to retype that part only.
class TDateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget *parent = nullptr);
    TDateEdit(const QDate &date, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool enteredByClick_ = false;
};
