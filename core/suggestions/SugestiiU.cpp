// TSugestii, the suggestion form "Trimitere sugestie".
#include "core/suggestions/SugestiiU.h"

#include "core/startup/Unit1.h"
#include "core/admin/Unit4.h"
#include "core/settings/MachineSettings.h"
#include "core/suggestions/MakerWebServer.h"
#include "core/suggestions/SuggestionRules.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

// Holds the form built last and is null once that form is gone, so code that uses it needs a null
// test.
TSugestii *Sugestii = nullptr;

namespace {

// The parent owns the field. Upper-casing hangs on textEdited, which fires for the user's typing
// and not for setText, so the handler does not call itself and values filled in by Execute keep
// their case.
QLineEdit *Edit(QWidget *parent, const QString &name, int maxLength, bool upper, int y)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setGeometry(150, y, 310, 24);
    if (upper)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
            // setText puts the cursor at the end; without restoring it, a letter typed in the
            // middle of a word would throw the user to the end of the field.
            const int cursor = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(cursor);
        });
    return edit;
}

QLabel *Caption(QWidget *parent, const QString &text, int y)
{
    auto *label = new QLabel(text, parent);
    // The two pixels centre the caption on its field: for y = 12 the label spans 14 to 34 and the
    // field 12 to 36, both centred on 24.
    label->setGeometry(12, y + 2, 134, 20);
    return label;
}

} // namespace

