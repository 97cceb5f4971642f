// TSugestii, the suggestion form "Trimitere sugestie".
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The clerk's suggestion for the maker, with a name, a phone number, an e-mail address and the
// locality, sent as one HTTP request to the maker's web server; the four fields are remembered
// per machine once a suggestion was taken. Created at start like the other dialogs.
class TSugestii : public QDialog {
    Q_OBJECT

public:
    explicit TSugestii(QWidget *parent = nullptr);
    ~TSugestii() override;

    // Shows the form; true when a suggestion was sent and taken.
    bool Execute();
    // True when the page at Url was downloaded and is the server's acceptance.
    bool SendSuggestion(const QUrl &Url);
    // The program's HTTP GET of Url into FileName: 0 when the whole body was written, 1 when
    // FileName cannot be created, 2 when there is no answer, the status is not a success, the
    // transfer stays silent for silenceMs or ends short. FileName is written beside and
    // renamed only once whole, so a failure leaves no part of a body under that name.
    static int DownloadToFile(const QUrl &Url, const QString &FileName, int silenceMs = 30000);

    // The maker's web server the suggestions go to (the build's by default).
    QString Server;

    QLineEdit *nume = nullptr;        // "Numele dvs."
    QLineEdit *comuna = nullptr;      // "Localitate / Judet"
    QLineEdit *telefon_fax = nullptr; // "Telefon"
    QLineEdit *mail = nullptr;        // "Email"
    QLabel *Label4 = nullptr;         // "Sugestia dvs."
    QPlainTextEdit *produs = nullptr;
    QPushButton *MemoBut = nullptr;   // "&Trimite sugestia"
    QPushButton *CloseBut = nullptr;  // "&Renunt"

public Q_SLOTS:
    void MemoButClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool sent_ = false;
    bool success_ = false;
};

extern TSugestii *Sugestii;
