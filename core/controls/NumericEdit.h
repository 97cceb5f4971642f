#pragma once

#include "core/controls/NumericKeys.h"

#include <QLineEdit>

// What the two numeric edit controls share: the key filter of numeric::PressKey on every typed
// character, the Delete key swallowed (text goes only with backspace), a right-aligned text
// "0" at first, and the whole text selected on entering.
class TNumericEdit : public QLineEdit {
    Q_OBJECT

public:
    // The typed number (0 for a text that is not one).
    double Value() const { return numeric::Value(text()); }

    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment Alignment() const { return alignment(); }

    // The limit check of a text, with this control's digit limit.
    bool FitsMask(const QString &text) const { return numeric::FitsMask(text, limits()); }

Q_SIGNALS:
    // A refused key sounded the system beep.
    void Beeped();

protected:
    TNumericEdit(numeric::Variant variant, int maxLength, QWidget *parent);

    virtual numeric::Limits limits() const = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void beep();

    numeric::Variant variant_;
};
