#pragma once

#include <QDialog>
#include <QFont>
#include <QTextCharFormat>

#include <functional>
#include <optional>

class QDateEdit;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;

// TObsEdit "Modifcare Mentiuni": the modal editor of one chapter-16 mention's formatted text and
// date. It also carries the mention the next save of the mentions page stores (NrMent,
// FisierAtasat, the date and the text).
class TObsEdit : public QDialog {
    Q_OBJECT

public:
    explicit TObsEdit(QWidget *parent = nullptr);
    ~TObsEdit() override;

    QLabel *TitluL = nullptr;
    QFrame *DataPanel = nullptr;
    QLabel *Label1 = nullptr;
    QDateEdit *DataM = nullptr;
    QPushButton *Button1 = nullptr; // "Alege Font/Culoare"
    QTextEdit *ObsMemo = nullptr;
    QFrame *Panel3 = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copie1 = nullptr;
    QAction *Lipeste1 = nullptr;

    QString NrMent;       // the mention being edited or saved
    QString FisierAtasat; // its attached file, empty for none

    // The colour, style and size chosen for the selection, from the one given; nothing when the
    // user cancels. Unset: the font and colour dialogs (tests put an answer in their place).
    std::function<std::optional<QTextCharFormat>(const QTextCharFormat &current)> Font1;

    // The box's font becomes the default one again (before a new mention).
    void ResetFont();
    // Shows the window modally with the focus in the text; true when closed with "&Memoreaza".
    bool ExecuteRemarkEditor();
    // Loads a stored text into the box (rich when it is RTF, plain otherwise) and returns the
    // box's plain text, its paragraphs joined by CR LF; "" for an empty text.
    QString TextToRichLines(const QString &Text);
    // The box's content as RTF; "" when it holds only blanks.
    QString RichLinesToText() const;

    void Button1Click();
    // Enables "Copie" on a selection and "Lipeste" on text in the clipboard (the menu's opening).
    void PopupMenu1Popup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<QTextCharFormat> chooseFormat(const QTextCharFormat &current);

    QFont defaultFont_;
};

// The one mention editor of the run (set by its constructor, cleared by its destructor).
extern TObsEdit *ObsEdit;