TSugestii::TSugestii(QWidget *parent)
    : QDialog(parent)
    , Server(suggestions::MakerWebServer())
{
    Sugestii = this;
    setObjectName(QStringLiteral("Sugestii"));
    setWindowTitle(QStringLiteral("Trimitere sugestie"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(472, 380);
    Caption(this, QStringLiteral("Numele dvs."), 12);
    nume = Edit(this, QStringLiteral("nume"), 60, false, 12);
    Caption(this, QStringLiteral("Localitate / Judet"), 44);
    comuna = Edit(this, QStringLiteral("comuna"), 60, true, 44);
    Caption(this, QStringLiteral("Telefon"), 76);
    // Ten characters hold a number written like the example beside it, without spaces or a country
    // prefix.
    telefon_fax = Edit(this, QStringLiteral("telefon_fax"), 10, true, 76);
    telefon_fax->setFixedWidth(120);
    auto *example = new QLabel(QStringLiteral("exemplu. 0722222777"), this);
    example->setGeometry(280, 78, 180, 20);
    Caption(this, QStringLiteral("Email"), 108);
    mail = Edit(this, QStringLiteral("mail"), 60, false, 108);
    Label4 = new QLabel(QStringLiteral("Sugestia dvs."), this);
    Label4->setGeometry(12, 142, 448, 20);
    produs = new QPlainTextEdit(this);
    produs->setObjectName(QStringLiteral("produs"));
    produs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    produs->setGeometry(12, 164, 448, 160);
    MemoBut = new QPushButton(QStringLiteral("&Trimite sugestia"), this);
    MemoBut->setGeometry(110, 336, 140, 30);
    CloseBut = new QPushButton(QStringLiteral("&Renunt"), this);
    CloseBut->setGeometry(262, 336, 100, 30);
    connect(MemoBut, &QPushButton::clicked, this, &TSugestii::MemoButClick);
    // Leaving this way touches neither sent_ nor success_, so Execute returns false without a
    // message.
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

TSugestii::~TSugestii()
{
    // The test keeps the pointer intact when another form has been built since this one.
    if (Sugestii == this)
        Sugestii = nullptr;
}

// Runs one round of the form: prefill, modal loop, then the message about the outcome. The outcome
// is read from the flags left by MemoButClick, not from exec(), because the form is accepted after
// a failed request too.
bool TSugestii::Execute()
{
    if (suggestions::RefuseWithoutServer(Server, QStringLiteral("Transmitere Sugestie")))
        return false;
    // The same object serves many calls, so flags left from an earlier round would report that
    // round's result again after a cancel.
    sent_ = false;
    success_ = false;
    setWindowTitle(QStringLiteral("Trimitere sugestie"));
    Label4->setText(QStringLiteral("Sugestia dvs."));
    if (Form1) {
        telefon_fax->setText(Form1->ReadMachineSetting(settings::kvx::TelefonFax));
        mail->setText(Form1->ReadMachineSetting(settings::kvx::Mail));
        nume->setText(Form1->ReadMachineSetting(settings::kvx::SugestieNume));
        comuna->setText(Form1->ReadMachineSetting(settings::kvx::SugestieComuna));
    }
    // The commune's own identity steps in only when no locality was remembered, for example "Ulmu
    // / Braila" from a commune Ulmu and a county Braila. The field's limit of 60 characters cuts a
    // longer text.
    if (comuna->text().trimmed().isEmpty() && Form4) {
        const admin::CommuneIdentity &identity = Form4->Options().identity;
        comuna->setText(identity.commune + QStringLiteral(" / ") + identity.county);
    }
    nume->setFocus();
    exec();

    if (sent_) {
        if (success_) {
            if (Form1)
                ui::RunShowingError([this] {
                    // The values come from the fields, so the name and phone are stored cleaned,
                    // as MemoButClick wrote them back, while the mail and locality are stored as
                    // they stand in the form.
                    Form1->WriteMachineSetting(settings::kvx::SugestieNume, nume->text());
                    Form1->WriteMachineSetting(settings::kvx::TelefonFax, telefon_fax->text());
                    Form1->WriteMachineSetting(settings::kvx::Mail, mail->text());
                    Form1->WriteMachineSetting(settings::kvx::SugestieComuna, comuna->text());
                });
            // Cleared only after acceptance; after a failure or a cancel the text is still there
            // at the next Execute.
            produs->clear();
            ui::Mesaj(QStringLiteral("Transmitere Sugestie"),
                QStringLiteral("Mesajul a fost transmis!\rRaspunsul il veti primi in curand in emailul dvs. sau la telefon.\rVa multumim!"),
                TErori::Information, TErori::OK);
        } else {
            ui::Mesaj(QStringLiteral("Transmitere Sugestie"),
                QStringLiteral("Mesajul nu poate fi transmis!\rVerificati daca aveti internet sau daca nu ati restrictionat accesul "
                               "la internet al programului!"),
                TErori::Error, TErori::OK);
        }
    }
    return success_;
}

void TSugestii::MemoButClick()
{
    // The order must follow the members of Suggestion: four of them are plain strings, so swapped
    // arguments would still compile. An empty memo gives one empty line, not an empty list.
    suggestions::Suggestion typed{nume->text(), comuna->text(), telefon_fax->text(), mail->text(),
        produs->toPlainText().split(u'\n')};
    const suggestions::Suggestion cleaned = suggestions::Cleaned(typed);
    nume->setText(cleaned.name);
    telefon_fax->setText(cleaned.phone);
    // A refused field leaves the form open with sent_ still false, so the user can correct it and
    // press the button again.
    if (const std::optional<suggestions::Problem> problem = suggestions::Check(cleaned)) {
        // The memo is the starting choice, which is why the Text case has nothing to assign.
        QWidget *at = produs;
        switch (problem->field) {
        case suggestions::Field::Name: at = nume; break;
        case suggestions::Field::Phone: at = telefon_fax; break;
        case suggestions::Field::Mail: at = mail; break;
        case suggestions::Field::Text: break;
        }
        if (Form1)
            Form1->ShowProblem(problem->text, at);
        return;
    }
    const QUrl url = suggestions::RequestAddress(Server, cleaned);
    {
        // The inner block destroys the progress window before accept() ends the modal loop and
        // Execute puts up its message.
        ui::ProgressWindow progress(QStringLiteral("Transmit mesajul..."));
        if (Contor) {
            Contor->Bar->setMaximum(2);
            Contor->Step();
        }
        // Set before the request, so that a failed one is still reported by Execute instead of
        // passing for a cancel.
        sent_ = true;
        success_ = SendSuggestion(url);
        if (Contor)
            Contor->Step();
        ui::PaintWindows();
    }
    accept();
}

bool TSugestii::SendSuggestion(const QUrl &Url)
{
    // The answer goes through a file because DownloadToFile writes only to a named file.
    const QString file = (Form1 ? Form1->Context.ProgramFolder : QString()) + QStringLiteral("/rezultat.txt");
    if (DownloadToFile(Url, file) != 0)
        return false;
    QFile answer(file);
    if (!answer.open(QIODevice::ReadOnly))
        return false;
    const QByteArray body = answer.readAll();
    // The body is already in memory, so the file can go whether or not the server accepted the
    // suggestion.
    answer.close();
    answer.remove();
    return suggestions::IsAccepted(body);
}

void TSugestii::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // An Enter that a one-line field does not use comes up to the dialog, where QDialog would
    // press the default button. Here it moves to the next field instead, so a half-filled form is
    // not sent; Enter on a button still reaches QDialog.
    QWidget *focused = focusWidget();
    if (enter && (focused == telefon_fax || focused == mail || focused == nume || focused == comuna)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}
