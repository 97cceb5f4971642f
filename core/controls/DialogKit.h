#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TNumericF;

// What the register's dialogs share, from the position and household dialogs to the record
// dialogs: the letter case a field is typed in, the fields, lists, labels and buttons they make
// the same way, the keys by which Enter moves to the next control, and the messages they show.
namespace dialogkit {

enum class LetterCase { AsTyped, Upper, Lower };

// Keeps the text of the edit in the case while the user types; a text set by the program
// stays as it is.
void KeepCase(QLineEdit *edit, LetterCase letterCase);
// Every text the field takes, typed or set, goes into capitals, as the register keeps
// localities and role numbers.
void TypeInCapitals(QLineEdit *edit);

QLineEdit *TextField(QWidget *parent, const QString &name, int width, LetterCase letterCase);
// A drop-down list of suggestions that also takes typed text.
QComboBox *SuggestionField(QWidget *parent, const QString &name, int width, LetterCase letterCase);
// A fixed drop-down list, placed at the geometry when one is given.
QComboBox *FixedList(QWidget *parent, const QString &name, const QStringList &items, const QRect &geometry = {});
// A number of at most digits before the point and decimals after it.
TNumericF *NumberField(QWidget *parent, const QString &name, int digits, int decimals);
// A date typed "dd.MM.yyyy", with its calendar.
QDateEdit *DateField(QWidget *parent, const QString &name);

// Adds a caption and its field to the next row of the grid at the column pair.
void AddRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field);

// A caption at its place in a dialog of fixed geometry.
QLabel *FieldLabel(QWidget *parent, const QString &text, int x, int y);
// A count or number of at most six digits, without decimals.
TNumericF *WholeNumberEdit(QWidget *parent, const QString &name, const QRect &geometry);
// A button that Enter does not press, added to the row when one is given.
QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *row = nullptr);
// The same button at its place in a dialog of fixed geometry.
QPushButton *DialogButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry);
// A row added to the layout: MemoBut with its caption, and CloseBut "&Renunt", which rejects the dialog.
void AddMemoAndClose(QDialog &dialog, QBoxLayout *layout, QPushButton *&memo, QPushButton *&close,
                     const QString &memoCaption = QStringLiteral("&Memoreaza"));

// The text of a field without the characters the register never stores (helpers::SqlSafe),
// written back into the field.
QString CleanField(QLineEdit *edit);
QString CleanField(QComboBox *combo);

// The text of a line edit or a list that takes typed text, and setting it.
QString FieldText(const QWidget *field);
void SetFieldText(QWidget *field, const QString &text);

// Enter in each of the fields (check boxes too) moves the focus on to the next control, as Tab does.
void EnterMovesToNextField(QWidget *dialog, const QList<QWidget *> &fields);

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

// A message the user only acknowledges.
void Tell(const QString &title, const QString &text, int kind);
// A question that goes on only with "Da".
bool Confirmed(const QString &title, const QString &text, int kind);
// The problem hint at the control, on the run's balloon; none without one.
void ShowProblem(const QString &text, QWidget *control);

} // namespace dialogkit
