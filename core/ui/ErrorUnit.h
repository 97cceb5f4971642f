// TErori, the one message box of the system.
#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;
class TGradientPanel;

// The one message box of the system: every error, warning, information and question put to the
// user goes through Mesaj. Kinds: 0 warning, 1 error (and every other value), 2 information,
// 3 confirmation. Buttons is a set of bits: 1 "&Da" (6), 2 "&Nu" (7), 4 "&OK" (1), 8 "&Renunt" (2).
// Escape and the close box give 2. The updater carries the same box, so this depends on Qt only.
class TErori : public QDialog {
    Q_OBJECT

public:
    enum Kind { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };
    enum ButtonBit { Da = 1, Nu = 2, OK = 4, Renunt = 8 };
    enum Result { ResultOK = 1, ResultRenunt = 2, ResultDa = 6, ResultNu = 7 };

    explicit TErori(QWidget *parent = nullptr);
    ~TErori() override;

    // Shows the message modally and returns the modal result of the button pressed; 2 without
    // showing anything when Buttons holds no button bit.
    int Mesaj(const QString &Title, const QString &Text, int Kind, int Buttons);

    // The left edges of n evenly spread buttons in the footer (n from 1 to 4).
    static QList<int> ButtonLefts(int n);

    // The arguments of one call, as given.
    struct Message {
        QString Title;
        QString Text;
        int Kind = 0;
        int Buttons = 0;
    };

    // Test seam: while a hook is set, Mesaj prepares the window exactly as for the user and
    // returns the hook's answer in place of waiting for a click. The window's components keep
    // the look of the call, so the hook (or the test after the call) can read them.
    using AnswerHook = std::function<int(const Message &)>;
    void SetAnswerHook(AnswerHook hook) { answerHook_ = std::move(hook); }

    TGradientPanel *GradientPanel1 = nullptr; // header band
    TGradientPanel *GradientPanel2 = nullptr; // footer band
    QLabel *Label1 = nullptr;                 // header text
    QLabel *Image1 = nullptr;                 // picture of the kind shown
    QLabel *Image2 = nullptr;                 // hidden holders: information,
    QLabel *Image3 = nullptr;                 // confirmation,
    QLabel *Image4 = nullptr;                 // warning,
    QLabel *Image5 = nullptr;                 // error
    QLabel *EroText = nullptr;                // message body
    QPushButton *BE1 = nullptr;               // "&Da"
    QPushButton *BE2 = nullptr;               // "&Nu"
    QPushButton *BE3 = nullptr;               // "&Renunt"
    QPushButton *BE4 = nullptr;               // "&OK"

Q_SIGNALS:
    // The error kind sounded the system beep.
    void Beeped();

public Q_SLOTS:
    void reject() override;

protected:
    // A plain letter presses the shown button it underlines, as Alt with the letter does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyKind(int kind);
    void placeButtons(int buttons);
    // The body's font, smaller where a line of the text would not fit the body's width, so the
    // label breaks lines only where the text does.
    void fitBody();

    AnswerHook answerHook_;
};

// The one message box of the run (set by its constructor, cleared by its destructor).
extern TErori *Erori;
