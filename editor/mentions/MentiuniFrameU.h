#pragma once

#include <QDate>
#include <QFrame>

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class TObsEdit;

// TMentiuniFrame: one chapter-16 mention on the mentions page, named "FrameMent" + its number:
// its date, its formatted text (read-only) and the buttons that edit or delete it and attach,
// show or unlink its file. The attached file's full path is the tool tip of "Arata".
class TMentiuniFrame : public QFrame {
    Q_OBJECT

public:
    // What the frame asks of the page.
    struct Host {
        TObsEdit *editor = nullptr;
        // Saves the mention that the editor holds (the page's save without a sender); false
        // when it failed, and the failure was shown.
        std::function<bool()> save;
        // Asks the page to delete this frame's mention and the frame.
        std::function<void(const QString &frameName)> requestDelete;
        // The file the user picked in Open1; empty when cancelled.
        std::function<QString()> chooseFile;
    };

    TMentiuniFrame(qint64 number, const Host &host, QWidget *parent = nullptr);

    QFrame *MentPanel1 = nullptr;
    QLabel *DataM = nullptr;
    QTextEdit *Cap16R = nullptr;
    QLabel *Label122 = nullptr;
    QPushButton *EditMent = nullptr;
    QPushButton *DelMent = nullptr;
    QLabel *Label121 = nullptr;
    QPushButton *ShowAt = nullptr;
    QPushButton *AddAt = nullptr;
    QPushButton *DelAt = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copie1 = nullptr;

    qint64 Number() const { return number_; }
    QDate Date() const;
    void SetDate(const QDate &date);
    QString AttachedFile() const;
    // Sets the attached file and the buttons: of a frame of a stored mention, with the user's
    // right to change it.
    void SetButtons(const QString &file, bool readOnly);

    // Trailing blanks removed, the text shown as rich text (plain text when it is not RTF).
    void LoadRichText(const QString &Text);

    void EditMentClick();
    void DelMentClick();
    void AddAtClick();
    void DelAtClick();
    void ShowAtClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The editor set to this mention with another file, its text and formatting as the frame shows them.
    void holdMention(const QString &file);

    qint64 number_;
    Host host_;
};
