#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// What the household dialogs share: the letter case a field is typed in, fields of a column's
// width, and the key preview by which Enter moves to the next control and Esc closes.
namespace household {

enum class LetterCase { AsTyped, Upper, Lower };

// Keeps the text of the edit in the case while the user types.
void KeepCase(QLineEdit *edit, LetterCase letterCase);

QLineEdit *TextField(QWidget *parent, const QString &name, int width, LetterCase letterCase);
// A drop-down list of suggestions that also takes typed text.
QComboBox *SuggestionField(QWidget *parent, const QString &name, int width, LetterCase letterCase);
// A fixed drop-down list.
QComboBox *FixedList(QWidget *parent, const QString &name, const QStringList &items);

// Adds a caption and its field to the next row of the grid at the column pair.
void AddRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field);

// The text of a field without the characters the register never stores (TForm1::SqlSafe),
// written back into the field.
QString CleanField(QLineEdit *edit);
QString CleanField(QComboBox *combo);

// The text of a line edit or a list that takes typed text, and setting it.
QString FieldText(const QWidget *field);
void SetFieldText(QWidget *field, const QString &text);

// A dialog that previews the keys of its controls: Enter runs EnterPressed (the next control
// unless a dialog says otherwise), Esc closes without saving.
class TKeyPreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit TKeyPreviewDialog(QWidget *parent = nullptr);

protected:
    // Installs the preview on every control made so far; the constructors call it last.
    void PreviewKeys();
    virtual void EnterPressed(QWidget *control);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace household
