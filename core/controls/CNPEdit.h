#pragma once

#include <QDate>
#include <QLineEdit>

// The edit control of a personal numeric code: it takes digits only, at most 13, and tells
// whether the code is correct, the birth date and the sex it encodes. Typing goes only through
// its own key handling: pasting, dropping and the editing shortcuts change nothing. A code set
// by program code is shown and read like a typed one.
class TCNPEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TCNPEdit(QWidget *parent = nullptr);

    bool Corect() const;    // a valid code, or empty with AcceptGol
    QString Sex() const;    // "masculin" or "feminin"
    QDate NascutLa() const; // 30.12.1899 when the date fields are missing, 1.1.1900 when not a date
    bool AcceptGol = false;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
